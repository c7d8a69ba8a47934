#include "core/PlaceArray.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

// What a table that moves every entry to its new place holds.
std::vector<int> plainlyFollowed(const std::vector<int>& values, const PlaceMap::Renumbering& moves, int fill)
{
    std::vector<int> after(moves.size, fill);
    for (size_t old = 0; old < values.size(); ++old)
        if (const uint32_t now = PlaceMap::placeAfter(moves.runs, moves.first, static_cast<uint32_t>(old));
            now != PlaceMap::Gone)
            after[now] = values[old];
    return after;
}

// Random edits of a list, blocks of it often leaving for the front or
// coming back from it as an ungroup and its Undo do: the table that moves
// its start holds what a plain table that moves every entry holds.
TEST(PlaceArray, FollowsEditsAsAPlainTableDoes)
{
    PlaceArray<int> table;
    std::vector<int> plain;
    for (int value = 0; value < 400; ++value) {
        table.push_back(value);
        plain.push_back(value);
    }
    std::mt19937 random(5);
    size_t listSize = plain.size();
    for (int edit = 0; edit < 300; ++edit) {
        const size_t block = 1 + random() % 40;
        const auto start = static_cast<uint32_t>(random() % (listSize - block));
        std::set<uint32_t> out;
        std::set<uint32_t> in;
        for (uint32_t i = 0; i < block; ++i) {
            if (edit % 3 != 2)
                out.insert(edit % 3 == 0 ? start + i : i);
            if (edit % 3 != 1)
                in.insert(edit % 3 == 0 ? i : start + i);
        }
        // Now and then the list outgrows what the tables held.
        const size_t grown = edit % 7 == 0 ? random() % 5 : 0;
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(listSize + grown,
            std::vector<uint32_t>(out.begin(), out.end()), std::vector<uint32_t>(in.begin(), in.end()));
        table.follow(moves.runs, moves.size, -1, moves.first);
        plain = plainlyFollowed(plain, moves, -1);
        listSize = moves.size;
        ASSERT_EQ(table.size(), plain.size()) << "edit " << edit;
        ASSERT_TRUE(std::equal(table.begin(), table.end(), plain.begin())) << "edit " << edit;
        for (size_t i = 0; i < plain.size(); ++i)
            if (plain[i] == -1)
                plain[i] = table[i] = 1000 + edit;
    }
}

// An ungroup's members coming at the front move no entry of a long list in
// memory once there is room for them (each keeps its slot); their Undo gives
// the room back.
TEST(PlaceArray, EntriesShiftedByTheFrontStayInMemory)
{
    PlaceArray<int> table;
    table.resize(10000, 7);
    const PlaceMap::Renumbering ungroup = PlaceMap::renumbering(10000, { 9990, 9991, 9992 }, { 0, 1, 2 });
    const PlaceMap::Renumbering undo = PlaceMap::renumbering(10000, { 0, 1, 2 }, { 9990, 9991, 9992 });
    table.follow(ungroup.runs, ungroup.size, 0, ungroup.first);
    table.follow(undo.runs, undo.size, 0, undo.first);
    const size_t middle = table.slotOf(5000);
    const size_t start = table.firstSlot();
    table.follow(ungroup.runs, ungroup.size, 0, ungroup.first);
    EXPECT_EQ(table.slotOf(5003), middle);
    EXPECT_EQ(table.firstSlot(), start - 3);
    table.follow(undo.runs, undo.size, 0, undo.first);
    EXPECT_EQ(table.slotOf(5000), middle);
    EXPECT_EQ(table.firstSlot(), start);
}

// Entries leaving the front one edit after another: the room they leave
// there stays within about half the entries the table held, as a vector's
// room stays within what it held.
TEST(PlaceArray, RoomBeforeTheFirstPlaceStaysBounded)
{
    PlaceArray<int> table;
    table.resize(20000, 3);
    for (int edit = 0; edit < 15000; ++edit) {
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(table.size(), { 0 }, {});
        table.follow(moves.runs, moves.size, 0, moves.first);
    }
    EXPECT_EQ(table.size(), 5000U);
    EXPECT_LE(table.firstSlot(), 20000U / 2 + 1024);
}

} // namespace
