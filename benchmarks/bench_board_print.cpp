// Printing to a PDF file as the print window does when Print is pressed: the
// schematic sheet and every layer but layer 0, each on a page of A4, with
// the settings a new user has (colour, 20 pixels a millimetre, scale 1:1).
// The printer dialog answers at once with a PDF file. Of the users' board
// at each scale, and of a small design of three parts.

#include "BoardBenchSupport.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "core/ClassPage.h"
#include "output/PrintChoice.h"
#include "output_windows/OutputHooks.h"
#include "output_windows/QtPrintHost.h"
#include "schematic/ZeLogiqueCourbe.h"

#include <QApplication>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>

namespace {

// A4 across, 10 mm margins: the paper the first page setup proposes.
const QString A4 = QStringLiteral("page 210 297 landscape margins 10 10 10 10");

// Prints the document's checked sheets and layers, as the window fills its
// lists, until the benchmark has its time.
void printEveryPage(benchmark::State& state, Class_Document& document)
{
    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("print.pdf"));
    OutputHooks::DialogueImprimante = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    Variables::ImprimeEnCouleur = true;
    Variables::SchemaPlusieurPages = false;
    Variables::PrintL_Res = 20;
    Variables::PrintR_Res = 20;
    Variables::PrintR_Scale = 1000;
    document.SettingPrint = A4;
    PrintChoice choice;
    choice.Remplir(document);
    QtPrintHost host;
    for (auto _ : state)
        choice.Imprimer(&document, host);
    state.counters["pages"] = static_cast<double>(choice.Feuilles.size() + choice.Couches.size() - 1);
    state.counters["pdf_MB"] = static_cast<double>(QFileInfo(pdf).size()) / 1e6;
    state.counters["objects"] = static_cast<double>(BoardGenerator::countObjects(document));
}

void BM_PrintBoard(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    printEveryPage(state, *board.document);
}

// The objects of a component of the starter library, moved by (dx, dy) µm
// on both views into the design.
void place(Class_Document& design, const QString& component, int32_t dx, int32_t dy)
{
    QFile file(Files::dataFolder() + QStringLiteral("English/Lib/") + component);
    Class_Document part;
    if (!file.open(QIODevice::ReadOnly) || !BoardBench::load(part, file.readAll())) {
        std::fprintf(stderr, "Cannot read %s\n", qPrintable(file.fileName()));
        return;
    }
    for (auto& object : part.Objets) {
        object->Changer_Document(&design);
        object->Translater(dx, dy, View::Schematic);
        object->Translater(dx, dy, View::Board);
        design.Objet_Ajouter(std::move(object), false);
    }
    part.Objets.clear();
}

// Two resistors and a pin header on A4 frames, the default, wired and routed.
void BM_PrintThreeParts(benchmark::State& state)
{
    Class_Document design;
    design.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Schematic);
    design.SetPage(ClassPage(297000, 210000, 0, 0, true, QStringLiteral("A4 H")), View::Board);
    place(design, QStringLiteral("Passives/Resistor.OND"), 60000, 60000);
    place(design, QStringLiteral("Passives/Resistor.OND"), 60000, 90000);
    place(design, QStringLiteral("Connectors/Pin header 1x02.OND"), 120000, 70000);
    for (const int32_t y : { 60000, 90000 }) {
        auto wire = std::make_unique<ZeLogiqueCourbe>(80000, y, ZeLogiqueCourbe::StyleFil, &design);
        wire->AjouterPoint(120000, y, -1);
        design.Objet_Ajouter(std::move(wire), false);
        auto track = std::make_unique<ZeRoutageCourbe>(&design);
        track->X = { 80000, 120000 };
        track->Y = { y, y };
        track->Epaisseur = { 400, 400 };
        track->Couche_R = 3;
        design.Objet_Ajouter(std::move(track), false);
    }
    printEveryPage(state, design);
}

} // namespace

// Wall-clock time: the pages are drawn on threads.
BENCHMARK(BM_PrintBoard)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_PrintThreeParts)->Unit(benchmark::kMillisecond)->UseRealTime();

int main(int argc, char** argv)
{
    return BoardBench::run<QApplication>(argc, argv);
}
