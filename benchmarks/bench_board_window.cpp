// The document window's redraws of the generated board: both views of a
// 1920 x 1080 window fitted to their pages, and a scroll by one page. Each
// must fit in one frame (16 ms).

#include "BoardBenchSupport.h"
#include "core/View.h"

#include "window/Window_Document.h"

namespace {

// The board's window, 1920 x 1080 split evenly, both views fitted, grids shown.
struct BoardWindow {
    BoardWindow()
        : board(BoardBench::usersBoard())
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

} // namespace

BENCHMARK(BM_RedrawBothViews)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ScrollOnePage)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
