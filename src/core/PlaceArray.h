#pragma once

#include "core/PlaceMap.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <vector>

// A table held by the places of a list, with room before its first place
// as well as after its last. A renumbering is followed by moving the entries
// of every run but the longest: the others that changed places by as much
// stay where they are in memory and the table's start moves instead. An
// ungroup lets the members in at the front of a big board's lists, and its
// Undo takes them out again: moving every entry behind them both times would
// cost as much as the board.
template <class T> class PlaceArray {
public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;

    PlaceArray() = default;
    PlaceArray(std::initializer_list<T> values)
        : memory(values)
        , count(values.size())
    {
    }
    friend bool operator==(const PlaceArray& a, const PlaceArray& b) { return std::ranges::equal(a, b); }
    friend bool operator==(const PlaceArray& a, const std::vector<T>& b) { return std::ranges::equal(a, b); }

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    T& operator[](size_t place) { return memory[base + place]; }
    const T& operator[](size_t place) const { return memory[base + place]; }
    T* begin() { return memory.data() + base; }
    T* end() { return begin() + count; }
    const T* begin() const { return memory.data() + base; }
    const T* end() const { return begin() + count; }
    T* data() { return begin(); }
    const T* data() const { return begin(); }
    T& front() { return (*this)[0]; }
    T& back() { return (*this)[count - 1]; }
    const T& back() const { return (*this)[count - 1]; }

    void reserve(size_t places) { memory.reserve(base + places); }
    void resize(size_t places, const T& fill = T {})
    {
        if (memory.size() < base + places)
            memory.resize(base + places);
        if (places > count)
            std::fill(end(), begin() + places, fill);
        count = places;
    }
    void assign(size_t places, const T& value)
    {
        clear();
        resize(places, value);
    }
    void push_back(const T& value) { resize(count + 1, value); }
    void pop_back() { --count; }
    void clear() { count = 0; }

    // Where in memory the place is, counted from a start that stays while
    // the table follows a renumbering: what moves there moved in memory.
    size_t slotOf(size_t place) const { return base + place; }
    size_t firstSlot() const { return base; }

    // The table follows its entries (PlaceMap::Renumbering) into a list of
    // size places, fill where an entry came. Entries the table never held
    // stay out.
    void follow(const PlaceMap::Runs& runs, size_t size, const T& fill, size_t first);

private:
    static int64_t shiftOf(const PlaceMap::Run& run) { return int64_t { run.to } - int64_t { run.from }; }
    // The shift that most of the entries held take, the entries before
    // first counting as not shifted.
    int64_t commonShift(const PlaceMap::Runs& runs, size_t prefix) const;
    void makeRoomBefore(size_t room);

    std::vector<T> memory;
    size_t base = 0;
    size_t count = 0;
};

template <class T> int64_t PlaceArray<T>::commonShift(const PlaceMap::Runs& runs, size_t prefix) const
{
    size_t unshifted = prefix;
    size_t longest = 0;
    int64_t shift = 0;
    for (const PlaceMap::Run& run : runs) {
        const size_t held = run.from < count ? std::min<size_t>(run.count, count - run.from) : 0;
        if (run.from == run.to)
            unshifted += held;
        else if (held > longest) {
            longest = held;
            shift = shiftOf(run);
        }
    }
    return longest > unshifted ? shift : 0;
}

template <class T> void PlaceArray<T>::makeRoomBefore(size_t room)
{
    std::vector<T> grown;
    grown.reserve(room + memory.size() - base);
    grown.resize(room);
    grown.insert(grown.end(), begin(), end());
    memory.swap(grown);
    base = room;
}

// The runs keep the entries' order, so those going towards the front in
// memory, moved from the first, and then those going towards the back,
// moved from the last, never write over one yet to move.
template <class T> void PlaceArray<T>::follow(const PlaceMap::Runs& runs, size_t size, const T& fill, size_t first)
{
    const size_t old = count;
    const auto held
        = [old](const PlaceMap::Run& run) { return run.from < old ? std::min<size_t>(run.count, old - run.from) : 0; };
    const size_t prefix = std::min(first, old);
    int64_t shift = commonShift(runs, prefix);
    // Entries leaving the front edit after edit would leave ever more room
    // there: it stays within about half the entries, as a vector's room
    // stays within the most it held.
    if (shift < 0 && base + static_cast<size_t>(-shift) > size / 2 + 1024)
        shift = 0;
    if (shift > 0 && static_cast<size_t>(shift) > base)
        makeRoomBefore(static_cast<size_t>(shift) + size / 4 + 64);
    const size_t newBase = static_cast<size_t>(static_cast<int64_t>(base) - shift);
    if (memory.size() < newBase + size)
        memory.resize(newBase + size);
    T* const from = memory.data() + base;
    T* const to = memory.data() + newBase;
    if (to < from)
        std::copy(from, from + prefix, to);
    for (const PlaceMap::Run& run : runs)
        if (to + run.to < from + run.from)
            std::copy(from + run.from, from + run.from + held(run), to + run.to);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (to + run->to > from + run->from)
            std::copy_backward(from + run->from, from + run->from + held(*run), to + run->to + held(*run));
    if (to > from)
        std::copy_backward(from, from + prefix, to + prefix);
    base = newBase;
    count = size;
    // The places no entry took, where entries came, take fill.
    size_t next = prefix;
    for (const PlaceMap::Run& run : runs) {
        std::fill(to + std::min(next, size), to + std::min<size_t>(run.to, size), fill);
        next = run.to + held(run);
    }
    std::fill(to + std::min(next, size), to + size, fill);
}
