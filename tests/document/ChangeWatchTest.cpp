#include "document/ChangeWatch.h"

#include "document/ObjectPlaces.h"
#include "schematic/ZeLogiqueNoeud.h"

#include <gtest/gtest.h>

#include <utility>

namespace {

using Objets = ChangeWatch::Objets;
using Leaving = std::vector<std::pair<size_t, uintptr_t>>;

Objets junctions(int32_t count)
{
    Objets objects;
    for (int32_t i = 0; i < count; ++i) {
        objects.push_back(std::make_unique<ZeLogiqueNoeud>(i, 0, nullptr));
        ObjectPlaces::note(objects, objects.size() - 1);
    }
    return objects;
}

uintptr_t address(const Objets& objects, size_t place)
{
    return reinterpret_cast<uintptr_t>(objects[place].get());
}

// The watch is told, then the objects at the places (ascending) leave.
void leave(ChangeWatch& watch, Objets& objects, const std::vector<size_t>& places)
{
    Leaving leaving;
    for (const size_t place : places)
        leaving.emplace_back(place, address(objects, place));
    watch.objectsLeaving(leaving);
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        objects.erase(objects.begin() + static_cast<std::ptrdiff_t>(*place));
    for (size_t i = 0; i < objects.size(); ++i)
        ObjectPlaces::note(objects, i);
}

} // namespace

// Objects leaving before the noted ones, and noted ones leaving, leave the
// places noted good: the next run visits the noted objects without reading
// the list.
TEST(ChangeWatch, NotedPlacesFollowTheObjectsThatLeave)
{
    Objets objects = junctions(10);
    ChangeWatch watch;
    watch.settled();
    for (const size_t i : { 2, 5, 8 })
        watch.note(*objects[i]);
    const uintptr_t second = address(objects, 2);
    const uintptr_t last = address(objects, 8);
    leave(watch, objects, { 1, 5, 7 });
    const std::optional<std::vector<size_t>> places = watch.notedPlaces(objects, {});
    ASSERT_TRUE(places);
    EXPECT_EQ(*places, (std::vector<size_t> { 1, 5 }));
    EXPECT_EQ(address(objects, 1), second);
    EXPECT_EQ(address(objects, 5), last);
}

// A place noted that another object holds (the list changed without the
// watch) is not taken for the noted object when that other one leaves: the
// next run reads the list and finds the noted object.
TEST(ChangeWatch, AStalePlaceIsNotTakenForTheObjectLeavingIt)
{
    Objets objects = junctions(4);
    ChangeWatch watch;
    watch.settled();
    watch.note(*objects[1]);
    const uintptr_t noted = address(objects, 1);
    std::swap(objects[1], objects[2]);
    leave(watch, objects, { 1 });
    EXPECT_FALSE(watch.notedPlaces(objects, {}));
    const std::optional<std::vector<size_t>> visited = watch.placesToVisit(objects, {});
    ASSERT_TRUE(visited);
    ASSERT_EQ(*visited, std::vector<size_t> { 1 });
    EXPECT_EQ(address(objects, 1), noted);
}

// Objects about to come, more than the watch notes (a big board's
// duplicate): it forgets at once rather than once it noted that many, and
// the next run reads the list. A few coming leave the noted ones as they are.
TEST(ChangeWatch, ManyObjectsComingMakeTheNextRunReadTheList)
{
    Objets objects = junctions(4);
    ChangeWatch watch;
    watch.settled();
    watch.note(*objects[1]);
    watch.coming(3);
    watch.note(*objects[3]);
    EXPECT_EQ(watch.placesToVisit(objects, {}), (std::vector<size_t> { 1, 3 }));
    watch.coming(1'000'000);
    watch.note(*objects[2]);
    EXPECT_FALSE(watch.placesToVisit(objects, {}));
}
