#pragma once

// The output windows on a test document: the hooks answer the dialogs.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "PdfTools.h"
#include "QtPrinters.h"
#include "TempDataFolder.h"
#include "document/Class_Document.h"
#include "output_windows/OutputHooks.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

class OutputHooksTest {
public:
    OutputHooksTest()
    {
        OutputHooks::DocumentCourant = [this] { return document; };
        OutputHooks::ChoisirFichier = [this](const QString& offer, const QString&) {
            offers << offer;
            return answers.isEmpty() ? dir.filePath(QFileInfo(offer).fileName()) : answers.takeFirst();
        };
        OutputHooks::DialogueImprimante = [this](QPrinter& printer) {
            ++printerDialogs;
            printFiles << printer.outputFileName();
            printerFormats << printer.outputFormat();
            if (pdf.isEmpty())
                return false;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(pdf);
            return true;
        };
        OutputHooks::DialogueMiseEnPage = [this](QPrinter&) {
            ++pageSetups;
            return false;
        };
        OutputHooks::OuvrirPreferencesImpression = [this] { ++options; };
    }
    ~OutputHooksTest()
    {
        OutputHooks::DocumentCourant = [] { return static_cast<Class_Document*>(nullptr); };
        OutputHooks::DialogueImprimante = [](QPrinter&) { return false; };
        OutputHooks::DialogueMiseEnPage = [](QPrinter&) { return false; };
        OutputHooks::OuvrirPreferencesImpression = [] {};
        OutputHooks::ChoisirFichier = [](const QString&, const QString&) { return QString(); };
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        removeTree(dir.path());
    }

    Class_Document* document = nullptr;
    QTemporaryDir dir;
    QStringList answers; // the paths the save dialogs answer, then the proposed names in dir
    // The proposed paths: the folder a dialog opens in and the name it offers.
    QStringList offers;
    QString pdf; // where the printer dialog prints; empty cancels it
    int printerDialogs = 0;
    // What each printer dialog proposed: the file to print to, and whether
    // it prints to a printer or to the file.
    QStringList printFiles;
    QList<QPrinter::OutputFormat> printerFormats;
    int pageSetups = 0;
    int options = 0;
};
