/*
 * Opens printers from the document's setup string and stores the user's choices back in it. Page
 * setup updates the string together with the printable size, kept both in the document and in
 * Variables. A print job starts from the same string, but what its dialog changes is not written
 * back.
 */
#include "output/ui/HoteImpression.h"

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/PageGraphics.h"
#include "output/ReglagesImpression.h"
#include "output/ui/OutputHooks.h"
#include "output/ui/PagePrinter.h"

std::unique_ptr<QPrinter> HoteImpression::imprimante(const QString& setting)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPageLayout layout = ReglagesImpression::Lire(setting);
    // An empty or unreadable setting gives an invalid layout, and the printer then keeps its
    // default one.
    if (layout.isValid())
        printer->setPageLayout(layout);
    return printer;
}

void HoteImpression::OuvrirPrefImpression(Class_Document& document)
{
    std::unique_ptr<QPrinter> printer = imprimante(document.SettingPrint);
    // Cancelling leaves the document and Variables as they were.
    if (!OutputHooks::DialogueMiseEnPage(*printer))
        return;
    const QPageLayout layout = printer->pageLayout();
    document.SettingPrint = ReglagesImpression::Texte(layout);
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    // Millimetres times 1000 are micrometres, divided by the size of a page unit; the cast drops
    // the fraction, so the size is never rounded up past the printable area.
    document.ImpressionMaxX = static_cast<int32_t>(printable.width() * 1000.0 / PageGraphics::MicronsParUnite);
    document.ImpressionMaxY = static_cast<int32_t>(printable.height() * 1000.0 / PageGraphics::MicronsParUnite);
    Variables::LargeurDocumentMax = document.ImpressionMaxX;
    Variables::HauteurDocumentMax = document.ImpressionMaxY;
}

void HoteImpression::MiseEnPage(Class_Document& document)
{
    OuvrirPrefImpression(document);
}

std::unique_ptr<PageGraphics> HoteImpression::OuvrirTravail(const QString& setting)
{
    // Kept in the member because the page is built on this printer and is used after the return.
    ps = imprimante(setting);
    if (!OutputHooks::DialogueImprimante(*ps))
        return nullptr;
    auto page = std::make_unique<PagePrinter>(*ps);
    if (!page->isActive())
        return nullptr;
    return page;
}
