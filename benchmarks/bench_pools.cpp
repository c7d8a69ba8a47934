// The project's thread pool and block pool beside well-kept libraries, on
// the work the program gives them: walks of the 16x board's list shared
// among threads (the check's contact measures, the Gerber slices) and the
// short walks of an edit (the tables following the entries that moved);
// the blocks of the objects of a board read into a process just started,
// and read again into a heap that has held a board before.

// First: Qt's emit keyword would stand for a word of its headers.
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "objects/ZeEnsemble.h"
#include "platform/BlockPool.h"
#include "platform/ParallelWork.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueTexte.h"

#include <benchmark/benchmark.h>
#include <mimalloc.h>

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <map>
#include <memory_resource>
#include <mutex>
#include <random>

namespace {

// About the objects of the 16x board with the strokes of its texts; a
// twentieth in the test script's run (ONDES_BENCH_SMALL=1), which only keeps
// the benchmark working.
size_t boardObjects()
{
    const char* small = std::getenv("ONDES_BENCH_SMALL");
    return small != nullptr && std::strcmp(small, "0") != 0 ? 60'000 : 1'200'000;
}

// --- Threads ------------------------------------------------------------

struct Item {
    int64_t value;
    char rest[56];
};

// A list of objects apart in the heap, in an order the memory cannot guess.
const std::vector<std::unique_ptr<Item>>& boardList()
{
    static const std::vector<std::unique_ptr<Item>> list = [] {
        std::vector<std::unique_ptr<Item>> made(boardObjects() / 4);
        for (auto& item : made)
            item = std::make_unique<Item>(Item { 1, {} });
        std::shuffle(made.begin(), made.end(), std::mt19937(7));
        return made;
    }();
    return list;
}

using ForEach = void (*)(size_t threads, size_t count, const std::function<void(size_t, size_t)>& work);

void tbbForEach(size_t threads, size_t count, const std::function<void(size_t, size_t)>& work)
{
    tbb::task_arena arena(static_cast<int>(threads));
    arena.execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<size_t>(0, count, 1),
            [&](const tbb::blocked_range<size_t>& range) {
                const auto thread = static_cast<size_t>(tbb::this_task_arena::current_thread_index());
                for (size_t i = range.begin(); i != range.end(); ++i)
                    work(i, thread);
            },
            tbb::simple_partitioner());
    });
}

// The same in an arena kept from one walk to the next.
void tbbForEachInAKeptArena(size_t threads, size_t count, const std::function<void(size_t, size_t)>& work)
{
    static std::mutex mutex;
    static std::map<size_t, std::unique_ptr<tbb::task_arena>> arenas;
    tbb::task_arena* arena = nullptr;
    {
        const std::lock_guard lock(mutex);
        auto& kept = arenas[threads];
        if (!kept)
            kept = std::make_unique<tbb::task_arena>(static_cast<int>(threads));
        arena = kept.get();
    }
    arena->execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<size_t>(0, count, 1),
            [&](const tbb::blocked_range<size_t>& range) {
                const auto thread = static_cast<size_t>(tbb::this_task_arena::current_thread_index());
                for (size_t i = range.begin(); i != range.end(); ++i)
                    work(i, thread);
            },
            tbb::simple_partitioner());
    });
}

// Every object of the list read once, in batches of 512 as the contact
// measures take them.
template <ForEach forEach> void BM_WalkBoardList(benchmark::State& state)
{
    const auto& list = boardList();
    constexpr size_t Batch = 512;
    const size_t threads = ParallelWork::threads();
    std::vector<int64_t> sums(threads);
    for (auto _ : state) {
        forEach(threads, (list.size() + Batch - 1) / Batch, [&](size_t k, size_t thread) {
            for (size_t i = k * Batch; i < std::min(list.size(), (k + 1) * Batch); ++i)
                sums[thread] += list[i]->value;
        });
    }
    benchmark::DoNotOptimize(sums);
    state.counters["threads"] = static_cast<double>(threads);
}

// Six pieces of a few thousand entries each, as an edit of the 16x board
// has its tables follow the entries that moved.
template <ForEach forEach> void BM_WalksOfAnEdit(benchmark::State& state)
{
    std::vector<std::vector<int32_t>> tables(6, std::vector<int32_t>(4096));
    const size_t threads = ParallelWork::threads();
    for (auto _ : state) {
        forEach(threads, tables.size(), [&](size_t k, size_t) {
            for (int32_t& value : tables[k])
                ++value;
        });
    }
    benchmark::DoNotOptimize(tables);
}

// --- Blocks ---------------------------------------------------------------

// The sizes of the objects of a board, in the proportions of the 16x board
// with the strokes of its texts.
std::vector<size_t> objectSizes()
{
    const std::pair<size_t, int> mix[] = { { sizeof(ZeRoutageCourbe), 60 }, { sizeof(ZeRoutagePastille), 10 },
        { sizeof(ZeEnsemble), 12 }, { sizeof(ZeRoutageNewTexte), 2 }, { sizeof(ZeRoutagePolygone), 2 },
        { sizeof(ZeLogiqueCourbe), 10 }, { sizeof(ZeLogiqueTexte), 4 } };
    std::vector<size_t> sizes;
    for (const auto& [size, share] : mix)
        sizes.insert(sizes.end(), static_cast<size_t>(share), size);
    std::vector<size_t> all(boardObjects());
    std::mt19937 random(11);
    for (size_t& size : all)
        size = sizes[random() % sizes.size()];
    return all;
}

struct Blocks {
    virtual ~Blocks() = default;
    virtual void* allocate(size_t size) = 0;
    virtual void release(void* block, size_t size) = 0;
};

struct OurPool : Blocks {
    void* allocate(size_t size) override { return BlockPool::allocate(size); }
    void release(void* block, size_t size) override { BlockPool::release(block, size); }
};

struct CAllocator : Blocks {
    void* allocate(size_t size) override { return ::operator new(size); }
    void release(void* block, size_t size) override { ::operator delete(block, size); }
};

// Any thread may free an object: the synchronized pool.
struct PmrPool : Blocks {
    std::pmr::synchronized_pool_resource pool;
    void* allocate(size_t size) override { return pool.allocate(size, 16); }
    void release(void* block, size_t size) override { pool.deallocate(block, size, 16); }
};

struct Mimalloc : Blocks {
    void* allocate(size_t size) override { return mi_malloc(size); }
    void release(void* block, size_t size) override { mi_free_size(block, size); }
};

// mimalloc asking the system for its memory in huge pages, as
// MIMALLOC_LARGE_OS_PAGES=1 would.
struct MimallocLargePages : Mimalloc {
    MimallocLargePages() { mi_option_enable(mi_option_large_os_pages); }
    ~MimallocLargePages() override { mi_option_disable(mi_option_large_os_pages); }
};

// Every block written whole, as a read fills each object.
std::vector<void*> fill(Blocks& blocks, const std::vector<size_t>& sizes)
{
    std::vector<void*> taken;
    taken.reserve(sizes.size());
    for (const size_t size : sizes) {
        void* block = blocks.allocate(size);
        std::memset(block, 1, size);
        taken.push_back(block);
    }
    return taken;
}

void emptyOut(Blocks& blocks, const std::vector<size_t>& sizes, std::vector<void*>& taken)
{
    for (size_t i = 0; i < taken.size(); ++i)
        blocks.release(taken[i], sizes[i]);
    taken.clear();
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The board's blocks taken and written in a process just started: every
// page is new to it. The child process reports its time through a pipe.
template <class Kind> void BM_BlocksOfANewProcess(benchmark::State& state)
{
    const std::vector<size_t> sizes = objectSizes();
    for (auto _ : state) {
        int pipeEnds[2];
        if (pipe(pipeEnds) != 0) {
            state.SkipWithError("no pipe");
            break;
        }
        const pid_t child = fork();
        if (child == 0) {
            Kind blocks;
            const auto start = std::chrono::steady_clock::now();
            std::vector<void*> taken = fill(blocks, sizes);
            const double seconds = secondsSince(start);
            [[maybe_unused]] const ssize_t written = write(pipeEnds[1], &seconds, sizeof(seconds));
            _exit(0);
        }
        double seconds = 0;
        [[maybe_unused]] const ssize_t read = ::read(pipeEnds[0], &seconds, sizeof(seconds));
        waitpid(child, nullptr, 0);
        close(pipeEnds[0]);
        close(pipeEnds[1]);
        state.SetIterationTime(seconds);
    }
}

// The same into blocks freed by the board read before, and their release.
template <class Kind> void BM_BlocksOfAWarmHeap(benchmark::State& state)
{
    const std::vector<size_t> sizes = objectSizes();
    Kind blocks;
    std::vector<void*> taken = fill(blocks, sizes);
    emptyOut(blocks, sizes, taken);
    for (auto _ : state) {
        taken = fill(blocks, sizes);
        emptyOut(blocks, sizes, taken);
    }
}

} // namespace

BENCHMARK(BM_WalkBoardList<ParallelWork::forEach>)->Name("BM_WalkBoardList/ParallelWork")->UseRealTime();
BENCHMARK(BM_WalkBoardList<tbbForEach>)->Name("BM_WalkBoardList/oneTBB")->UseRealTime();
BENCHMARK(BM_WalksOfAnEdit<ParallelWork::forEach>)->Name("BM_WalksOfAnEdit/ParallelWork")->UseRealTime();
BENCHMARK(BM_WalksOfAnEdit<tbbForEach>)->Name("BM_WalksOfAnEdit/oneTBB")->UseRealTime();
BENCHMARK(BM_WalksOfAnEdit<tbbForEachInAKeptArena>)->Name("BM_WalksOfAnEdit/oneTBB_kept_arena")->UseRealTime();
BENCHMARK(BM_WalkBoardList<tbbForEachInAKeptArena>)->Name("BM_WalkBoardList/oneTBB_kept_arena")->UseRealTime();

BENCHMARK(BM_BlocksOfANewProcess<OurPool>)->Name("BM_BlocksOfANewProcess/BlockPool")->UseManualTime();
BENCHMARK(BM_BlocksOfANewProcess<CAllocator>)->Name("BM_BlocksOfANewProcess/operator_new")->UseManualTime();
BENCHMARK(BM_BlocksOfANewProcess<PmrPool>)->Name("BM_BlocksOfANewProcess/pmr_pool")->UseManualTime();
BENCHMARK(BM_BlocksOfANewProcess<Mimalloc>)->Name("BM_BlocksOfANewProcess/mimalloc")->UseManualTime();
BENCHMARK(BM_BlocksOfANewProcess<MimallocLargePages>)
    ->Name("BM_BlocksOfANewProcess/mimalloc_large_pages")
    ->UseManualTime();
BENCHMARK(BM_BlocksOfAWarmHeap<OurPool>)->Name("BM_BlocksOfAWarmHeap/BlockPool");
BENCHMARK(BM_BlocksOfAWarmHeap<CAllocator>)->Name("BM_BlocksOfAWarmHeap/operator_new");
BENCHMARK(BM_BlocksOfAWarmHeap<PmrPool>)->Name("BM_BlocksOfAWarmHeap/pmr_pool");
BENCHMARK(BM_BlocksOfAWarmHeap<Mimalloc>)->Name("BM_BlocksOfAWarmHeap/mimalloc");
BENCHMARK(BM_BlocksOfAWarmHeap<MimallocLargePages>)->Name("BM_BlocksOfAWarmHeap/mimalloc_large_pages");

BENCHMARK_MAIN();
