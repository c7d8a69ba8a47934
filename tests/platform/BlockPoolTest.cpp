/*
 * Checks the block pool by filling each block with a mark byte and looking for that mark later,
 * since a block that shares memory with another gets overwritten. Blocks go through take,
 * keptItsMark and BlockPool::release, which needs the size the block was allocated with. Two of
 * the tests also compare bytesInUse before and after, so they must give back every block they
 * took.
 */
#include "platform/BlockPool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <random>
#include <thread>
#include <utility>
#include <vector>

namespace {

struct Block {
    unsigned char* bytes;
    std::size_t size;
    unsigned char mark;
};

Block take(std::size_t size, unsigned char mark)
{
    // Writing all size bytes, not just the first, makes an overlap at either end of the block show
    // up.
    auto* bytes = static_cast<unsigned char*>(BlockPool::allocate(size));
    std::memset(bytes, mark, size);
    return { bytes, size, mark };
}

// A block that overlaps another, or one too small for its size, has lost its mark.
bool keptItsMark(const Block& block)
{
    for (std::size_t i = 0; i < block.size; ++i)
        if (block.bytes[i] != block.mark)
            return false;
    return true;
}

// Sizes across every class, the largest pooled one and beyond it, where the
// pool hands over to the general heap.
std::vector<std::size_t> sizes()
{
    std::vector<std::size_t> all;
    // The steps run 1, 8, 15 and so on up to 1100 and miss 1024, which is why 1024 and 1025 are
    // added by hand.
    for (std::size_t size = 1; size <= 1100; size += 7)
        all.push_back(size);
    all.push_back(1024);
    all.push_back(1025);
    all.push_back(4096);
    return all;
}

TEST(BlockPool, BlocksOfEverySizeAreWholeAndApartAndComeBack)
{
    const std::size_t before = BlockPool::bytesInUse();
    std::vector<Block> blocks;
    unsigned char mark = 1;
    for (int round = 0; round < 3; ++round)
        for (std::size_t size : sizes())
            blocks.push_back(take(size, mark++));
    for (const Block& block : blocks)
        EXPECT_TRUE(keptItsMark(block)) << block.size;
    EXPECT_GE(BlockPool::bytesInUse(), before);
    for (const Block& block : blocks)
        BlockPool::release(block.bytes, block.size);
    EXPECT_EQ(BlockPool::bytesInUse(), before);
}

TEST(BlockPool, ReleasedBlocksServeLaterOnesWhole)
{
    std::vector<Block> first;
    for (std::size_t size : sizes())
        first.push_back(take(size, 0x5a));
    // Freeing every other block leaves holes between live ones. The second set is filled with
    // 0xa5, the bitwise complement of 0x5a, so a write into a block still held changes every bit
    // it touches.
    for (std::size_t i = 0; i < first.size(); i += 2)
        BlockPool::release(first[i].bytes, first[i].size);
    std::vector<Block> second;
    for (std::size_t size : sizes())
        second.push_back(take(size, 0xa5));
    for (std::size_t i = 1; i < first.size(); i += 2)
        EXPECT_TRUE(keptItsMark(first[i])) << first[i].size;
    for (const Block& block : second)
        EXPECT_TRUE(keptItsMark(block)) << block.size;
    for (std::size_t i = 1; i < first.size(); i += 2)
        BlockPool::release(first[i].bytes, first[i].size);
    for (const Block& block : second)
        BlockPool::release(block.bytes, block.size);
}

// Objects are made by the reader's threads and freed by the background disposal.
TEST(BlockPool, ThreadsTakeAndGiveBackAtOnce)
{
    const std::size_t before = BlockPool::bytesInUse();
    std::vector<std::thread> threads;
    // Each thread writes only its own element, and the sums are read after the joins, so no lock
    // is needed.
    std::vector<int> spoiled(4, 0);
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t, &spoiled] {
            std::mt19937 random(static_cast<unsigned>(t));
            std::vector<Block> held;
            for (int i = 0; i < 20000; ++i) {
                // Sizes run from 1 to 300. The mark is the thread's number plus one, so a block
                // handed to two threads at once shows.
                held.push_back(take(1 + random() % 300, static_cast<unsigned char>(t + 1)));
                if (random() % 3 == 0) {
                    // Moving a random block to the end frees blocks out of order while pop_back
                    // stays cheap.
                    std::swap(held[random() % held.size()], held.back());
                    spoiled[t] += keptItsMark(held.back()) ? 0 : 1;
                    BlockPool::release(held.back().bytes, held.back().size);
                    held.pop_back();
                }
            }
            // About two thirds of the blocks are still held here; they must go back for bytesInUse
            // to return to its start.
            for (const Block& block : held) {
                spoiled[t] += keptItsMark(block) ? 0 : 1;
                BlockPool::release(block.bytes, block.size);
            }
        });
    for (std::thread& thread : threads)
        thread.join();
    EXPECT_EQ(spoiled, std::vector<int>(4, 0));
    EXPECT_EQ(BlockPool::bytesInUse(), before);
}

} // namespace
