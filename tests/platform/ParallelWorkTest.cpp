#include "platform/ParallelWork.h"

#include "NarrowedThread.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <thread>
#include <vector>

// Thread counts beside the piece counts: none, fewer, as many and more
// threads than pieces.
class ParallelWorkPieces : public ::testing::TestWithParam<std::pair<size_t, size_t>> { };

TEST_P(ParallelWorkPieces, EveryPieceRunsOnceOnAThreadInRange)
{
    const auto [threads, count] = GetParam();
    std::vector<std::atomic<int>> runs(count);
    std::atomic<bool> threadInRange = true;
    ParallelWork::forEach(threads, count, [&](size_t piece, size_t thread) {
        ++runs[piece];
        if (thread >= std::max<size_t>(threads, 1))
            threadInRange = false;
    });
    for (size_t piece = 0; piece < count; ++piece)
        EXPECT_EQ(runs[piece].load(), 1) << "piece " << piece;
    EXPECT_TRUE(threadInRange);
}

INSTANTIATE_TEST_SUITE_P(Counts, ParallelWorkPieces,
    ::testing::Values(std::pair<size_t, size_t> { 0, 5 }, std::pair<size_t, size_t> { 1, 0 },
        std::pair<size_t, size_t> { 3, 100 }, std::pair<size_t, size_t> { 4, 4 }, std::pair<size_t, size_t> { 8, 2 }));

TEST(ParallelWork, WhatAPieceThrowsReachesTheCaller)
{
    const auto work = [](size_t piece, size_t) {
        if (piece == 7)
            throw std::runtime_error("piece 7");
    };
    EXPECT_THROW(ParallelWork::forEach(4, 50, work), std::runtime_error);
    EXPECT_THROW(ParallelWork::forEach(1, 50, work), std::runtime_error);
}

// A walk started within a piece, or on another thread meanwhile, numbers its
// own threads and runs every piece once, walk after walk.
TEST(ParallelWork, WalksWithinWalksAndAtTheSameTimeRunEveryPiece)
{
    std::atomic<int> inner = 0;
    std::atomic<bool> innerThreadsInRange = true;
    ParallelWork::forEach(4, 8, [&](size_t, size_t) {
        ParallelWork::forEach(3, 5, [&](size_t, size_t thread) {
            ++inner;
            if (thread >= 3)
                innerThreadsInRange = false;
        });
    });
    EXPECT_EQ(inner.load(), 40);
    EXPECT_TRUE(innerThreadsInRange);
    std::atomic<int> pieces = 0;
    const auto walks = [&pieces] {
        for (int walk = 0; walk < 200; ++walk)
            ParallelWork::forEach(4, 10, [&pieces](size_t, size_t) { ++pieces; });
    };
    std::thread other(walks);
    walks();
    other.join();
    EXPECT_EQ(pieces.load(), 4000);
}

// A process kept to some CPUs (taskset, a container) shares its walks among
// that many threads, not the machine's count.
TEST(ParallelWork, ThreadsAreTheCpusTheCallingThreadMayUse)
{
    size_t onOne = 0;
    std::vector<size_t> threadsSeen;
    ASSERT_TRUE(onNarrowedThread(1, [&] {
        onOne = ParallelWork::threads();
        ParallelWork::forEach(
            ParallelWork::threads(), 64, [&](size_t, size_t thread) { threadsSeen.push_back(thread); });
    }));
    EXPECT_EQ(onOne, 1U);
    EXPECT_EQ(threadsSeen, std::vector<size_t>(64, 0)) << "every piece on the calling thread, in turn";
    if (std::thread::hardware_concurrency() >= 2 && ParallelWork::threads() >= 2) {
        size_t onTwo = 0;
        onNarrowedThread(2, [&] { onTwo = ParallelWork::threads(); });
        EXPECT_EQ(onTwo, 2U);
    }
}
