#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// A hash table over integer keys that keeps its entries in one array (open
// addressing, linear probing). The lookup tables of a check make millions of
// lookups and changes; one node per entry spreads them over memory and makes
// an allocation per insert. An insert or an erase may move every entry, so a
// pointer or reference into the table is good only until the next change.
template <class Key, class Value> class HashTable {
public:
    Value* find(Key key)
    {
        const size_t at = slotOf(key);
        return at == Absent ? nullptr : &entries[at].value;
    }
    const Value* find(Key key) const
    {
        const size_t at = slotOf(key);
        return at == Absent ? nullptr : &entries[at].value;
    }
    bool contains(Key key) const { return slotOf(key) != Absent; }
    size_t size() const { return count; }
    bool empty() const { return count == 0; }

    // The key's value, set to initial first when the key is new; True when new.
    std::pair<Value*, bool> tryEmplace(Key key, Value initial = Value())
    {
        if (const size_t at = slotOf(key); at != Absent)
            return { &entries[at].value, false };
        if ((count + 1) * 2 > entries.size())
            grow(entries.empty() ? 16 : entries.size() * 2);
        size_t at = home(key);
        while (entries[at].used)
            at = (at + 1) & mask;
        entries[at] = { key, std::move(initial), true };
        ++count;
        return { &entries[at].value, true };
    }
    Value& operator[](Key key) { return *tryEmplace(key).first; }

    // Backward-shift deletion: the entries after the gap that may fill it
    // move back, so that no probe sequence is broken.
    bool erase(Key key)
    {
        size_t gap = slotOf(key);
        if (gap == Absent)
            return false;
        for (size_t at = (gap + 1) & mask; entries[at].used; at = (at + 1) & mask) {
            if (((at - home(entries[at].key)) & mask) >= ((at - gap) & mask)) {
                entries[gap] = std::move(entries[at]);
                gap = at;
            }
        }
        entries[gap] = Slot();
        --count;
        return true;
    }

    // Room for n entries, so that filling a big table does not copy it at
    // every doubling.
    void reserve(size_t n)
    {
        size_t slotCount = 16;
        while (slotCount < n * 2)
            slotCount *= 2;
        if (slotCount > entries.size())
            grow(slotCount);
    }

    void clear()
    {
        entries.clear();
        count = 0;
        mask = 0;
        shift = 64;
    }

    // The same, keeping the slots for the entries that come next: a table
    // emptied and filled again at each edit allocates nothing.
    void clearKeepingRoom()
    {
        for (Slot& entry : entries)
            entry = Slot {};
        count = 0;
    }

    // f(key, value) for every entry, in no particular order.
    template <class F> void forEach(F f) const
    {
        for (const Slot& entry : entries)
            if (entry.used)
                f(entry.key, entry.value);
    }
    // The same, f changing the values in place.
    template <class F> void forEach(F f)
    {
        for (Slot& entry : entries)
            if (entry.used)
                f(entry.key, entry.value);
    }

private:
    static constexpr size_t Absent = SIZE_MAX;

    struct Slot {
        Key key {};
        Value value {};
        bool used = false;
    };

    // Fibonacci hashing: the high bits of the product, so that the dense
    // numbers of nets and groups spread over the whole array.
    size_t home(Key key) const
    {
        return static_cast<size_t>((static_cast<uint64_t>(key) * 0x9E3779B97F4A7C15ULL) >> shift);
    }

    size_t slotOf(Key key) const
    {
        if (count == 0)
            return Absent;
        for (size_t at = home(key);; at = (at + 1) & mask) {
            if (!entries[at].used)
                return Absent;
            if (entries[at].key == key)
                return at;
        }
    }

    void grow(size_t slotCount)
    {
        std::vector<Slot> old = std::move(entries);
        entries = std::vector<Slot>(slotCount);
        mask = slotCount - 1;
        shift = 64;
        for (size_t n = slotCount; n > 1; n >>= 1)
            --shift;
        for (Slot& entry : old) {
            if (!entry.used)
                continue;
            size_t at = home(entry.key);
            while (entries[at].used)
                at = (at + 1) & mask;
            entries[at] = std::move(entry);
        }
    }

    std::vector<Slot> entries;
    size_t count = 0;
    size_t mask = 0;
    int shift = 64;
};
