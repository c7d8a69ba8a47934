#pragma once

// What the board benchmarks share: an offscreen GUI application (pictures
// and fonts need one), the stroke font of the data folder, the generated
// boards and the resident memory of the process.

#include "board/Polices.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/BoardFontFile.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/Files.h"
#include "platform/HeapSettings.h"

#include <QFile>
#include <QGuiApplication>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

namespace BoardBench {

// 25 x 20 components: 2,000 pads, 8,000 track segments, 500 nets. The test
// script, which runs each benchmark once only to keep it working, sets
// ONDES_BENCH_SMALL=1 for a board a fifth of the size: the sanitizer build
// would take minutes over the whole connectivity check.
inline BoardGenerator::Board usersBoard()
{
    BoardGenerator::Options options;
    if (qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0)
        options.rowGroups = 1;
    return BoardGenerator(options).build();
}

// The user's board at 1, 4 or 16 times its size: twice or four times the
// columns and the row groups. The test script's small run builds only the
// fifth-size board.
inline BoardGenerator::Board scaledBoard(int64_t scale, BoardGenerator::State state = BoardGenerator::State::Finished)
{
    const int32_t side = scale >= 16 ? 4 : scale >= 4 ? 2 : 1;
    BoardGenerator::Options options;
    options.columns *= side;
    options.rowGroups = qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0 ? 1 : options.rowGroups * side;
    options.state = state;
    return BoardGenerator(options).build();
}

// The ratsnest, shown and read only through these two, as the board view
// shows it and its redraw reads it.
inline void showRatsnest(Class_Document& doc)
{
    doc.Electric_Chevelu(true);
}

inline int64_t ratsnestLinesShown(Class_Document& doc)
{
    return static_cast<int64_t>(doc.ratsnestLines().size());
}

template <class Visit> void forEachRatsnestLine(Class_Document& doc, Visit&& visit)
{
    doc.ratsnestLines().forEachLine(visit);
}

// The scales a benchmark runs at: 1 only in the test script's small run;
// 16x builds a third of a million objects, so only the bench script asks for
// it (ONDES_BENCH_16X=1).
inline void scales(benchmark::internal::Benchmark* benchmark)
{
    benchmark->ArgName("scale")->Arg(1);
    if (qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0)
        return;
    benchmark->Arg(4);
    if (qEnvironmentVariableIntValue("ONDES_BENCH_16X") != 0)
        benchmark->Arg(16);
}

// A benchmark of the board's states reads its state and scale from its arguments.
inline BoardGenerator::State stateOf(const benchmark::State& run)
{
    return static_cast<BoardGenerator::State>(run.range(0));
}

// A benchmark of one board state: the name it is registered under and its body.
struct StateRun {
    std::string name;
    std::function<void(benchmark::State&)> run;
};

// How many runs a benchmark of the states counts: runs on the 1x and 4x
// boards, at16x on the 16x board, which takes minutes on some states; none
// counted with runs at 0.
struct Iterations {
    int64_t runs = 0;
    int64_t at16x = 0;
};

// Registers "name/state:S/scale:K" for each run, state and scale, in that
// nesting, so that the runs of one board follow each other: states by their
// number in BoardGenerator::State (0 finished, 1 half-routed, 2 unrouted,
// 3 board first, 4 big net), at 1 and 4 times the user's size and, with
// ONDES_BENCH_16X=1, 16 times. The test script's small run takes one
// fifth-size board only, the half-routed one where it is among the states,
// for one counted run; configure sets the rest.
inline void registerStates(const std::vector<StateRun>& runs, std::vector<BoardGenerator::State> states,
    Iterations iterations, const std::function<void(benchmark::internal::Benchmark*)>& configure)
{
    const bool small = qEnvironmentVariableIntValue("ONDES_BENCH_SMALL") != 0;
    std::vector<int64_t> sizes = { 1 };
    if (!small)
        sizes.push_back(4);
    if (!small && qEnvironmentVariableIntValue("ONDES_BENCH_16X") != 0)
        sizes.push_back(16);
    if (small && !states.empty()) {
        const auto halfRouted = std::ranges::find(states, BoardGenerator::State::HalfRouted);
        states = { halfRouted != states.end() ? *halfRouted : states.front() };
    }
    for (const BoardGenerator::State state : states) {
        for (const int64_t scale : sizes) {
            for (const StateRun& run : runs) {
                benchmark::internal::Benchmark* benchmark = benchmark::RegisterBenchmark(run.name.c_str(), run.run);
                benchmark->ArgNames({ "state", "scale" })->Args({ static_cast<int64_t>(state), scale });
                if (iterations.runs > 0)
                    benchmark->Iterations(small ? 1 : scale >= 16 ? iterations.at16x : iterations.runs);
                configure(benchmark);
            }
        }
    }
}

inline void manualMilliseconds(benchmark::internal::Benchmark* benchmark)
{
    benchmark->UseManualTime()->Unit(benchmark::kMillisecond);
}

inline const std::vector<BoardGenerator::State> UnfinishedStates = { BoardGenerator::State::HalfRouted,
    BoardGenerator::State::Unrouted, BoardGenerator::State::BoardFirst, BoardGenerator::State::BigNet };
inline const std::vector<BoardGenerator::State> AllStates
    = { BoardGenerator::State::Finished, BoardGenerator::State::HalfRouted, BoardGenerator::State::Unrouted,
          BoardGenerator::State::BoardFirst, BoardGenerator::State::BigNet };

// Reads a saved document as the opener does, after its format header.
inline bool load(Class_Document& document, const QByteArray& bytes)
{
    ByteReader stream(bytes);
    stream.readString();
    return document.Fichier_LireComplet(stream, false);
}

// A field of /proc/self/status ("VmRSS:"), in kilobytes; 0 where there is none.
inline int64_t statusKilobytes(const char* field)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(field))
            return line.mid(qsizetype(std::strlen(field))).trimmed().split(' ').front().toLongLong();
    return 0;
}

inline int64_t residentKilobytes()
{
    return statusKilobytes("VmRSS:");
}

// Runs the benchmarks under the application made already.
inline int runBenchmarks(int argc, char** argv)
{
    Variables::DossierData = Files::dataFolder() + QStringLiteral("English/");
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    if (Polices::glyphFor('A') == nullptr)
        std::fprintf(
            stderr, "No stroke font in %s: the board texts have no strokes.\n", qPrintable(Variables::DossierData));
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

inline void offscreen()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
}

// A benchmark of widgets runs under a QApplication.
template <class Application = QGuiApplication> int run(int argc, char** argv)
{
    HeapSettings::keepFreedMemory();
    offscreen();
    Application application(argc, argv);
    return runBenchmarks(argc, argv);
}

} // namespace BoardBench

#define ONDES_BOARD_BENCHMARK_MAIN()                                                                                   \
    int main(int argc, char** argv)                                                                                    \
    {                                                                                                                  \
        return BoardBench::run(argc, argv);                                                                            \
    }
