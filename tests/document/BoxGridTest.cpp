#include "document/BoxGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

// Six boxes of side 10 in a row, one per cell of side 20 but for boxes 2 and
// 3, which share a cell; box 5 covers the whole row and is kept apart.
BoxGrid rowOfBoxes()
{
    BoxGrid grid;
    const std::vector<BoxGrid::Zone> zones {
        { 0, 0, 10, 10 }, { 20, 0, 30, 10 }, { 40, 0, 50, 10 }, { 42, 0, 52, 10 }, { 80, 0, 90, 10 }, { 0, 0, 1990, 10 }
    };
    grid.build(zones.size(), { 0, 0, 2000, 10 }, 20,
        [&zones](size_t i) { return std::optional<BoxGrid::Zone>(zones[i]); });
    return grid;
}

std::vector<uint32_t> membersIn(const BoxGrid& grid, const BoxGrid::Zone& zone)
{
    std::vector<uint32_t> members;
    grid.forEachMember(zone, [&members](uint32_t i) { members.push_back(i); });
    std::ranges::sort(members);
    return members;
}

// A removal and an insertion, each from a first place on: the boxes before
// it keep their numbers, those after follow the map, those that leave go,
// in every cell and among the boxes kept apart.
TEST(BoxGridRenumber, BoxesFollowTheirPlacesFromTheFirstThatMoves)
{
    const struct {
        const char* name;
        std::vector<uint32_t> map;
        std::vector<uint32_t> inSharedCell;
        std::vector<uint32_t> inLastCell;
        std::vector<uint32_t> tooBig;
    } cases[] = {
        { "2 and 4 leave", PlaceMap::afterRemoval(6, { 2, 4 }), { 2 }, {}, { 3 } },
        { "one comes at place 1", PlaceMap::afterInsertion(7, { 1 }), { 3, 4 }, { 5 }, { 6 } },
        { "nothing moves", PlaceMap::afterRemoval(6, {}), { 2, 3 }, { 4 }, { 5 } },
    };
    // In one piece, and in a piece per cell put together again.
    for (const size_t pieceMembers : { 1000, 1 }) {
        for (const auto& [name, map, inSharedCell, inLastCell, tooBig] : cases) {
            BoxGrid grid = rowOfBoxes();
            ParallelWork::Pieces pieces;
            grid.renumber(map, PlaceMap::firstMoved(map), pieceMembers, pieces);
            for (const auto& piece : pieces)
                piece();
            grid.join();
            EXPECT_EQ(membersIn(grid, { 41, 1, 59, 9 }), inSharedCell) << name << ", pieces of " << pieceMembers;
            EXPECT_EQ(membersIn(grid, { 81, 1, 99, 9 }), inLastCell) << name << ", pieces of " << pieceMembers;
            EXPECT_EQ(membersIn(grid, { 1, 1, 9, 9 }), std::vector<uint32_t> { 0 }) << name;
            EXPECT_EQ(grid.tooBig(), tooBig) << name;
        }
    }
}

} // namespace
