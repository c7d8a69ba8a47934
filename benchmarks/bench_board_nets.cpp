// The connectivity of a user-sized board and of the boards 4 and 16 times its
// size: the whole check, the ratsnest, the nets of one object added to a
// checked board, a big delete and the move of one pad. Then, on each state
// of the board, the whole check with the ratsnest shown, which rebuilds it
// at its end, and the ratsnest shown from hidden.

#include "BoardBenchSupport.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeLien.h"

namespace {

using State = BoardGenerator::State;

BoardGenerator::Board checked(int64_t scale, State state = State::Finished)
{
    BoardGenerator::Board made = BoardBench::scaledBoard(scale, state);
    Variables::VoirChevelu = false;
    VerifDeFond(*made.document, true, true, true).Event_Run();
    return made;
}

// One board of each scale and state, checked once, for every run; only the
// last asked is kept. Each benchmark but the added stubs leaves its nets as
// it found them, and the ratsnest hidden.
const BoardGenerator::Board& checkedBoard(int64_t scale, State state = State::Finished)
{
    static int64_t builtScale = 0;
    static State builtState = State::Finished;
    static BoardGenerator::Board board;
    if (builtScale != scale || builtState != state) {
        board = {};
        board = checked(scale, state);
        builtScale = scale;
        builtState = state;
    }
    return board;
}

void BM_WholeCheck(benchmark::State& state)
{
    const BoardGenerator::Board& board = checkedBoard(state.range(0));
    for (auto _ : state)
        VerifDeFond(*board.document, true, true, true).Event_Run();
    state.counters["nets"] = static_cast<double>(board.document->Electric_Potentiels.size());
}

void BM_Ratsnest(benchmark::State& state)
{
    const BoardGenerator::Board& board = checkedBoard(state.range(0));
    int64_t lines = 0;
    for (auto _ : state) {
        BoardBench::showRatsnest(*board.document);
        lines = BoardBench::ratsnestLinesShown(*board.document);
    }
    state.counters["lines"] = static_cast<double>(lines);
    board.document->Electric_Chevelu(false);
}

// A short stub from a pad's centre, up and left into free board: it joins
// that pad's copper group. Each run adds one to another pad, and the stubs
// stay, as a user's tracks do.
void BM_AddedObjectNets(benchmark::State& state)
{
    const BoardGenerator::Board& board = checkedBoard(state.range(0));
    Class_Document& doc = *board.document;
    std::vector<const ZeLien*> pads;
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Routage)
        if (const auto* link = dynamic_cast<const ZeLien*>(entry))
            pads.push_back(link);
    size_t next = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const ZeLien& pad = *pads[next++ % pads.size()];
        auto stub = std::make_unique<ZeRoutageCourbe>(&doc);
        stub->Couche_R = 2;
        stub->X = { pad.XRout, pad.XRout - 1000 };
        stub->Y = { pad.YRout, pad.YRout - 1000 };
        stub->Epaisseur = { 300, 300 };
        stub->CalcMinMax();
        state.ResumeTiming();
        doc.Objet_Ajouter(std::move(stub), true);
    }
}

// Every track of the copper layer selected and deleted: the nets they held
// are dropped and every pad left alone is checked again.
void BM_DeleteCopperLayer(benchmark::State& state)
{
    for (auto _ : state) {
        state.PauseTiming();
        BoardGenerator::Board board = checked(state.range(0));
        Class_Document& doc = *board.document;
        doc.Selectionner_Couche(2, false, View::Board);
        state.ResumeTiming();
        doc.Selection_Supprimer();
        state.PauseTiming(); // the board's destruction is not the delete
        board = {};
        state.ResumeTiming();
    }
}

// A pad on a routed pad's centre, selected and moved by one micrometre and
// back, as a drag does: the undo snapshot, the move and its nets.
void BM_MovePad(benchmark::State& state)
{
    BoardGenerator::Board board = checked(state.range(0));
    Class_Document& doc = *board.document;
    const ZeLien& link = *board.shortedLinks.front();
    auto made = std::make_unique<ZeRoutagePastille>(link.XRout, link.YRout, &doc);
    made->Largeur = made->Hauteur = 1600;
    ZeSuperObjet* pad = doc.Objet_Ajouter(std::move(made), true);
    if (pad == nullptr) {
        state.SkipWithError("the pad was refused");
        return;
    }
    doc.Selectionner_InvEtat(pad);
    int32_t step = 1;
    for (auto _ : state) {
        doc.Annuler_Sauver();
        doc.Selection_Translater(step, 0, View::Board);
        step = -step;
    }
    state.counters["group_members"] = static_cast<double>(std::ranges::count_if(doc.Electric_List_Objet_Routage,
        [pad](const ZeSuperObjet* entry) { return entry->Potentiel_R == pad->Potentiel_R; }));
}

const BoardGenerator::Board& checkedState(const benchmark::State& state)
{
    return checkedBoard(state.range(1), BoardBench::stateOf(state));
}

// Each with the lines read right after it, as the board's redraw reads them.
void BM_WholeCheckRatsnestShown(benchmark::State& state)
{
    Class_Document& doc = *checkedState(state).document;
    BoardBench::showRatsnest(doc);
    int64_t lines = 0;
    for (auto _ : state) {
        VerifDeFond(doc, true, true, true).Event_Run();
        lines = BoardBench::ratsnestLinesShown(doc);
    }
    state.counters["nets"] = static_cast<double>(doc.Electric_Potentiels.size());
    state.counters["lines"] = static_cast<double>(lines);
    doc.Electric_Chevelu(false);
}

void BM_ShowRatsnest(benchmark::State& state)
{
    Class_Document& doc = *checkedState(state).document;
    int64_t lines = 0;
    for (auto _ : state) {
        BoardBench::showRatsnest(doc);
        lines = BoardBench::ratsnestLinesShown(doc);
        state.PauseTiming();
        doc.Electric_Chevelu(false);
        state.ResumeTiming();
    }
    state.counters["lines"] = static_cast<double>(lines);
}

} // namespace

BENCHMARK(BM_DeleteCopperLayer)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_MovePad)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WholeCheck)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Ratsnest)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
// A thousand stubs, one a pad: the board stays the user's.
BENCHMARK(BM_AddedObjectNets)->Apply(BoardBench::scales)->Iterations(1000)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv)
{
    BoardBench::registerStates(
        { { "BM_WholeCheckRatsnestShown", BM_WholeCheckRatsnestShown }, { "BM_ShowRatsnest", BM_ShowRatsnest } },
        BoardBench::AllStates, {},
        [](benchmark::internal::Benchmark* benchmark) { benchmark->Unit(benchmark::kMillisecond)->UseRealTime(); });
    return BoardBench::run(argc, argv);
}
