#include "document/drawing/DrawingIndex.h"

#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <cmath>

namespace {

// Only groups and board objects draw on the board.
bool drawsOnBoard(const ZeSuperObjet& object)
{
    return object.Routage || dynamic_cast<const ZeEnsemble*>(&object) != nullptr;
}

} // namespace

// The kinds test their box against the view with strict comparisons only,
// which a reversed box can pass too: it is filed under its corners' span.
BoxGrid::Zone DrawingIndex::normalised(const Box& b)
{
    return { std::min(b.xMin, b.xMax), std::min(b.yMin, b.yMax), std::max(b.xMin, b.xMax), std::max(b.yMin, b.yMax) };
}

bool DrawingIndex::upToDate(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision) const
{
    return built && revision == builtRevision && objects.data() == builtData && objects.size() == builtSize;
}

void DrawingIndex::build(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision)
{
    built = true;
    builtRevision = revision;
    builtData = objects.data();
    builtSize = objects.size();
    boxes.assign(builtSize, Box { 0, 0, 0, 0 });
    overhangs.assign(builtSize, 0);
    drawable.assign(builtSize, false);
    stamp.assign(builtSize, 0);
    query = 0;
    grid = BoxGrid();
    int64_t xMin = INT64_MAX, yMin = INT64_MAX, xMax = INT64_MIN, yMax = INT64_MIN;
    size_t filed = 0;
    for (size_t i = 0; i < builtSize; ++i) {
        const ZeSuperObjet& object = *objects[i];
        if (!drawsOnBoard(object))
            continue;
        boxes[i] = { object.XRMin, object.YRMin, object.XRMax, object.YRMax };
        overhangs[i] = object.drawingOverhang();
        drawable[i] = true;
        const BoxGrid::Zone b = normalised(boxes[i]);
        xMin = std::min<int64_t>(xMin, b.xMin);
        yMin = std::min<int64_t>(yMin, b.yMin);
        xMax = std::max<int64_t>(xMax, b.xMax);
        yMax = std::max<int64_t>(yMax, b.yMax);
        ++filed;
    }
    if (filed == 0)
        return;
    // About one object per cell.
    const double width = static_cast<double>(xMax - xMin) + 1;
    const double height = static_cast<double>(yMax - yMin) + 1;
    const auto step
        = static_cast<int64_t>(std::ceil(std::max(1.0, std::sqrt(width * height / static_cast<double>(filed)))));
    grid.build(builtSize, { xMin, yMin, xMax, yMax }, step,
        [this](size_t i) { return drawable[i] ? std::optional(normalised(boxes[i])) : std::nullopt; });
}

const std::vector<uint32_t>& DrawingIndex::visibleObjects(
    const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision)
{
    if (!upToDate(objects, revision))
        build(objects, revision);
    result.clear();
    if (grid.empty() || view.WinXMin >= view.WinXMax || view.WinYMin >= view.WinYMax)
        return result;
    if (++query == 0) {
        std::ranges::fill(stamp, 0);
        query = 1;
    }
    // The kinds' own test, on the box as it is.
    const auto meets = [&view](const Box& b) {
        return b.yMin < view.WinYMax && b.yMax > view.WinYMin && b.xMin < view.WinXMax && b.xMax > view.WinXMin;
    };
    const auto tryObject = [&](uint32_t i) {
        if (stamp[i] != query && meets(boxes[i])) {
            stamp[i] = query;
            result.push_back(i);
        }
    };
    // A view over a quarter of the cells or more tests every box in list
    // order: fewer steps than the cells and their repeated members.
    const BoxGrid::Zone zone { view.WinXMin, view.WinYMin, view.WinXMax, view.WinYMax };
    if (grid.cellCountOf(zone) * 4 >= grid.cellCount()) {
        for (uint32_t i = 0; i < builtSize; ++i)
            if (drawable[i] && meets(boxes[i]))
                result.push_back(i);
        return result;
    }
    for (const uint32_t i : grid.tooBig())
        tryObject(i);
    grid.forEachMember(zone, tryObject);
    // A view that shows much of the board reads the stamps in list order
    // rather than sorting.
    if (result.size() * 16 < builtSize) {
        std::ranges::sort(result);
        return result;
    }
    result.clear();
    for (uint32_t i = 0; i < builtSize; ++i)
        if (stamp[i] == query)
            result.push_back(i);
    return result;
}
