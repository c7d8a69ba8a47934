#pragma once

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "app/App.h"
#include "app/AppDialogs.h"
#include "app/AppHooks.h"
#include "app/AppPlatformServices.h"
#include "app/DocumentMenuHandlers.h"
#include "app/Menu.h"
#include "app/OpenDocuments.h"
#include "app/WindowMenuHandlers.h"
#include "board/Polices.h"
#include "core/PageCatalogue.h"
#include "document/Class_Document.h"
#include "ports/DocumentWindowFactory.h"
#include "ports/SaveDialog.h"
#include "preferences/FenetrePreferences.h"
#include "window/Window_Document.h"
#include "window/ui/DocumentMainWindow.h"

#include <QAction>
#include <QApplication>
#include <QStringList>

// Answers the save-changes questions from a script ("Cancel" once it runs
// out) and the open dialog with a set path.
class ScriptedDialogs : public AppDialogs {
public:
    ScriptedDialogs() { AppDialogs::install(this); }
    ~ScriptedDialogs() override { AppDialogs::install(nullptr); }

    QString saveChanges(const QString& name) override
    {
        asked << name;
        return answers.isEmpty() ? QStringLiteral("Cancel") : answers.takeFirst();
    }
    QString openDocumentPath() override { return openPath; }

    QStringList answers;
    QStringList asked;
    QString openPath;
};

// Answers every save dialog with a set path (empty: cancelled).
class ScriptedSaveDialog : public SaveDialog {
public:
    ScriptedSaveDialog() { SaveDialog::install(this); }
    ~ScriptedSaveDialog() override { SaveDialog::install(nullptr); }
    QString askPlain(const QString&) override
    {
        ++shown;
        return path;
    }
    QString ask(const QString&, const QString&, const QString&, const QString&) override
    {
        ++shown;
        return path;
    }

    QString path;
    int shown = 0;
};

// Documents open in windows with the shared menu bar, whose window commands
// and close box act as in the program, for the lifetime of the object.
class DocumentWindows {
public:
    DocumentWindows()
    {
        installDocumentWindowFactory();
        DocumentMainWindow::installMenuBarHook
            = [](QMainWindow& window) { window.setMenuBar(Menu::shared().buildMenuBar(&window)); };
        Window_Document::closeDocumentHook = [](Class_Document& document) { return App::FermerDocument(document); };
        DocumentMenuHandlers::install(Menu::shared());
        WindowMenuHandlers::installInto(Menu::shared());
    }
    ~DocumentWindows()
    {
        DocumentWindowFactory::install(nullptr);
        DocumentMainWindow::installMenuBarHook = nullptr;
        Window_Document::closeDocumentHook = nullptr;
        WindowMenuHandlers::setEnabler({});
    }

    // The window of an open document.
    static DocumentMainWindow* of(const Class_Document& document)
    {
        for (QWidget* shown : QApplication::topLevelWidgets()) {
            auto* frame = qobject_cast<DocumentMainWindow*>(shown);
            if (frame != nullptr && &frame->model() == document.MyWindow)
                return frame;
        }
        return nullptr;
    }
};

// Closes every window left open (the preferences through OK, which alone
// closes them) and deletes those that were to go.
inline void closeEveryWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* preferences = qobject_cast<FenetrePreferences*>(window))
            preferences->OKBouton_Action();
        else
            window->close();
    }
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// The state of a program that has just started, with the application's
// menu handlers bound, no document open, no other window, the questions
// scripted and every hook recording its call in log.
class AppTestState {
public:
    AppTestState()
    {
        reset();
        App::ApplicationAddMenuHandlers(Menu::shared());
        AppHooks& hooks = AppHooks::get();
        const auto record = [this](const char* name) { return [this, name] { log << QString::fromLatin1(name); }; };
        hooks.showAbout = record("About");
        hooks.showToolPalette = record("ToolPalette");
        hooks.showLayersPalette = record("LayersPalette");
        hooks.showSizesPalette = record("SizesPalette");
        hooks.showDocumentsPalette = record("DocumentsPalette");
        hooks.showNetsPalette = record("NetsPalette");
        hooks.showFindPalette = record("FindPalette");
        hooks.refreshDocumentsPalette = record("RefreshDocumentsPalette");
        hooks.newComponentBrowser = record("ComponentBrowser");
        hooks.showPreferences = record("Preferences");
        hooks.showExport = record("Export");
        hooks.showPrint = record("Print");
        hooks.showScriptWindow = record("ScriptWindow");
    }

    ~AppTestState() { reset(); }

    // The names of the open documents, in order.
    static QStringList documentNames()
    {
        QStringList names;
        for (int i = 0; i < OpenDocuments::count(); ++i)
            names << OpenDocuments::at(i)->NomDocument;
        return names;
    }

    // A document file of the current format, empty, at path.
    static QByteArray emptyDocumentFile()
    {
        Class_Document document;
        return document.fileBytes();
    }

    CoreTestState core;
    RecordingErrorDisplay errors;
    RecordingStatusLine status;
    ScriptedDialogs dialogs;
    ScriptedSaveDialog saveDialog;
    QStringList log;

private:
    static void reset()
    {
        while (OpenDocuments::count() > 0)
            OpenDocuments::take(OpenDocuments::count() - 1);
        OpenDocuments::setCurrent(nullptr);
        AppHooks::clear();
        AppPlatformServices::clearExitRequest();
        Variables::NumNouvDoc = 0;
        Variables::DocAtStart = 0;
        Variables::NavDocument = false;
        Variables::Voir_Fen_Layer = false;
        Variables::AfficherEpaisseur = false;
        Variables::Voir_Fen_Potentiel = false;
        Variables::Voir_Fen_Chercher = false;
        Variables::PagesList.clear();
        Polices::clearAll();
        LANGAGE::resetState();
        // A menu update names the first open document in the list's first
        // entry and keeps it there once no document is current.
        QAction* first = Menu::shared().action(QStringLiteral("ItemDoc"));
        first->setText(Menu::shared().entry(QStringLiteral("ItemDoc"))->text);
        first->setShortcut(QKeySequence());
    }
};
