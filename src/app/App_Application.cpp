/*
 * Builds the application and connects its parts. The constructor reads the command line, then
 * installs the services, menu handlers and hooks; run queues the start-up and turns the event
 * loop; the destructor takes down the remaining documents and windows. The hooks are lambdas that
 * look up or create a window only when they are called, so installing them opens nothing.
 * Exceptions from event handlers end in a report instead of leaving the loop.
 */
#include "app/App.h"
#include "app/DocumentMenuHandlers.h"
#include "app/FirstInputProbe.h"

#include "app/AppHooks.h"
#include "app/AppPlatformServices.h"
#include "app/FenetreAPropos.h"
#include "app/Menu.h"
#include "app/OpenDocuments.h"
#include "app/QtAppDialogs.h"
#include "app/ScriptWindow.h"
#include "app/WindowMenuHandlers.h"
#include "widgets/FenetreErreur.h"
#include "widgets/FenetreLangage.h"
#include "widgets/Pictures.h"
#include "document/Class_Document.h"
#include "output_windows/FenetreExport.h"
#include "output_windows/FenetreImprimer.h"
#include "output_windows/OutputHooks.h"
#include "output_windows/QtPrintHost.h"
#include "palettes/DocumentsPaletteActions.h"
#include "palettes/FenetreProprieteCouche.h"
#include "palettes/Fenetre_ObjProp.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/NavigateurModule.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PaletteOndes.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/Palette_Cherche.h"
#include "palettes/ThicknessWindow.h"
#include "platform/BusyCursor.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
#include "ports/DocumentPalettes.h"
#include "preferences/FenetrePreferences.h"
#include "preferences/Fenetre_PrefDoc.h"
#include "window/PaletteVerifEnCours.h"
#include "window/Window_AskText.h"
#include "window/Window_Document.h"
#include "window/ui/DocumentMainWindow.h"

#include <QFileOpenEvent>
#include <QMenuBar>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include <algorithm>

QStringList App::commandLineDocuments(int argc, char** argv)
{
    QStringList paths;
    for (int i = 1; i < argc; ++i) {
        const QString argument = Files::decodeName(QByteArray(argv[i]));
        // The switch takes the next argument with it: "a --data-folder /d b" gives the documents a
        // and b and sets the folder to /d. As the last argument it has no value, and is kept as a
        // document path.
        if (argument == u"--data-folder" && i + 1 < argc)
            Files::setDataFolder(Files::decodeName(QByteArray(argv[++i])));
        else
            paths << argument;
    }
    return paths;
}

App::App(int& argc, char** argv)
    : QApplication(argc, argv)
{
    setApplicationName(QStringLiteral("Ondes"));
    // Closing the last window does not end the program; it takes an explicit exit.
    setQuitOnLastWindowClosed(false);
    // Static, because installEventFilter keeps only a pointer and the tracker must live on after
    // the constructor returns.
    static Keyboard::Tracker tracker;
    installEventFilter(&tracker);
    // QApplication has taken its own options out of argv.
    documentPaths = commandLineDocuments(argc, argv);
    // Comes after the command line is read, so the chosen data folder is already set when the
    // parts install themselves.
    installWindows();
}

// The documents and pictures go while their windows and Qt still exist; so
// do the windows nothing owns: the tool palette and the component browsers.
App::~App()
{
    while (OpenDocuments::count() > 0)
        OpenDocuments::take(OpenDocuments::count() - 1);
    // The palette may never have been created; deleting a null pointer does nothing.
    delete Palette::existing();
    // The browsers are collected first, so none is deleted while the window list is walked.
    // QPointer turns null if deleting one browser also destroys another, which is then not deleted
    // twice.
    QList<QPointer<NavigateurModule>> browsers;
    for (QWidget* window : topLevelWidgets()) {
        if (auto* browser = qobject_cast<NavigateurModule*>(window))
            browsers << browser;
    }
    for (const QPointer<NavigateurModule>& browser : browsers)
        delete browser.data();
    Pictures::release();
}

void App::installWindows()
{
    // These are static because install is given only their addresses: they must outlive this call.
    static AppPlatformServices services;
    static QtAppDialogs dialogs;
    static Window_AskText::Service askText;
    PlatformServices::install(&services);
    AppDialogs::install(&dialogs);
    // One object answers both the application's questions and the save dialog's.
    SaveDialog::install(&dialogs);
    AskTextDialog::install(&askText);
    FenetreErreur::install();
    FenetreLangage::installAsLanguageChooser();
    PaletteVerifEnCours::install();
    Fenetre_PrefDoc::install();

    Menu& menu = Menu::shared();
    ApplicationAddMenuHandlers(menu);
    DocumentMenuHandlers::install(menu);
    WindowMenuHandlers::installInto(menu);
    installDocumentWindowFactory();
    // A window owns the bar given to setMenuBar, so each window gets a bar of its own, built from
    // the one shared menu.
    DocumentMainWindow::installMenuBarHook
        = [](QMainWindow& window) { window.setMenuBar(Menu::shared().buildMenuBar(&window)); };
    // Passes on FermerDocument's answer: true when the document stays open.
    Window_Document::closeDocumentHook = [](Class_Document& document) { return FermerDocument(document); };
    AppHooks& hooks = AppHooks::get();
    hooks.showAbout = [] { FenetreAPropos::Montrer(); };
    hooks.showScriptWindow = [] { ScriptWindow::Montrer(); };
    hooks.showExport = [] { FenetreExport::Show(); };
    hooks.showPrint = [] { FenetreImprimer::Show(); };
    hooks.pageSetup = [](const QString& setting, QSize frame) -> std::optional<AppHooks::PageSetup> {
        const auto chosen = QtPrintHost::DialogueMiseEnPage(setting, frame);
        // A cancelled dialog gives no value, which OuvrirPrefImpression takes as nothing to
        // change.
        if (!chosen)
            return std::nullopt;
        return AppHooks::PageSetup { chosen->setting, chosen->width, chosen->height };
    };
    OutputHooks::DocumentCourant = [] { return OpenDocuments::current(); };
    installPalettes();
    installPreferences();
}

// To show a palette is to build it when needed, show it and bring it to the front.
void App::installPalettes()
{
    FenetreProprieteCouche::install();
    Fenetre_ObjProp::install();
    ThicknessWindow::install();
    Palette::installMenuBarHook = [](QMainWindow& window) { window.setMenuBar(Menu::shared().buildMenuBar(&window)); };
    // Until the window manager has framed the palette, which it may not have
    // done yet at start-up, a title bar is still to come above its contents.
    DocumentMainWindow::toolPaletteBottomHook = [] {
        const Palette* palette = Palette::existing();
        if (palette == nullptr)
            return 0;
        const QRect frame = palette->frameGeometry();
        // A frame no taller than the contents has no title bar yet, so the style's height for one
        // is added. QRect::bottom is the last row inside, hence the 1: a bottom of 99 gives 100
        // when framed, and 130 when unframed with a title bar of 30.
        const bool framed = frame.height() > palette->geometry().height();
        return int32_t(frame.bottom() + 1 + (framed ? 0 : palette->style()->pixelMetric(QStyle::PM_TitleBarHeight)));
    };
    DocumentMainWindow::droitePalettesHook = [] {
        int32_t right = 0;
        for (QWidget* window : topLevelWidgets()) {
            const auto* palette = qobject_cast<PaletteOndes*>(window);
            // Only visible palettes standing at or beyond the left edge of the available area
            // count. With that edge at 0, a palette covering columns 0 to 199 gives 200, and one
            // starting at column 500 is ignored. With no such palette the result is 0.
            if (palette != nullptr && palette->isVisible()
                && palette->frameGeometry().left() <= PaletteOndes::availableArea().left())
                right = std::max(right, int32_t(palette->frameGeometry().right() + 1));
        }
        return right;
    };
    // Captured by value in the hooks, which run after this function has returned.
    const auto reveal = [](QWidget* palette) {
        palette->show();
        palette->raise();
    };
    AppHooks& hooks = AppHooks::get();
    hooks.showToolPalette = [reveal] { reveal(Palette::instance()); };
    hooks.showLayersPalette = [reveal] { reveal(PaletteLayer::instance()); };
    hooks.showNetsPalette = [reveal] { reveal(PalettePotentiels::instance()); };
    hooks.showSizesPalette = [reveal] { reveal(ThicknessWindow::instance()); };
    hooks.newComponentBrowser = [] { NavigateurModule::openNew(); };
    hooks.openComponentBrowsers = [] { return static_cast<int32_t>(NavigateurModule::openNow().size()); };
    NavigateurModule::openDocumentHook = [](const QString& path) { return OuvrirDocument(path, nullptr, true); };
    installDocumentPalettes();
}

void App::installDocumentPalettes()
{
    const auto reveal = [](QWidget* palette) {
        palette->show();
        palette->raise();
    };
    AppHooks& hooks = AppHooks::get();
    hooks.showDocumentsPalette = [reveal] { reveal(NavigateurDocuments::instance()); };
    hooks.refreshDocumentsPalette = [] {
        // Asks for the existing palette, not for instance: a refresh must not create a palette the
        // user has not opened.
        if (NavigateurDocuments* palette = NavigateurDocuments::existing())
            palette->RefaireListe();
    };
    hooks.showFindPalette = [reveal] { reveal(Palette_Cherche::instance()); };
    // The initialiser goes by position: create, open, close.
    DocumentsPaletteActions::operations
        = { [] { NouveauDocument(); }, [](const QString& path) { return OuvrirDocument(path, nullptr, true); },
              [](int32_t index) { return FermerDocument(index); } };
}

void App::installPreferences()
{
    AppHooks::get().showPreferences = [] { FenetrePreferences::Show(); };
    OutputHooks::OuvrirPreferencesImpression = [] { FenetrePreferences::ShowImpression(); };
}

int App::run()
{
    // Queued instead of called, so that an exit asked during the start-up finds a running loop to
    // end.
    QTimer::singleShot(0, this, [this] { startUp(); });
    const int code = exec();
    // A code recorded by AppPlatformServices::quit takes precedence over the one exec returned.
    return AppPlatformServices::exitRequested().value_or(code);
}

void App::startUp()
{
    // Caught here, before the exception passes through Qt's timer code. A failure in Event_Open
    // skips the probe.
    try {
        Event_Open(documentPaths);
        FirstInputProbe::startIfAsked();
    } catch (const std::exception& exception) {
        Event_UnhandledException(exception);
    }
}

bool App::event(QEvent* event)
{
    if (event->type() == QEvent::FileOpen) {
        Event_OpenDocument(static_cast<QFileOpenEvent*>(event)->file());
        // True tells Qt the event is handled. Other types must still reach QApplication, which has
        // its own work to do on them.
        return true;
    }
    return QApplication::event(event);
}

// An event is one user action with all it leads to, the events sent from its
// handlers and those of a dialog it runs included: the nets palette is
// rebuilt once, when it is handled, under the busy cursor a long action shows.
bool App::notify(QObject* receiver, QEvent* event)
{
    // Both objects are declared outside the try, so they also cover the reports made in the catch
    // blocks. They are destroyed in reverse order: the user action ends while the busy cursor
    // object still exists. Calls nest, since an event sent from a handler enters notify again.
    const BusyCursor::Action busy;
    const DocumentPalettes::UserAction action;
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& exception) {
        Event_UnhandledException(exception);
    } catch (...) {
        reportUnexpected(0, QStringLiteral("unknown exception"));
    }
    // Reached only after an exception: the event counts as not handled.
    return false;
}
