#include "document/PlaceMap.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr uint32_t G = PlaceMap::Gone;

// The maps of removals and insertions, at the ends, in the middle and none.
TEST(PlaceMap, RemovalsAndInsertionsMapEveryPlace)
{
    const struct {
        const char* name;
        std::vector<uint32_t> map;
        std::vector<uint32_t> expected;
    } cases[] = {
        { "2 and 4 of 6 leave", PlaceMap::afterRemoval(6, { 2, 4 }), { 0, 1, G, 2, G, 3 } },
        { "the first and the last leave", PlaceMap::afterRemoval(4, { 0, 3 }), { G, 0, 1, G } },
        { "two neighbours leave", PlaceMap::afterRemoval(5, { 1, 2 }), { 0, G, G, 1, 2 } },
        { "none leaves", PlaceMap::afterRemoval(3, {}), { 0, 1, 2 } },
        { "one comes at place 1", PlaceMap::afterInsertion(7, { 1 }), { 0, 2, 3, 4, 5, 6 } },
        { "two come at the ends", PlaceMap::afterInsertion(5, { 0, 4 }), { 1, 2, 3 } },
        { "two neighbours come", PlaceMap::afterInsertion(5, { 1, 2 }), { 0, 3, 4 } },
        { "none comes", PlaceMap::afterInsertion(3, {}), { 0, 1, 2 } },
        // Of 6, 2 and 5 leave and two come at the front: 6 in all.
        { "some leave, others come before them", PlaceMap::afterMove(6, { 2, 5 }, { 0, 1 }), { 2, 3, G, 4, 5, G } },
        { "one leaves, one comes after it", PlaceMap::afterMove(4, { 0 }, { 2 }), { G, 0, 1, 3 } },
    };
    for (const auto& [name, map, expected] : cases)
        EXPECT_EQ(map, expected) << name;
}

// A table by place follows a map whose entries go both ways: those that
// came take the fill, those that left are gone, the others keep their order.
TEST(PlaceMap, TablesFollowEntriesGoingBothWays)
{
    const struct {
        const char* name;
        std::vector<uint32_t> map;
        std::vector<char> expected;
    } cases[] = {
        { "two come at the front, two leave", PlaceMap::afterMove(6, { 2, 5 }, { 0, 1 }),
            { '-', '-', 'a', 'b', 'd', 'e' } },
        { "the first leaves, one comes in the middle", PlaceMap::afterMove(6, { 0 }, { 2 }),
            { 'b', 'c', '-', 'd', 'e', 'f' } },
        { "one comes at the front", PlaceMap::afterInsertion(7, { 0 }), { '-', 'a', 'b', 'c', 'd', 'e', 'f' } },
        { "two leave", PlaceMap::afterRemoval(6, { 1, 4 }), { 'a', 'c', 'd', 'f' } },
    };
    for (const auto& [name, map, expected] : cases) {
        std::vector<char> values { 'a', 'b', 'c', 'd', 'e', 'f' };
        const size_t first = PlaceMap::firstMoved(map);
        PlaceMap::move(values, PlaceMap::runsOf(map, first), expected.size(), '-', first);
        EXPECT_EQ(values, expected) << name;
    }
}

} // namespace
