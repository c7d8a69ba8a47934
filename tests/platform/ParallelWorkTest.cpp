#include "platform/ParallelWork.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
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
