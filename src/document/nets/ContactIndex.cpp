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
bool ContactIndex::contactBoxOf(const ZeSuperObjet& object, View side, ContactBox& box)
{
    if (!object.contactBox(side, box))
        return false;
    if (!box.empty) {
        box.xMin = clampTo32(box.xMin - 1);
        box.yMin = clampTo32(box.yMin - 1);
        box.xMax = clampTo32(box.xMax + 1);
        box.yMax = clampTo32(box.yMax + 1);
    }
    return true;
}

ContactIndex::ContactIndex(const ElectricList& list, View side)
    : builtSlots(list.size())
    , indexedList(list)
    , listSize(list.size())
    , side(side)
{
    makeRoom();
    const Spread spread = fileBuiltBoxes(list);
    if (spread.count > 0)
        buildGrid(spread);
}

// Room for the members an edit appends: growing would copy every box.
// The memory is only reserved, its pages are taken when written.
void ContactIndex::makeRoom()
{
    const size_t place = listSize + listSize / 8 + 1024;
    packedBoxes.reserve(place);
    emptyBoxes.reserve(place);
    bounded.reserve(place);
    isMoved.reserve(place);
    ownQuery.kept.reserve(place);
    slotKeys.reserve(listSize);
    slotKeys.restart(listSize);
    packedBoxes.resize(listSize);
    emptyBoxes.resize(listSize, 1);
    bounded.resize(listSize, 0);
    isMoved.resize(listSize, 0);
}

// From the end: a check's first queries, from the start of the list, then
// find the members this visited last still in the cache. The members some
// places ahead, and the points of nearer ones (which drawing reads too), are
// asked for meanwhile.
ContactIndex::Spread ContactIndex::fileBuiltBoxes(const ElectricList& list)
{
    Spread spread;
    for (size_t i = listSize; i-- > 0;) {
        PrefetchAhead::entryAndContent(list, i - PrefetchAhead::Distance, i - PrefetchAhead::Distance / 2);
        ContactBox box;
        bounded[i] = contactBoxOf(*list[i], side, box);
        if (!bounded[i]) {
            everywhere.push_back(static_cast<uint32_t>(i));
            continue;
        }
        if (box.empty)
            continue;
        fileBox(i, box);
        spread.extent.include(box.xMin, box.yMin);
        spread.extent.include(box.xMax, box.yMax);
        spread.sides += std::max(box.xMax - box.xMin, box.yMax - box.yMin);
        ++spread.count;
    }
    return spread;
}

// About one member per cell, and cells no smaller than a member.
int64_t ContactIndex::cellSideFor(const Spread& spread)
{
    const double width = static_cast<double>(spread.extent.xMax - spread.extent.xMin) + 1;
    const double height = static_cast<double>(spread.extent.yMax - spread.extent.yMin) + 1;
    const auto count = static_cast<double>(spread.count);
    double step = std::max({ 1.0, static_cast<double>(spread.sides) / count, std::sqrt(width * height / count) });
    while ((width / step + 1) * (height / step + 1) > 4.0 * count + 16)
        step *= 2;
    return static_cast<int64_t>(std::ceil(step));
}

// The members the grid leaves out, their boxes covering too many cells, join
// those of every query.
void ContactIndex::buildGrid(const Spread& spread)
{
    cellSide = cellSideFor(spread);
    const ContactBox& extent = spread.extent;
    grid.build(listSize, { extent.xMin, extent.yMin, extent.xMax, extent.yMax }, cellSide, [this](size_t i) {
        const PackedBox& b = packedBoxes[i];
        return bounded[i] && !emptyBoxes[i] ? std::optional(BoxGrid::Zone { b.xMin, b.yMin, b.xMax, b.yMax })
                                            : std::nullopt;
    });
    everywhere.insert(everywhere.end(), grid.tooBig().begin(), grid.tooBig().end());
    std::ranges::sort(everywhere);
}

void ContactIndex::fileBox(size_t slot, const ContactBox& box)
{
    packedBoxes[slot] = { static_cast<int32_t>(box.xMin), static_cast<int32_t>(box.yMin),
        static_cast<int32_t>(box.xMax), static_cast<int32_t>(box.yMax) };
    emptyBoxes[slot] = box.empty;
}

ContactBox ContactIndex::boxAt(size_t slot) const
{
    ContactBox box;
    if (emptyBoxes[slot])
        return box;
    const PackedBox& b = packedBoxes[slot];
    box.include(b.xMin, b.yMin);
    box.include(b.xMax, b.yMax);
    return box;
}

bool ContactIndex::refile(size_t index, const ZeSuperObjet& object)
{
    if (index >= listSize)
        return true;
    if (slotOf(index) == PlaceMap::Gone)
        newSlot(index);
    const size_t slot = slotOf(index);
    const BuiltBox before { packedBoxes[slot], emptyBoxes[slot] != 0, bounded[slot] != 0 };
    ContactBox box;
    bounded[slot] = contactBoxOf(object, side, box);
    fileBox(slot, box);
    // A box told again unchanged (a recomputation tells those a move told
    // already) is filed as it is: in the grid, or among the moved ones.
    if ((isMoved[slot] || slot < builtSlots) && filedAs(slot, before))
        return movedCount <= 64 + listSize / 8;
    if (backAsBuilt(slot, before)) {
        if (isMoved[slot]) {
            isMoved[slot] = false;
            --movedCount;
        }
        return true;
    }
    if (!isMoved[slot]) {
        isMoved[slot] = true;
        moved.push_back(static_cast<uint32_t>(slot));
        ++movedCount;
    }
    fileMoved(slot);
    // Members moved again and again, or gone since (an ungroup and its Undo,
    // over and over), leave many cells behind: each query would walk them.
    if (filings > 8 * movedCount + 1024)
        refileMoved();
    return movedCount <= 64 + listSize / 8;
}

// A member the grid holds keeps the box it was built with the first time it
// is filed again, when it is still the grid's.
bool ContactIndex::backAsBuilt(size_t slot, const BuiltBox& before)
{
    if (slot >= builtSlots)
        return false;
    return filedAs(slot, builtBoxes.try_emplace(static_cast<uint32_t>(slot), before).first->second);
}

bool ContactIndex::filedAs(size_t slot, const BuiltBox& box) const
{
    const PackedBox& now = packedBoxes[slot];
    const PackedBox& was = box.box;
    return box.bounded == bounded[slot] && box.empty == emptyBoxes[slot]
        && (emptyBoxes[slot]
            || (now.xMin == was.xMin && now.yMin == was.yMin && now.xMax == was.xMax && now.yMax == was.yMax));
}

void ContactIndex::fileMoved(uint32_t slot)
{
    ++filings;
    if (bounded[slot] && emptyBoxes[slot])
        return;
    const bool filed = bounded[slot] && forEachCell(boxAt(slot), cellSide, [this, slot](uint64_t cell) {
        int32_t& last = movedCells.try_emplace(cell, -1).first.value();
        if (last < 0 || movedLinks[static_cast<size_t>(last)].member != slot) {
            movedLinks.push_back({ slot, last });
            last = static_cast<int32_t>(movedLinks.size() - 1);
        }
    });
    if (!filed)
        movedEverywhere.push_back(slot);
}

// A slot that left and was given again may be listed twice.
void ContactIndex::refileMoved()
{
    std::erase_if(moved, [this](uint32_t slot) { return !isMoved[slot]; });
    std::ranges::sort(moved);
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    movedCount = moved.size();
    movedCells.clear();
    movedLinks.clear();
    movedEverywhere.clear();
    filings = 0;
    for (const uint32_t slot : moved)
        fileMoved(slot);
}

// The moved members whose present box meets the query's: those of its cells,
// or all of them when it covers too many cells.
void ContactIndex::keepMoved(const ContactBox& box, Query& query) const
{
    // The members still moved, by their slots: those that left are moved no more.
    const auto meets = [this, &box](uint32_t slot) {
        const PackedBox& c = packedBoxes[slot];
        return isMoved[slot] && bounded[slot] && !emptyBoxes[slot] && c.xMin <= box.xMax && box.xMin <= c.xMax
            && c.yMin <= box.yMax && box.yMin <= c.yMax;
    };
    for (const uint32_t slot : movedEverywhere)
        if (isMoved[slot] && (!bounded[slot] || (!box.empty && meets(slot))))
            keepSlot(query, slot);
    if (box.empty || movedCells.empty())
        return;
    const bool byCells = forEachCell(box, cellSide, [&](uint64_t cell) {
        const int32_t* last = valueIn(movedCells, cell);
        for (int32_t link = last != nullptr ? *last : -1; link >= 0;) {
            const MovedLink& moved = movedLinks[static_cast<size_t>(link)];
            if (meets(moved.member))
                keepSlot(query, moved.member);
            link = moved.next;
        }
    });
    if (!byCells)
        for (const uint32_t slot : moved)
            if (meets(slot))
                keepSlot(query, slot);
}

bool ContactIndex::takeAppended()
{
    const size_t before = listSize;
    listSize = indexedList.size();
    for (size_t i = before; i < listSize; ++i) {
        newSlot(i);
        refile(i, *indexedList[i]);
    }
    // Added members come by the thousand (a duplicate of the whole board):
    // a new index at every eighth of the list built it again and again
    // while the additions went on.
    return movedCount <= 64 + listSize / 2;
}

void ContactIndex::newSlot(size_t place)
{
    size_t slot = 0;
    if (freeSlots.empty()) {
        slot = slotKeys.assign(static_cast<uint32_t>(place)).value;
    } else {
        slot = freeSlots.back();
        freeSlots.pop_back();
        slotKeys.assign(static_cast<uint32_t>(place), EntryKey(static_cast<uint32_t>(slot)));
    }
    if (slot >= packedBoxes.size()) {
        packedBoxes.resize(slot + 1);
        emptyBoxes.resize(slot + 1, 1);
        bounded.resize(slot + 1, 0);
        isMoved.resize(slot + 1, 0);
    }
    packedBoxes[slot] = PackedBox {};
    emptyBoxes[slot] = 1;
    bounded[slot] = 0;
    isMoved[slot] = 0;
    slotsAsPlaces = slotsAsPlaces && slot == place;
}

// A built slot stays the grid's, its member skipped by the queries, until
// so many left that the cells drop them.
void ContactIndex::leave(size_t slot)
{
    if (slot == PlaceMap::Gone)
        return;
    isMoved[slot] = 0;
    if (slot < builtSlots)
        ++builtGone;
    else
        freeSlots.push_back(static_cast<uint32_t>(slot));
}

// Members that came since the build are filed apart, and leave alone.
bool ContactIndex::cutBack()
{
    const size_t size = indexedList.size();
    if (size >= listSize)
        return true;
    for (size_t i = size; i < listSize; ++i)
        if (slotOf(i) < builtSlots)
            return false;
    for (size_t i = size; i < listSize; ++i)
        leave(slotOf(i));
    slotKeys.cutBack(size);
    listSize = size;
    slotsAsPlaces = false;
    refileMoved();
    return true;
}

void ContactIndex::renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces)
{
    listSize = indexedList.size();
    slotsAsPlaces = slotsAsPlaces && !moves.movesAny();
    pieces.push_back([this, &moves] {
        // The members outside the runs left.
        size_t next = moves.first;
        for (const PlaceMap::Run& run : moves.runs) {
            for (size_t i = next; i < run.from; ++i)
                leave(slotOf(i));
            next = size_t { run.from } + run.count;
        }
        for (size_t i = next; i < moves.oldSize; ++i)
            leave(slotOf(i));
        slotKeys.follow(moves);
        movedCount = static_cast<size_t>(std::ranges::count_if(moved, [this](uint32_t slot) { return isMoved[slot]; }));
    });
}

bool ContactIndex::renumbered()
{
    // Members that left are skipped at each query until a quarter of those
    // built left: then the cells drop them, at the cost of a pass over the grid.
    if (builtGone * 4 > builtSlots) {
        grid.dropMembers([this](uint32_t slot) { return slotKeys.placeOf(EntryKey(slot)) != PlaceMap::Gone; });
        builtGone = 0;
    }
    return movedCount <= 64 + listSize / 8;
}

// The members that came are filed apart, each under a slot the grid never held.
bool ContactIndex::takeInserted(const std::vector<uint32_t>& places)
{
    for (const uint32_t i : places) {
        newSlot(i);
        refile(i, *indexedList[i]);
    }
    return movedCount <= 64 + listSize / 8;
}

const std::vector<size_t>& ContactIndex::candidates(const ZeSuperObjet& object, int32_t place)
{
    ContactBox box;
    bool boxKnown = false;
    if (!memberBox(object, place, box, boxKnown))
        boxKnown = contactBoxOf(object, side, box);
    return search(box, boxKnown, listSize, ownQuery);
}

// Half the members a whole check's measures meet come after the member: they
// are left out as they are met, not after the sort.
const std::vector<size_t>& ContactIndex::candidatesBeforeMember(size_t place, Query& query) const
{
    const size_t slot = slotOf(place);
    return search(boxAt(slot), bounded[slot], place, query);
}

const std::vector<size_t>& ContactIndex::search(const ContactBox& box, bool boxKnown, size_t end, Query& query) const
{
    std::vector<size_t>& answer = query.answer;
    answer.clear();
    end = std::min(end, listSize);
    if (!boxKnown) {
        answer.resize(end);
        std::iota(answer.begin(), answer.end(), size_t { 0 });
        return answer;
    }
    newQuery(query, end);
    for (const uint32_t slot : everywhere)
        keepSlot(query, slot);
    const auto meets = [&box](const PackedBox& c) {
        return c.xMin <= box.xMax && box.xMin <= c.xMax && c.yMin <= box.yMax && box.yMin <= c.yMax;
    };
    keepMoved(box, query);
    const BoxGrid::Zone zone { box.xMin, box.yMin, box.xMax, box.yMax };
    // The grid holds none of the members of every query; a member covering
    // several cells comes once per cell. Its slots are places while none moved.
    const auto slotsEnd = slotsAsPlaces ? static_cast<uint32_t>(end) : UINT32_MAX;
    if (!box.empty && grid.covers(zone))
        grid.forEachMember(zone, slotsEnd, [&](uint32_t slot) {
            if (!isMoved[slot] && meets(packedBoxes[slot]))
                keepSlot(query, slot);
        });
    sortResult(query);
    return answer;
}

void ContactIndex::newQuery(Query& query, size_t end) const
{
    query.end = end;
    if (query.kept.size() < listSize)
        query.kept.resize(listSize, 0);
    if (++query.number == 0) {
        std::ranges::fill(query.kept, 0);
        query.number = 1;
    }
}

void ContactIndex::keep(Query& query, size_t i)
{
    if (i >= query.end || query.kept[i] == query.number)
        return;
    query.kept[i] = query.number;
    query.answer.push_back(i);
}

// A few candidates are sorted; a big box's many are read back in list order,
// which costs no more than the list's length.
void ContactIndex::sortResult(Query& query) const
{
    if (query.answer.size() * 16 < query.end) {
        std::ranges::sort(query.answer);
        return;
    }
    query.answer.clear();
    for (size_t i = 0; i < query.end; ++i)
        if (query.kept[i] == query.number)
            query.answer.push_back(i);
}

bool ContactIndex::memberBox(const ZeSuperObjet& object, int32_t place, ContactBox& box, bool& boxKnown) const
{
    if (place < 0 || static_cast<size_t>(place) >= std::min(listSize, indexedList.size())
        || indexedList[static_cast<size_t>(place)] != &object)
        return false;
    const size_t slot = slotOf(static_cast<size_t>(place));
    box = boxAt(slot);
    boxKnown = bounded[slot];
    return true;
}

std::vector<size_t> ContactIndex::candidatesWithoutIndex(
    const ElectricList& list, View side, const ZeSuperObjet& object)
{
    std::vector<size_t> result;
    ContactBox box;
    const bool boxKnown = contactBoxOf(object, side, box);
    ContactBox other;
    for (size_t i = 0; i < list.size(); ++i) {
        PrefetchAhead::entryAndContent(list, i + PrefetchAhead::Distance, i + PrefetchAhead::Distance / 2);
        if (!boxKnown || !contactBoxOf(*list[i], side, other) || other.meets(box))
            result.push_back(i);
    }
    return result;
}
