#include "platform/ParallelWork.h"

// Before any Qt header: Qt's emit keyword would stand for a word of these.
#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/global_control.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

#include "platform/UsableCpus.h"

#include <algorithm>
#include <map>
#include <memory>

namespace ParallelWork {

namespace {

// An arena bounds the threads of a walk and numbers them from 0, also
// within a piece of another walk. Each thread keeps its own: a thread
// finding another's arena full would wait for the library's threads, which
// may all be in that walk; and making an arena for each walk cost an
// edit's short walks a hundred times the walk.
tbb::task_arena& arenaOf(size_t threads)
{
    // The library's threads, as many as the CPUs the process may use when
    // it first shares work, never more: it would count the machine's.
    static const tbb::global_control limit(tbb::global_control::max_allowed_parallelism, UsableCpus::count());
    thread_local std::map<size_t, std::unique_ptr<tbb::task_arena>> arenas;
    std::unique_ptr<tbb::task_arena>& arena = arenas[threads];
    if (!arena)
        arena = std::make_unique<tbb::task_arena>(static_cast<int>(threads));
    return *arena;
}

} // namespace

void forEach(size_t threads, size_t count, const std::function<void(size_t piece, size_t thread)>& work)
{
    threads = std::clamp<size_t>(threads, 1, std::max<size_t>(count, 1));
    if (threads == 1) {
        for (size_t i = 0; i < count; ++i)
            work(i, 0);
        return;
    }
    arenaOf(threads).execute([&] {
        tbb::parallel_for(
            tbb::blocked_range<size_t>(0, count, 1),
            [&](const tbb::blocked_range<size_t>& pieces) {
                const auto thread = static_cast<size_t>(tbb::this_task_arena::current_thread_index());
                for (size_t i = pieces.begin(); i != pieces.end(); ++i)
                    work(i, thread);
            },
            tbb::simple_partitioner());
    });
}

void run(size_t threads, const Pieces& pieces)
{
    forEach(threads, pieces.size(), [&pieces](size_t piece, size_t) { pieces[piece](); });
}

size_t threads()
{
    return UsableCpus::count();
}

} // namespace ParallelWork
