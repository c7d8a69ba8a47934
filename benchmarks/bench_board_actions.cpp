// The editing commands as a user gives them on a fixed area of the board,
// at 1, 4 and 16 times the user's size: a rubber band over 8 columns and 2
// row groups of components (with their tracks on the board view, their wires
// and junctions on the schematic view), then one command and its Undo, in
// either view. Each command runs as the window's command does: its undo
// snapshot, the edit and the nets it changes. Each should cost what it
// changes, whatever the size of the board. Then the rubber band alone, and
// select all and duplicate, with the nets palette open, its name filter on
// and off.
//
// The same commands, and select all and duplicate, on each state of the board
// (BoardGenerator::State) with the ratsnest shown: the lines the board's
// redraw reads right after each command and each Undo count in its time. And
// one component of the big net moved by the arrow key, and its Undo.
//
// The document's window is left out: its redraw of the views is measured by
// bench_board_draw and bench_board_window.

#include "BoardBenchSupport.h"
#include "board_generator/BoardCommands.h"
#include "core/View.h"

#include "document/Documents.h"
#include "document/nets/VerifDeFond.h"
#include "palettes/NetsListModel.h"
#include "palettes/Palette.h"
#include "palettes/PalettePotentiels.h"
#include "ports/DocumentPalettes.h"

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <functional>
#include <string>
#include <sys/resource.h>

namespace {

// The fixed area, on each view, in micrometres: the components of columns
// 0 to 7 and rows 0 to 7 of the generated board, with what joins them.

// What runs beside the document: nothing, or the palettes open with the nets
// palette's name filter on or off.
enum class Palettes { Closed, FilterOn, FilterOff };

using State = BoardGenerator::State;

struct Board {
    int64_t scale = 0;
    State state = State::Finished;
    bool ratsnest = false;
    BoardGenerator::Board generated;
};

// A checked board of each scale and state, its ratsnest shown or hidden,
// kept while its runs follow each other. Every edit is undone, so every run
// starts from the same objects.
const Board& board(int64_t scale, State state, bool ratsnest)
{
    static Board board;
    if (board.scale != scale || board.state != state || board.ratsnest != ratsnest) {
        board = {};
        board.generated = BoardBench::scaledBoard(scale, state);
        Variables::VoirChevelu = false;
        Class_Document& doc = *board.generated.document;
        VerifDeFond(doc, true, true, true).Event_Run();
        if (ratsnest)
            BoardBench::showRatsnest(doc);
        doc.AjouterFeuille(QStringLiteral("Sheet 2"));
        board.scale = scale;
        board.state = state;
        board.ratsnest = ratsnest;
    }
    return board;
}

// The finished board, the ratsnest hidden.
Class_Document& checkedBoard(int64_t scale)
{
    return *board(scale, State::Finished, false).generated.document;
}

// The board of a benchmark of the states, the ratsnest shown.
Class_Document& shownBoard(const benchmark::State& run)
{
    return *board(run.range(1), BoardBench::stateOf(run), true).generated.document;
}

// The palettes of the program, refreshed by the edits as they are in it.
void openPalettes(Class_Document& doc, Palettes palettes)
{
    Variables::setCurrentDocument(&doc);
    Variables::Afficher_Erreur_Electrique = false;
    Variables::Voir_Fen_Potentiel = palettes != Palettes::Closed;
    Variables::Filtrer_NomPotentiel = palettes == Palettes::FilterOn;
    if (palettes != Palettes::Closed) {
        Palette::instance();
        PalettePotentiels::instance()->GenererLIste();
    }
}

void closePalettes()
{
    Variables::Voir_Fen_Potentiel = false;
    Variables::setCurrentDocument(nullptr);
}

// The time around the call, the command the user waits for: its work on
// threads of its own included. The processor time of this thread is a
// counter, less touched by the other work of a loaded machine.
struct Times {
    double cpu = 0;
    double wall = 0;
    double faults = 0;
    Times& operator+=(const Times& other)
    {
        cpu += other.cpu;
        wall += other.wall;
        faults += other.faults;
        return *this;
    }
};

double threadSeconds()
{
    timespec now {};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Pages this thread touched for the first time: each a wait for the system.
double threadFaults()
{
    rusage usage {};
    getrusage(RUSAGE_THREAD, &usage);
    return static_cast<double>(usage.ru_minflt);
}

Times seconds(const std::function<void()>& call)
{
    const double cpu = threadSeconds();
    const double faults = threadFaults();
    const auto start = std::chrono::steady_clock::now();
    call();
    return { threadSeconds() - cpu, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
        threadFaults() - faults };
}

using Command = std::function<void(Class_Document&, View side)>;

// As the program handles a key or a menu command: one event, whose end
// rebuilds the nets palette once, however many nets changed.
void asUserAction(const std::function<void(Class_Document&)>& command, Class_Document& doc)
{
    const DocumentPalettes::UserAction action;
    command(doc);
}

// Selects, times the command, then its Undo (a counter), each with the
// ratsnest lines read after it, as the board's redraw reads them; one run
// before the timed ones, as the user's first edit of the area leaves the
// kept tables as every later one finds them, unless warmUp is false. The
// selection and the lines shown after the last command and its Undo are
// counters too.
void measure(benchmark::State& state, Class_Document& doc, Palettes palettes,
    const std::function<void(Class_Document&)>& select, const std::function<void(Class_Document&)>& command,
    bool warmUp = true)
{
    openPalettes(doc, palettes);
    select(doc);
    state.counters["selected"] = static_cast<double>(doc.NmbOBJSel());
    if (warmUp) {
        command(doc);
        doc.Annuler();
    }
    Times selections;
    Times edits;
    Times undos;
    int64_t lines = 0;
    int64_t linesAfterUndo = 0;
    for (auto _ : state) {
        selections += seconds([&] { select(doc); });
        const Times edit = seconds([&] {
            asUserAction(command, doc);
            lines = BoardBench::ratsnestLinesShown(doc);
        });
        state.SetIterationTime(edit.wall);
        edits += edit;
        undos += seconds([&] {
            asUserAction([](Class_Document& undone) { undone.Annuler(); }, doc);
            linesAfterUndo = BoardBench::ratsnestLinesShown(doc);
        });
    }
    state.counters["lines"] = static_cast<double>(lines);
    state.counters["undo_lines"] = static_cast<double>(linesAfterUndo);
    const double runs = static_cast<double>(state.iterations());
    state.counters["cpu_ms"] = 1000.0 * edits.cpu / runs;
    state.counters["select_ms"] = 1000.0 * selections.wall / runs;
    state.counters["undo_ms"] = 1000.0 * undos.wall / runs;
    state.counters["undo_cpu_ms"] = 1000.0 * undos.cpu / runs;
    state.counters["faults"] = edits.faults / runs;
    state.counters["undo_faults"] = undos.faults / runs;
    if (palettes != Palettes::Closed)
        state.counters["rows"] = PalettePotentiels::instance()->ListeModel->rowCount();
    doc.Selection_Desselectionner();
    closePalettes();
}

void areaCommand(benchmark::State& state, Class_Document& doc, View side, const Command& command)
{
    measure(
        state, doc, Palettes::Closed, [side](Class_Document& selected) { BoardCommands::selectArea(selected, side); },
        [side, &command](Class_Document& edited) { command(edited, side); });
}

// A command's name in a benchmark's: words joined by "_".
std::string benchmarkName(const BoardCommands::Command& command)
{
    std::string name = command.name;
    std::replace(name.begin(), name.end(), ' ', '_');
    return name;
}

void BM_AreaCommand(benchmark::State& state, const Command& command)
{
    areaCommand(state, checkedBoard(state.range(0)), state.range(1) != 0 ? View::Schematic : View::Board, command);
}

// The usual runs, or more for a profiler: ONDES_BENCH_RUNS.
int64_t areaIterations(int64_t usual)
{
    const int runs = qEnvironmentVariableIntValue("ONDES_BENCH_RUNS");
    return runs > 0 ? runs : usual;
}

void areaRuns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgNames({ "scale", "schematic" });
    const bool small = qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0;
    for (const int64_t scale : { 1, 4, 16 }) {
        if ((scale > 1 && small) || (scale == 16 && qEnvironmentVariableIntValue("ONDES_BENCH_16X") == 0))
            continue;
        benchmark->Args({ scale, 0 })->Args({ scale, 1 });
    }
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(small ? 1 : areaIterations(10));
}

// The rubber band over the fixed area, from no selection: what the user
// waits for before each command.
void BM_AreaSelection(benchmark::State& state)
{
    Class_Document& doc = checkedBoard(state.range(0));
    const View side = state.range(1) != 0 ? View::Schematic : View::Board;
    for (auto _ : state) {
        doc.Selection_Desselectionner();
        state.SetIterationTime(seconds([&] { BoardCommands::selectArea(doc, side); }).wall);
    }
    doc.Selection_Desselectionner();
}

void selectAll(Class_Document& doc)
{
    doc.Selection_Desselectionner();
    doc.Selectionner_Tout(true, true);
}

void duplicateSelection(Class_Document& doc)
{
    doc.Selection_Dupliquer();
}

// Select all, both views, then duplicate, with the nets palette open.
void BM_SelectAllDuplicate(benchmark::State& state, Palettes palettes)
{
    measure(state, checkedBoard(state.range(0)), palettes, selectAll, duplicateSelection);
}

// The same on a state of the board with the ratsnest shown and every net
// listed. The one run of the 16x board, which may take minutes on some
// states, has no run before it.
void BM_SelectAllDuplicateRatsnestShown(benchmark::State& state)
{
    measure(state, shownBoard(state), Palettes::FilterOff, selectAll, duplicateSelection, state.range(1) < 16);
}

// The area duplicated with the nets palette open.
void BM_AreaDuplicateWithPalettes(benchmark::State& state, Palettes palettes)
{
    measure(
        state, checkedBoard(state.range(0)), palettes,
        [](Class_Document& doc) { BoardCommands::selectArea(doc, View::Board); }, duplicateSelection);
}

// One component of the big net, the first of the middle row, selected alone
// and moved by the arrow key: its ground pad's lines are the big net's. An
// Undo may give back copies, so the component is found again at each run.
void BM_BigNetComponentMove(benchmark::State& state, View side)
{
    const Board& made = board(state.range(1), State::BigNet, true);
    const auto middle = static_cast<size_t>(made.generated.counts.components / 2);
    measure(
        state, *made.generated.document, Palettes::Closed,
        [middle](Class_Document& doc) {
            doc.Selection_Desselectionner();
            doc.Selectionner_InvEtat(doc.Objets[middle].get());
        },
        [side](Class_Document& doc) { BoardCommands::arrowKey(doc, side, 1); });
}

// The finished board, the ratsnest hidden, as every earlier run measured it.
void registerAreaCommands()
{
    for (const BoardCommands::Command& area : BoardCommands::all())
        benchmark::RegisterBenchmark(("BM_AreaCommand/" + benchmarkName(area)).c_str(),
            [command = area.run](benchmark::State& state) { BM_AreaCommand(state, command); })
            ->Apply(areaRuns);
}

// The area commands on each state, the whole board's duplicate and the big
// net's move, the ratsnest shown; the runs of one board follow each other.
// Three runs of the 16x board, where an edit of the big net on the
// schematic may take seconds.
void registerStateRuns()
{
    const BoardBench::Iterations areaStateIterations = { areaIterations(10), areaIterations(3) };
    std::vector<BoardBench::StateRun> commands;
    for (const BoardCommands::Command& area : BoardCommands::all())
        for (const View side : { View::Board, View::Schematic })
            commands.push_back({ "BM_AreaCommandRatsnestShown/" + benchmarkName(area)
                    + (side == View::Schematic ? "/schematic" : "/board"),
                [side, command = area.run](
                    benchmark::State& state) { areaCommand(state, shownBoard(state), side, command); } });
    BoardBench::registerStates(commands, BoardBench::AllStates, areaStateIterations, BoardBench::manualMilliseconds);
    BoardBench::registerStates({ { "BM_SelectAllDuplicateRatsnestShown", BM_SelectAllDuplicateRatsnestShown } },
        BoardBench::AllStates, { 3, 1 }, BoardBench::manualMilliseconds);
    BoardBench::registerStates(
        { { "BM_BigNetComponentMove/board",
              [](benchmark::State& state) { BM_BigNetComponentMove(state, View::Board); } },
            { "BM_BigNetComponentMove/schematic",
                [](benchmark::State& state) { BM_BigNetComponentMove(state, View::Schematic); } } },
        { State::BigNet }, areaStateIterations, BoardBench::manualMilliseconds);
}

// 1x and 4x; 16x on demand (ONDES_BENCH_16X=1): the whole 16x board's
// duplicate is not a one-frame edit, but it has a target of its own.
void wholeRuns(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("scale")->Arg(1);
    if (qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") == 0)
        benchmark->Arg(4);
    if (qEnvironmentVariableIntValue("ONDES_BENCH_16X") != 0)
        benchmark->Arg(16);
    benchmark->UseManualTime()
        ->Unit(benchmark::kMillisecond)
        ->Iterations(qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0 ? 1 : 3);
}

} // namespace

BENCHMARK(BM_AreaSelection)->Apply(areaRuns);
BENCHMARK_CAPTURE(BM_AreaDuplicateWithPalettes, filter_on, Palettes::FilterOn)->Apply(wholeRuns);
BENCHMARK_CAPTURE(BM_AreaDuplicateWithPalettes, filter_off, Palettes::FilterOff)->Apply(wholeRuns);
BENCHMARK_CAPTURE(BM_SelectAllDuplicate, filter_on, Palettes::FilterOn)->Apply(wholeRuns);
BENCHMARK_CAPTURE(BM_SelectAllDuplicate, filter_off, Palettes::FilterOff)->Apply(wholeRuns);
int main(int argc, char** argv)
{
    registerAreaCommands();
    registerStateRuns();
    return BoardBench::run<QApplication>(argc, argv);
}
