#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>

// Threads that wait between the walks over a big board: starting a thread
// for each walk maps and unmaps its stack, which costs an edit of a few
// milliseconds a good part of its time. One walk holds them at a time.
class WaitingThreads {
public:
    // The threads of the process, never ended: they wait at its exit.
    static WaitingThreads& instance();

    // Runs take(0) on this thread and take(t) on up to helpers waiting
    // threads at once (t from 1), and returns when every call is done. False,
    // running nothing, while another walk holds the threads.
    bool run(size_t helpers, const std::function<void(size_t thread)>& take);

private:
    WaitingThreads() = default;
    void serve();

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable finished;
    size_t threads = 0;
    bool held = false;
    const std::function<void(size_t)>* walk = nullptr;
    size_t seats = 0; // threads the walk still takes
    size_t seated = 0; // threads it took
    size_t working = 0; // of those, still at work
};
