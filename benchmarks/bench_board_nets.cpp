// The connectivity of a user-sized board: the whole check, the ratsnest, the
// nets of one object added to a checked board and a big delete.

#include "BoardBenchSupport.h"

#include "board/ZeRoutageCourbe.h"
#include "document/VerifDeFond.h"
#include "objects/ZeLien.h"

namespace {

// One board, checked once, for every run. Each benchmark leaves its nets as
// it found them.
const BoardGenerator::Board& checkedBoard()
{
    static const BoardGenerator::Board board = [] {
        BoardGenerator::Board made = BoardBench::usersBoard();
        Variables::VoirChevelu = false;
        VerifDeFond(*made.document, true, true, true).Event_Run();
        return made;
    }();
    return board;
}

void BM_WholeCheck(benchmark::State& state)
{
    const BoardGenerator::Board& board = checkedBoard();
    for (auto _ : state)
        VerifDeFond(*board.document, true, true, true).Event_Run();
    state.counters["nets"] = static_cast<double>(board.document->Electric_Potentiels.size());
}

void BM_Ratsnest(benchmark::State& state)
{
    const BoardGenerator::Board& board = checkedBoard();
    for (auto _ : state)
        board.document->Electric_Chevelu(true);
    state.counters["lines"] = static_cast<double>(board.document->Objets_Cheveux.size());
    board.document->Electric_Chevelu(false);
}

// A short stub from a routed pad's centre, up and left into free board: it
// joins that pad's copper group.
void BM_AddedObjectNets(benchmark::State& state)
{
    const BoardGenerator::Board& board = checkedBoard();
    Class_Document& doc = *board.document;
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

// Every track of the copper layer selected and deleted: the nets they held
// are dropped and every pad left alone is checked again.
void BM_DeleteCopperLayer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BoardGenerator::Board board = BoardBench::usersBoard();
        Class_Document& doc = *board.document;
        VerifDeFond(doc, true, true, true).Event_Run();
        doc.Selectionner_Couche(2, false, false);
        state.ResumeTiming();
        doc.Selection_Supprimer();
    }
}

} // namespace

BENCHMARK(BM_DeleteCopperLayer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Ratsnest)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AddedObjectNets)->Unit(benchmark::kMicrosecond);

ONDES_BOARD_BENCHMARK_MAIN();
