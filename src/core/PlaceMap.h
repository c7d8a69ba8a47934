#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <numeric>
#include <vector>

// Where the entries of a list go when some leave it, or come back, at known
// places, the others keeping their order: the tables that note entries by
// their places follow a delete and its Undo at the cost of a pass over their
// own arrays, rather than reading every entry again.
namespace PlaceMap {

// The place of an entry that left.
constexpr uint32_t Gone = UINT32_MAX;

// The places 0 to count - 1.
inline std::vector<uint32_t> firstPlaces(size_t count)
{
    std::vector<uint32_t> places(count);
    for (size_t i = 0; i < count; ++i)
        places[i] = static_cast<uint32_t>(i);
    return places;
}

// The first place the map changes: the entries before it stay.
inline size_t firstMoved(const std::vector<uint32_t>& map)
{
    size_t first = 0;
    while (first < map.size() && map[first] == first)
        ++first;
    return first;
}

// Entries that keep following places: count of them from from go to to on.
struct Run {
    uint32_t from;
    uint32_t to;
    uint32_t count;
};
using Runs = std::vector<Run>;

// The runs of the entries the map keeps, from first on (firstMoved), in
// order. An edit moves a big board's entries in a few long runs: the tables
// follow each with one copy instead of reading the map entry by entry.
inline Runs runsOf(const std::vector<uint32_t>& map, size_t first)
{
    Runs runs;
    for (size_t i = first; i < map.size();) {
        const uint32_t to = map[i];
        size_t end = i + 1;
        if (to != Gone) {
            while (end < map.size() && map[end] == to + (end - i))
                ++end;
            runs.push_back({ static_cast<uint32_t>(i), to, static_cast<uint32_t>(end - i) });
        }
        i = end;
    }
    return runs;
}

// The runs of a list of oldSize entries once those at the places leaving
// (ascending, as they were) left and new ones came at the places coming
// (ascending, counted in the list as it is now), the others keeping their
// order: from the places alone, where a map would take a pass over the list.
struct Renumbering {
    Runs runs;
    size_t first = 0; // the first place that may change
    size_t oldSize = 0;
    size_t size = 0; // after
    bool movesAny() const { return first < std::max(oldSize, size); }
    // Entries a table held by place (follow, below) moves in memory: those
    // that change places, unless the longest run of them outnumbers those
    // that stay, which then move instead.
    size_t movedInMemory() const
    {
        size_t moved = 0;
        size_t longest = 0;
        size_t staying = std::min(first, oldSize);
        for (const Run& run : runs) {
            if (run.from == run.to) {
                staying += run.count;
            } else {
                moved += run.count;
                longest = std::max<size_t>(longest, run.count);
            }
        }
        return longest > staying ? moved - longest + staying : moved;
    }
};

inline Renumbering renumbering(
    size_t oldSize, const std::vector<uint32_t>& leaving, const std::vector<uint32_t>& coming)
{
    Renumbering moves;
    moves.oldSize = oldSize;
    moves.size = oldSize - leaving.size() + coming.size();
    moves.first
        = std::min<size_t>(leaving.empty() ? oldSize : leaving.front(), coming.empty() ? moves.size : coming.front());
    size_t old = moves.first;
    size_t now = moves.first;
    size_t left = 0;
    size_t came = 0;
    while (old < oldSize) {
        if (left < leaving.size() && leaving[left] == old) {
            ++old;
            ++left;
        } else if (came < coming.size() && coming[came] == now) {
            ++now;
            ++came;
        } else {
            size_t count = oldSize - old;
            if (left < leaving.size())
                count = std::min<size_t>(count, leaving[left] - old);
            if (came < coming.size())
                count = std::min<size_t>(count, coming[came] - now);
            moves.runs.push_back(
                { static_cast<uint32_t>(old), static_cast<uint32_t>(now), static_cast<uint32_t>(count) });
            old += count;
            now += count;
        }
    }
    return moves;
}

// The place, after a renumbering given by its runs from first on, of the
// entry that was at old; Gone when it left.
inline uint32_t placeAfter(const Runs& runs, size_t first, uint32_t old)
{
    if (old < first)
        return old;
    auto run = std::upper_bound(
        runs.begin(), runs.end(), old, [](uint32_t place, const Run& next) { return place < next.from; });
    if (run == runs.begin())
        return Gone;
    --run;
    return old - run->from < run->count ? run->to + (old - run->from) : Gone;
}

// The same, after a renumbering given by its runs.
template <class Index> void follow(std::vector<Index>& places, const Runs& runs, size_t first)
{
    size_t kept = 0;
    for (const Index place : places)
        if (static_cast<size_t>(place) < Gone)
            if (const uint32_t now = placeAfter(runs, first, static_cast<uint32_t>(place)); now != Gone)
                places[kept++] = static_cast<Index>(now);
    places.resize(kept);
}

// The places of a list of places, those that left dropped, in the same order.
template <class Index> void follow(std::vector<Index>& places, const std::vector<uint32_t>& map)
{
    size_t kept = 0;
    for (const Index place : places)
        if (static_cast<size_t>(place) < map.size() && map[static_cast<size_t>(place)] != Gone)
            places[kept++] = static_cast<Index>(map[static_cast<size_t>(place)]);
    places.resize(kept);
}

// The entries of a run that a table of old entries holds.
inline size_t heldOf(const Run& run, size_t old)
{
    return run.from < old ? std::min<size_t>(run.count, old - run.from) : 0;
}

// How far follow, below, moves the start of a table of old entries for the
// runs: by the shift of the longest run that moves, when it outnumbers the
// entries that stay; else 0. The entries of every run of that shift keep
// their places in memory, and all others move.
inline int64_t startShift(const Runs& runs, size_t first, size_t old)
{
    size_t unshifted = std::min(first, old);
    size_t longest = 0;
    int64_t shift = 0;
    for (const Run& run : runs) {
        if (run.from == run.to)
            unshifted += heldOf(run, old);
        else if (heldOf(run, old) > longest) {
            longest = heldOf(run, old);
            shift = int64_t { run.to } - int64_t { run.from };
        }
    }
    return longest > unshifted ? shift : 0;
}

// The entries before prefix, and those of each run that a table of old
// entries holds, move from their places counted from from to theirs counted
// from to. The runs keep the entries' order, so those going towards the
// front, moved from the first, and then those going towards the back, moved
// from the last, never write over one yet to move.
template <class T> void moveHeld(T* from, T* to, const Runs& runs, size_t prefix, size_t old)
{
    if (to < from)
        std::copy(from, from + prefix, to);
    for (const Run& run : runs)
        if (to + run.to < from + run.from)
            std::copy(from + run.from, from + run.from + heldOf(run, old), to + run.to);
    for (auto run = runs.rbegin(); run != runs.rend(); ++run)
        if (to + run->to > from + run->from)
            std::copy_backward(
                from + run->from, from + run->from + heldOf(*run, old), to + run->to + heldOf(*run, old));
    if (to > from)
        std::copy_backward(from, from + prefix, to + prefix);
}

// The places, of the size counted from to, that no entry took (where
// entries came) take fill.
template <class T> void fillUntaken(T* to, const Runs& runs, size_t prefix, size_t old, size_t size, const T& fill)
{
    size_t next = prefix;
    for (const Run& run : runs) {
        std::fill(to + std::min(next, size), to + std::min<size_t>(run.to, size), fill);
        next = run.to + heldOf(run, old);
    }
    std::fill(to + std::min(next, size), to + size, fill);
}

// A table held by the places of a list (a boost::container::devector)
// follows a renumbering given by its runs into a list of size places, fill
// where an entry came; entries the table never held stay out. The entries
// of every run but the longest move: when that run outnumbers the entries
// that stay, the table's start moves instead. An ungroup lets the members
// in at the front of a big board's lists, and its Undo takes them out
// again: moving every entry behind them both times would cost as much as
// the board.
template <class Table>
void follow(Table& table, const Runs& runs, size_t size, const typename Table::value_type& fill, size_t first)
{
    const size_t old = table.size();
    const int64_t shift = startShift(runs, first, old);
    // The old entries from fromBase on, the new places from toBase on.
    const size_t fromBase = shift > 0 ? static_cast<size_t>(shift) : 0;
    const size_t toBase = shift < 0 ? static_cast<size_t>(-shift) : 0;
    if (fromBase > 0)
        table.insert(table.begin(), fromBase, fill);
    if (table.size() < toBase + size)
        table.resize(toBase + size, fill);
    const size_t prefix = std::min(first, old);
    moveHeld(table.data() + fromBase, table.data() + toBase, runs, prefix, old);
    fillUntaken(table.data() + toBase, runs, prefix, old, size, fill);
    if (toBase > 0)
        table.erase(table.begin(), table.begin() + static_cast<std::ptrdiff_t>(toBase));
    table.resize(size);
}

} // namespace PlaceMap
