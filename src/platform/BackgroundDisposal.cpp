#include "platform/BackgroundDisposal.h"

#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace {

class Disposer {
public:
    ~Disposer()
    {
        {
            const std::lock_guard lock(mutex);
            ending = true;
        }
        wake.notify_all();
        if (worker.joinable())
            worker.join();
        ended = true;
    }

    // False, the garbage left to the caller, when no thread can start.
    bool take(std::shared_ptr<void>& garbage)
    {
        {
            const std::lock_guard lock(mutex);
            if (!worker.joinable()) {
                try {
                    worker = std::thread([this] { run(); });
                } catch (const std::system_error&) {
                    return false;
                }
            }
            queue.push_back(std::move(garbage));
        }
        wake.notify_all();
        return true;
    }

    void drain()
    {
        std::unique_lock lock(mutex);
        done.wait(lock, [this] { return queue.empty() && !freeing; });
    }

    // Constant-initialised, so that it still reads true while statics
    // destroyed after the disposer hand over garbage.
    static inline bool ended = false;

private:
    // Frees once no garbage came for a while, so that the freeing does not
    // compete for the heap with the edit that dropped it; but frees anyway
    // after a longer wait, when edits come one after another.
    void run()
    {
        std::unique_lock lock(mutex);
        for (;;) {
            wake.wait(lock, [this] { return ending || !queue.empty(); });
            const auto latest = std::chrono::steady_clock::now() + LongestWait;
            while (!ending && std::chrono::steady_clock::now() < latest
                && wake.wait_for(lock, QuietPeriod) != std::cv_status::timeout) { }
            if (queue.empty())
                return;
            std::deque<std::shared_ptr<void>> garbage = std::move(queue);
            queue.clear();
            freeing = true;
            lock.unlock();
            while (!garbage.empty())
                garbage.pop_front();
            lock.lock();
            freeing = false;
            done.notify_all();
        }
    }

    static constexpr std::chrono::milliseconds QuietPeriod { 20 };
    static constexpr std::chrono::milliseconds LongestWait { 200 };

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable done;
    std::deque<std::shared_ptr<void>> queue;
    bool freeing = false;
    bool ending = false;
    std::thread worker;
};

Disposer& disposer()
{
    static Disposer instance;
    return instance;
}

} // namespace

namespace BackgroundDisposal {

void dispose(std::shared_ptr<void> garbage)
{
    if (garbage != nullptr && !Disposer::ended)
        disposer().take(garbage);
}

void drain()
{
    if (!Disposer::ended)
        disposer().drain();
}

} // namespace BackgroundDisposal
