// Redraws of the board view into the canvas's offscreen pictures: the
// 400-pad board whole, and the user's board at 1, 4 and 16 times its size
// with a fixed area in view and with the whole board in view, also right
// after an edit of that area and after its Undo, as the window redraws them.

#include "BoardBenchSupport.h"
#include "GerberBenchSupport.h"
#include "core/View.h"

#include "document/drawing/CanvasLayers.h"
#include "document/nets/VerifDeFond.h"

#include <algorithm>
#include <chrono>
#include <functional>

namespace {

void BM_RedrawBoard(benchmark::State& state)
{
    // 25 x 4 components: 400 pads and 1,600 track segments.
    const BoardGenerator::Board board = BoardGenerator({ 1, 25, 1 }).build();
    CanvasLayers canvas(View::Board, 1920, 1080);
    // Half zoom: one pixel is 254 micrometres, and the whole board shows.
    canvas.View.Zoom = 50;
    canvas.View.WinXMax = canvas.Width * 254;
    canvas.View.WinYMax = canvas.Height * 254;
    for (auto _ : state)
        board.document->Dessiner_Objets(canvas);
    state.counters["board_objects"] = static_cast<double>(board.counts.pads + board.counts.tracks);
}

// The board box of every object of the document.
void boardExtent(const Class_Document& document, ViewState& view)
{
    view.WinXMin = view.WinYMin = INT32_MAX;
    view.WinXMax = view.WinYMax = INT32_MIN;
    for (const auto& object : document.Objets) {
        if (!object->Routage)
            continue;
        view.WinXMin = std::min(view.WinXMin, object->XRMin);
        view.WinYMin = std::min(view.WinYMin, object->YRMin);
        view.WinXMax = std::max(view.WinXMax, object->XRMax);
        view.WinYMax = std::max(view.WinYMax, object->YRMax);
    }
}

// Shows the rectangle from (x, y) at the zoom that puts one pixel on the
// given micrometres.
void show(CanvasLayers& canvas, int32_t x, int32_t y, int64_t micronsPerPixel)
{
    canvas.View.Zoom = static_cast<int32_t>(std::max<int64_t>(1, 127 * 100 / micronsPerPixel));
    const int64_t perPixel = 127 * 100 / canvas.View.Zoom;
    canvas.View.ScrollX = canvas.View.WinXMin = x;
    canvas.View.ScrollY = canvas.View.WinYMin = y;
    canvas.View.WinXMax = static_cast<int32_t>(x + canvas.Width * perPixel);
    canvas.View.WinYMax = static_cast<int32_t>(y + canvas.Height * perPixel);
}

// The top-left corner of the board at full zoom (127 micrometres a pixel):
// the same area, with the same objects in it, at every scale.
void BM_RedrawFixedArea(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    CanvasLayers canvas(View::Board, 1920, 1080);
    boardExtent(*board.document, canvas.View);
    show(canvas, canvas.View.WinXMin, canvas.View.WinYMin, 127);
    board.document->Dessiner_Objets(canvas); // the index is built at the first redraw
    for (auto _ : state)
        board.document->Dessiner_Objets(canvas);
    state.counters["objects"] = static_cast<double>(BoardGenerator::countObjects(*board.document));
}

// The same area right after a whole check and a Gerber export of every
// layer in the same process, as after opening a board and exporting it:
// what they left in the heap and the caches must not slow the redraw.
void BM_RedrawFixedAreaAfterCheckAndExport(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    Variables::VoirChevelu = false;
    VerifDeFond(*board.document, true, true, true).Event_Run();
    GerberBench::exportOnce(*board.document);
    CanvasLayers canvas(View::Board, 1920, 1080);
    boardExtent(*board.document, canvas.View);
    show(canvas, canvas.View.WinXMin, canvas.View.WinYMin, 127);
    board.document->Dessiner_Objets(canvas);
    for (auto _ : state)
        board.document->Dessiner_Objets(canvas);
}

// The whole board in a 1920 x 1080 view. A crowded view draws on several
// threads: the time is the wall clock's.
void BM_RedrawWholeBoard(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    CanvasLayers canvas(View::Board, 1920, 1080);
    boardExtent(*board.document, canvas.View);
    const int64_t width = int64_t { canvas.View.WinXMax } - canvas.View.WinXMin;
    const int64_t height = int64_t { canvas.View.WinYMax } - canvas.View.WinYMin;
    show(canvas, canvas.View.WinXMin, canvas.View.WinYMin,
        std::max((width + canvas.Width - 1) / canvas.Width, (height + canvas.Height - 1) / canvas.Height));
    board.document->Dessiner_Objets(canvas);
    for (auto _ : state)
        board.document->Dessiner_Objets(canvas);
    state.counters["um_per_pixel"] = 127.0 * 100 / canvas.View.Zoom;
}

using Edit = void (*)(Class_Document&);

void arrowKey(Class_Document& doc)
{
    doc.edit([&] { doc.Selection_Translater(doc.gridStep(View::Board), 0, View::Board); },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, View::Board));
}

void duplicate(Class_Document& doc)
{
    doc.Selection_Dupliquer();
}

void deleteSelection(Class_Document& doc)
{
    doc.Selection_Supprimer();
}

double secondsOf(const std::function<void()>& call)
{
    const auto start = std::chrono::steady_clock::now();
    call();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The fixed area in view on the checked board; the components of its
// top-left corner selected by a rubber band and edited, then the view
// redrawn (timed); then the Undo and the redraw after it (the counter).
void BM_RedrawAfterEdit(benchmark::State& state, Edit edit)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    Class_Document& doc = *board.document;
    Variables::VoirChevelu = false;
    VerifDeFond(doc, true, true, true).Event_Run();
    CanvasLayers canvas(View::Board, 1920, 1080);
    boardExtent(doc, canvas.View);
    show(canvas, canvas.View.WinXMin, canvas.View.WinYMin, 127);
    doc.Dessiner_Objets(canvas);
    double undoSeconds = 0;
    for (auto _ : state) {
        doc.Selection_Desselectionner();
        doc.Selectionner_Zone(15000, 137500, 15000, 95000, View::Board);
        edit(doc);
        state.SetIterationTime(secondsOf([&] { doc.Dessiner_Objets(canvas); }));
        doc.Annuler();
        undoSeconds += secondsOf([&] { doc.Dessiner_Objets(canvas); });
    }
    state.counters["after_undo_ms"] = 1000.0 * undoSeconds / static_cast<double>(state.iterations());
}

void editRuns(benchmark::internal::Benchmark* benchmark)
{
    BoardBench::scales(benchmark);
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);
}

} // namespace

BENCHMARK_CAPTURE(BM_RedrawAfterEdit, arrow_key, arrowKey)->Apply(editRuns);
BENCHMARK_CAPTURE(BM_RedrawAfterEdit, duplicate, duplicate)->Apply(editRuns);
BENCHMARK_CAPTURE(BM_RedrawAfterEdit, delete, deleteSelection)->Apply(editRuns);
BENCHMARK(BM_RedrawBoard)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFixedArea)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawFixedAreaAfterCheckAndExport)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RedrawWholeBoard)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();

ONDES_BOARD_BENCHMARK_MAIN();
