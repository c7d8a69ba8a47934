#pragma once

#include <QApplication>
#include <QStringList>

#include <exception>

class Class_Document;
class Menu;

// The application object: the root of the program. It runs the start-up once
// the event loop turns, answers the application's menu commands and opens,
// creates and closes documents. It has no fields: the open documents and the
// settings are the core globals, so its operations are static and run the
// same in the tests, which have no App.
class App : public QApplication {
    Q_OBJECT
public:
    // Command-line switch, besides document paths: "--data-folder <path>"
    // uses another data folder.
    App(int& argc, char** argv);
    ~App() override;

    // Runs the event loop, with the start-up queued as its first event: the
    // command-line documents, then the start-up proper. Returns the exit code.
    int run();

    // Catches what escapes an event handler and reports it; the program goes
    // on. The nets palette is refreshed once the outermost event is handled.
    bool notify(QObject* receiver, QEvent* event) override;

protected:
    // A file the system asks the program to open.
    bool event(QEvent* event) override;

public:
    // Installs the Qt services of this part and the hooks of the others.
    static void installWindows();
    // The palettes' hooks, the tool palette's menu bar, the layer dialog.
    static void installPalettes();
    // The open-documents and find palettes' hooks, and the document
    // operations the open-documents palette calls.
    static void installDocumentPalettes();
    // The preferences window from the menu and from the output windows'
    // Options buttons.
    static void installPreferences();

    // --- Start-up and shut-down ---
    // The start-up from the error log on; the paths are the documents the
    // system asked to open (the command line), opened before the start-up
    // action.
    static void Event_Open(const QStringList& openRequests = {});
    // The documents named on the command line, as the system gives them:
    // "--data-folder <path>" is taken out, and a path that is not UTF-8
    // still names its file.
    static QStringList commandLineDocuments(int argc, char** argv);
    static void Event_OpenDocument(const QString& path);
    static bool Event_UnhandledException(const std::exception& exception);
    // Reports "Error : " with the number and the message.
    static void reportUnexpected(int number, const QString& message);
    // Quit: closes every document, then writes the settings. True when a
    // document stayed open (the quit was cancelled).
    static bool _FichierQuitter_Action();

    // --- Documents ---
    static void NouveauDocument();
    // path empty: no file. document nullptr: a new one is made for the file.
    static bool OuvrirDocument(const QString& path, Class_Document* document, bool check);
    // True when the document stays open.
    static bool FermerDocument(int index);
    static bool FermerDocument(Class_Document& document);
    static void KillDocument(int index);

    // --- Menus ---
    static void ApplicationAddMenuHandlers(Menu& menu);
    static void Event_EnableMenuItems();
    static void TraduirMenu();
    static void OuvrirPrefImpression();
    static void JuxtaposerFenetres();
    static void FenetrePleinEcran();
    static void FenetrePleinEcranBis();

    static bool _AppleAPropos_Action();
    static bool _EditionPreferences_Action();
    static bool _FichierNouveau_Action();
    static bool _FichierOuvrir_Action();
    static bool _ItemDoc_Action(int index);
    static bool _FenetreComposants_Action();
    static bool _FenetreEpaisseurs_Action();
    static bool _FenMenuPleinEcran_Action();
    static bool _FenetreJuxtaposerlesfenetres_Action();
    static bool _FichierFormatdimpression_Action();
    static bool _EditionChercher_Action();
    static bool _FichierFermeretEnregistrerTout_Action();
    static bool _FichierImprimer_Action();
    static bool _FenPleincranbis_Action();
    static bool _FenetrePaletteDocumentOuvert_Action();
    static bool _FenPalettepotentiels_Action();
    static bool _FichierExporter_Action();
    static bool _FichierAnciens_Action(int index);
    static bool _FoliotsLayers_Action();
    static bool _Help_table_Action();
    static bool _WindowScriptWindows_Action();

private:
    // A new document, current and not yet named.
    static Class_Document& addDocument();
    // The end of the program, whatever ended it: the documents closed as at
    // any quit (a quit asked before the loop runs ends the process).
    void startUp();

    QStringList documentPaths;
};
