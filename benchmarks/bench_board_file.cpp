// Save and load of a user-sized board and of the boards 4 and 16 times its
// size, to and from memory and a file, and the memory the loaded document
// takes, checked or not.

#include "BoardBenchSupport.h"

#include "document/nets/VerifDeFond.h"
#include "platform/Files.h"

#include <QTemporaryDir>

#include <malloc.h>

namespace {

void BM_SaveToBytes(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    int64_t size = 0;
    for (auto _ : state) {
        const QByteArray bytes = board.document->fileBytes();
        size = bytes.size();
        benchmark::DoNotOptimize(bytes.constData());
    }
    state.counters["objects"] = static_cast<double>(BoardGenerator::countObjects(*board.document));
    state.SetBytesProcessed(state.iterations() * size);
}

void BM_SaveToFile(benchmark::State& state)
{
    const BoardGenerator::Board board = BoardBench::scaledBoard(state.range(0));
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Board.OND"));
    for (auto _ : state)
        if (!Files::writeAtomically(path, board.document->fileBytes()))
            state.SkipWithError("the file could not be written");
}

void BM_LoadFromBytes(benchmark::State& state)
{
    const QByteArray bytes = BoardBench::scaledBoard(state.range(0)).document->fileBytes();
    for (auto _ : state) {
        Class_Document doc;
        if (!BoardBench::load(doc, bytes))
            state.SkipWithError("the document could not be read");
        state.PauseTiming(); // the document's destruction is not the load
        doc.Objets.clear();
        state.ResumeTiming();
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

void BM_LoadFromFile(benchmark::State& state)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Board.OND"));
    Files::writeAtomically(path, BoardBench::scaledBoard(state.range(0)).document->fileBytes());
    for (auto _ : state) {
        QByteArray bytes;
        Class_Document doc;
        if (!Files::readAll(path, bytes) || !BoardBench::load(doc, bytes))
            state.SkipWithError("the file could not be read");
        state.PauseTiming();
        doc.Objets.clear();
        state.ResumeTiming();
    }
}

// The resident memory the loaded document adds, and the heap it holds; with
// checked, after the whole check that opening it queues, whose tables the
// document keeps. The generator's own document is freed and the heap trimmed
// first, so that the load cannot reuse memory already counted as resident.
void documentMemory(benchmark::State& state, bool checked)
{
    const QByteArray bytes = BoardBench::scaledBoard(state.range(0)).document->fileBytes();
    malloc_trim(0);
    double resident = 0;
    double heap = 0;
    for (auto _ : state) {
        const int64_t before = BoardBench::residentKilobytes();
        const size_t heapBefore = mallinfo2().uordblks;
        auto doc = std::make_unique<Class_Document>();
        if (!BoardBench::load(*doc, bytes))
            state.SkipWithError("the document could not be read");
        if (checked)
            VerifDeFond(*doc, true, true, true).Event_Run();
        resident = static_cast<double>(BoardBench::residentKilobytes() - before) / 1024.0;
        heap = static_cast<double>(mallinfo2().uordblks - heapBefore) / (1024.0 * 1024.0);
        state.PauseTiming();
        doc.reset();
        malloc_trim(0);
        state.ResumeTiming();
    }
    state.counters["resident_MB"] = resident;
    state.counters["heap_MB"] = heap;
}

void BM_LoadedDocumentMemory(benchmark::State& state)
{
    documentMemory(state, false);
}

void BM_CheckedDocumentMemory(benchmark::State& state)
{
    documentMemory(state, true);
}

} // namespace

// Memory first, while the heap is still small.
BENCHMARK(BM_LoadedDocumentMemory)->Apply(BoardBench::scales)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CheckedDocumentMemory)->Apply(BoardBench::scales)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToBytes)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveToFile)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromBytes)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LoadFromFile)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
