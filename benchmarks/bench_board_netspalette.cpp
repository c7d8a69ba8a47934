// The nets palette's list rebuilt from the nets of the checked board, as the
// end of a user action that changed nets and every document activation
// rebuild it, and the duplicate of the whole board with the palette open:
// on the finished board with the ratsnest hidden, and on each state of the
// board with the ratsnest shown.

#include "BoardBenchSupport.h"
#include "core/View.h"

#include "document/Documents.h"
#include "document/nets/VerifDeFond.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"
#include "ports/DocumentPalettes.h"
#include "window/Window_Document.h"

#include <QApplication>
#include <QListView>

#include <chrono>

namespace {

// The checked board, current, with the tool palette and the nets palette
// open, and the ratsnest shown or not.
struct OpenPalette {
    OpenPalette(BoardGenerator::Board made, bool filter, bool ratsnest = false)
        : board(std::move(made))
    {
        Variables::VoirChevelu = false;
        Variables::Filtrer_NomPotentiel = filter;
        Variables::Voir_Fen_Potentiel = true;
        VerifDeFond(*board.document, true, true, true).Event_Run();
        if (ratsnest)
            BoardBench::showRatsnest(*board.document);
        Variables::setCurrentDocument(board.document.get());
        tools = Palette::instance();
        palette = PalettePotentiels::instance();
    }
    ~OpenPalette()
    {
        delete palette;
        delete tools;
        Variables::setCurrentDocument(nullptr);
    }

    BoardGenerator::Board board;
    Palette* tools = nullptr;
    PalettePotentiels* palette = nullptr;
};

void BM_NetsPaletteList(benchmark::State& state, bool filter)
{
    OpenPalette fixture(BoardBench::scaledBoard(state.range(0)), filter);
    fixture.palette->show();
    // The rebuild as the user sees it: the rows laid out and those in view drawn.
    for (auto _ : state) {
        fixture.palette->GenererLIste();
        fixture.palette->ListeP->doItemsLayout();
        fixture.palette->ListeP->viewport()->repaint();
    }
    state.counters["rows"] = fixture.palette->ListeModel->rowCount();
}

// Select all the document then Duplicate, in the board's window, as one user
// action, until the events it queued are handled: every net changes, the list
// is rebuilt once. Its Undo, as Edit > Undo gives it, is timed apart
// (undo_ms) and readies the next run. Right after each, the ratsnest lines
// are read, as the board's redraw reads them.
void duplicateEverything(benchmark::State& state, OpenPalette& fixture)
{
    fixture.palette->show();
    Window_Document window(*fixture.board.document);
    fixture.board.document->MyWindow = &window;
    window.Event_Resized(0, 0, 1920, 1080);
    window.Zoom_Total(View::Schematic);
    window.Zoom_Total(View::Board);
    QApplication::processEvents();
    double undo = 0;
    int64_t lines = 0;
    int64_t linesAfterUndo = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        {
            const DocumentPalettes::UserAction action;
            window._AbsolumentToutSelectionner_Action();
        }
        {
            const DocumentPalettes::UserAction action;
            window._EditerDupliquer_Action();
        }
        lines = BoardBench::ratsnestLinesShown(*fixture.board.document);
        QApplication::processEvents();
        const auto duplicated = std::chrono::steady_clock::now();
        {
            const DocumentPalettes::UserAction action;
            window._EditUndo_Action();
        }
        linesAfterUndo = BoardBench::ratsnestLinesShown(*fixture.board.document);
        QApplication::processEvents();
        const auto undone = std::chrono::steady_clock::now();
        state.SetIterationTime(std::chrono::duration<double>(duplicated - start).count());
        undo += std::chrono::duration<double, std::milli>(undone - duplicated).count();
        window._EditionDeselectionner_Action();
    }
    state.counters["undo_ms"] = undo / static_cast<double>(state.iterations());
    state.counters["nets"] = static_cast<double>(fixture.board.document->Electric_Potentiels.size());
    state.counters["rows"] = fixture.palette->ListeModel->rowCount();
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["undo_lines"] = static_cast<double>(linesAfterUndo);
    fixture.board.document->MyWindow = nullptr;
}

void BM_DuplicateEverythingWithPaletteOpen(benchmark::State& state, bool filter)
{
    OpenPalette fixture(BoardBench::scaledBoard(state.range(0)), filter);
    duplicateEverything(state, fixture);
}

// Every net listed, the ratsnest shown.
void BM_DuplicateEverythingRatsnestShown(benchmark::State& state)
{
    OpenPalette fixture(BoardBench::scaledBoard(state.range(1), BoardBench::stateOf(state)), false, true);
    duplicateEverything(state, fixture);
}

// The whole board, at each scale, a few times: a run of the 16x board's takes seconds.
void duplicateRuns(benchmark::internal::Benchmark* benchmark)
{
    BoardBench::scales(benchmark);
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0 ? 1 : 3);
}

} // namespace

BENCHMARK_CAPTURE(BM_NetsPaletteList, unfiltered, false)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_NetsPaletteList, filtered, true)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_DuplicateEverythingWithPaletteOpen, unfiltered, false)->Apply(duplicateRuns);
BENCHMARK_CAPTURE(BM_DuplicateEverythingWithPaletteOpen, filtered, true)->Apply(duplicateRuns);

int main(int argc, char** argv)
{
    BoardBench::registerStates({ { "BM_DuplicateEverythingRatsnestShown", BM_DuplicateEverythingRatsnestShown } },
        BoardBench::AllStates, { 3, 1 }, BoardBench::manualMilliseconds);
    return BoardBench::run<QApplication>(argc, argv);
}
