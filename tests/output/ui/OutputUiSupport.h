#pragma once

// The output windows on a test document: the hooks answer the dialogs, and
// printed PDF files are read back with poppler's tools.

#include "CoreTestState.h"
#include "GlobalsGuard.h"
#include "document/Class_Document.h"
#include "output/ui/OutputHooks.h"

#include <QApplication>
#include <QDir>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QWidget>
#include <gtest/gtest.h>

class OutputHooksTest {
public:
    OutputHooksTest()
    {
        OutputHooks::DocumentCourant = [this] { return document; };
        OutputHooks::ChoisirFichier = [this](const QString& proposition, const QString&) {
            propositions << proposition;
            return reponses.isEmpty() ? dir.filePath(proposition) : reponses.takeFirst();
        };
        OutputHooks::DialogueImprimante = [this](QPrinter& printer) {
            ++printerDialogs;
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
        OutputHooks::Bip = [this] { ++beeps; };
    }
    ~OutputHooksTest()
    {
        OutputHooks::DocumentCourant = [] { return static_cast<Class_Document*>(nullptr); };
        OutputHooks::DialogueImprimante = [](QPrinter&) { return false; };
        OutputHooks::DialogueMiseEnPage = [](QPrinter&) { return false; };
        OutputHooks::OuvrirPreferencesImpression = [] {};
        OutputHooks::Bip = [] {};
        OutputHooks::ChoisirFichier = [](const QString&, const QString&) { return QString(); };
        for (QWidget* window : QApplication::topLevelWidgets())
            window->close();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    Class_Document* document = nullptr;
    QTemporaryDir dir;
    QStringList reponses; // the paths the save dialogs answer, then the proposed names in dir
    QStringList propositions;
    QString pdf; // where the printer dialog prints; empty cancels it
    int printerDialogs = 0;
    int pageSetups = 0;
    int options = 0;
    int beeps = 0;
};

// The standard output of a command, failing the test when it fails.
inline QByteArray lancer(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    if (!process.waitForFinished(120000) || process.exitCode() != 0) {
        ADD_FAILURE() << program.toStdString() << " failed: " << process.readAllStandardError().toStdString();
        return QByteArray();
    }
    return process.readAllStandardOutput();
}

inline int pagesPdf(const QString& pdf)
{
    for (const QByteArray& line : lancer(QStringLiteral("pdfinfo"), { pdf }).split('\n')) {
        if (line.startsWith("Pages:"))
            return line.mid(6).trimmed().toInt();
    }
    return -1;
}

// The size of the first page, in points.
inline QSizeF pagePdf(const QString& pdf)
{
    for (const QByteArray& line : lancer(QStringLiteral("pdfinfo"), { pdf }).split('\n')) {
        if (line.startsWith("Page size:")) {
            const QList<QByteArray> words = line.mid(10).simplified().split(' ');
            if (words.size() >= 3)
                return QSizeF(words[0].toDouble(), words[2].toDouble());
        }
    }
    return QSizeF();
}
