// The document window's redraws of the generated board: both views of a
// 1920 x 1080 window fitted to their pages, a scroll by one page, and a
// click of the track tool that adds a point. Each must fit in one frame
// (16 ms).

#include "BoardBenchSupport.h"
#include "core/View.h"

#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/tools/ToolCode.h"

#include <QImage>

namespace {

// The board's window, 1920 x 1080 split evenly, both views fitted, grids shown.
struct BoardWindow {
    explicit BoardWindow(int64_t scale = 1)
        : board(BoardBench::scaledBoard(scale))
        , window(*board.document)
    {
        board.document->MyWindow = &window;
        Variables::AfficherGrilleSchema = true;
        Variables::AfficherGrilleRoutage = true;
        window.Event_Resized(0, 0, 1920, 1080);
        window.Zoom_Total(View::Schematic);
        window.Zoom_Total(View::Board);
    }
    ~BoardWindow() { board.document->MyWindow = nullptr; }

    BoardGenerator::Board board;
    Window_Document window;
};

void BM_RedrawBothViews(benchmark::State& state)
{
    BoardWindow fixture;
    for (auto _ : state) {
        fixture.window.Dessiner(Redraw::All, View::Schematic);
        fixture.window.Dessiner(Redraw::All, View::Board);
    }
    state.counters["objects"] = static_cast<double>(fixture.board.document->NmbOBJTot());
    state.counters["zoom_board"] = fixture.window.canvas(View::Board).Zoom();
}

// Back and forth by the width of the view, so every step shows new ground.
void BM_ScrollOnePage(benchmark::State& state)
{
    BoardWindow fixture;
    const ViewState& view = fixture.window.canvas(View::Board).Layers.View;
    const int32_t page = view.WinXMax - view.WinXMin;
    int32_t direction = 1;
    for (auto _ : state) {
        fixture.window.Scroll(direction * page, 0, View::Board, true);
        direction = -direction;
    }
}

// The second click of a track in the middle of the board view, a new track
// each time: the click draws the tool's overlay again, and counts the times
// it drew the board's objects again too ("objects_drawn", per click).
void BM_TrackIntermediateClick(benchmark::State& state)
{
    BoardWindow fixture(state.range(0));
    Window_Document& window = fixture.window;
    window.Swap(View::Board);
    const ViewState& view = window.canvas(View::Board).Layers.View;
    const int32_t x = static_cast<int32_t>((int64_t { view.WinXMin } + view.WinXMax) / 2);
    const int32_t y = static_cast<int32_t>((int64_t { view.WinYMin } + view.WinYMax) / 2);
    const QImage& objects = window.canvas(View::Board).Layers.Graph_Doc;
    int64_t objectsDrawn = 0;
    for (auto _ : state) {
        state.PauseTiming();
        window.tools().CurrentAction.reset();
        window.Action_Preparer(ToolCode::Track);
        window.Deplacer_Pointeur(x, y);
        window.Action_suivante(x, y);
        window.Deplacer_Pointeur(x + 2540, y);
        const qint64 before = objects.cacheKey();
        state.ResumeTiming();
        window.Action_suivante(x + 2540, y);
        state.PauseTiming();
        objectsDrawn += objects.cacheKey() != before ? 1 : 0;
        state.ResumeTiming();
    }
    window.tools().CurrentAction.reset();
    state.counters["objects_drawn"]
        = benchmark::Counter(static_cast<double>(objectsDrawn), benchmark::Counter::kAvgIterations);
    state.counters["objects"] = static_cast<double>(fixture.board.document->NmbOBJTot());
}

} // namespace

BENCHMARK(BM_RedrawBothViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackIntermediateClick)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
