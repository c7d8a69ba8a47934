#pragma once

#include "document/PlaceMap.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The places of an electrical list's entries, each entry's object noting
// only its key here. When entries move, this table follows them in one pass
// over itself, where noting new places on the objects would write into
// every object from the first moved on: on a big board, a wait on the
// memory for each.
class ListKeys {
public:
    // A key for the entry now at the place.
    int32_t add(uint32_t place)
    {
        places.push_back(place);
        return static_cast<int32_t>(places.size() - 1);
    }

    // The place of the entry noted under the key, as this table follows it;
    // PlaceMap::Gone for a key it does not hold or an entry that left.
    uint32_t placeOf(int32_t key) const
    {
        return key >= 0 && static_cast<size_t>(key) < places.size() ? places[static_cast<size_t>(key)] : PlaceMap::Gone;
    }

    // The keys from from to to follow a renumbering of the list (the map
    // from old places to new) whose places before first stay.
    void follow(const std::vector<uint32_t>& map, size_t first, size_t from, size_t to)
    {
        for (size_t k = from; k < to; ++k) {
            uint32_t& place = places[k];
            if (place != PlaceMap::Gone && place >= first)
                place = place < map.size() ? map[place] : PlaceMap::Gone;
        }
    }

    // The entry of the key left.
    void forget(int32_t key) { places[static_cast<size_t>(key)] = PlaceMap::Gone; }

    size_t size() const { return places.size(); }
    // Keys of entries that left stay until the table starts afresh: once
    // they far outnumber the list's entries, following them costs more than
    // keying every entry again.
    bool worthRestarting(size_t listSize) const { return places.size() > 4 * listSize + 4096; }
    void clear() { places.clear(); }

private:
    std::vector<uint32_t> places;
};
