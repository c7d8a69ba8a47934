// The connectivity of a user-sized board: the whole check, the ratsnest and
// the nets of one object added to a checked board.

#include "BoardBenchSupport.h"

#include "board/ZeRoutageCourbe.h"
#include "document/VerifDeFond.h"
#include "objects/ZeLien.h"

namespace {

void BM_WholeCheck(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::usersBoard();
    Variables::VoirChevelu = false;
    for (auto _ : state)
        VerifDeFond(*board.document, true, true, true).Event_Run();
    state.counters["nets"] = static_cast<double>(board.document->Electric_Potentiels.size());
}

void BM_Ratsnest(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::usersBoard();
    Variables::VoirChevelu = false;
    VerifDeFond(*board.document, true, true, true).Event_Run();
    for (auto _ : state)
        board.document->Electric_Chevelu(true);
    state.counters["lines"] = static_cast<double>(board.document->Objets_Cheveux.size());
    Variables::VoirChevelu = false;
}

// A short stub from a routed pad's centre, up and left into free board: it
// joins that pad's copper group.
void BM_AddedObjectNets(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::usersBoard();
    Class_Document& doc = *board.document;
    Variables::VoirChevelu = false;
    VerifDeFond(doc, true, true, true).Event_Run();
    const ZeLien& pad = *board.shortedLinks.front(); // at the pad's centre
    for (auto _ : state) {
        state.PauseTiming();
        auto stub = std::make_unique<ZeRoutageCourbe>(&doc);
        stub->Couche_R = 2;
        stub->X = { pad.XRout, pad.XRout - 1000 };
        stub->Y = { pad.YRout, pad.YRout - 1000 };
        stub->Epaisseur = { 300, 300 };
        stub->CalcMinMax();
        state.ResumeTiming();
        doc.Objet_Ajouter(std::move(stub), true);
        state.PauseTiming();
        doc.Electric_List_Objet_Routage.pop_back();
        doc.Objets.pop_back();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_WholeCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratsnest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddedObjectNets)->Unit(benchmark::kMicrosecond);

ONDES_BOARD_BENCHMARK_MAIN();
