/*
 * Lets a walk borrow threads that stay parked between walks. run posts the call and a number of
 * seats under the mutex, then wakes them; serve claims a seat, works unlocked and reports back,
 * and run returns once none works.
 */
#include "platform/WaitingThreads.h"

#include <system_error>
#include <thread>

WaitingThreads& WaitingThreads::instance()
{
    // Never deleted, since the detached threads use its mutex and conditions until the process
    // ends.
    static WaitingThreads* const threads = new WaitingThreads;
    return *threads;
}

bool WaitingThreads::run(size_t helpers, const std::function<void(size_t thread)>& take)
{
    {
        const std::lock_guard lock(mutex);
        if (held)
            return false;
        held = true;
        try {
            for (; threads < helpers; ++threads)
                std::thread(&WaitingThreads::serve, this).detach();
        } catch (const std::system_error&) {
            // A thread that cannot start leaves its share to the others.
        }
        walk = &take;
        seats = std::min(helpers, threads);
        seated = 0;
    }
    wake.notify_all();
    take(0);
    std::unique_lock lock(mutex);
    // Every piece is taken: a thread waking now has nothing left to do.
    seats = 0;
    finished.wait(lock, [this] { return working == 0; });
    walk = nullptr;
    held = false;
    return true;
}

void WaitingThreads::serve()
{
    std::unique_lock lock(mutex);
    for (;;) {
        wake.wait(lock, [this] { return seats > 0; });
        --seats;
        const size_t thread = ++seated;
        ++working;
        // Stays valid while unlocked: working was raised first, so run's wait cannot end before
        // this call does.
        const std::function<void(size_t)>& take = *walk;
        lock.unlock();
        take(thread);
        lock.lock();
        if (--working == 0)
            finished.notify_all();
    }
}
