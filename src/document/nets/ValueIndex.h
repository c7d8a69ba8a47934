#pragma once

#include "core/HashMaps.h"
#include "objects/EntryKey.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// The entries of one electrical list by one value of theirs (a net, a copper
// group): the keys of the members of each value, and the value of each key.
// Keys stay while the list changes (ListKeys): an entry that moves in the
// list moves nothing here.
class ValueIndex {
public:
    // Room for the entries of a list of the given length and for values distinct values.
    void reserve(size_t entries, size_t values);
    // The entry under the key is filed with the value.
    void add(EntryKey key, int32_t value);
    void moveEntry(EntryKey key, int32_t from, int32_t to);
    // Every member of one value takes the other.
    void renameValue(int32_t from, int32_t to);
    // The keys of the members of one value, in no particular order; good
    // until the next change.
    const std::vector<EntryKey>& members(int32_t value);
    // The entry under the key leaves.
    void removeEntry(EntryKey key);
    int32_t valueOf(EntryKey key) const { return key.index() < values.size() ? values[key.index()] : 0; }

private:
    std::vector<EntryKey>& membersOf(int32_t value);
    std::vector<EntryKey>* find(int32_t value);
    void leave(std::vector<EntryKey>& members, EntryKey key);
    // The rows of the keys below count are made.
    void growTo(size_t count);

    // 0 apart. A list stays, emptied, when its last entry leaves: the Undo
    // of a delete brings most values back.
    // A check makes and drops thousands of values: the table holds where
    // each value's list is, so that growing it moves no list.
    tsl::robin_map<int32_t, uint32_t> byValue;
    std::vector<std::vector<EntryKey>> lists;
    std::vector<uint32_t> freeLists; // of values dropped, which keep their memory
    std::vector<uint32_t> slot; // of each key in its value's list
    std::vector<int32_t> values; // of each key
    std::vector<char> filed; // a byte for each key: its entry is filed
    // Value 0 (no net, no group) holds most entries while orphans are
    // checked, and loses them one at a time: its list keeps the keys that
    // left it until it is read, so that a leave writes nothing there.
    std::vector<EntryKey> zero;
    std::vector<char> inZero; // a byte for each key
};
