#pragma once

#include "document/BoxGrid.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;
struct ViewState;

// A uniform grid over the board boxes of a document's objects, so that a
// redraw of the board view visits only the objects whose boxes meet the
// view: every board kind draws nothing outside its box, so the picture is
// the same. The document rebuilds it when an object's box or its list of
// objects has changed since it was built.
class DrawingIndex {
public:
    // The indexes in the list of the objects whose board boxes meet the
    // visible rectangle (strictly, as the kinds test it), ascending.
    const std::vector<uint32_t>& visibleObjects(
        const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision);
    // The board box filed for the object at that index, corners in order,
    // and how far past it the object's drawing reaches, in micrometres.
    BoxGrid::Zone boxOf(uint32_t i) const { return normalised(boxes[i]); }
    int32_t overhangOf(uint32_t i) const { return overhangs[i]; }

private:
    bool upToDate(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision) const;
    void build(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision);

    struct Box {
        int32_t xMin, yMin, xMax, yMax;
    };
    static BoxGrid::Zone normalised(const Box& b);

    // What the grid was built from.
    uint64_t builtRevision = 0;
    const void* builtData = nullptr;
    size_t builtSize = 0;
    bool built = false;

    std::vector<Box> boxes;
    std::vector<int32_t> overhangs;
    std::vector<bool> drawable;
    BoxGrid grid;
    std::vector<uint32_t> stamp; // query stamp of each object
    uint32_t query = 0;
    std::vector<uint32_t> result;
};
