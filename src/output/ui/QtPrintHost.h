#pragma once

#include "output/PrintHost.h"

#include <QPrinter>
#include <memory>
#include <optional>

// Print runs on the printer chosen in the printer dialog; the page setup of
// a document.
class QtPrintHost : public PrintHost {
public:
    void MiseEnPage(Class_Document& document, bool paysage) override;
    std::unique_ptr<PageGraphics> OuvrirTravail(const QString& setting, bool paysage) override;

    struct ChosenPageSetup {
        QString setting;
        int32_t width = 0; // printable, in page units
        int32_t height = 0;
    };
    // The page-setup dialog loaded with a setup string (an empty one gives
    // the default paper lying as asked): the new string and the printable
    // size, or nothing when the user cancels.
    static std::optional<ChosenPageSetup> DialogueMiseEnPage(const QString& setting, bool paysage = false);
    // The page setup of a document: on confirmation the string and the
    // printable size go to the document and to the settings.
    static void OuvrirPrefImpression(Class_Document& document, bool paysage = false);

    // A printer loaded with a setup string; an empty or unreadable one gives
    // the default paper, landscape when paysage is true.
    static std::unique_ptr<QPrinter> imprimante(const QString& setting, bool paysage = false);

private:
    std::unique_ptr<QPrinter> ps;
};
