#include "document/BoxGrid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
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

std::vector<uint32_t> membersIn(const BoxGrid& grid, const BoxGrid::Zone& zone, uint32_t end = UINT32_MAX)
{
    std::vector<uint32_t> members;
    grid.forEachMember(zone, end, [&members](uint32_t i) { members.push_back(i); });
    std::ranges::sort(members);
    return members;
}

// A removal and an insertion, each from a first place on: the boxes before
// it keep their numbers, those after follow, those that leave go, in every
// cell and among the boxes kept apart.
TEST(BoxGridRenumber, BoxesFollowTheirPlacesFromTheFirstThatMoves)
{
    const struct {
        const char* name;
        PlaceMap::Renumbering moves;
        std::vector<uint32_t> inSharedCell;
        std::vector<uint32_t> inLastCell;
        std::vector<uint32_t> tooBig;
    } cases[] = {
        { "2 and 4 leave", PlaceMap::renumbering(6, { 2, 4 }, {}), { 2 }, {}, { 3 } },
        { "one comes at place 1", PlaceMap::renumbering(6, {}, { 1 }), { 3, 4 }, { 5 }, { 6 } },
        { "nothing moves", PlaceMap::renumbering(6, {}, {}), { 2, 3 }, { 4 }, { 5 } },
    };
    for (const auto& [name, moves, inSharedCell, inLastCell, tooBig] : cases) {
        BoxGrid grid = rowOfBoxes();
        ParallelWork::Pieces pieces;
        grid.renumber(moves, pieces);
        for (const auto& piece : pieces)
            piece();
        grid.join();
        EXPECT_EQ(membersIn(grid, { 41, 1, 59, 9 }), inSharedCell) << name;
        EXPECT_EQ(membersIn(grid, { 81, 1, 99, 9 }), inLastCell) << name;
        EXPECT_EQ(membersIn(grid, { 1, 1, 9, 9 }), std::vector<uint32_t> { 0 }) << name;
        EXPECT_EQ(grid.tooBig(), tooBig) << name;
    }
}

// Edit after edit on a grid of many boxes: a few leave at a time, so that
// the cells keep those that left for a while, then close up once a quarter
// left; others come (never filed, as callers file newcomers apart). Every
// cell answers the numbers its filed boxes have now, and only those.
TEST(BoxGridRenumber, CellsAnswerTheNumbersOfNowAfterEachEdit)
{
    constexpr size_t Boxes = 400;
    const auto zoneOf = [](size_t i) {
        const auto x = static_cast<int64_t>(i % 40) * 25;
        const auto y = static_cast<int64_t>(i / 40) * 25;
        return BoxGrid::Zone { x, y, x + 30, y + 10 };
    };
    BoxGrid grid;
    grid.build(Boxes, { 0, 0, 1000, 300 }, 20, [&](size_t i) { return std::optional<BoxGrid::Zone>(zoneOf(i)); });
    // The list's entries: the box each was filed as, or none for newcomers.
    std::vector<int64_t> list(Boxes);
    for (size_t i = 0; i < Boxes; ++i)
        list[i] = static_cast<int64_t>(i);
    std::mt19937 random(5);
    for (int edit = 0; edit < 40; ++edit) {
        // Eight leave the list as it is, or four come into the list as it becomes.
        const bool removal = edit % 3 != 2;
        const size_t size = removal ? list.size() : list.size() + 4;
        std::set<uint32_t> chosen;
        while (chosen.size() < (removal ? 8U : 4U))
            chosen.insert(static_cast<uint32_t>(random() % size));
        const std::vector<uint32_t> places(chosen.begin(), chosen.end());
        const PlaceMap::Renumbering moves
            = removal ? PlaceMap::renumbering(size, places, {}) : PlaceMap::renumbering(list.size(), {}, places);
        std::vector<int64_t> next(moves.size, -1);
        for (uint32_t i = 0; i < list.size(); ++i)
            if (const uint32_t now = PlaceMap::placeAfter(moves.runs, moves.first, i); now != PlaceMap::Gone)
                next[now] = list[i];
        list = next;
        ParallelWork::Pieces pieces;
        grid.renumber(moves, pieces);
        for (const auto& piece : pieces)
            piece();
        grid.join();
        for (int64_t y = 5; y < 300; y += 20) {
            for (int64_t x = 5; x < 1000; x += 20) {
                const BoxGrid::Zone cell { x, y, x + 10, y + 10 };
                std::vector<uint32_t> expected;
                for (size_t i = 0; i < list.size(); ++i) {
                    if (list[i] < 0)
                        continue;
                    const BoxGrid::Zone filedAs = zoneOf(static_cast<size_t>(list[i]));
                    if (filedAs.xMin / 20 <= x / 20 && x / 20 <= filedAs.xMax / 20 && filedAs.yMin / 20 <= y / 20
                        && y / 20 <= filedAs.yMax / 20)
                        expected.push_back(static_cast<uint32_t>(i));
                }
                ASSERT_EQ(membersIn(grid, cell), expected) << "edit " << edit << " at " << x << ", " << y;
                // Asked for the boxes before a place only, the cell stops there.
                const auto end = static_cast<uint32_t>(list.size() / 2);
                std::erase_if(expected, [end](uint32_t i) { return i >= end; });
                ASSERT_EQ(membersIn(grid, cell, end), expected) << "before " << end << ", edit " << edit;
            }
        }
    }
}

} // namespace
