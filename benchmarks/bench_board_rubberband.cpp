// The rubber band of a track being drawn on the generated board: one pointer
// move over the board view while a track of 1,000 clicked points is in
// progress, as the canvas handles it (convert and snap the pointer, reshape
// the track's last segment, redraw the overlay with the selection and the
// track). The whole board shows at half zoom in a 1920 x 1080 view.

#include "BoardBenchSupport.h"
#include "core/View.h"

#include "objects/ZeObjt_MultiPts.h"
#include "window/Canvas_Etendu.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"

namespace {

constexpr int32_t Clicks = 1000;
constexpr int32_t Grid = 2540;

void BM_RubberBandOfALongTrack(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::usersBoard();
    Class_Document& doc = *board.document;
    Window_Document window(doc);
    doc.MyWindow = &window;
    Canvas_Etendu& view = window.canvas(View::Board);
    window.Swap(View::Board);
    view.setSize(1920, 1080);
    view.setZoom(50);
    view.setEdges(0, 0);

    // A serpentine over the board, 50 points a row; drawing is held while it
    // is clicked and done once after.
    window.Action_Preparer(ToolCode::Track);
    window.setDrawingBlocked(true);
    for (int32_t i = 0; i < Clicks; ++i) {
        const int32_t row = i / 50;
        const int32_t column = row % 2 == 0 ? i % 50 : 49 - i % 50;
        window.Action_suivante(20000 + column * 3 * Grid, 20000 + row * 4 * Grid);
    }
    window.setDrawingBlocked(false);
    window.Dessiner(Redraw::All, View::Board);

    // Two pointer positions a grid step apart: every move changes the snapped point.
    const CanvasPointer here { 1500, 800 };
    const CanvasPointer there { 1510, 805 };
    bool flip = false;
    for (auto _ : state) {
        view.Event_MouseMove(flip ? here : there);
        flip = !flip;
    }
    state.counters["track_points"] = static_cast<double>(
        dynamic_cast<const ZeObjt_MultiPts&>(*window.tools().CurrentAction->ObjetsEnAttente.front()).pointCount());
    window.tools().CurrentAction.reset();
    doc.MyWindow = nullptr;
}

} // namespace

BENCHMARK(BM_RubberBandOfALongTrack)->Unit(benchmark::kMicrosecond);

ONDES_BOARD_BENCHMARK_MAIN();
