// How often the ratsnest shown is out of date while a board is being
// routed: on the half-routed and the big-net boards, with the ratsnest
// shown, every command of bench_board_actions in either view and its Undo,
// then what a designer does between commands (BoardCommands::routingSteps)
// and a paste of the whole board into a new document. After each step the
// lines shown are compared, net by net as their count and length, with
// those drawn afresh at once afterwards; "stale" counts the steps whose
// lines differed. Not a timing: a count, run at 1x and, with
// ONDES_BENCH_16X=1, at 16x.

#include "BoardBenchSupport.h"

#include "board_generator/BoardCommands.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeSuperCheveu.h"

#include <cmath>
#include <map>
#include <utility>

namespace {

using State = BoardGenerator::State;

// Each net's lines shown, as their count and length.
using Measure = std::map<int32_t, std::pair<int64_t, double>>;

Measure measureLines(Class_Document& doc)
{
    Measure nets;
    BoardBench::forEachRatsnestLine(doc, [&nets](const ZeSuperObjet& object) {
        const auto& line = static_cast<const ZeSuperCheveu&>(object);
        auto& [lines, length] = nets[line.Potentiel_L];
        ++lines;
        length += std::hypot(double(line.X2) - line.X1, double(line.Y2) - line.Y1);
    });
    return nets;
}

bool sameLines(const Measure& a, const Measure& b)
{
    if (a.size() != b.size())
        return false;
    for (auto i = a.begin(), j = b.begin(); i != a.end(); ++i, ++j)
        if (i->first != j->first || i->second.first != j->second.first
            || std::abs(i->second.second - j->second.second) > 1e-6 * (1 + i->second.second))
            return false;
    return true;
}

// The lines shown, then those a fresh ratsnest draws.
bool stale(Class_Document& doc)
{
    const Measure shown = measureLines(doc);
    doc.Electric_Chevelu(true);
    return !sameLines(shown, measureLines(doc));
}

void BM_RatsnestStaleSteps(benchmark::State& state)
{
    const State boardState = state.range(1) != 0 ? State::BigNet : State::HalfRouted;
    BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0), boardState);
    Class_Document& doc = *board.document;
    VerifDeFond(doc, true, true, true).Event_Run();
    doc.AjouterFeuille(QStringLiteral("Sheet 2"));
    BoardBench::showRatsnest(doc);
    int64_t steps = 0;
    int64_t staleSteps = 0;
    const auto count = [&](Class_Document& shown) {
        ++steps;
        staleSteps += stale(shown) ? 1 : 0;
    };
    for (auto _ : state) {
        for (const View side : { View::Board, View::Schematic }) {
            for (const BoardCommands::Command& command : BoardCommands::all()) {
                BoardCommands::selectArea(doc, side);
                command.run(doc, side);
                count(doc);
                doc.Annuler();
                count(doc);
            }
        }
        for (const BoardCommands::Command& step : BoardCommands::routingSteps()) {
            step.run(doc, View::Board);
            count(doc);
        }
        Class_Document pasted;
        BoardCommands::pasteInto(pasted, doc);
        count(pasted);
    }
    state.counters["steps"] = static_cast<double>(steps);
    state.counters["stale"] = static_cast<double>(staleSteps);
    Variables::VoirChevelu = false;
}

void runs(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "scale", "bignet" });
    for (const int64_t scale : { 1, 16 })
        if (scale == 1 || qEnvironmentVariableIntValue("ONDES_BENCH_16X") != 0)
            benchmark->Args({ scale, 0 })->Args({ scale, 1 });
    benchmark->Iterations(1)->Unit(benchmark::kSecond);
}

} // namespace

BENCHMARK(BM_RatsnestStaleSteps)->Apply(runs);

ONDES_BOARD_BENCHMARK_MAIN();
