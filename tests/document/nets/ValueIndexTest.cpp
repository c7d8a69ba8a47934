#include "document/nets/ValueIndex.h"

#include "document/ListKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

namespace {

std::vector<uint32_t> sorted(std::vector<uint32_t> places)
{
    std::ranges::sort(places);
    return places;
}

// A list of values, its keys, and the index over it, changed together.
struct IndexedList {
    ListKeys keys { ListKeys::Reuse::OnceReleased };
    ValueIndex index;
    std::vector<int32_t> values;

    void append(int32_t value)
    {
        const auto place = static_cast<uint32_t>(values.size());
        index.add(keys.assign(place), value);
        values.push_back(value);
    }
    void set(uint32_t place, int32_t value)
    {
        index.moveEntry(keys.keyAt(place), values[place], value);
        values[place] = value;
    }
    // The entries at the places (ascending) leave, the others keeping their order.
    void remove(const std::vector<uint32_t>& places)
    {
        for (const uint32_t place : places)
            index.removeEntry(keys.keyAt(place));
        keys.follow(PlaceMap::renumbering(values.size(), places, {}));
        for (size_t k = places.size(); k-- > 0;)
            values.erase(values.begin() + places[k]);
    }
    // The entries from size on leave.
    void cutBack(size_t size)
    {
        for (auto place = static_cast<uint32_t>(size); place < values.size(); ++place)
            index.removeEntry(keys.keyAt(place));
        keys.cutBack(size);
        values.resize(size);
    }
    // The places of the members of one value.
    std::vector<uint32_t> membersOf(int32_t value)
    {
        std::vector<uint32_t> places;
        for (const EntryKey key : index.members(value))
            places.push_back(keys.placeOf(key));
        return sorted(places);
    }
    // The members of each value, and the value of each entry, are the list's.
    ::testing::AssertionResult agrees()
    {
        std::map<int32_t, std::vector<uint32_t>> members;
        for (uint32_t place = 0; place < values.size(); ++place) {
            members[values[place]].push_back(place);
            if (index.valueOf(keys.keyAt(place)) != values[place])
                return ::testing::AssertionFailure() << "value at " << place;
        }
        for (auto& [value, places] : members)
            if (membersOf(value) != places)
                return ::testing::AssertionFailure() << "members of " << value;
        return ::testing::AssertionSuccess();
    }
};

TEST(ValueIndex, MembersFollowChangesOfValueAndRenames)
{
    IndexedList list;
    for (const int32_t value : { 5, 0, 5, 7, 0, 7, 7 })
        list.append(value);
    ASSERT_TRUE(list.agrees());
    list.set(1, 5);
    list.set(3, 0);
    EXPECT_TRUE(list.agrees());
    // A small value joins a bigger one, and the bigger one a small one.
    list.index.renameValue(5, 7);
    std::ranges::replace(list.values, 5, 7);
    EXPECT_TRUE(list.agrees());
    list.append(9);
    list.index.renameValue(7, 9);
    std::ranges::replace(list.values, 7, 9);
    EXPECT_TRUE(list.agrees());
    // Values made after the joins take the lists those left: they hold
    // their own members only, and the joined values none.
    list.append(11);
    list.set(0, 13);
    EXPECT_TRUE(list.agrees());
    EXPECT_TRUE(list.index.members(5).empty());
    EXPECT_TRUE(list.index.members(7).empty());
    // Into value 0 and out of it.
    list.index.renameValue(9, 0);
    std::ranges::replace(list.values, 9, 0);
    EXPECT_TRUE(list.agrees());
    EXPECT_TRUE(list.index.members(9).empty());
}

// Entries leave from anywhere while values change, and the keys of those
// that left go to entries that come: the members asked for after each edit
// are those the list now holds, and no key is renumbered.
TEST(ValueIndex, EntriesLeavingMoveNoKeyAndTheMembersFollowTheirPlaces)
{
    IndexedList list;
    std::mt19937 random(3);
    for (int32_t i = 0; i < 400; ++i)
        list.append(static_cast<int32_t>(random() % 8));
    for (int edit = 0; edit < 60; ++edit) {
        // Some members asked for before the edit, value 0's among them.
        (void)list.index.members(static_cast<int32_t>(edit % 8));
        std::vector<uint32_t> leaving;
        for (uint32_t place = 0; place < list.values.size(); ++place)
            if (random() % 23 == 0)
                leaving.push_back(place);
        list.remove(leaving);
        for (int k = 0; k < 5 && !list.values.empty(); ++k)
            list.set(static_cast<uint32_t>(random() % list.values.size()), static_cast<int32_t>(random() % 8));
        if (edit % 3 == 2)
            list.keys.release();
        for (size_t k = 0; k < leaving.size(); ++k)
            list.append(static_cast<int32_t>(random() % 8));
        ASSERT_TRUE(list.agrees()) << "edit " << edit;
    }
    EXPECT_LT(list.keys.size(), 2 * list.values.size());
}

// Entries at the end leave, one of value 0, and its key goes to an entry
// that comes at another place, value 0 read before: value 0 lists the
// newcomer where it is, once.
TEST(ValueIndex, AKeyGivenAgainIsFoundAtItsNewPlaceInValueZero)
{
    IndexedList list;
    for (const int32_t value : { 4, 0, 4, 0 })
        list.append(value);
    ASSERT_TRUE(list.agrees());
    list.cutBack(2);
    list.keys.release();
    list.append(0);
    EXPECT_TRUE(list.agrees());
    // Out of value 0 and back, before value 0 is read again.
    list.set(2, 4);
    list.set(2, 0);
    list.append(0);
    EXPECT_TRUE(list.agrees());
}

} // namespace
