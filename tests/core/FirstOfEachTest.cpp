/*
 * Checks that a collection of key and value pairs keeps the first pair added for each key, in
 * order of arrival. Fixed cases cover no pairs, one pair and repeated keys; random lists are then
 * compared with the result of a plain linear search.
 */
#include "core/FirstOfEach.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace {

using Pairs = std::vector<std::pair<int, int>>;

Pairs firstOfEach(const Pairs& added)
{
    FirstOfEach<int, int> pairs;
    for (const auto& [key, value] : added)
        pairs.add(key, value);
    return pairs.take();
}

// The pairs whose key no pair before them has, searched one by one.
Pairs searched(const Pairs& added)
{
    Pairs kept;
    for (const auto& pair : added)
        if (std::ranges::find(kept, pair.first, &std::pair<int, int>::first) == kept.end())
            kept.push_back(pair);
    return kept;
}

TEST(FirstOfEach, KeepsTheFirstPairOfEachKeyInOrder)
{
    const std::vector<std::pair<Pairs, Pairs>> cases {
        { {}, {} },
        { { { 5, 1 } }, { { 5, 1 } } },
        { { { 5, 1 }, { 5, 2 } }, { { 5, 1 } } },
        { { { 9, 1 }, { 3, 2 }, { 9, 3 }, { 1, 4 }, { 3, 5 } }, { { 9, 1 }, { 3, 2 }, { 1, 4 } } },
        { { { 2, 7 }, { 2, 7 }, { 2, 8 } }, { { 2, 7 } } },
    };
    for (const auto& [added, expected] : cases)
        EXPECT_EQ(firstOfEach(added), expected);
}

TEST(FirstOfEach, AgreesWithASearchOnRandomPairs)
{
    std::mt19937 random(7);
    for (int round = 0; round < 200; ++round) {
        Pairs added(std::uniform_int_distribution<size_t>(0, 300)(random));
        const int keys = std::uniform_int_distribution<int>(1, 400)(random);
        // The value is the pair's position, so keeping a later duplicate would show. Up to 300
        // pairs share between 2 and 401 possible keys, which gives rounds with many repeats and
        // rounds with few.
        for (size_t k = 0; k < added.size(); ++k)
            added[k] = { std::uniform_int_distribution<int>(0, keys)(random), static_cast<int>(k) };
        EXPECT_EQ(firstOfEach(added), searched(added)) << "round " << round;
    }
}

} // namespace
