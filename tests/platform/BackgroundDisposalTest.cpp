/*
 * Hands numbered objects to the background disposal and checks from their destructors' notes that
 * they are freed in order and on a thread other than the caller's.
 */
#include "platform/BackgroundDisposal.h"

#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

struct Freed {
    std::mutex mutex;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
};

// Notes on which thread and in which turn it is freed.
struct Garbage {
    Freed& freed;
    int number;
    ~Garbage()
    {
        const std::lock_guard lock(freed.mutex);
        freed.order.push_back(number);
        freed.threads.push_back(std::this_thread::get_id());
    }
};

} // namespace

TEST(BackgroundDisposal, FreesInTheOrderHandedOffTheCallersThread)
{
    Freed freed;
    for (int number = 0; number < 20; ++number)
        BackgroundDisposal::dispose(std::make_unique<Garbage>(freed, number));
    BackgroundDisposal::dispose(nullptr);
    // The destructors write into freed, a local, so the queue has to be drained before the checks
    // and before freed goes out of scope. The null handed over adds no note: the count stays 20.
    BackgroundDisposal::drain();
    const std::lock_guard lock(freed.mutex);
    ASSERT_EQ(freed.order.size(), 20U);
    for (int number = 0; number < 20; ++number) {
        EXPECT_EQ(freed.order[static_cast<size_t>(number)], number);
        EXPECT_NE(freed.threads[static_cast<size_t>(number)], std::this_thread::get_id());
    }
}
