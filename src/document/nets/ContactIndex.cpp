#include "document/nets/ContactIndex.h"

#include "core/PlaceMap.h"
#include "objects/ZeSuperObjet.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// Clamping to the 32-bit range keeps every box that meets another meeting it.
int64_t clampTo32(int64_t value)
{
    return std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
}

constexpr int64_t MaxCells = 64;

int64_t cellOf(int64_t value, int64_t cellSide)
{
    return value >= 0 ? value / cellSide : -((-value + cellSide - 1) / cellSide);
}

// Calls f with the key of each cell of side cellSide that the box covers; False,
// calling nothing, when it covers too many.
template <class F> bool forEachCell(const ContactBox& box, int64_t cellSide, F f)
{
    const int64_t c0 = cellOf(box.xMin, cellSide), c1 = cellOf(box.xMax, cellSide);
    const int64_t r0 = cellOf(box.yMin, cellSide), r1 = cellOf(box.yMax, cellSide);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > MaxCells)
        return false;
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            f((uint64_t { static_cast<uint32_t>(c) } << 32) | static_cast<uint32_t>(r));
    return true;
}

} // namespace

// One micrometre of margin absorbs the rounding of the kinds' own tests.
bool ContactIndex::contactBoxOf(const ZeSuperObjet& object, bool SchemaView, ContactBox& box)
{
    if (!object.contactBox(SchemaView, box))
        return false;
    if (!box.empty) {
        box.xMin = clampTo32(box.xMin - 1);
        box.yMin = clampTo32(box.yMin - 1);
        box.xMax = clampTo32(box.xMax + 1);
        box.yMax = clampTo32(box.yMax + 1);
    }
    return true;
}

ContactIndex::ContactIndex(const ElectricList& list, bool SchemaView)
    : indexedList(list)
    , listSize(list.size())
    , builtSize(list.size())
    , schematic(SchemaView)
{
    // Room for the members an edit appends: growing would copy every box.
    // The memory is only reserved, its pages are taken when written.
    const size_t place = listSize + listSize / 8 + 1024;
    packedBoxes.reserve(place);
    emptyBoxes.reserve(place);
    bounded.reserve(place);
    isMoved.reserve(place);
    ownQuery.kept.reserve(place);
    packedBoxes.resize(listSize);
    emptyBoxes.resize(listSize, 1);
    bounded.resize(listSize, 0);
    isMoved.resize(listSize, 0);
    ContactBox extent;
    int64_t sides = 0;
    size_t count = 0;
    // From the end: a check's first queries, from the start of the list,
    // then find the members this visited last still in the cache. The
    // members some places ahead, and the points of nearer ones (which
    // drawing reads too), are asked for meanwhile.
    for (size_t i = listSize; i-- > 0;) {
        PrefetchAhead::entryAndContent(list, i - PrefetchAhead::Distance, i - PrefetchAhead::Distance / 2);
        ContactBox box;
        bounded[i] = contactBoxOf(*list[i], schematic, box);
        if (!bounded[i]) {
            everywhere.push_back(i);
            continue;
        }
        if (box.empty)
            continue;
        fileBox(i, box);
        extent.include(box.xMin, box.yMin);
        extent.include(box.xMax, box.yMax);
        sides += std::max(box.xMax - box.xMin, box.yMax - box.yMin);
        ++count;
    }
    if (count == 0)
        return;
    const double width = static_cast<double>(extent.xMax - extent.xMin) + 1;
    const double height = static_cast<double>(extent.yMax - extent.yMin) + 1;
    // About one member per cell, and cells no smaller than a member.
    double step = std::max({ 1.0, static_cast<double>(sides) / static_cast<double>(count),
        std::sqrt(width * height / static_cast<double>(count)) });
    while ((width / step + 1) * (height / step + 1) > 4.0 * static_cast<double>(count) + 16)
        step *= 2;
    cellSide = static_cast<int64_t>(std::ceil(step));
    grid.build(listSize, { extent.xMin, extent.yMin, extent.xMax, extent.yMax }, cellSide, [this](size_t i) {
        const PackedBox& b = packedBoxes[i];
        return bounded[i] && !emptyBoxes[i] ? std::optional(BoxGrid::Zone { b.xMin, b.yMin, b.xMax, b.yMax })
                                            : std::nullopt;
    });
    everywhere.insert(everywhere.end(), grid.tooBig().begin(), grid.tooBig().end());
    std::ranges::sort(everywhere);
}

void ContactIndex::fileBox(size_t i, const ContactBox& box)
{
    packedBoxes[i] = { static_cast<int32_t>(box.xMin), static_cast<int32_t>(box.yMin), static_cast<int32_t>(box.xMax),
        static_cast<int32_t>(box.yMax) };
    emptyBoxes[i] = box.empty;
}

ContactBox ContactIndex::boxAt(size_t i) const
{
    ContactBox box;
    if (emptyBoxes[i])
        return box;
    const PackedBox& b = packedBoxes[i];
    box.include(b.xMin, b.yMin);
    box.include(b.xMax, b.yMax);
    return box;
}

bool ContactIndex::refile(size_t index, const ZeSuperObjet& object)
{
    if (index >= listSize)
        return true;
    const BuiltBox before { packedBoxes[index], emptyBoxes[index] != 0, bounded[index] != 0 };
    ContactBox box;
    bounded[index] = contactBoxOf(object, schematic, box);
    fileBox(index, box);
    // A box told again unchanged (a recomputation tells those a move told
    // already) is filed as it is: in the grid, or among the moved ones.
    if ((isMoved[index] || index < builtSize) && filedAs(index, before))
        return movedCount <= 64 + listSize / 8;
    if (backAsBuilt(index, before)) {
        if (isMoved[index]) {
            isMoved[index] = false;
            --movedCount;
        }
        return true;
    }
    if (!isMoved[index]) {
        isMoved[index] = true;
        moved.push_back(index);
        ++movedCount;
    }
    fileMoved(index);
    // Members moved again and again leave many cells behind.
    if (filings > 8 * moved.size() + 1024)
        refileMoved();
    return movedCount <= 64 + listSize / 8;
}

// A member the grid holds keeps the box it was built with the first time it
// is filed again, when it is still the grid's.
bool ContactIndex::backAsBuilt(size_t i, const BuiltBox& before)
{
    if (i >= builtSize)
        return false;
    return filedAs(i, *builtBoxes.tryEmplace(static_cast<uint32_t>(i), before).first);
}

bool ContactIndex::filedAs(size_t i, const BuiltBox& box) const
{
    const PackedBox& now = packedBoxes[i];
    const PackedBox& was = box.box;
    return box.bounded == bounded[i] && box.empty == emptyBoxes[i]
        && (emptyBoxes[i]
            || (now.xMin == was.xMin && now.yMin == was.yMin && now.xMax == was.xMax && now.yMax == was.yMax));
}

void ContactIndex::fileMoved(size_t i)
{
    ++filings;
    if (bounded[i] && emptyBoxes[i])
        return;
    const bool filed = bounded[i] && forEachCell(boxAt(i), cellSide, [this, i](uint64_t cell) {
        int32_t& last = *movedCells.tryEmplace(cell, -1).first;
        if (last < 0 || movedLinks[static_cast<size_t>(last)].member != i) {
            movedLinks.push_back({ static_cast<uint32_t>(i), last });
            last = static_cast<int32_t>(movedLinks.size() - 1);
        }
    });
    if (!filed)
        movedEverywhere.push_back(i);
}

void ContactIndex::refileMoved()
{
    std::erase_if(moved, [this](size_t i) { return !isMoved[i]; });
    movedCount = moved.size();
    movedCells.clear();
    movedLinks.clear();
    movedEverywhere.clear();
    filings = 0;
    for (const size_t i : moved)
        fileMoved(i);
}

// The moved members whose present box meets the query's: those of its cells,
// or all of them when it covers too many cells.
void ContactIndex::keepMoved(const ContactBox& box, Query& query) const
{
    const auto meets = [this, &box](size_t i) {
        const PackedBox& c = packedBoxes[i];
        return !emptyBoxes[i] && c.xMin <= box.xMax && box.xMin <= c.xMax && c.yMin <= box.yMax && box.yMin <= c.yMax;
    };
    for (const size_t i : movedEverywhere)
        if (!bounded[i] || (!box.empty && meets(i)))
            keep(query, i);
    if (box.empty || movedCells.empty())
        return;
    const bool byCells = forEachCell(box, cellSide, [&](uint64_t cell) {
        const int32_t* last = movedCells.find(cell);
        for (int32_t link = last != nullptr ? *last : -1; link >= 0;) {
            const MovedLink& moved = movedLinks[static_cast<size_t>(link)];
            if (moved.member != PlaceMap::Gone && bounded[moved.member] && meets(moved.member))
                keep(query, moved.member);
            link = moved.next;
        }
    });
    if (!byCells)
        for (const size_t i : moved)
            if (bounded[i] && meets(i))
                keep(query, i);
}

bool ContactIndex::takeAppended()
{
    const size_t before = listSize;
    listSize = indexedList.size();
    packedBoxes.resize(listSize);
    emptyBoxes.resize(listSize, 1);
    bounded.resize(listSize, 0);
    isMoved.resize(listSize, 0);
    for (size_t i = before; i < listSize; ++i)
        refile(i, *indexedList[i]);
    return movedCount <= 64 + listSize / 8;
}

// Members appended since the build are filed apart, and leave alone.
bool ContactIndex::cutBack()
{
    const size_t size = indexedList.size();
    if (size < builtSize)
        return false;
    if (size >= listSize)
        return true;
    listSize = size;
    packedBoxes.resize(size);
    emptyBoxes.resize(size);
    bounded.resize(size);
    isMoved.resize(size);
    std::erase_if(moved, [size](size_t i) { return i >= size; });
    refileMoved();
    return true;
}

void ContactIndex::renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces)
{
    const PlaceMap::Runs& runs = moves.runs;
    const size_t first = moves.first;
    // The grid holds up to the last member built that stays.
    if (builtSize > first) {
        size_t built = first;
        for (auto run = runs.rbegin(); run != runs.rend(); ++run)
            if (run->from < builtSize) {
                built = run->to + std::min<size_t>(run->count, builtSize - run->from);
                break;
            }
        builtSize = built;
    }
    listSize = indexedList.size();
    const auto after = [&moves](size_t i) {
        return i < PlaceMap::Gone ? PlaceMap::placeAfter(moves.runs, moves.first, static_cast<uint32_t>(i))
                                  : PlaceMap::Gone;
    };
    pieces.push_back([this, &runs, first] { packedBoxes.follow(runs, listSize, PackedBox {}, first); });
    pieces.push_back([this, &runs, first] {
        emptyBoxes.follow(runs, listSize, char { 1 }, first);
        bounded.follow(runs, listSize, char { 0 }, first);
    });
    pieces.push_back([this, &runs, first, after] {
        isMoved.follow(runs, listSize, char { 0 }, first);
        PlaceMap::follow(moved, runs, first);
        movedCount = static_cast<size_t>(std::ranges::count_if(moved, [this](size_t i) { return isMoved[i]; }));
        for (MovedLink& link : movedLinks)
            link.member = after(link.member);
        PlaceMap::follow(movedEverywhere, runs, first);
        PlaceMap::follow(everywhere, runs, first);
    });
    pieces.push_back([this, after] {
        renumberedBoxes.clearKeepingRoom();
        renumberedBoxes.reserve(builtBoxes.size());
        builtBoxes.forEach([&](uint32_t i, const BuiltBox& box) {
            if (const uint32_t now = after(i); now != PlaceMap::Gone)
                renumberedBoxes.tryEmplace(now, box);
        });
        std::swap(builtBoxes, renumberedBoxes);
    });
    grid.renumber(moves, pieces);
}

bool ContactIndex::renumbered()
{
    grid.join();
    return movedCount <= 64 + listSize / 8;
}

// The grid never held the members that came: each is noted as built with a
// box no member has, so that it is never taken for the grid's again.
bool ContactIndex::takeInserted(const std::vector<uint32_t>& places)
{
    for (const uint32_t i : places) {
        builtBoxes.tryEmplace(i, BuiltBox { { 1, 1, 0, 0 }, false, true });
        refile(i, *indexedList[i]);
    }
    return movedCount <= 64 + listSize / 8;
}

const std::vector<size_t>& ContactIndex::candidates(const ZeSuperObjet& object, int32_t place)
{
    ContactBox box;
    bool boxKnown = false;
    if (!memberBox(object, place, box, boxKnown))
        boxKnown = contactBoxOf(object, schematic, box);
    return search(box, boxKnown, ownQuery);
}

const std::vector<size_t>& ContactIndex::candidatesOfMember(size_t place, Query& query) const
{
    return search(boxAt(place), bounded[place], query);
}

const std::vector<size_t>& ContactIndex::search(const ContactBox& box, bool boxKnown, Query& query) const
{
    std::vector<size_t>& answer = query.answer;
    answer.clear();
    if (!boxKnown) {
        answer.resize(listSize);
        std::iota(answer.begin(), answer.end(), size_t { 0 });
        return answer;
    }
    newQuery(query);
    for (const size_t i : everywhere)
        keep(query, i);
    const auto meets = [&box](const PackedBox& c) {
        return c.xMin <= box.xMax && box.xMin <= c.xMax && c.yMin <= box.yMax && box.yMin <= c.yMax;
    };
    keepMoved(box, query);
    const BoxGrid::Zone zone { box.xMin, box.yMin, box.xMax, box.yMax };
    // The grid holds none of the members of every query; a member covering
    // several cells comes once per cell.
    if (!box.empty && grid.covers(zone))
        grid.forEachMember(zone, [&](uint32_t i) {
            if (!isMoved[i] && meets(packedBoxes[i]))
                keep(query, i);
        });
    sortResult(query);
    return answer;
}

void ContactIndex::newQuery(Query& query) const
{
    if (query.kept.size() < listSize)
        query.kept.resize(listSize, 0);
    if (++query.number == 0) {
        std::ranges::fill(query.kept, 0);
        query.number = 1;
    }
}

void ContactIndex::keep(Query& query, size_t i)
{
    if (query.kept[i] == query.number)
        return;
    query.kept[i] = query.number;
    query.answer.push_back(i);
}

// A few candidates are sorted; a big box's many are read back in list order,
// which costs no more than the list's length.
void ContactIndex::sortResult(Query& query) const
{
    if (query.answer.size() * 16 < listSize) {
        std::ranges::sort(query.answer);
        return;
    }
    query.answer.clear();
    for (size_t i = 0; i < listSize; ++i)
        if (query.kept[i] == query.number)
            query.answer.push_back(i);
}

bool ContactIndex::memberBox(const ZeSuperObjet& object, int32_t place, ContactBox& box, bool& boxKnown) const
{
    if (place < 0 || static_cast<size_t>(place) >= std::min(listSize, indexedList.size())
        || indexedList[static_cast<size_t>(place)] != &object)
        return false;
    box = boxAt(static_cast<size_t>(place));
    boxKnown = bounded[static_cast<size_t>(place)];
    return true;
}

std::vector<size_t> ContactIndex::candidatesWithoutIndex(
    const ElectricList& list, bool SchemaView, const ZeSuperObjet& object)
{
    std::vector<size_t> result;
    ContactBox box;
    const bool boxKnown = contactBoxOf(object, SchemaView, box);
    ContactBox other;
    for (size_t i = 0; i < list.size(); ++i) {
        PrefetchAhead::entryAndContent(list, i + PrefetchAhead::Distance, i + PrefetchAhead::Distance / 2);
        if (!boxKnown || !contactBoxOf(*list[i], SchemaView, other) || other.meets(box))
            result.push_back(i);
    }
    return result;
}
