#include "core/PlaceMap.h"

#include "core/PlaceArray.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t G = PlaceMap::Gone;

struct Case {
    const char* name;
    size_t oldSize;
    std::vector<uint32_t> leaving;
    std::vector<uint32_t> coming;
    std::vector<uint32_t> expected; // the new place of each old one
    size_t inMemory; // entries an array that can move its start moves
};

// Removals and insertions, at the ends, in the middle, both and none.
const Case cases[] = {
    { "2 and 4 of 6 leave", 6, { 2, 4 }, {}, { 0, 1, G, 2, G, 3 }, 2 },
    { "the first and the last leave", 4, { 0, 3 }, {}, { G, 0, 1, G }, 0 },
    { "two neighbours leave", 5, { 1, 2 }, {}, { 0, G, G, 1, 2 }, 1 },
    { "none leaves", 3, {}, {}, { 0, 1, 2 }, 0 },
    { "one comes at place 1", 6, {}, { 1 }, { 0, 2, 3, 4, 5, 6 }, 1 },
    { "two come at the ends", 3, {}, { 0, 4 }, { 1, 2, 3 }, 0 },
    { "two neighbours come", 3, {}, { 1, 2 }, { 0, 3, 4 }, 1 },
    // Of 6, 2 and 5 leave and two come at the front: 6 in all.
    { "some leave, others come before them", 6, { 2, 5 }, { 0, 1 }, { 2, 3, G, 4, 5, G }, 2 },
    { "one leaves, one comes after it", 4, { 0 }, { 2 }, { G, 0, 1, 3 }, 1 },
    { "one leaves where another comes", 4, { 1 }, { 1 }, { 0, G, 2, 3 }, 0 },
};

TEST(PlaceMap, RenumberingsGiveEveryPlaceItsNewOne)
{
    for (const Case& test : cases) {
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(test.oldSize, test.leaving, test.coming);
        std::vector<uint32_t> after;
        for (uint32_t old = 0; old < test.oldSize; ++old)
            after.push_back(PlaceMap::placeAfter(moves.runs, moves.first, old));
        EXPECT_EQ(after, test.expected) << test.name;
        EXPECT_EQ(moves.movesAny(), !test.leaving.empty() || !test.coming.empty()) << test.name;
        EXPECT_EQ(moves.movedInMemory(), test.inMemory) << test.name;
        // The runs read off the map are the same moves.
        const size_t first = PlaceMap::firstMoved(test.expected);
        const PlaceMap::Runs fromMap = PlaceMap::runsOf(test.expected, first);
        for (uint32_t old = 0; old < test.oldSize; ++old)
            EXPECT_EQ(PlaceMap::placeAfter(fromMap, first, old), test.expected[old]) << test.name << ", " << old;
    }
}

// A table by place follows entries going both ways: those that came take the
// fill, those that left are gone, the others keep their order.
TEST(PlaceMap, TablesFollowEntriesGoingBothWays)
{
    for (const Case& test : cases) {
        PlaceArray<char> values;
        for (size_t i = 0; i < test.oldSize; ++i)
            values.push_back(static_cast<char>('a' + i));
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(test.oldSize, test.leaving, test.coming);
        std::vector<char> expected(moves.size, '-');
        for (size_t old = 0; old < test.oldSize; ++old)
            if (test.expected[old] != G)
                expected[test.expected[old]] = values[old];
        values.follow(moves.runs, moves.size, '-', moves.first);
        EXPECT_EQ(values, expected) << test.name;
    }
}

} // namespace
