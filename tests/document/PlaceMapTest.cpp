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
    };
    for (const auto& [name, map, expected] : cases)
        EXPECT_EQ(map, expected) << name;
}

} // namespace
