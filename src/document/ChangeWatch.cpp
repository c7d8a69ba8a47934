/*
 * Remembers the objects noted since the last settled(), each by address and list place, so that a
 * later run can visit those places instead of the whole list. Once more than MostNoted are held or
 * announced, the record is dropped, and placesToVisit answers nullopt until settled() starts a new
 * one. objectsLeaving() keeps the noted places in step with deletions.
 */
#include "document/ChangeWatch.h"

#include "core/AddressFilter.h"
#include "document/ObjectPlaces.h"

#include <algorithm>
#include <memory>

void ChangeWatch::note(const ZeSuperObjet& object)
{
    if (!known)
        return;
    noted.insert_or_assign(reinterpret_cast<uintptr_t>(&object), object.objectListPlace);
    if (noted.size() > MostNoted)
        forget();
}

void ChangeWatch::coming(size_t count)
{
    if (known && noted.size() + count > MostNoted)
        forget();
}

void ChangeWatch::forget()
{
    known = false;
    noted.clear();
}

void ChangeWatch::settled()
{
    known = true;
    noted.clear();
}

std::optional<std::vector<size_t>> ChangeWatch::placesToVisit(
    const Objets& objects, const std::vector<ZeSuperObjet*>& others) const
{
    if (!known)
        return std::nullopt;
    // The quick way, valid only if each object is still at its recorded place; otherwise the list
    // is searched by address.
    if (std::optional<std::vector<size_t>> places = notedPlaces(objects, others))
        return places;
    AddressMap<int32_t> wanted = noted;
    // The search below uses only the addresses, so -1 serves as the place.
    for (const ZeSuperObjet* object : others)
        wanted.try_emplace(reinterpret_cast<uintptr_t>(object), -1);
    auto filter = std::make_unique<AddressFilter>();
    for (const auto& entry : wanted)
        filter->note(reinterpret_cast<const void*>(entry.first));
    std::vector<size_t> places;
    for (size_t i = 0; i < objects.size() && !wanted.empty(); ++i) {
        const ZeSuperObjet* object = objects[i].get();
        // The filter only rules objects out; the map lookup decides.
        if (filter->mayHold(object) && wanted.contains(reinterpret_cast<uintptr_t>(object)))
            places.push_back(i);
    }
    return places;
}

// An object that leaves needs no visit. An address noted at a leaving place
// that another object holds now is noted nowhere: the next run reads the list.
void ChangeWatch::objectsLeaving(const std::vector<std::pair<size_t, uintptr_t>>& leaving)
{
    if (!known || leaving.empty())
        return;
    std::vector<uintptr_t> gone;
    for (auto entry = noted.begin(); entry != noted.end(); ++entry) {
        const uintptr_t address = entry->first;
        int32_t& place = entry.value();
        if (place < 0)
            continue;
        // The binary search needs leaving in ascending order of place. With places 2 and 5
        // leaving, a noted place 3 finds 5 at index 1 and becomes 2, while 7 finds the end at
        // index 2 and becomes 5.
        const auto before
            = std::ranges::lower_bound(leaving, static_cast<size_t>(place), {}, &std::pair<size_t, uintptr_t>::first);
        if (before != leaving.end() && before->first == static_cast<size_t>(place)) {
            if (before->second == address)
                gone.push_back(address);
            else
                place = -1;
            continue;
        }
        place -= static_cast<int32_t>(before - leaving.begin());
    }
    // Erased after the walk, so that the map does not lose entries while it is iterated.
    for (const uintptr_t address : gone)
        noted.erase(address);
}

// A noted address is compared, never followed: its object may be gone.
std::optional<std::vector<size_t>> ChangeWatch::notedPlaces(
    const Objets& objects, const std::vector<ZeSuperObjet*>& others) const
{
    std::vector<size_t> places;
    places.reserve(noted.size() + others.size());
    bool held = true;
    for (const auto& [address, place] : noted) {
        held = held && place >= 0 && static_cast<size_t>(place) < objects.size()
            && reinterpret_cast<uintptr_t>(objects[static_cast<size_t>(place)].get()) == address;
        if (held)
            places.push_back(static_cast<size_t>(place));
    }
    // These objects are dereferenced, so unlike the noted addresses they must still be alive.
    for (const ZeSuperObjet* object : others) {
        if (!held || !ObjectPlaces::held(objects, *object))
            return std::nullopt;
        places.push_back(static_cast<size_t>(object->objectListPlace));
    }
    if (!held)
        return std::nullopt;
    // An object both noted and in others gives its place twice; sorting brings the two together
    // for unique.
    std::ranges::sort(places);
    places.erase(std::unique(places.begin(), places.end()), places.end());
    return places;
}
