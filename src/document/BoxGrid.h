#pragma once

#include "core/PlaceMap.h"
#include "document/ListKeys.h"
#include "platform/ParallelWork.h"

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

// A uniform grid of square cells over numbered boxes: each box is filed under
// every cell it covers, so that a query visits only the boxes near it. A box
// that would cover too many cells is kept apart, for the caller to try in
// every query.
class BoxGrid {
public:
    struct Zone {
        int64_t xMin, yMin, xMax, yMax;
    };

    // Files the boxes 0 to n - 1 that zoneOf(i) gives (none: not filed) in
    // cells of side step over extent.
    template <class ZoneOf> void build(size_t n, const Zone& extent, int64_t step, ZoneOf zoneOf);

    bool empty() const { return columns == 0; }
    // Whether the zone meets the area the cells cover.
    bool covers(const Zone& zone) const
    {
        return !empty() && zone.xMax >= x0 && zone.yMax >= y0 && zone.xMin <= x0 + columns * step
            && zone.yMin <= y0 + rows * step;
    }
    // The number of cells, and of those the zone meets once clamped to the grid.
    int64_t cellCount() const { return columns * rows; }
    int64_t cellCountOf(const Zone& zone) const
    {
        if (empty())
            return 0;
        return (columnOf(zone.xMax) - columnOf(zone.xMin) + 1) * (rowOf(zone.yMax) - rowOf(zone.yMin) + 1);
    }
    // The filed boxes too big for the cells, ascending.
    const std::vector<uint32_t>& tooBig() const { return tooBigBoxes; }
    // Calls f(i) for each box filed in a cell that the zone meets, the zone
    // clamped to the grid; a box covering several cells comes once per cell.
    template <class F> void forEachMember(const Zone& zone, F f) const { forEachMember(zone, UINT32_MAX, f); }
    // The same for the boxes numbered below end only.
    template <class F> void forEachMember(const Zone& zone, uint32_t end, F f) const;
    // The boxes follow a renumbering of their numbers (PlaceMap); those
    // outside its runs leave. The cells keep the numbers the boxes were
    // filed under, and a table gives what each is now: a delete on a big
    // board follows the boxes that moved rather than every member of every
    // cell. The work comes as a piece apart from others; once it ran, join
    // closes up the cells when many boxes left.
    void renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces);
    void join();
    // The cells drop the boxes that alive(i) tells gone, the others keeping
    // their numbers: for a grid whose numbers never change.
    template <class Alive> void dropMembers(Alive alive);

private:
    // Calls f(cell) for every cell of the zone; False, calling nothing, when
    // the zone covers too many cells.
    template <class F> bool forEachCell(const Zone& zone, F f) const;
    // Calls f(k) for each number k below end a box was filed under in the
    // cells the zone meets.
    template <class F> void forEachFiled(const Zone& zone, uint32_t end, F f) const;
    // The cells hold the boxes' numbers as they are now.
    void closeUp();
    // Each member of the cells takes the number numberNow gives it, or
    // leaves for PlaceMap::Gone.
    template <class NumberNow> void rewriteMembers(NumberNow numberNow);
    int64_t columnOf(int64_t x) const { return std::clamp<int64_t>((x - x0) / step, 0, columns - 1); }
    int64_t rowOf(int64_t y) const { return std::clamp<int64_t>((y - y0) / step, 0, rows - 1); }

    static constexpr int64_t MaxCellsPerBox = 64;

    int64_t x0 = 0;
    int64_t y0 = 0;
    int64_t step = 1;
    int64_t columns = 0;
    int64_t rows = 0;
    // The boxes of cell c are members[starts[c]] to members[starts[c + 1] - 1].
    std::vector<uint32_t> starts;
    std::vector<uint32_t> members;
    std::vector<uint32_t> tooBigBoxes;
    // The number each box filed under a key has now (PlaceMap::Gone: it
    // left), while renumbered; the cells hold the numbers themselves until
    // the first renumbering.
    ListKeys numbers;
    bool renumbered = false;
    size_t filed = 0; // numbers boxes were filed under: 0 to filed - 1
    size_t gone = 0; // of those
};

template <class ZoneOf> void BoxGrid::build(size_t n, const Zone& extent, int64_t side, ZoneOf zoneOf)
{
    x0 = extent.xMin;
    y0 = extent.yMin;
    step = std::max<int64_t>(1, side);
    columns = (extent.xMax - x0) / step + 1;
    rows = (extent.yMax - y0) / step + 1;
    tooBigBoxes.clear();
    filed = n;
    gone = 0;
    renumbered = false;
    numbers.clear();
    // Counted, then placed: one array for all the cells.
    starts.assign(static_cast<size_t>(columns * rows) + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const std::optional<Zone> zone = zoneOf(i);
        if (zone && !forEachCell(*zone, [this](size_t cell) { ++starts[cell + 1]; }))
            tooBigBoxes.push_back(static_cast<uint32_t>(i));
    }
    std::partial_sum(starts.begin(), starts.end(), starts.begin());
    members.resize(starts.back());
    std::vector<uint32_t> next(starts.begin(), starts.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        if (const std::optional<Zone> zone = zoneOf(i))
            forEachCell(*zone, [&](size_t cell) { members[next[cell]++] = static_cast<uint32_t>(i); });
    }
}

template <class F> bool BoxGrid::forEachCell(const Zone& zone, F f) const
{
    const int64_t c0 = columnOf(zone.xMin), c1 = columnOf(zone.xMax);
    const int64_t r0 = rowOf(zone.yMin), r1 = rowOf(zone.yMax);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > MaxCellsPerBox)
        return false;
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            f(static_cast<size_t>(r * columns + c));
    return true;
}

template <class F> void BoxGrid::forEachMember(const Zone& zone, uint32_t end, F f) const
{
    if (!renumbered) {
        forEachFiled(zone, end, f);
        return;
    }
    forEachFiled(zone, UINT32_MAX, [this, end, &f](uint32_t k) {
        if (const uint32_t number = numbers.placeOf(EntryKey(k)); number != PlaceMap::Gone && number < end)
            f(number);
    });
}

// Each cell holds its numbers ascending: its walk stops at the first past end.
template <class F> void BoxGrid::forEachFiled(const Zone& zone, uint32_t end, F f) const
{
    if (empty())
        return;
    // The bounds once: f may write anywhere, so the compiler would divide again at each step.
    const int64_t c0 = columnOf(zone.xMin), c1 = columnOf(zone.xMax);
    const int64_t r0 = rowOf(zone.yMin), r1 = rowOf(zone.yMax);
    for (int64_t r = r0; r <= r1; ++r) {
        for (int64_t c = c0; c <= c1; ++c) {
            const auto cell = static_cast<size_t>(r * columns + c);
            for (uint32_t k = starts[cell]; k < starts[cell + 1] && members[k] < end; ++k)
                f(members[k]);
        }
    }
}

inline void BoxGrid::renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces)
{
    pieces.push_back([this, &moves] {
        PlaceMap::follow(tooBigBoxes, moves.runs, moves.first);
        if (!renumbered) {
            numbers.restart(filed);
            renumbered = true;
        }
        gone += numbers.follow(moves);
    });
}

// Boxes that left are skipped at each query until a quarter of those filed
// left: then the cells drop them, at the cost of a pass over every member.
inline void BoxGrid::join()
{
    if (gone * 4 > filed)
        closeUp();
}

template <class Alive> void BoxGrid::dropMembers(Alive alive)
{
    rewriteMembers([&alive](uint32_t k) { return alive(k) ? k : PlaceMap::Gone; });
    std::erase_if(tooBigBoxes, [&alive](uint32_t i) { return !alive(i); });
}

template <class NumberNow> void BoxGrid::rewriteMembers(NumberNow numberNow)
{
    uint32_t kept = 0;
    uint32_t start = 0;
    const size_t cells = starts.empty() ? 0 : starts.size() - 1;
    for (size_t cell = 0; cell < cells; ++cell) {
        const uint32_t end = starts[cell + 1];
        starts[cell] = kept;
        for (uint32_t k = start; k < end; ++k)
            if (const uint32_t number = numberNow(members[k]); number != PlaceMap::Gone)
                members[kept++] = number;
        start = end;
    }
    if (!starts.empty())
        starts.back() = kept;
    members.resize(kept);
}

inline void BoxGrid::closeUp()
{
    rewriteMembers([this](uint32_t k) { return numbers.placeOf(EntryKey(k)); });
    // The boxes are filed under their numbers now.
    filed = numbers.placesKeyed();
    gone = 0;
    renumbered = false;
    numbers.clear();
}
