// The Gerber export of every layer to memory: of the users' board, of the
// same board grown 4 and 16 times (its growth should stay linear), and of
// the worst cases of the aperture table.

#include "BoardBenchSupport.h"
#include "GerberBenchSupport.h"

#include "board/ZeRoutagePastille.h"

#include <cmath>

namespace {

void BM_GerberAllLayers(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::usersBoard();
    GerberBench::exportEveryLayer(state, *board.document);
}

// The users' board at each scale. Each layer's text is built apart, as for
// files: the clipboard's one text of every layer, turned into the
// clipboard's UTF-16, would measure the allocator's big blocks more than the
// export.
void BM_GerberScale(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    GerberBench::exportEveryLayer(state, *board.document, ExportGerberControls::Document);
    state.counters["objects"] = static_cast<double>(BoardGenerator::countObjects(*board.document));
}

// 20,000 pads: stacked at one point with one size, or on a grid each with a
// size of its own (20,000 apertures).
void BM_GerberPads(benchmark::State& state)
{
    const bool distinct = state.range(0) != 0;
    const int32_t count = qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0 ? 2000 : 20000;
    Class_Document document;
    for (int32_t i = 0; i < count; ++i) {
        auto pad = std::make_unique<ZeRoutagePastille>(
            distinct ? (i % 200) * 2540 : 0, distinct ? (i / 200) * 2540 : 0, &document);
        pad->Largeur = pad->Hauteur = distinct ? 1000 + i : 1600;
        pad->DiametreTrou = 800;
        document.Objet_Ajouter(std::move(pad), false);
    }
    GerberBench::exportEveryLayer(state, document);
}

} // namespace

BENCHMARK(BM_GerberAllLayers)->Unit(benchmark::kMillisecond)->UseRealTime();
// Wall-clock time: a big board writes its layers on threads.
BENCHMARK(BM_GerberScale)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_GerberPads)->ArgName("distinct")->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

ONDES_BOARD_BENCHMARK_MAIN();
