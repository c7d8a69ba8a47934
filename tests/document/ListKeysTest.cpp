#include "document/ListKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

class ListKeysFromOrigin : public testing::TestWithParam<uint32_t> { };

// Edit after edit, entries leave and come anywhere in a list, runs of it
// often staying where they were, or a block leaves for the front and comes
// back as an ungroup and its Undo do: every entry's key still finds its
// place, and the keys of the entries that left find none until released.
// The keys released go to entries that come, so that no more keys are given
// than entries and keys not released ever were at once. The same from
// origins near either end of their range, which the edits cross.
TEST_P(ListKeysFromOrigin, EveryKeyFindsItsEntryAfterEachEdit)
{
    ListKeys keys(ListKeys::Reuse::OnceReleased, GetParam());
    size_t most = 0;
    std::vector<EntryKey> list; // the key of each entry
    for (uint32_t place = 0; place < 300; ++place)
        list.push_back(keys.assign(place));
    std::vector<EntryKey> left;
    std::mt19937 random(11);
    for (int edit = 0; edit < 200; ++edit) {
        // A block leaves for the front (edit 1 of 4) or comes back from it
        // (edits 2 and 3); as many come as leave half the time: the list's
        // tail stays put.
        const size_t front = edit % 4 == 0 ? 0 : 10;
        std::set<uint32_t> out;
        std::set<uint32_t> in;
        const auto from = static_cast<uint32_t>(random() % (list.size() - front));
        for (uint32_t i = 0; i < front; ++i)
            out.insert(edit % 4 == 1 ? from + i : i);
        const size_t leaving = out.size() + random() % 6;
        while (out.size() < leaving)
            out.insert(static_cast<uint32_t>(random() % list.size()));
        std::vector<EntryKey> kept;
        for (uint32_t place = 0; place < list.size(); ++place)
            (out.contains(place) ? left : kept).push_back(list[place]);
        const size_t coming = edit % 2 == 0 ? leaving : front + random() % 6;
        const size_t size = kept.size() + coming;
        const auto to = static_cast<uint32_t>(random() % (size - front + 1));
        for (uint32_t i = 0; i < front; ++i)
            in.insert(edit % 4 == 1 ? i : to + i);
        while (in.size() < coming)
            in.insert(static_cast<uint32_t>(random() % size));
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(
            list.size(), std::vector<uint32_t>(out.begin(), out.end()), std::vector<uint32_t>(in.begin(), in.end()));
        keys.follow(moves);
        list.clear();
        for (uint32_t place = 0, next = 0; place < moves.size; ++place)
            list.push_back(in.contains(place) ? keys.assign(place) : kept[next++]);
        for (uint32_t place = 0; place < list.size(); ++place) {
            ASSERT_EQ(keys.placeOf(list[place]), place) << "edit " << edit;
            ASSERT_EQ(keys.keyAt(place), list[place]) << "edit " << edit;
        }
        for (const EntryKey key : left)
            ASSERT_EQ(keys.placeOf(key), PlaceMap::Gone) << "edit " << edit;
        most = std::max(most, list.size() + left.size());
        ASSERT_LE(keys.size(), most) << "edit " << edit;
        if (edit % 3 == 2) {
            keys.release();
            left.clear();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Origins, ListKeysFromOrigin,
    testing::Values(ListKeys::MiddleOrigin, ListKeys::MiddleOrigin / 2 + 5,
        ListKeys::MiddleOrigin + ListKeys::MiddleOrigin / 2 - 20));

} // namespace
