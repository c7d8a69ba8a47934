/*
 * Turns a stored setup string into a loaded QPrinter, and runs both the page-setup dialog and the
 * print job from it. A string that gives a valid layout decides the paper; otherwise paper and
 * orientation are worked out from the size in cadre. Confirming the page setup writes to the
 * document and to Variables, while opening a job only reads the document's string and hands back a
 * page that draws on the printer kept in ps.
 */
#include "output/ui/QtPrintHost.h"

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/FramePaper.h"
#include "output/OutputFolder.h"
#include "output/PageGraphics.h"
#include "output/PrintSettings.h"
#include "output/ui/OutputHooks.h"
#include "output/ui/PagePrinter.h"

#include <QPrinterInfo>

namespace {

// The paper sizes the printer takes; a PDF file takes any.
QList<QPageSize> offertes(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return FramePaper::standard();
    return QPrinterInfo(printer).supportedPageSizes();
}

} // namespace

std::unique_ptr<QPrinter> QtPrintHost::imprimante(const QString& setting, QSize cadre)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPageLayout layout = PrintSettings::Lire(setting);
    if (layout.isValid()) {
        printer->setPageLayout(layout);
        return printer;
    }
    printer->setPageSize(FramePaper::holding(cadre, printer->pageLayout().pageSize(), offertes(*printer)));
    printer->setPageOrientation(FramePaper::orientation(cadre));
    return printer;
}

void QtPrintHost::proposerFichier(QPrinter& printer, const Class_Document& document)
{
    const QPrinter::OutputFormat format = printer.outputFormat();
    // Naming a PDF file turns the printer into one; the dialog still
    // proposes the name once the printer is back.
    printer.setOutputFileName(
        OutputFolder(&document).proposedPath(OutputFolder::baseName(document.NomDocument) + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
}

std::optional<QtPrintHost::ChosenPageSetup> QtPrintHost::DialogueMiseEnPage(const QString& setting, QSize cadre)
{
    std::unique_ptr<QPrinter> printer = imprimante(setting, cadre);
    if (!OutputHooks::DialogueMiseEnPage(*printer))
        return std::nullopt;
    const QPageLayout layout = printer->pageLayout();
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    // paintRect leaves the margins out. Millimetres times 1000 are microns, so 190 mm is 190000,
    // divided by MicronsParUnite; the cast drops the fraction.
    return ChosenPageSetup { PrintSettings::Texte(layout),
        static_cast<int32_t>(printable.width() * 1000.0 / PageGraphics::MicronsParUnite),
        static_cast<int32_t>(printable.height() * 1000.0 / PageGraphics::MicronsParUnite) };
}

void QtPrintHost::OuvrirPrefImpression(Class_Document& document, QSize cadre)
{
    // Cancelling leaves the document and the shared maximum sizes as they were.
    const std::optional<ChosenPageSetup> chosen = DialogueMiseEnPage(document.SettingPrint, cadre);
    if (!chosen)
        return;
    document.SettingPrint = chosen->setting;
    document.ImpressionMaxX = chosen->width;
    document.ImpressionMaxY = chosen->height;
    Variables::LargeurDocumentMax = chosen->width;
    Variables::HauteurDocumentMax = chosen->height;
}

void QtPrintHost::MiseEnPage(Class_Document& document, QSize cadre)
{
    OuvrirPrefImpression(document, cadre);
}

PrintHost::Travail QtPrintHost::OuvrirTravail(const Class_Document& document, QSize cadre)
{
    // The page made below is built on this printer, so the host keeps it after the function
    // returns. The next call replaces it.
    ps = imprimante(document.SettingPrint, cadre);
    proposerFichier(*ps, document);
    Travail job;
    if (!OutputHooks::DialogueImprimante(*ps)) {
        job.annule = true;
        return job;
    }
    auto page = std::make_unique<PagePrinter>(*ps);
    // A cancelled dialog is told by annule, a printer that could not be started by a job whose
    // page was not set here.
    if (page->isActive())
        job.page = std::move(page);
    return job;
}
