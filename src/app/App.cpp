/*
 * Runs the program's life from start-up to quitting, and the opening, creating and closing of
 * documents in between. OpenDocuments owns the documents and knows the current one; the functions
 * here add to it, take from it and choose the current entry, then have the documents palette
 * follow. Start-up brings up the services first, then the windows, then the requested files, and
 * falls back on a stored preference when no document came of them. Closing a document or quitting
 * may stop at the user's answer, which the closing functions report as true.
 */
#include "app/App.h"

#include "app/AppDialogs.h"
#include "app/AppHooks.h"
#include "app/AppPlatformServices.h"
#include "app/Menu.h"
#include "app/OpenDocuments.h"
#include "core/CoreServices.h"
#include "core/FileReading.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/PageCatalogue.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/BoardFontFile.h"
#include "document/file/NativeFileHeader.h"
#include "document/file/NativeFileOpener.h"
#include "platform/ByteReader.h"
#include "platform/EventLoop.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <system_error>

namespace {

// Without preferences, or with nothing stored under the key, the path is empty; OuvrirDocument()
// then reports an error and returns false.
QString lastDocumentPath(const char* key)
{
    return Variables::Preferences ? Variables::Preferences->Val_Read(
               QLatin1String(Variables::LastDocumentsChapter), QLatin1String(key), QString())
                                  : QString();
}

void refreshDocumentsPalette()
{
    if (Variables::NavDocument)
        runHook(AppHooks::get().refreshDocumentsPalette);
}

// A stored "Number Component window" outside -1 to 16 is clamped.
int componentBrowsersAtStart()
{
    const int32_t stored = Variables::Preferences
        ? Variables::Preferences->Val_Read(QStringLiteral("Windows"), QStringLiteral("Number Component window"), 0)
        : 0;
    // The stored number is one less than the count of browsers: -1 opens none, the default 0 opens
    // one, and 40 is clamped to 16 and opens 17.
    return std::clamp(stored, -1, 16) + 1;
}

void runStartUpAction()
{
    switch (Variables::DocAtStart) {
    case 2:
        App::NouveauDocument();
        return;
    case 3:
    case 4: {
        const char* key = Variables::DocAtStart == 3 ? Variables::LastOpenDocPathKey : Variables::LastSavedDocPathKey;
        if (!App::OuvrirDocument(lastDocumentPath(key), nullptr, true)) {
            MethodesGlobales::Erreur(QStringLiteral("Error in reading last document."), QString(), 2);
            App::NouveauDocument();
        }
        return;
    }
    default:
        return;
    }
}

bool quitAsked()
{
    return AppPlatformServices::exitRequested().has_value();
}

} // namespace

// --- Start-up and shut-down -------------------------------------------------

void App::Event_Open(const QStringList& openRequests)
{
    const bool settingsRead = CoreServices::start();
    // Starting the services can itself lead to a request to exit; no window or document is made
    // after that.
    if (quitAsked())
        return;
    if (!settingsRead)
        runHook(AppHooks::get().showAbout);
    TraduirMenu();
    Variables::LoadPages();
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));

    AppHooks& hooks = AppHooks::get();
    runHook(hooks.showToolPalette);
    if (Variables::Voir_Fen_Layer)
        runHook(hooks.showLayersPalette);
    if (Variables::AfficherEpaisseur)
        runHook(hooks.showSizesPalette);
    if (Variables::NavDocument)
        runHook(hooks.showDocumentsPalette);
    if (Variables::Voir_Fen_Potentiel)
        runHook(hooks.showNetsPalette);
    if (Variables::Voir_Fen_Chercher)
        runHook(hooks.showFindPalette);
    for (int i = componentBrowsersAtStart(); i > 0; --i) {
        runHook(hooks.newComponentBrowser);
        EventLoop::yield();
    }
    for (const QString& path : openRequests)
        Event_OpenDocument(path);
    // The stored preference counts only when no request left a document open, so a file given at
    // start-up is not joined by an untitled or last-used one.
    if (OpenDocuments::current() == nullptr)
        runStartUpAction();
    if (Class_Document* current = OpenDocuments::current())
        current->Activer();
}

void App::Event_OpenDocument(const QString& path)
{
    if (!path.isEmpty())
        OuvrirDocument(path, nullptr, true);
}

bool App::Event_UnhandledException(const std::exception& exception)
{
    // Only a std::system_error carries a code to show; any other exception is reported with the
    // number 0.
    const auto* system = dynamic_cast<const std::system_error*>(&exception);
    reportUnexpected(system != nullptr ? system->code().value() : 0, QString::fromUtf8(exception.what()));
    return true;
}

void App::reportUnexpected(int number, const QString& message)
{
    MethodesGlobales::Erreur(QStringLiteral("Error : "), QString::number(number) + QStringLiteral(" : ") + message, 2);
}

// Returns true when the user keeps a document open, which stops the quitting before the services
// shut down. Documents closed before that answer stay closed.
bool App::_FichierQuitter_Action()
{
    const int n = OpenDocuments::count();
    for (int i = 0; i < n; ++i) {
        // Each close removes the first entry and moves the rest down, so index 0 is the next
        // document every time. The count is taken once beforehand because the list shrinks during
        // the loop.
        OpenDocuments::setCurrent(OpenDocuments::at(0));
        if (FermerDocument(0))
            return true;
    }
    // The next start opens as many browsers as are open now.
    if (const auto& open = AppHooks::get().openComponentBrowsers)
        Variables::Nmb_Palettes_Composants = open();
    CoreServices::quit();
    return false;
}

// --- Documents --------------------------------------------------------------

// Only a new document takes an "Untitled" number: one made for a file takes
// the file's name, so that a file that fails uses up no number.
Class_Document& App::addDocument()
{
    auto owned = std::make_unique<Class_Document>(true);
    // The reference is taken before ownership moves to the list; the document itself stays at the
    // same address.
    Class_Document& document = *owned;
    OpenDocuments::append(std::move(owned));
    OpenDocuments::setCurrent(&document);
    return document;
}

void App::NouveauDocument()
{
    Class_Document* document = &addDocument();
    // With NumNouvDoc at 3 the name is the translated "Untitled", a space and 3, and the next new
    // document gets 4.
    document->SetName(LANGAGE::Langue(QStringLiteral("Untitled"), QStringLiteral("App")) + u' '
        + QString::number(Variables::NumNouvDoc));
    ++Variables::NumNouvDoc;
    MethodesGlobales::Message(LANGAGE::Langue(QStringLiteral("A new document…"), QStringLiteral("App")));
    refreshDocumentsPalette();
}

// With a null document one is made here, and only such a document is dropped on failure without a
// question. The result tells whether the file's bytes were obtained, not whether the opener
// accepted them: Refused and Failed also end in true.
bool App::OuvrirDocument(const QString& path, Class_Document* document, bool check)
{
    // A document made here for a file that cannot be read goes again: the
    // program goes on without an empty window, with the document that was
    // current before.
    Class_Document* const previous = OpenDocuments::current();
    const bool made = document == nullptr;
    if (made)
        document = &addDocument();
    const auto dropMade = [&] {
        if (!made)
            return;
        KillDocument(OpenDocuments::indexOf(document));
        // The earlier current document is looked up again first, since there may have been none or
        // it may have left the list.
        if (OpenDocuments::indexOf(previous) >= 0)
            OpenDocuments::setCurrent(previous);
    };
    MethodesGlobales::MessageEffacer();
    if (document == nullptr || path.isEmpty()) {
        MethodesGlobales::Erreur(QStringLiteral("Impossible to read file\u00A0!"), QString(), 2);
        dropMade();
        return false;
    }
    const QString absolute = FileNames::absolutePath(path);
    document->SetName(Files::shownName(absolute.section(u'/', -1)));
    refreshDocumentsPalette();
    // The path keeps the bytes of a name that is not text, so that a save
    // writes the same file; the settings file, text, cannot store it.
    const bool textName = !Files::hasForeignBytes(absolute);
    document->CheminFichier = absolute;
    QByteArray bytes;
    if (!FileReading::open(absolute, bytes)) {
        // KillDocument() passes the document's path to the recent list, so the path has to be
        // cleared before the drop.
        document->CheminFichier.clear();
        dropMade();
        return false;
    }
    // Only a file that was read is remembered as the last one opened; one
    // that failed leaves no recent entry either.
    switch (NativeFileOpener::read(*document, bytes, check)) {
    case NativeFileOpener::Result::Read:
        document->SetName(document->NomDocument); // a converted file took a suffix
        document->Activer();
        if (textName && Variables::Preferences)
            Variables::Preferences->Val_Write(
                QLatin1String(Variables::LastDocumentsChapter), QLatin1String(Variables::LastOpenDocPathKey), absolute);
        break;
    // A fresh reader starts again at the first byte, so the file's leading string alone decides
    // whether its kind is known.
    case NativeFileOpener::Result::Refused:
        // A file of no known kind goes; an older document stays open, empty.
        if (NativeFileHeader::classify(ByteReader(bytes).readString()) == NativeFileHeader::Version::Unknown)
            dropMade();
        else
            document->Activer();
        break;
    case NativeFileOpener::Result::Failed:
        document->CheminFichier.clear();
        if (made)
            dropMade();
        else
            FermerDocument(*document);
        break;
    }
    return true;
}

// Returns true when the document stays open: the user cancelled, or the save did not succeed. An
// index with no document gives false, as nothing holds up the caller. With askUnmodified the
// question comes even for an unchanged document, and saving goes to OwnFile instead of Usual.
bool App::FermerDocument(int index, bool askUnmodified)
{
    MethodesGlobales::MessageEffacer();
    Class_Document* document = OpenDocuments::at(index);
    if (document == nullptr)
        return false;
    if (!document->Modifie() && !askUnmodified) {
        KillDocument(index);
        return false;
    }
    OpenDocuments::setCurrent(document);
    document->Activer();
    AppDialogs* dialogs = AppDialogs::current();
    // With no dialogs installed the answer counts as Cancel, so changes are not dropped unasked.
    const QString answer = dialogs != nullptr ? dialogs->saveChanges(document->NomDocument) : QStringLiteral("Cancel");
    if (answer == u"Cancel")
        return true;
    if (answer == u"Save"
        && !document->Fichier_Enregistrer(
            askUnmodified ? Class_Document::SaveTarget::OwnFile : Class_Document::SaveTarget::Usual))
        return true;
    // The index is looked up afresh, because the list may have changed while the dialog or the
    // save ran.
    KillDocument(OpenDocuments::indexOf(document));
    return false;
}

bool App::FermerDocument(Class_Document& document)
{
    const int index = OpenDocuments::indexOf(&document);
    // A document that is not in the list counts as closed and gives false.
    return index >= 0 && FermerDocument(index);
}

void App::KillDocument(int index)
{
    Class_Document* document = OpenDocuments::at(index);
    if (document == nullptr)
        return;
    // The path is read while the list still owns the document.
    Variables::AjouterLigneListeDoc(document->CheminFichier);
    // The document leaves the list here but lives until the function returns, so the palette is
    // refreshed from a list without it before it is destroyed.
    std::unique_ptr<Class_Document> closing = OpenDocuments::take(index);
    refreshDocumentsPalette();
}
