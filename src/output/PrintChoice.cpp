/*
 * Turns the checked rows of the print window into one print job. A row's position is also the
 * sheet's or layer's index in the document, so the rows must keep the document's order. The host
 * supplies the paper and an open page, the run draws and places the pages, and the reports wait
 * until it has finished. The notice beforehand and the job itself ask the host for paper with the
 * same first frame.
 */
#include "output/PrintChoice.h"

#include "core/ClassPage.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "output/PageGraphics.h"
#include "output/PaperPicture.h"
#include "output/PrintHost.h"
#include "output/PrintRun.h"
#include "output/Printing.h"

void PrintChoice::Remplir(const Class_Document& document)
{
    Feuilles.clear();
    for (const QString& name : document.ListeFeuilles)
        Feuilles.push_back({ name, name != QLatin1String("0") });
    Couches.clear();
    for (size_t i = 0; i < document.Couches.size(); ++i)
        Couches.push_back({ document.Couches[i].Nom, i != 0 });
}

bool PrintChoice::checkedState(const std::vector<Row>& rows, int32_t index)
{
    // Callers count up to the document's last index, which may lie beyond the rows filled earlier.
    return index < static_cast<int32_t>(rows.size()) && rows[static_cast<size_t>(index)].checkedState;
}

bool PrintChoice::oneChecked(const std::vector<Row>& rows, int32_t last)
{
    // last is included; a last of -1 gives false.
    for (int32_t i = 0; i <= last; ++i) {
        if (checkedState(rows, i))
            return true;
    }
    return false;
}

QSize PrintChoice::firstFrame(const Class_Document& document) const
{
    const ClassPage& frame
        = ImpSchema && oneChecked(Feuilles, document.lastSheetIndex()) ? *document.PageL : *document.PageR;
    return QSize(frame.SizeH, frame.SizeV);
}

QString PrintChoice::cutOffNotice(Class_Document& document, PrintHost& host) const
{
    std::vector<int32_t> layers;
    // With layers switched off the loop never starts, and the host is not asked for its paper.
    for (int32_t i = 0; ImpTypon && i <= document.lastLayerIndex(); ++i) {
        if (checkedState(Couches, i))
            layers.push_back(i);
    }
    if (layers.empty())
        return {};
    const QSize printable = host.printableArea(document, firstFrame(document));
    const std::vector<int32_t> cut = Printing::layersCutOff(document, layers, printable);
    if (cut.empty())
        return {};
    return LANGAGE::Langue(
               QStringLiteral("This layer is larger than the paper and is cut off : "), QStringLiteral("Errors"))
        + Printing::overhangDetail(document, cut, printable);
}

void PrintChoice::Imprimer(Class_Document* document, PrintHost& host) const
{
    if (document == nullptr)
        return;
    const QSize pageFrame = firstFrame(*document);
    // The setup may still be empty afterwards, as only confirming stores it; the printer dialog
    // then works from the frame.
    if (document->SettingPrint.isEmpty())
        host.MiseEnPage(*document, pageFrame);
    const PrintHost::Travail job = host.OuvrirTravail(*document, pageFrame);
    Variables::IMP_PointMin = 1;
    if (job.page == nullptr) {
        if (!job.cancelled)
            MethodesGlobales::Erreur(
                QStringLiteral("Print-out problem. Maybe there is not enough memory."), QString(), 2);
        return;
    }
    PageGraphics& page = *job.page;
    std::vector<PrintRun::Page> pages;
    const auto addRows = [&](const std::vector<Row>& rows, int32_t last, bool sheet, const ClassPage& frame) {
        for (int32_t i = 0; i <= last; ++i) {
            if (checkedState(rows, i))
                pages.push_back({ sheet, i, Printing::validFrame(frame) });
        }
    };
    if (ImpSchema)
        addRows(Feuilles, document->lastSheetIndex(), true, *document->PageL);
    if (ImpTypon)
        addRows(Couches, document->lastLayerIndex(), false, *document->PageR);
    // Must precede the run, whose threads only read the document.
    PaperPicture::layOutTexts(*document);
    // The objects draw the sheets at the resolution setting.
    const int32_t kept = Variables::PrintL_Res;
    Variables::PrintL_Res = Printing::sheetResolution(*document, page);
    PrintRun run(*document, std::move(pages), page);
    const bool finished = host.Executer(run);
    // Restored before the cancelled case returns, so that neither outcome leaves this job's
    // resolution in the shared setting.
    Variables::PrintL_Res = kept;
    if (!finished) {
        // Must come before the return, which releases the page: a PDF page writes its file when
        // destroyed.
        page.Abandonner();
        return;
    }
    // Reported here rather than while placing, which happens on the drawing threads.
    for (const PrintRun::Page& failed : run.withoutPicture())
        Printing::reportNoPicture(failed.sheet, failed.index);
    Printing::reportOverhang(*document, run.layersCut(), page);
}
