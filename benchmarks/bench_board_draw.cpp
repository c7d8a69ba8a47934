// A full redraw of the board view of a 2,000-object board into the canvas's
// offscreen pictures.

#include "BoardBenchSupport.h"

#include "document/CanvasLayers.h"

namespace {

void BM_RedrawBoard(benchmark::State& state)
{
    // 25 x 4 components: 400 pads and 1,600 track segments.
    const BoardGenerator::Board board = BoardGenerator({ 1, 25, 1 }).build();
    CanvasLayers canvas(false, 1920, 1080);
    // Half zoom: one pixel is 254 micrometres, and the whole board shows.
    canvas.View.Zoom = 50;
    canvas.View.WinXMax = canvas.Width * 254;
    canvas.View.WinYMax = canvas.Height * 254;
    for (auto _ : state)
        board.document->Dessiner_Objets(canvas);
    state.counters["board_objects"] = static_cast<double>(board.counts.pads + board.counts.tracks);
}

} // namespace

BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
