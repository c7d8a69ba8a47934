#pragma once

#include "output/PrintHost.h"

#include <QPrinter>
#include <memory>
#include <optional>

// Print runs on the printer chosen in the printer dialog; the page setup of
// a document.
class QtPrintHost : public PrintHost {
public:
    void MiseEnPage(Class_Document& document, QSize pageFrame) override;
    Travail OuvrirTravail(const Class_Document& document, QSize pageFrame) override;
    QSize printableArea(const Class_Document& document, QSize pageFrame) override;
    // The pages are drawn on threads while a progress window, modal so that
    // no edit reaches the document meanwhile, counts them and offers Cancel.
    bool Executer(PrintRun& run) override;

    struct ChosenPageSetup {
        QString setting;
        int32_t width = 0; // printable, in page units
        int32_t height = 0;
    };
    // The page-setup dialog loaded with a setup string (an empty one gives
    // the paper for the frame, w x h µm): the new string and the printable
    // size, or nothing when the user cancels.
    static std::optional<ChosenPageSetup> DialogueMiseEnPage(const QString& setting, QSize pageFrame = QSize());
    // The page setup of a document: on confirmation the string and the
    // printable size go to the document and to the settings.
    static void OuvrirPrefImpression(Class_Document& document, QSize pageFrame = QSize());

    // A printer loaded with a setup string; an empty or unreadable one
    // gives the paper that holds the frame where the printer offers it,
    // lying as the frame does.
    static std::unique_ptr<QPrinter> imprimante(const QString& setting, QSize pageFrame = QSize());
    // Printing to a file proposes "<document name>.pdf" beside the
    // document, while the printer stays the one chosen by default.
    static void offerFile(QPrinter& printer, const Class_Document& document);

private:
    std::unique_ptr<QPrinter> ps;
};
