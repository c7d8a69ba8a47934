#pragma once

#include "core/PlaceArray.h"
#include "document/BoxGrid.h"
#include "document/ChangeWatch.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;
struct ViewState;

// A uniform grid over the board boxes of a document's objects, so that a
// redraw of the board view visits only the objects whose boxes meet the
// view: every board kind draws nothing outside its box, so the picture is
// the same. After an edit, the index follows what changed instead of reading
// every object again: the objects whose boxes changed (boxChanged) and
// those that came are read again and tried in every query, the grid's cells
// keeping their old boxes, and the places follow the objects that left or
// came, the others keeping their order. It is built anew when the order
// changed or too many objects were read again.
class DrawingIndex {
public:
    // The indexes in the list of the objects whose board boxes meet the
    // visible rectangle (strictly, as the kinds test it), ascending. The
    // revision changes whenever a box or the list may have changed.
    const std::vector<uint32_t>& visibleObjects(
        const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision);
    // The object's board box may have changed: read again before the next query.
    void boxChanged(const ZeSuperObjet& object);
    // The board box filed for the object at that index, corners in order,
    // and how far past it the object's drawing reaches, in micrometres.
    BoxGrid::Zone boxOf(uint32_t i) const { return normalised(boxes[i]); }
    int32_t overhangOf(uint32_t i) const { return overhangs[i]; }

private:
    using Objets = std::vector<std::unique_ptr<ZeSuperObjet>>;
    void build(const Objets& objects);
    // Follows the changes since the last query; false when a build costs less.
    bool follow(const Objets& objects);
    bool matchPlaces(const Objets& objects, std::vector<uint32_t>& map, std::vector<uint32_t>& came) const;
    void renumber(const Objets& objects, const std::vector<uint32_t>& map);
    void readAgain(uint32_t i, const ZeSuperObjet& object);
    void query(const ViewState& view);
    // For the tests (ONDES_VERIFY_UNDO): stops the program when a fresh
    // index would answer otherwise.
    void verify(const Objets& objects, const ViewState& view) const;

    struct Box {
        int32_t xMin, yMin, xMax, yMax;
    };
    static BoxGrid::Zone normalised(const Box& b);
    // Objects read again before a build answers faster than trying them all.
    static constexpr size_t MinReread = 4096;
    size_t rereadLimit() const;

    bool built = false;
    uint64_t seenRevision = 0;
    std::vector<const ZeSuperObjet*> filed; // the object at each place when last read
    PlaceArray<Box> boxes;
    PlaceArray<int32_t> overhangs;
    PlaceArray<char> drawable;
    BoxGrid grid; // the places as built
    // Places read again since the build, tried in every query.
    std::vector<uint32_t> reread;
    PlaceArray<char> isReread;
    // The objects told of since the last query; too many to note: a build.
    ChangeWatch changed;
    PlaceArray<uint32_t> stamp; // query stamp of each object
    uint32_t queryNumber = 0;
    std::vector<uint32_t> result;
};
