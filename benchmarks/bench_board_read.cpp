// The read of a saved board of 1, 4 and 16 times the user's size as a new
// process does it, on a heap that has no free pages yet: how many blocks
// it allocates, how long it takes when every page it writes is new, and,
// beside it, the cost of writing the same number of bytes once into pages
// that are new, the least any read of the board can take.

#include "BoardBenchSupport.h"

#include "platform/BlockPool.h"

#include <malloc.h>
#include <sys/mman.h>

#include <atomic>
#include <cstring>

#ifdef ONDES_COUNT_ALLOCATIONS
// Every block asked of the C allocator, operator new's included, is counted
// before glibc's own allocator serves it.
extern "C" {
void* __libc_malloc(size_t size);
void* __libc_calloc(size_t count, size_t size);
void* __libc_realloc(void* block, size_t size);
}

namespace {
std::atomic<int64_t> blocksAsked { 0 };
std::atomic<int64_t> bytesAsked { 0 };

void countBlock(size_t size)
{
    blocksAsked.fetch_add(1, std::memory_order_relaxed);
    bytesAsked.fetch_add(static_cast<int64_t>(size), std::memory_order_relaxed);
}
} // namespace

extern "C" void* malloc(size_t size)
{
    countBlock(size);
    return __libc_malloc(size);
}

extern "C" void* calloc(size_t count, size_t size)
{
    countBlock(count * size);
    return __libc_calloc(count, size);
}

extern "C" void* realloc(void* block, size_t size)
{
    countBlock(size);
    return __libc_realloc(block, size);
}
#endif

namespace {

// The memory the loaded board holds, in bytes: its blocks of the heap and
// of the pool.
size_t memoryOfLoad(const QByteArray& bytes)
{
    malloc_trim(0);
    const size_t before = mallinfo2().uordblks + BlockPool::bytesInUse();
    Class_Document document;
    BoardBench::load(document, bytes);
    return mallinfo2().uordblks + BlockPool::bytesInUse() - before;
}

// The load after the heap gave its free pages back to the system, so that
// every page the read writes is new, as in a process just started.
void BM_LoadOnFreshPages(benchmark::State& state)
{
    const QByteArray bytes = BoardBench::scaledBoard(state.range(0)).document->fileBytes();
    [[maybe_unused]] int64_t blocks = 0;
    [[maybe_unused]] int64_t blockBytes = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto document = std::make_unique<Class_Document>();
        malloc_trim(0);
#ifdef ONDES_COUNT_ALLOCATIONS
        const int64_t blocksBefore = blocksAsked.load();
        const int64_t bytesBefore = bytesAsked.load();
#endif
        state.ResumeTiming();
        if (!BoardBench::load(*document, bytes))
            state.SkipWithError("the document could not be read");
        state.PauseTiming();
#ifdef ONDES_COUNT_ALLOCATIONS
        blocks = blocksAsked.load() - blocksBefore;
        blockBytes = bytesAsked.load() - bytesBefore;
#endif
        document.reset();
        state.ResumeTiming();
    }
#ifdef ONDES_COUNT_ALLOCATIONS
    state.counters["blocks"] = static_cast<double>(blocks);
    state.counters["blocks_MB"] = static_cast<double>(blockBytes) / (1024.0 * 1024.0);
#endif
    state.counters["objects"]
        = static_cast<double>(BoardGenerator::countObjects(*BoardBench::scaledBoard(state.range(0)).document));
}

// Writes as many bytes as the loaded board holds once, into pages new to
// the process: one mapping of small pages, every byte written.
void BM_TouchOnce(benchmark::State& state)
{
    const size_t size = memoryOfLoad(BoardBench::scaledBoard(state.range(0)).document->fileBytes());
    for (auto _ : state) {
        void* pages = mmap(nullptr, size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (pages == MAP_FAILED) {
            state.SkipWithError("no memory");
            break;
        }
        std::memset(pages, 1, size);
        benchmark::ClobberMemory();
        state.PauseTiming();
        munmap(pages, size);
        state.ResumeTiming();
    }
    state.counters["memory_MB"] = static_cast<double>(size) / (1024.0 * 1024.0);
}

} // namespace

BENCHMARK(BM_LoadOnFreshPages)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TouchOnce)->Apply(BoardBench::scales)->Unit(benchmark::kMillisecond);

ONDES_BOARD_BENCHMARK_MAIN();
