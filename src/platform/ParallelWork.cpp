#include "platform/ParallelWork.h"

#include "platform/UsableCpus.h"
#include "platform/WaitingThreads.h"

#include <algorithm>
#include <atomic>
#include <exception>
#include <system_error>
#include <thread>
#include <vector>

namespace ParallelWork {

void forEach(size_t threads, size_t count, const std::function<void(size_t piece, size_t thread)>& work)
{
    threads = std::clamp<size_t>(threads, 1, std::max<size_t>(count, 1));
    std::atomic<size_t> next = 0;
    std::vector<std::exception_ptr> errors(threads);
    const std::function<void(size_t)> take = [&](size_t t) {
        try {
            for (size_t i = next++; i < count; i = next++)
                work(i, t);
        } catch (...) {
            errors[t] = std::current_exception();
        }
    };
    if (threads == 1) {
        take(0);
    } else if (!WaitingThreads::instance().run(threads - 1, take)) {
        // A walk within a walk, or one on another thread at the same time:
        // threads of its own.
        std::vector<std::jthread> others;
        for (size_t t = 1; t < threads; ++t) {
            try {
                others.emplace_back(take, t);
            } catch (const std::system_error&) {
                break;
            }
        }
        take(0);
    }
    for (const std::exception_ptr& error : errors)
        if (error)
            std::rethrow_exception(error);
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
