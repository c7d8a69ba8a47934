// Every window, palette and dialog of the program in each of its states, as
// a new user sees it with the platform's default font: the program starts
// offscreen on a copy of the shipped data, in English, and the test opens
// each window as the program does. A state fails when a text is cut (see
// cutTexts) or the window is larger than the screen. Each state is pictured
// on a contact sheet, contact-sheet/windows.png in the build folder.

#include "ContactSheet.h"
#include "CutTexts.h"
#include "TempDataFolder.h"
#include "core/View.h"

#include "app/App.h"
#include "app/FenetreAPropos.h"
#include "app/SaveChanges.h"
#include "app/ScriptWindow.h"
#include "core/Classe_Preference.h"
#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "output_windows/FenetreAppercu.h"
#include "output_windows/FenetreExport.h"
#include "output_windows/FenetreImprimer.h"
#include "output_windows/FenetreNomenclature.h"
#include "palettes/FenetreProprieteCouche.h"
#include "palettes/Fenetre_ObjProp.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/NavigateurModule.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/Palette_Cherche.h"
#include "palettes/ThicknessWindow.h"
#include "preferences/FenetrePreferences.h"
#include "preferences/Fenetre_PrefDoc.h"
#include "widgets/FenetreErreur.h"
#include "widgets/FenetreLangage.h"
#include "window/PaletteVerifEnCours.h"
#include "window/Window_AskText.h"
#include "window/Window_Document.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

#include <functional>
#include <iostream>
#include <stdexcept>

namespace {

using Inspect = std::function<void(QWidget&)>;

ContactSheet sheet;

void settle()
{
    for (int i = 0; i < 3; ++i)
        QApplication::processEvents();
}

// A window that the program shows and returns from.
void look(QWidget& window, const Inspect& inspect)
{
    window.show();
    window.raise();
    settle();
    inspect(window);
}

// A modal dialog is looked at from inside its own event loop, then closed
// as Escape or its close box would.
void lookAtModal(const std::function<void()>& open, const Inspect& inspect)
{
    bool seen = false;
    QTimer poll;
    poll.setInterval(10);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr)
            return;
        poll.stop();
        seen = true;
        settle();
        inspect(*modal);
        if (auto* dialog = qobject_cast<QDialog*>(modal))
            dialog->done(QDialog::Rejected);
        else
            modal->close();
    });
    poll.start();
    open();
    EXPECT_TRUE(seen) << "no modal window showed";
}

DocumentMainWindow& documentWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* document = qobject_cast<DocumentMainWindow*>(window); document != nullptr && document->isVisible())
            return *document;
    }
    throw std::logic_error("no document window");
}

// The pop-up's row that the font draws widest.
QAction* widestRow(const QMenu& menu)
{
    const QFontMetrics metrics(menu.font());
    QAction* widest = nullptr;
    for (QAction* action : menu.actions()) {
        if (widest == nullptr || metrics.horizontalAdvance(action->text()) > metrics.horizontalAdvance(widest->text()))
            widest = action;
    }
    return widest;
}

// Both views with the widest grid step and zoom of their pop-ups chosen and
// the pointer at a far corner of the page.
void documentWindowState(const Inspect& inspect)
{
    DocumentMainWindow& window = documentWindow();
    for (QToolButton* button : window.findChildren<QToolButton*>()) {
        if (button->menu() != nullptr && !button->menu()->actions().isEmpty())
            widestRow(*button->menu())->trigger();
    }
    Window_Document& model = window.model();
    for (View side : { View::Schematic, View::Board }) {
        model.pointer().SourisX2 = -148500;
        model.pointer().SourisY2 = -105000;
        model.DisplayPeripheral(side);
    }
    look(window, inspect);
}

// Each menu of the document window's bar, opened as a click opens it.
void documentMenus(const Inspect& inspect)
{
    DocumentMainWindow& window = documentWindow();
    look(window, [](QWidget&) {});
    for (QAction* entry : window.menuBar()->actions()) {
        QMenu* menu = entry->menu();
        if (menu == nullptr)
            continue;
        menu->popup(window.mapToGlobal(QPoint(0, 0)));
        settle();
        inspect(*menu);
        menu->hide();
    }
}

void toolPalette(int page, const Inspect& inspect)
{
    Palette* palette = Palette::instance();
    palette->setToolPage(page);
    look(*palette, inspect);
}

void layersPalette(int page, const Inspect& inspect)
{
    PaletteLayer* palette = PaletteLayer::instance();
    Variables::CurrentDocument->Activer();
    palette->setPage(page);
    look(*palette, inspect);
}

void sizesPalette(int page, const Inspect& inspect)
{
    ThicknessWindow* palette = ThicknessWindow::instance();
    palette->PageEp->setCurrentIndex(page);
    look(*palette, inspect);
}

void findPalette(bool open, int option, const Inspect& inspect)
{
    Palette_Cherche* palette = Palette_Cherche::instance();
    palette->FlecheOption->setChecked(open);
    palette->Option[option]->click();
    look(*palette, inspect);
}

void componentBrowser(const Inspect& inspect)
{
    NavigateurModule* browser = NavigateurModule::openNow().value(0);
    ASSERT_NE(browser, nullptr);
    look(*browser, inspect);
    QMenu* categories = browser->ListeDossiers->menu();
    categories->popup(browser->mapToGlobal(QPoint(0, 0)));
    settle();
    inspect(*categories);
    categories->hide();
}

void preview(bool withPicture, const Inspect& inspect)
{
    QImage picture;
    if (withPicture)
        picture.load(Variables::DossierData + QStringLiteral("Lib/ICs/.DIP-8.OND.preview.png"));
    look(*FenetreAppercu::Ouvrir(picture), inspect);
    FenetreAppercu::Instance()->close();
}

// The dialog of a component of the starter library, all its objects
// selected, on each page.
void propertiesDialog(int page, const Inspect& inspect)
{
    Class_Document* document = Variables::CurrentDocument;
    document->Selectionner_Tout(true, true);
    Fenetre_ObjProp::whileShownForTests = [&](Fenetre_ObjProp& dialog) {
        dialog.showPage(page);
        look(dialog, inspect);
    };
    document->Selection_AfficherProprietes();
    Fenetre_ObjProp::whileShownForTests = nullptr;
}

void layerDialog(size_t layer, const Inspect& inspect)
{
    Couche shown = Variables::CurrentDocument->Couches.at(layer);
    FenetreProprieteCouche::whileShownForTests = [&](FenetreProprieteCouche& dialog) { look(dialog, inspect); };
    FenetreProprieteCouche dialog;
    dialog.Afficher(shown);
    FenetreProprieteCouche::whileShownForTests = nullptr;
}

void preferences(int tab, const Inspect& inspect)
{
    FenetrePreferences* window = FenetrePreferences::Show();
    window->TabPanel1->setCurrentIndex(tab);
    look(*window, inspect);
    window->OKBouton_Action();
}

void documentPreferences(int tab, const Inspect& inspect)
{
    Fenetre_PrefDoc::whileShownForTests = [&](Fenetre_PrefDoc& window) { look(window, inspect); };
    Fenetre_PrefDoc::Ouvrir(tab);
    Fenetre_PrefDoc::whileShownForTests = nullptr;
    Fenetre_PrefDoc::instance()->BoutonOK->click();
}

template <class Window> void outputWindow(const Inspect& inspect)
{
    Window* window = Window::Show();
    look(*window, inspect);
    window->close();
}

void languageChooser(const Inspect& inspect)
{
    lookAtModal(
        [] {
            FenetreLangage* window = FenetreLangage::instance();
            window->exec();
            delete window;
        },
        inspect);
}

void askText(const char* prompt, const char* title, const Inspect& inspect)
{
    lookAtModal(
        [prompt, title] {
            Window_AskText::Ouvrir(LANGAGE::Langue(QString::fromUtf8(prompt), QStringLiteral("WindowDocument")),
                LANGAGE::Langue(QString::fromUtf8(title), QStringLiteral("WindowDocument")));
        },
        inspect);
}

// The error window as a report fills it, closed with OK as the user does.
void errorWindow(const QString& text, int level, const Inspect& inspect)
{
    FenetreErreur* window = FenetreErreur::instance();
    window->fill(text, level);
    look(*window, inspect);
    window->OKBouton_Action();
}

// A state shown with lengths in inches, as the preferences can ask: their
// texts are longer than in millimetres.
void inInches(const std::function<void(const Inspect&)>& show, const Inspect& inspect)
{
    Variables::MesuresEnPouces = true;
    show(inspect);
    Variables::MesuresEnPouces = false;
}

struct WindowState {
    const char* name;
    std::function<void(const Inspect&)> show;
};

void PrintTo(const WindowState& state, std::ostream* out)
{
    *out << state.name;
}

const WindowState states[] = {
    { "tool palette, schematic", [](const Inspect& i) { toolPalette(0, i); } },
    { "tool palette, board", [](const Inspect& i) { toolPalette(1, i); } },
    { "document window", documentWindowState },
    { "menus of the document window", documentMenus },
    { "document window, inches", [](const Inspect& i) { inInches(documentWindowState, i); } },
    { "layers palette, sheets", [](const Inspect& i) { layersPalette(0, i); } },
    { "layers palette, layers", [](const Inspect& i) { layersPalette(1, i); } },
    { "sizes palette, pads", [](const Inspect& i) { sizesPalette(0, i); } },
    { "sizes palette, tracks", [](const Inspect& i) { sizesPalette(1, i); } },
    { "sizes palette, texts", [](const Inspect& i) { sizesPalette(2, i); } },
    { "nets palette", [](const Inspect& i) { look(*PalettePotentiels::instance(), i); } },
    { "documents palette", [](const Inspect& i) { look(*NavigateurDocuments::instance(), i); } },
    { "find palette, closed", [](const Inspect& i) { findPalette(false, 1, i); } },
    { "find palette, text", [](const Inspect& i) { findPalette(true, 1, i); } },
    { "find palette, electric level", [](const Inspect& i) { findPalette(true, 0, i); } },
    { "component library", componentBrowser },
    { "preview", [](const Inspect& i) { preview(true, i); } },
    { "preview, none", [](const Inspect& i) { preview(false, i); } },
    { "properties, component", [](const Inspect& i) { propertiesDialog(0, i); } },
    { "properties, text", [](const Inspect& i) { propertiesDialog(1, i); } },
    { "properties, pads", [](const Inspect& i) { propertiesDialog(2, i); } },
    { "properties, tracks", [](const Inspect& i) { propertiesDialog(3, i); } },
    { "layer properties, edges", [](const Inspect& i) { layerDialog(0, i); } },
    { "layer properties, copper", [](const Inspect& i) { layerDialog(3, i); } },
    { "preferences, display", [](const Inspect& i) { preferences(0, i); } },
    { "preferences, behaviour", [](const Inspect& i) { preferences(1, i); } },
    { "preferences, document", [](const Inspect& i) { preferences(2, i); } },
    { "preferences, print and export", [](const Inspect& i) { preferences(3, i); } },
    { "document preferences, size", [](const Inspect& i) { documentPreferences(0, i); } },
    { "document preferences, layers", [](const Inspect& i) { documentPreferences(1, i); } },
    { "export", outputWindow<FenetreExport> },
    { "print", outputWindow<FenetreImprimer> },
    { "parts list", outputWindow<FenetreNomenclature> },
    { "language chooser", languageChooser },
    { "about", [](const Inspect& i) { lookAtModal(FenetreAPropos::Montrer, i); } },
    { "save changes",
        [](const Inspect& i) {
            lookAtModal([] { SaveChanges::Ouvrir(Variables::CurrentDocument->NomDocument); }, i);
        } },
    { "ask text, bus", [](const Inspect& i) { askText("Enter your I/O Bus Name.", "Creating BUS", i); } },
    { "ask text, rotation", [](const Inspect& i) { askText("Rotation in ° :", "Rotation", i); } },
    { "script window", [](const Inspect& i) { look(ScriptWindow::instance(), i); } },
    { "error window, message",
        [](const Inspect& i) {
            errorWindow(QStringLiteral("This file is too large : /home/user/boards/big.OND"), 3, i);
        } },
    { "error window, long path",
        [](const Inspect& i) {
            errorWindow(QStringLiteral("Can't open the document : /home/user/") + QStringLiteral("folder/").repeated(40)
                    + QStringLiteral("board.OND\rPermission denied"),
                2, i);
        } },
    { "check in progress",
        [](const Inspect& i) {
            PaletteVerifEnCours::instance()->Montrer();
            look(*PaletteVerifEnCours::instance(), i);
            PaletteVerifEnCours::instance()->Fermer();
        } },
};

class EveryWindow : public ::testing::TestWithParam<WindowState> { };

// Labels that would take a text holding markup ("<h1>", "<img src=…>") for
// rich text: every label that shows a text shows it as it is, wherever the
// text comes from.
QStringList labelsTakingMarkup(QWidget& window)
{
    QStringList found;
    for (const QLabel* label : window.findChildren<QLabel*>()) {
        if (label->pixmap().isNull() && label->textFormat() != Qt::PlainText)
            found << label->objectName() + QStringLiteral(" \"") + label->text() + u'"';
    }
    return found;
}

TEST_P(EveryWindow, ShowsEachTextWholeWithThePlatformsFont)
{
    const WindowState& state = GetParam();
    int shown = 0;
    state.show([&](QWidget& window) {
        ++shown;
        auto* menu = qobject_cast<QMenu*>(&window);
        const QString name
            = QString::fromLatin1(state.name) + (menu ? QStringLiteral(": ") + menu->title() : QString());
        const QStringList faults = menu ? cutTexts(*menu) : cutTexts(window);
        sheet.add(name, window.grab().toImage());
        EXPECT_TRUE(faults.isEmpty()) << name.toStdString() << ":\n  "
                                      << faults.join(QStringLiteral("\n  ")).toStdString();
        const QStringList markup = menu ? QStringList() : labelsTakingMarkup(window);
        EXPECT_TRUE(markup.isEmpty()) << name.toStdString() << ", labels taking markup:\n  "
                                      << markup.join(QStringLiteral("\n  ")).toStdString();
    });
    EXPECT_GT(shown, 0);
    // A window closed by its OK is deleted once back in the event loop: gone
    // before the next state asks for it again.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

INSTANTIATE_TEST_SUITE_P(
    Ondes, EveryWindow, ::testing::ValuesIn(states), [](const ::testing::TestParamInfo<WindowState>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9]+")), QStringLiteral("_"));
        return name.toStdString();
    });

// The program as a new user starts it, but in English without asking: the
// shipped data, a preferences file naming the language, a component of the
// starter library open as the current document.
void startProgram(const QString& data)
{
    Classe_Preference file(QStringLiteral("ONDES 4 Prefs"));
    file.Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Language"), QStringLiteral("English"));
    file.Fichier_Ecrire();
    App::Event_Open({ data + QStringLiteral("English/Lib/ICs/DIP-8.OND") });
    settle();
}

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    ::testing::InitGoogleTest(&argc, argv);
    int code = 0;
    {
        TempDataFolder data(true);
        App application(argc, argv);
        startProgram(data.path());
        code = RUN_ALL_TESTS();
        const QString path = QCoreApplication::applicationDirPath() + QStringLiteral("/../contact-sheet/windows.png");
        if (!sheet.save(path)) {
            std::cerr << "the contact sheet could not be written to " << path.toStdString() << '\n';
            code = 1;
        }
    }
    return code;
}
