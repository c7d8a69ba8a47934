#include "output_windows/QtPrintHost.h"

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/FramePaper.h"
#include "output/OutputFolder.h"
#include "output/PageGraphics.h"
#include "output/PrintSettings.h"
#include "output_windows/OutputHooks.h"
#include "output_windows/PagePrinter.h"

#include <QPrinterInfo>

namespace {

// The paper sizes the printer takes; a PDF file takes any.
QList<QPageSize> offered(const QPrinter& printer)
{
    if (printer.outputFormat() == QPrinter::PdfFormat)
        return FramePaper::standard();
    return QPrinterInfo(printer).supportedPageSizes();
}

} // namespace

std::unique_ptr<QPrinter> QtPrintHost::imprimante(const QString& setting, QSize pageFrame)
{
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    const QPageLayout layout = PrintSettings::Lire(setting);
    if (layout.isValid()) {
        printer->setPageLayout(layout);
        return printer;
    }
    printer->setPageSize(FramePaper::holding(pageFrame, printer->pageLayout().pageSize(), offered(*printer)));
    printer->setPageOrientation(FramePaper::orientation(pageFrame));
    return printer;
}

void QtPrintHost::offerFile(QPrinter& printer, const Class_Document& document)
{
    const QPrinter::OutputFormat format = printer.outputFormat();
    // Naming a PDF file turns the printer into one; the dialog still
    // proposes the name once the printer is back.
    printer.setOutputFileName(
        OutputFolder(&document).proposedPath(OutputFolder::baseName(document.NomDocument) + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
}

std::optional<QtPrintHost::ChosenPageSetup> QtPrintHost::DialogueMiseEnPage(const QString& setting, QSize pageFrame)
{
    std::unique_ptr<QPrinter> printer = imprimante(setting, pageFrame);
    if (!OutputHooks::DialogueMiseEnPage(*printer))
        return std::nullopt;
    const QPageLayout layout = printer->pageLayout();
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    return ChosenPageSetup { PrintSettings::Texte(layout),
        static_cast<int32_t>(printable.width() * 1000.0 / PageGraphics::MicronsParUnite),
        static_cast<int32_t>(printable.height() * 1000.0 / PageGraphics::MicronsParUnite) };
}

void QtPrintHost::OuvrirPrefImpression(Class_Document& document, QSize pageFrame)
{
    const std::optional<ChosenPageSetup> chosen = DialogueMiseEnPage(document.SettingPrint, pageFrame);
    if (!chosen)
        return;
    document.SettingPrint = chosen->setting;
    document.ImpressionMaxX = chosen->width;
    document.ImpressionMaxY = chosen->height;
    Variables::LargeurDocumentMax = chosen->width;
    Variables::HauteurDocumentMax = chosen->height;
}

void QtPrintHost::MiseEnPage(Class_Document& document, QSize pageFrame)
{
    OuvrirPrefImpression(document, pageFrame);
}

PrintHost::Travail QtPrintHost::OuvrirTravail(const Class_Document& document, QSize pageFrame)
{
    ps = imprimante(document.SettingPrint, pageFrame);
    offerFile(*ps, document);
    Travail job;
    if (!OutputHooks::DialogueImprimante(*ps)) {
        job.cancelled = true;
        return job;
    }
    auto page = std::make_unique<PagePrinter>(*ps);
    if (page->isActive())
        job.page = std::move(page);
    return job;
}
