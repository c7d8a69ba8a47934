#include "document/ListKeys.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <vector>

namespace {

// Edit after edit, entries leave and come anywhere in a list, runs of it
// often staying where they were: every entry's key still finds its place,
// and the keys of the entries that left find none.
TEST(ListKeys, EveryKeyFindsItsEntryAfterEachEdit)
{
    ListKeys keys;
    std::vector<int32_t> list; // the key of each entry
    for (uint32_t place = 0; place < 300; ++place)
        list.push_back(keys.assign(place));
    std::vector<int32_t> left;
    std::mt19937 random(11);
    for (int edit = 0; edit < 200; ++edit) {
        // As many come as leave half the time: the list's tail stays put.
        const size_t leaving = random() % 6;
        const size_t coming = edit % 2 == 0 ? leaving : random() % 6;
        std::set<uint32_t> out;
        while (out.size() < leaving)
            out.insert(static_cast<uint32_t>(random() % list.size()));
        std::vector<int32_t> kept;
        for (uint32_t place = 0; place < list.size(); ++place)
            (out.contains(place) ? left : kept).push_back(list[place]);
        std::set<uint32_t> in;
        while (in.size() < coming)
            in.insert(static_cast<uint32_t>(random() % (kept.size() + coming)));
        const PlaceMap::Renumbering moves = PlaceMap::renumbering(
            list.size(), std::vector<uint32_t>(out.begin(), out.end()), std::vector<uint32_t>(in.begin(), in.end()));
        keys.follow(moves);
        list.clear();
        for (uint32_t place = 0, next = 0; place < moves.size; ++place)
            list.push_back(in.contains(place) ? keys.assign(place) : kept[next++]);
        for (uint32_t place = 0; place < list.size(); ++place) {
            ASSERT_EQ(keys.placeOf(list[place]), place) << "edit " << edit;
            ASSERT_EQ(keys.keyAt(place), static_cast<uint32_t>(list[place])) << "edit " << edit;
        }
        for (const int32_t key : left)
            ASSERT_EQ(keys.placeOf(key), PlaceMap::Gone) << "edit " << edit;
    }
}

} // namespace
