#pragma once

#include "output/ImpressionHote.h"

#include <QPrinter>
#include <memory>

// Print runs on the printer chosen in the printer dialog; the page setup of
// a document.
class HoteImpression : public ImpressionHote {
public:
    void MiseEnPage(Class_Document& document) override;
    std::unique_ptr<PageGraphics> OuvrirTravail(const QString& setting) override;

    // The page setup of a document: the dialog loaded with its setup
    // string; on confirmation the string and the printable size in page
    // units go to the document and to the settings.
    static void OuvrirPrefImpression(Class_Document& document);

    // A printer loaded with a setup string.
    static std::unique_ptr<QPrinter> imprimante(const QString& setting);

private:
    std::unique_ptr<QPrinter> ps;
};
