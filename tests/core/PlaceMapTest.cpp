#include "core/PlaceMap.h"

#include <boost/container/devector.hpp>
#include <gtest/gtest.h>

#include <random>
#include <set>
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
        boost::container::devector<char> values;
        for (size_t i = 0; i < test.oldSize; ++i)
            values.push_back(static_cast<char>('a' + i));
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(test.oldSize, test.leaving, test.coming);
        std::vector<char> expected(moves.size, '-');
        for (size_t old = 0; old < test.oldSize; ++old)
            if (test.expected[old] != G)
                expected[test.expected[old]] = values[old];
        PlaceMap::follow(values, moves.runs, moves.size, '-', moves.first);
        EXPECT_EQ(std::vector<char>(values.begin(), values.end()), expected) << test.name;
    }
}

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
TEST(PlaceMap, TablesFollowEditsAsAPlainTableDoes)
{
    boost::container::devector<int> table;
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
        PlaceMap::follow(table, moves.runs, moves.size, -1, moves.first);
        plain = plainlyFollowed(plain, moves, -1);
        listSize = moves.size;
        ASSERT_EQ(table.size(), plain.size()) << "edit " << edit;
        ASSERT_TRUE(std::equal(table.begin(), table.end(), plain.begin())) << "edit " << edit;
        for (size_t i = 0; i < plain.size(); ++i)
            if (plain[i] == -1)
                plain[i] = table[i] = 1000 + edit;
    }
}

} // namespace
