#pragma once

#include "core/HashMaps.h"
#include "document/ListKeys.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The entries of one electrical list by one value of theirs (a net, a copper
// group): the members of each value, and the value of each entry. Both are
// held under the entries' keys (ListKeys), which stay while the list
// changes: an entry that moves in the list moves nothing here. The places
// of a value's members are worked out from the keys when asked, and kept
// until the list next moves.
class ValueIndex {
public:
    explicit ValueIndex(const ListKeys& keys)
        : keys(&keys)
    {
    }

    // Room for the entries of a list of the given length and for values distinct values.
    void reserve(size_t entries, size_t values);
    // The entry at the place, under the key it holds now, has the value.
    void add(uint32_t place, int32_t value);
    void moveEntry(uint32_t place, int32_t from, int32_t to);
    // Every member of one value takes the other.
    void renameValue(int32_t from, int32_t to);
    // The places of the members of one value, in no particular order; good
    // until the next change.
    const std::vector<uint32_t>& members(int32_t value);
    // The entry leaves its value's list, before its key does.
    void removeEntry(uint32_t place);
    // The value of the entry at the place, of the entry under the key.
    // Where the keys are the places (a whole check after a load), the key is
    // not read: on a big board each read is a wait on the memory.
    int32_t valueAt(size_t place) const
    {
        return keys->keysArePlaces() ? valueOfKey(static_cast<uint32_t>(place)) : valueOfKey(keys->keyAt(place));
    }
    int32_t valueOfKey(uint32_t key) const { return key < valueOf.size() ? valueOf[key] : 0; }

private:
    // The keys of the members of one value, and their places, good while
    // placedAt is the keys' revision.
    struct Members {
        std::vector<uint32_t> keys;
        std::vector<uint32_t> places;
        uint32_t placedAt = 0;
    };
    bool placed(const Members& members) const { return members.placedAt == keys->placesRevision(); }
    void place(Members& members) const;
    Members& membersOf(int32_t value);
    Members* find(int32_t value);
    void leave(Members& members, uint32_t key);
    // The rows of the keys below count are made.
    void growTo(size_t count);

    const ListKeys* keys;
    // 0 apart. A list stays, emptied, when its last entry leaves: the Undo
    // of a delete brings most values back.
    // A check makes and drops thousands of values: the table holds where
    // each value's lists are, so that growing it moves no list.
    tsl::robin_map<int32_t, uint32_t> byValue;
    std::vector<Members> lists;
    std::vector<uint32_t> freeLists; // of values dropped, which keep their memory
    std::vector<uint32_t> slot; // of each key in its value's list
    std::vector<int32_t> valueOf; // of each key
    // Value 0 (no net, no group) holds most entries while orphans are
    // checked, and loses them one at a time: its list of keys keeps those
    // that left until it is read, so that a leave writes nothing there. A
    // key given again meanwhile may come back at another place: the places
    // are then worked out again.
    std::vector<uint32_t> zero;
    std::vector<char> inZero; // a byte for each key
    std::vector<uint32_t> zeroPlaces; // good while zeroPlacedAt is the keys' revision
    uint32_t zeroPlacedAt = 0;
};
