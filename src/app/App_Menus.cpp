/*
 * Binds the application's menu commands to their handlers and keeps the document lists in the
 * menus up to date. A chosen item calls the function bound to its name with an index, which tells
 * apart the entries cloned from one item. Many handlers just run a hook; the others work on the
 * open documents, the recent paths or the page setup. Event_EnableMenuItems, registered as the
 * menu's application pass, rebuilds both lists from the globals, so a handler that changes a list
 * does not touch the menu itself.
 */
#include "app/App.h"

#include "app/AppDialogs.h"
#include "app/AppHooks.h"
#include "app/Menu.h"
#include "app/OpenDocuments.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/PrintChoice.h"
#include "platform/Files.h"
#include "platform/PlatformServices.h"
#include "widgets/PlainText.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QUrl>

namespace {

// Gives the false that the menu handlers return, whether or not the hook is filled, so that a
// handler fits in one line.
bool show(const std::function<void()>& hook)
{
    runHook(hook);
    return false;
}

// The first path uses the menu's own item and each further path a clone of it: three paths make
// two clones. The old clones go first, or every pass would add to them. With no recent path the
// item keeps its text.
void rebuildRecentDocuments(Menu& menu)
{
    menu.action(QStringLiteral("FichierOuvrirancien"))->setEnabled(true);
    menu.removeClones(QStringLiteral("FichierAnciens"));
    const QStringList& paths = Variables::AnciensDocs;
    if (paths.isEmpty())
        return;
    menu.action(QStringLiteral("FichierAnciens"))->setText(PlainText::menuEntry(QFileInfo(paths[0]).fileName()));
    // Clones are added in list order, because _FichierAnciens_Action uses its index to find the
    // full path in the same list. The entry itself shows only the file name.
    for (qsizetype k = 1; k < paths.size(); ++k) {
        QAction* entry = menu.installClone(QStringLiteral("FichierAnciens"));
        entry->setText(PlainText::menuEntry(QFileInfo(paths[k]).fileName()));
        entry->setEnabled(true);
    }
}

void describeOpenDocument(QAction& entry, int index, bool withKey)
{
    const Class_Document* document = OpenDocuments::at(index);
    entry.setText(PlainText::menuEntry(document->NomDocument));
    // The digit keys follow one another, so index 3 gives Ctrl+3; this holds only for 0 to 9. The
    // empty sequence removes a shortcut that an earlier pass may have left.
    entry.setShortcut(withKey ? QKeySequence(Qt::CTRL | (Qt::Key_0 + index)) : QKeySequence());
    entry.setCheckable(true);
    entry.setChecked(document == OpenDocuments::current());
}

void rebuildOpenDocuments(Menu& menu)
{
    // Without a current document the entries stay as the last pass left them.
    if (OpenDocuments::current() == nullptr)
        return;
    menu.action(QStringLiteral("FenetreMenuDoc"))->setEnabled(true);
    menu.removeClones(QStringLiteral("ItemDoc"));
    const int last = OpenDocuments::count() - 1;
    if (last < 0)
        return;
    describeOpenDocument(*menu.action(QStringLiteral("ItemDoc")), 0, true);
    for (int k = 1; k <= last; ++k) {
        QAction* entry = menu.installClone(QStringLiteral("ItemDoc"));
        // Clones have keys only while every index is a single digit. Ten documents (last is 9) use
        // Ctrl+0 to Ctrl+9; with eleven, last is 10 and only the first entry keeps its key.
        describeOpenDocument(*entry, k, last < 10);
        entry->setEnabled(true);
    }
}

// The frame the print window prints first with the choices it opens with.
QSize firstFrame(const Class_Document& document)
{
    PrintChoice rows;
    rows.Remplir(document);
    return rows.firstFrame(document);
}

} // namespace

void App::ApplicationAddMenuHandlers(Menu& menu)
{
    // Adapts a handler without an index to the form bind takes. The function pointer is captured
    // by value because the binding outlives this call; the menu is captured by reference because
    // plain is used only here.
    const auto plain = [&menu](const char* name, bool (*handler)()) {
        menu.bind(QString::fromLatin1(name), [handler](int) { return handler(); });
    };
    plain("AppleAPropos", _AppleAPropos_Action);
    plain("EditionPreferences", _EditionPreferences_Action);
    plain("FichierNouveau", _FichierNouveau_Action);
    plain("FichierOuvrir", _FichierOuvrir_Action);
    // Bound directly, since the handler needs the index of the chosen entry.
    menu.bind(QStringLiteral("ItemDoc"), _ItemDoc_Action);
    plain("FenetreComposants", _FenetreComposants_Action);
    plain("FenetreEpaisseurs", _FenetreEpaisseurs_Action);
    plain("FenMenuPleinEcran", _FenMenuPleinEcran_Action);
    plain("FenetreJuxtaposerlesfenetres", _FenetreJuxtaposerlesfenetres_Action);
    plain("FichierFormatdimpression", _FichierFormatdimpression_Action);
    plain("EditionChercher", _EditionChercher_Action);
    plain("FichierFermeretEnregistrerTout", _FichierFermeretEnregistrerTout_Action);
    plain("FichierImprimer", _FichierImprimer_Action);
    plain("FenPleincranbis", _FenPleincranbis_Action);
    // The framework ends the program when the quit was not cancelled.
    menu.bind(QStringLiteral("FichierQuitter"), [](int) {
        const bool cancelled = _FichierQuitter_Action();
        if (!cancelled)
            QCoreApplication::exit(0);
        return cancelled;
    });
    plain("FenetrePaletteDocumentOuvert", _FenetrePaletteDocumentOuvert_Action);
    plain("FenPalettepotentiels", _FenPalettepotentiels_Action);
    plain("FichierExporter", _FichierExporter_Action);
    menu.bind(QStringLiteral("FichierAnciens"), _FichierAnciens_Action);
    plain("FoliotsLayers", _FoliotsLayers_Action);
    plain("Help_table", _Help_table_Action);
    plain("WindowScriptWindows", _WindowScriptWindows_Action);
    menu.setApplicationPass(Event_EnableMenuItems);
}

void App::Event_EnableMenuItems()
{
    Menu& menu = Menu::shared();
    rebuildRecentDocuments(menu);
    rebuildOpenDocuments(menu);
}

void App::TraduirMenu()
{
    for (const char* name : { "AppleApropos", "FichierQuitter", "EditionPreferences" }) {
        QAction* entry = Menu::shared().action(QString::fromLatin1(name));
        // The translation is looked up from the entry's present text, not from its name.
        entry->setText(LANGAGE::Langue(entry->text(), QStringLiteral("Menus")));
    }
}

// Runs the page setup on the current document, or on an empty setting and an invalid size when
// there is none. The accepted setup goes into the document, if it differs, and into the globals. A
// cancelled dialog or an empty hook changes nothing.
void App::OuvrirPrefImpression()
{
    const auto& pageSetup = AppHooks::get().pageSetup;
    if (!pageSetup)
        return;
    Class_Document* document = OpenDocuments::current();
    const auto chosen = document != nullptr ? pageSetup(document->SettingPrint, firstFrame(*document))
                                            : pageSetup(QString(), QSize());
    if (!chosen)
        return;
    // The setup is saved with the document: a change is an edit.
    if (document != nullptr
        && (document->SettingPrint != chosen->setting || document->ImpressionMaxX != chosen->width
            || document->ImpressionMaxY != chosen->height)) {
        // No view shows the setup.
        document->edit(
            [&] {
                document->SettingPrint = chosen->setting;
                document->ImpressionMaxX = chosen->width;
                document->ImpressionMaxY = chosen->height;
            },
            DocumentChange());
    }
    // Set after every accepted dialog, also without a document or when the document already had
    // this setup.
    Variables::LargeurDocumentMax = chosen->width;
    Variables::HauteurDocumentMax = chosen->height;
}

void App::JuxtaposerFenetres()
{
    PlatformServices::current().showMessage(QStringLiteral("not yet implemented in V4!"));
}

void App::FenetrePleinEcran()
{
    PlatformServices::current().showMessage(QStringLiteral("not yet implemented in V4!"));
}

void App::FenetrePleinEcranBis()
{
    PlatformServices::current().showMessage(QStringLiteral("not yet implemented in V4!"));
}

bool App::_AppleAPropos_Action()
{
    return show(AppHooks::get().showAbout);
}

bool App::_EditionPreferences_Action()
{
    return show(AppHooks::get().showPreferences);
}

bool App::_FichierNouveau_Action()
{
    NouveauDocument();
    // Relies on NouveauDocument making the new document the current one.
    OpenDocuments::current()->Activer();
    return false;
}

bool App::_FichierOuvrir_Action()
{
    AppDialogs* dialogs = AppDialogs::current();
    // With no dialogs installed the path stays empty, which counts as a cancelled dialog.
    const QString path = dialogs != nullptr ? dialogs->openDocumentPath() : QString();
    if (!path.isEmpty())
        OuvrirDocument(path, nullptr, true);
    return false;
}

bool App::_ItemDoc_Action(int index)
{
    // An index without a document is ignored. The document becomes current before it is activated.
    if (Class_Document* document = OpenDocuments::at(index)) {
        OpenDocuments::setCurrent(document);
        document->Activer();
    }
    return false;
}

bool App::_FenetreComposants_Action()
{
    return show(AppHooks::get().newComponentBrowser);
}

bool App::_FenetreEpaisseurs_Action()
{
    return show(AppHooks::get().showSizesPalette);
}

bool App::_FenMenuPleinEcran_Action()
{
    FenetrePleinEcran();
    return false;
}

bool App::_FenetreJuxtaposerlesfenetres_Action()
{
    JuxtaposerFenetres();
    return false;
}

bool App::_FichierFormatdimpression_Action()
{
    OuvrirPrefImpression();
    return false;
}

bool App::_EditionChercher_Action()
{
    return show(AppHooks::get().showFindPalette);
}

// Every document is asked, also one without changes, and saved to its own
// file when it has one.
bool App::_FichierFermeretEnregistrerTout_Action()
{
    // The count is taken once, before any document closes, so the loop is bounded even if a
    // document stays open. Index 0 is used each time because closing the first document moves the
    // next one to the front.
    const int n = OpenDocuments::count();
    for (int i = 0; i < n; ++i) {
        Class_Document* document = OpenDocuments::at(0);
        if (document == nullptr)
            break;
        OpenDocuments::setCurrent(document);
        FermerDocument(0, true);
    }
    OpenDocuments::setCurrent(nullptr);
    return false;
}

bool App::_FichierImprimer_Action()
{
    return show(AppHooks::get().showPrint);
}

bool App::_FenPleincranbis_Action()
{
    FenetrePleinEcranBis();
    return false;
}

bool App::_FenetrePaletteDocumentOuvert_Action()
{
    return show(AppHooks::get().showDocumentsPalette);
}

bool App::_FenPalettepotentiels_Action()
{
    return show(AppHooks::get().showNetsPalette);
}

bool App::_FichierExporter_Action()
{
    return show(AppHooks::get().showExport);
}

bool App::_FichierAnciens_Action(int index)
{
    // The index dates from the last rebuild of the menu, so it is checked against the list as it
    // is now. This also covers the menu's own item when the list is empty.
    if (index < 0 || index >= Variables::AnciensDocs.size())
        return false;
    // A copy, so the path stays valid whatever happens to the list while the document is being
    // opened.
    const QString path = Variables::AnciensDocs[index];
    // A folder also exists, so it needs its own test. A path that fails either test is reported
    // and then dropped from the list.
    if (Files::exists(path) && !Files::isFolder(path)) {
        OuvrirDocument(path, nullptr, true);
        return false;
    }
    MethodesGlobales::Erreur(QStringLiteral("This document cannot be open\u00A0!"), u'\r' + path, 2);
    // The later paths move up by one; the menu follows at its next rebuild.
    Variables::AnciensDocs.removeAt(index);
    return false;
}

bool App::_FoliotsLayers_Action()
{
    return show(AppHooks::get().showLayersPalette);
}

bool App::_Help_table_Action()
{
    // The parts are joined without a separator, so DossierData must end with one.
    const QString page = Variables::DossierData + QStringLiteral("help/1_index.htm");
    // fromLocalFile escapes characters such as # that would otherwise be read as URL syntax.
    PlatformServices::current().openUrl(QUrl::fromLocalFile(page));
    return false;
}

bool App::_WindowScriptWindows_Action()
{
    return show(AppHooks::get().showScriptWindow);
}
