/*
 * Prepares printers from a document's stored page setup, opens print jobs on them and runs the
 * drawing behind a progress window. The setup string passes through imprimante for the setup
 * dialog, the job and the printable area alike, so all three start from the same layout.
 * OuvrirTravail then picks the page writer: PdfPages for a named PDF file, PagePrinter for
 * anything else. Executer draws on a separate thread while the calling thread keeps handling
 * events.
 */
#include "output_windows/QtPrintHost.h"

#include "core/FileReports.h"
#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/FramePaper.h"
#include "output/OutputFolder.h"
#include "output/PageGraphics.h"
#include "output/PdfPages.h"
#include "output/PrintRun.h"
#include "output/PrintSettings.h"
#include "output_windows/OutputHooks.h"
#include "output_windows/PagePrinter.h"
#include "platform/Files.h"
#include "platform/ParallelWork.h"

#include <QEventLoop>
#include <QPrinterInfo>
#include <QProgressDialog>
#include <QTimer>

#include <exception>
#include <thread>

namespace {

constexpr int CompteIntervalle = 50; // ms between two counts of the pages done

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
        OutputFolder(&document).proposedPath(OutputFolder::documentName(document) + QStringLiteral(".pdf")));
    printer.setOutputFormat(format);
}

std::optional<QtPrintHost::ChosenPageSetup> QtPrintHost::DialogueMiseEnPage(const QString& setting, QSize pageFrame)
{
    std::unique_ptr<QPrinter> printer = imprimante(setting, pageFrame);
    if (!OutputHooks::DialogueMiseEnPage(*printer))
        return std::nullopt;
    const QPageLayout layout = printer->pageLayout();
    const QRectF printable = layout.paintRect(QPageLayout::Millimeter);
    // Millimetres become microns, then page units with the fraction cut off: a printable width of
    // 190 mm gives 190000 / MicronsParUnite.
    return ChosenPageSetup { PrintSettings::Texte(layout),
        static_cast<int32_t>(printable.width() * 1000.0 / PageGraphics::MicronsParUnite),
        static_cast<int32_t>(printable.height() * 1000.0 / PageGraphics::MicronsParUnite) };
}

void QtPrintHost::OuvrirPrefImpression(Class_Document& document, QSize pageFrame)
{
    const std::optional<ChosenPageSetup> chosen = DialogueMiseEnPage(document.SettingPrint, pageFrame);
    // Cancelling leaves the document and the global sizes as they were.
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
    // Held as a member because a PagePrinter keeps a reference to the printer. The next call
    // replaces it, so the page of an earlier job must be gone by then.
    ps = imprimante(document.SettingPrint, pageFrame);
    offerFile(*ps, document);
    Travail job;
    if (!OutputHooks::DialogueImprimante(*ps)) {
        job.cancelled = true;
        return job;
    }
    // A PDF file is written here, each page's picture packed on its own
    // thread: Qt's writer would encode them all on the thread placing pages.
    if (ps->outputFormat() == QPrinter::PdfFormat && !ps->outputFileName().isEmpty()) {
        QString reason;
        // Tested before any page is drawn; a place that cannot be written is reported here, and
        // the caller then sees a cancelled job.
        if (!Files::canWriteAtomically(ps->outputFileName(), &reason)) {
            FileReports::writeFailed(ps->outputFileName(), reason);
            job.cancelled = true;
            return job;
        }
        job.page = std::make_unique<PdfPages>(ps->outputFileName(), ps->pageLayout(), ps->resolution());
        return job;
    }
    auto page = std::make_unique<PagePrinter>(*ps);
    // If painting could not begin, the job is returned without this page and without being marked
    // cancelled.
    if (page->isActive())
        job.page = std::move(page);
    return job;
}

QSize QtPrintHost::printableArea(const Class_Document& document, QSize pageFrame)
{
    // Built from the stored setup alone, so choices made later in the printer dialog are not
    // reflected.
    const std::unique_ptr<QPrinter> printer = imprimante(document.SettingPrint, pageFrame);
    return PdfPages::printableUnits(printer->pageLayout(), printer->resolution());
}

bool QtPrintHost::Executer(PrintRun& run)
{
    QProgressDialog progress(LANGAGE::Langue(QStringLiteral("Printing\u2026"), QStringLiteral("WindowPrint")),
        LANGAGE::Langue(QStringLiteral("Cancel"), QStringLiteral("WindowPrint")), 0, run.pageCount());
    progress.setWindowTitle(LANGAGE::Langue(QStringLiteral("Print and Export"), QStringLiteral("WindowPrint")));
    progress.setWindowModality(Qt::ApplicationModal);
    // Shown at once: until it is, nothing keeps the user's edits from the
    // document the threads read.
    progress.setMinimumDuration(0);
    progress.setValue(0);
    QObject::connect(&progress, &QProgressDialog::canceled, [&run] { run.cancel(); });
    QTimer count;
    QObject::connect(&count, &QTimer::timeout, &progress, [&] {
        // After a cancel the dialog has closed itself, and a new value could bring it back.
        if (!run.cancelled())
            progress.setValue(run.pagesDone());
    });
    count.start(CompteIntervalle);
    QEventLoop waiting;
    std::exception_ptr failure;
    // Declared after everything it captures, so that on any exit its destructor joins before the
    // loop and the stored exception are destroyed.
    std::jthread drawing([&] {
        try {
            run.run(ParallelWork::threads());
        } catch (...) {
            // An exception leaving the thread's function would end the program, so it is carried
            // to the calling thread and rethrown there.
            failure = std::current_exception();
        }
        // Queued, so that quit runs on the thread of the loop. It also covers a run that finishes
        // before exec starts: the event waits in the queue, whereas a direct quit would be lost.
        QMetaObject::invokeMethod(&waiting, &QEventLoop::quit, Qt::QueuedConnection);
    });
    waiting.exec();
    // The join makes it sound to read the stored exception without a lock.
    drawing.join();
    if (failure)
        std::rethrow_exception(failure);
    return !run.cancelled();
}
