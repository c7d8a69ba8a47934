// The table by number agrees with a plain map whatever the numbers: those of
// the sequence in its array, others (a file's own, far beyond, before the
// first) in its hash table, as the ranks reserved grow.

#include "document/nets/NumberTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>

namespace {

struct Sequence {
    int32_t first;
    int32_t step;
};

class NumberTableAgrees : public ::testing::TestWithParam<Sequence> { };

TEST_P(NumberTableAgrees, WithAMapOverRandomChanges)
{
    const Sequence sequence = GetParam();
    NumberTable table(sequence.first, sequence.step);
    std::map<int32_t, int32_t> expected;
    std::mt19937 random { 11 };
    // One draw in ten is any 32-bit number and one in ten lies 1 to 50 steps before the first; the
    // rest fall in ranks 0 to 3000. For the sequence from 1000 that gives 950 to 999 and 1000 to
    // 4000, for the one from -1000, -999 to -950 and -4000 to -1000.
    const auto someNumber = [&] {
        switch (std::uniform_int_distribution<int32_t>(0, 9)(random)) {
        case 0:
            return std::uniform_int_distribution<int32_t>(INT32_MIN, INT32_MAX)(random);
        case 1:
            return sequence.first - sequence.step * std::uniform_int_distribution<int32_t>(1, 50)(random);
        default:
            return sequence.first + sequence.step * std::uniform_int_distribution<int32_t>(0, 3000)(random);
        }
    };
    for (int32_t step = 0; step < 20000; ++step) {
        const int32_t number = someNumber();
        const int32_t place = std::uniform_int_distribution<int32_t>(0, 100000)(random);
        switch (std::uniform_int_distribution<int32_t>(0, 3)(random)) {
        case 0: {
            // A number already present keeps its old place, and the pointer must lead to that one,
            // not to the place just offered.
            const auto [found, added] = table.tryEmplace(number, place);
            const auto [was, isNew] = expected.try_emplace(number, place);
            ASSERT_EQ(added, isNew) << number;
            ASSERT_EQ(*found, was->second) << number;
            break;
        }
        case 1:
            ASSERT_EQ(table.erase(number), expected.erase(number) == 1) << number;
            break;
        case 2:
            // The reserve grows with the step, from 100 ranks at step 400 to 4999 near the end. It
            // so passes rank 3000, the highest drawn from the sequence, while the table already
            // holds entries, none of which may be lost.
            table.reserve(static_cast<size_t>(step / 4));
            break;
        default:
            // Writes through the returned pointer, so that a pointer to anything but the stored
            // place shows up in the final comparison.
            if (int32_t* found = table.find(number); found != nullptr)
                *found = place;
            if (auto was = expected.find(number); was != expected.end())
                was->second = place;
        }
        ASSERT_EQ(table.size(), expected.size());
    }
    for (const auto& [number, place] : expected) {
        // The const table checks the read-only lookup too, over whatever the random changes left.
        const int32_t* found = std::as_const(table).find(number);
        ASSERT_NE(found, nullptr) << number;
        EXPECT_EQ(*found, place) << number;
    }
    table.clear();
    EXPECT_EQ(table.size(), 0U);
    EXPECT_EQ(table.find(sequence.first), nullptr);
}

// One sequence counts up and the other down, so ranks are tested with both signs of the step.
INSTANTIATE_TEST_SUITE_P(
    NetsAndGroups, NumberTableAgrees, ::testing::Values(Sequence { 1000, 1 }, Sequence { -1000, -1 }));

} // namespace
