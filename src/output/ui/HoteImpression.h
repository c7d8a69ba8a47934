#pragma once

#include "output/ImpressionHote.h"

#include <QPrinter>
#include <memory>
#include <optional>

// Print runs on the printer chosen in the printer dialog; the page setup of
// a document.
class HoteImpression : public ImpressionHote {
public:
    void MiseEnPage(Class_Document& document) override;
    std::unique_ptr<PageGraphics> OuvrirTravail(const QString& setting) override;

    struct MiseEnPageChoisie {
        QString setting;
        int32_t width = 0; // printable, in page units
        int32_t height = 0;
    };
    // The page-setup dialog loaded with a setup string: the new string and
    // the printable size, or nothing when the user cancels.
    static std::optional<MiseEnPageChoisie> DialogueMiseEnPage(const QString& setting);
    // The page setup of a document: on confirmation the string and the
    // printable size go to the document and to the settings.
    static void OuvrirPrefImpression(Class_Document& document);

    // A printer loaded with a setup string.
    static std::unique_ptr<QPrinter> imprimante(const QString& setting);

private:
    std::unique_ptr<QPrinter> ps;
};
