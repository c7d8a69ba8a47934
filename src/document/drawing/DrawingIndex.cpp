#include "document/drawing/DrawingIndex.h"

#include "core/PlaceMap.h"
#include "core/View.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>

// The schematic's objects; on the board, what draws there: its objects and
// the groups.
bool DrawingIndex::files(const ZeSuperObjet& object) const
{
    if (indexedView == View::Schematic)
        return object.Schema;
    return object.Routage || dynamic_cast<const ZeEnsemble*>(&object) != nullptr;
}

DrawingIndex::Box DrawingIndex::boxIn(const ZeSuperObjet& object) const
{
    if (indexedView == View::Schematic)
        return { object.XLMin, object.YLMin, object.XLMax, object.YLMax };
    return { object.XRMin, object.YRMin, object.XRMax, object.YRMax };
}

// The kinds test their box against the view with strict comparisons only,
// which a reversed box can pass too: it is filed under its corners' span.
BoxGrid::Zone DrawingIndex::normalised(const Box& b)
{
    return { std::min(b.xMin, b.xMax), std::min(b.yMin, b.yMax), std::max(b.xMin, b.xMax), std::max(b.yMin, b.yMax) };
}

size_t DrawingIndex::rereadLimit() const
{
    return std::max(MinReread, filed.size() / 8);
}

void DrawingIndex::boxChanged(const ZeSuperObjet& object)
{
    if (built)
        changed.note(object);
}

void DrawingIndex::readAgain(uint32_t i, const ZeSuperObjet& object)
{
    filed[i] = &object;
    inView[i] = files(object);
    boxes[i] = inView[i] ? boxIn(object) : Box { 0, 0, 0, 0 };
    overhangs[i] = inView[i] && indexedView == View::Board ? object.drawingOverhang() : 0;
    if (isReread[i] == 0) {
        isReread[i] = 1;
        reread.push_back(i);
    }
}

void DrawingIndex::build(const Objets& objects)
{
    built = true;
    changed.settled();
    const size_t size = objects.size();
    filed.resize(size);
    boxes.assign(size, Box { 0, 0, 0, 0 });
    overhangs.assign(size, 0);
    inView.assign(size, 0);
    isReread.assign(size, 0);
    reread.clear();
    stamp.assign(size, 0);
    queryNumber = 0;
    grid = BoxGrid();
    int64_t xMin = INT64_MAX, yMin = INT64_MAX, xMax = INT64_MIN, yMax = INT64_MIN;
    size_t filedBoxes = 0;
    for (size_t i = 0; i < size; ++i) {
        PrefetchAhead::entry(objects, i + PrefetchAhead::Distance);
        const ZeSuperObjet& object = *objects[i];
        filed[i] = &object;
        if (!files(object))
            continue;
        boxes[i] = boxIn(object);
        if (indexedView == View::Board)
            overhangs[i] = object.drawingOverhang();
        inView[i] = 1;
        const BoxGrid::Zone b = normalised(boxes[i]);
        xMin = std::min<int64_t>(xMin, b.xMin);
        yMin = std::min<int64_t>(yMin, b.yMin);
        xMax = std::max<int64_t>(xMax, b.xMax);
        yMax = std::max<int64_t>(yMax, b.yMax);
        ++filedBoxes;
    }
    if (filedBoxes == 0)
        return;
    // About one object per cell.
    const double width = static_cast<double>(xMax - xMin) + 1;
    const double height = static_cast<double>(yMax - yMin) + 1;
    const auto step
        = static_cast<int64_t>(std::ceil(std::max(1.0, std::sqrt(width * height / static_cast<double>(filedBoxes)))));
    grid.build(size, { xMin, yMin, xMax, yMax }, step,
        [this](size_t i) { return inView[i] != 0 ? std::optional(normalised(boxes[i])) : std::nullopt; });
}

namespace {

void comeBetween(std::vector<uint32_t>& came, size_t from, size_t to)
{
    for (size_t k = from; k < to; ++k)
        came.push_back(static_cast<uint32_t>(k));
}

} // namespace

// Where each filed object stands in the list now (PlaceMap::Gone: it left),
// the objects that stayed keeping their order, from one pass over the
// addresses: at each difference, the nearest place where the lists meet
// again tells whether objects left, came or took others' places. False
// beyond the limit (the order changed, or too much did).
bool DrawingIndex::matchPlaces(const Objets& objects, std::vector<uint32_t>& map, std::vector<uint32_t>& came) const
{
    const size_t before = filed.size();
    const size_t size = objects.size();
    map.assign(before, PlaceMap::Gone);
    came.clear();
    const size_t limit = rereadLimit();
    size_t i = 0;
    size_t j = 0;
    const auto at = [&objects](size_t k) { return static_cast<const ZeSuperObjet*>(objects[k].get()); };
    while (i < size && j < before) {
        if (at(i) == filed[j]) {
            map[j++] = static_cast<uint32_t>(i++);
            continue;
        }
        // The nearest place where the lists meet again: objects came,
        // left, or took the places of others.
        for (size_t step = 1;; ++step) {
            if (step > limit)
                return false;
            const bool inList = i + step < size;
            const bool inFiled = j + step < before;
            if (inList && at(i + step) == filed[j]) {
                comeBetween(came, i, i + step);
                i += step;
                break;
            }
            if (inFiled && filed[j + step] == at(i)) {
                j += step;
                break;
            }
            if (inList && inFiled && at(i + step) == filed[j + step]) {
                comeBetween(came, i, i + step);
                i += step;
                j += step;
                break;
            }
            if (!inList && !inFiled) {
                j = before;
                break;
            }
        }
        if (came.size() > limit)
            return false;
    }
    for (; i < size; ++i)
        came.push_back(static_cast<uint32_t>(i));
    return came.size() <= limit;
}

// The tables held by place follow the objects that stayed; those that came
// are read again.
void DrawingIndex::renumber(const Objets& objects, const std::vector<uint32_t>& map)
{
    const size_t size = objects.size();
    const size_t first = PlaceMap::firstMoved(map);
    if (first < map.size()) {
        const PlaceMap::Renumbering moves { PlaceMap::runsOf(map, first), first, map.size(), size };
        const PlaceMap::Runs& runs = moves.runs;
        PlaceMap::follow(boxes, runs, size, Box { 0, 0, 0, 0 }, first);
        PlaceMap::follow(overhangs, runs, size, 0, first);
        PlaceMap::follow(inView, runs, size, char { 0 }, first);
        PlaceMap::follow(isReread, runs, size, char { 0 }, first);
        PlaceMap::follow(stamp, runs, size, 0U, first);
        PlaceMap::follow(reread, map);
        ParallelWork::Pieces pieces;
        grid.renumber(moves, pieces);
        for (const auto& piece : pieces)
            piece();
        grid.join();
    }
    boxes.resize(size, Box { 0, 0, 0, 0 });
    overhangs.resize(size, 0);
    inView.resize(size, 0);
    isReread.resize(size, 0);
    stamp.resize(size, 0);
    filed.resize(size);
    for (size_t i = first; i < size; ++i)
        filed[i] = objects[i].get();
}

// After a pass over the list's addresses, without reading the objects: the
// objects that came, those told of and those that took another's place are
// read again; the tables follow those that stayed. Too many: a build.
bool DrawingIndex::follow(const Objets& objects)
{
    const std::optional<std::vector<size_t>> told = changed.placesToVisit(objects, {});
    if (!told || !matchPlaces(objects, followedPlaces, came))
        return false;
    renumber(objects, followedPlaces);
    for (const uint32_t i : came)
        readAgain(i, *objects[i]);
    for (const size_t i : *told)
        readAgain(static_cast<uint32_t>(i), *objects[i]);
    changed.settled();
    return reread.size() <= rereadLimit();
}

void DrawingIndex::catchUp(const Objets& objects, uint64_t revision)
{
    if (built && revision == seenRevision && objects.size() == filed.size())
        return;
    if (!built || !follow(objects))
        build(objects);
    seenRevision = revision;
}

const std::vector<uint32_t>& DrawingIndex::visibleObjects(
    const Objets& objects, const ViewState& view, uint64_t revision)
{
    catchUp(objects, revision);
    answer(objects, { view.WinXMin, view.WinYMin, view.WinXMax, view.WinYMax }, Edges::Open);
    return result;
}

const std::vector<uint32_t>& DrawingIndex::objectsMeeting(
    const Objets& objects, const BoxGrid::Zone& zone, uint64_t revision)
{
    catchUp(objects, revision);
    answer(objects, zone, Edges::Closed);
    return result;
}

void DrawingIndex::answer(const Objets& objects, const BoxGrid::Zone& zone, Edges edges)
{
    query(zone, edges);
    if (DocumentSauve::verificationAsked())
        verify(objects, zone, edges);
}

void DrawingIndex::query(const BoxGrid::Zone& zone, Edges edges)
{
    result.clear();
    if (edges == Edges::Open) {
        if (zone.xMin >= zone.xMax || zone.yMin >= zone.yMax)
            return;
        // The kinds' own test, on the box as it is.
        query(zone, [this, &zone](uint32_t i) {
            const Box& b = boxes[i];
            return inView[i] != 0 && b.yMin < zone.yMax && b.yMax > zone.yMin && b.xMin < zone.xMax
                && b.xMax > zone.xMin;
        });
        return;
    }
    if (zone.xMin > zone.xMax || zone.yMin > zone.yMax)
        return;
    query(zone, [this, &zone](uint32_t i) {
        const BoxGrid::Zone b = normalised(boxes[i]);
        return inView[i] != 0 && b.yMin <= zone.yMax && b.yMax >= zone.yMin && b.xMin <= zone.xMax
            && b.xMax >= zone.xMin;
    });
}

template <class Meets> void DrawingIndex::query(const BoxGrid::Zone& zone, Meets meets)
{
    if (++queryNumber == 0) {
        std::ranges::fill(stamp, 0);
        queryNumber = 1;
    }
    const auto size = static_cast<uint32_t>(filed.size());
    // The grid may still hold places cut off since, and places under boxes
    // their objects no longer have: each is tried on its box as it is.
    const auto tryObject = [&](uint32_t i) {
        if (i < size && stamp[i] != queryNumber && meets(i)) {
            stamp[i] = queryNumber;
            result.push_back(i);
        }
    };
    // A zone over a quarter of the cells or more tests every box in list
    // order: fewer steps than the cells and their repeated members.
    if (grid.cellCountOf(zone) * 4 >= grid.cellCount()) {
        for (uint32_t i = 0; i < size; ++i)
            if (meets(i))
                result.push_back(i);
        return;
    }
    for (const uint32_t i : grid.tooBig())
        tryObject(i);
    grid.forEachMember(zone, tryObject);
    for (const uint32_t i : reread)
        tryObject(i);
    // A zone that takes in much of the view reads the stamps in list order
    // rather than sorting.
    if (result.size() * 16 < size) {
        std::ranges::sort(result);
        return;
    }
    result.clear();
    for (uint32_t i = 0; i < size; ++i)
        if (stamp[i] == queryNumber)
            result.push_back(i);
}

void DrawingIndex::verify(const Objets& objects, const BoxGrid::Zone& zone, Edges edges) const
{
    DrawingIndex fresh(indexedView);
    fresh.build(objects);
    fresh.query(zone, edges);
    if (fresh.result != result)
        qFatal("The drawing index followed the edits to another answer than a new index gives");
    for (const uint32_t i : result)
        if (fresh.overhangs[i] != overhangs[i] || fresh.boxOf(i).xMin != boxOf(i).xMin
            || fresh.boxOf(i).yMax != boxOf(i).yMax)
            qFatal("The drawing index followed the edits to another box than a new index gives");
}
