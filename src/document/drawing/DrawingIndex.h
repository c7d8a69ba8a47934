#pragma once

#include "core/PlaceMap.h"
#include "core/View.h"
#include "document/BoxGrid.h"
#include "document/ChangeWatch.h"

#include <boost/container/devector.hpp>

#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;
struct ViewState;

// A uniform grid over the boxes of a document's objects in one view, so that
// a redraw of the board view, or a rubber band, visits only the objects whose
// boxes meet its rectangle: every board kind draws nothing outside its box,
// so the picture is the same, and a rubber band takes only objects inside
// it. A rubber band that read every object of a big board would also push
// out of the cache the objects it took, which the command that follows
// walks. After an edit, the index follows what changed instead of reading
// every object again: the objects whose boxes changed (boxChanged) and
// those that came are read again and tried in every query, the grid's cells
// keeping their old boxes, and the places follow the objects that left or
// came, the others keeping their order. It is built anew when the order
// changed or too many objects were read again.
class DrawingIndex {
public:
    explicit DrawingIndex(View view = View::Board)
        : indexedView(view)
    {
    }

    // The indexes in the list of the objects whose boxes meet the
    // visible rectangle (strictly, as the kinds test it), ascending. The
    // revision changes whenever a box or the list may have changed.
    const std::vector<uint32_t>& visibleObjects(
        const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision);
    // The indexes of the objects filed whose boxes, corners in order, meet
    // the closed rectangle, ascending: a superset of those inside it.
    const std::vector<uint32_t>& objectsMeeting(
        const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const BoxGrid::Zone& zone, uint64_t revision);
    // The object's box may have changed: read again before the next query.
    void boxChanged(const ZeSuperObjet& object);
    // That many objects are about to come (ChangeWatch::coming).
    void objectsComing(size_t count) { changed.coming(count); }
    // The box filed for the object at that index, corners in order,
    // and how far past it the object's drawing reaches, in micrometres.
    BoxGrid::Zone boxOf(uint32_t i) const { return normalised(boxes[i]); }
    int32_t overhangOf(uint32_t i) const { return overhangs[i]; }

private:
    using Objets = std::vector<std::unique_ptr<ZeSuperObjet>>;
    struct Box {
        int32_t xMin, yMin, xMax, yMax;
    };
    bool files(const ZeSuperObjet& object) const;
    Box boxIn(const ZeSuperObjet& object) const;
    // Follows the list and the boxes as they are now, or builds anew.
    void catchUp(const Objets& objects, uint64_t revision);
    void build(const Objets& objects);
    // Follows the changes since the last query; false when a build costs less.
    bool follow(const Objets& objects);
    bool matchPlaces(const Objets& objects, std::vector<uint32_t>& map, std::vector<uint32_t>& came) const;
    void renumber(const Objets& objects, const std::vector<uint32_t>& map);
    void readAgain(uint32_t i, const ZeSuperObjet& object);
    // Open: the boxes as they are, tested strictly, as the kinds test the
    // view. Closed: the boxes' corners in order, their edges on the zone's too.
    enum class Edges { Open, Closed };
    void answer(const Objets& objects, const BoxGrid::Zone& zone, Edges edges);
    void query(const BoxGrid::Zone& zone, Edges edges);
    template <class Meets> void query(const BoxGrid::Zone& zone, Meets meets);
    // For the tests (ONDES_VERIFY_UNDO): stops the program when a fresh
    // index, asked the same, would answer otherwise.
    void verify(const Objets& objects, const BoxGrid::Zone& zone, Edges edges) const;

    static BoxGrid::Zone normalised(const Box& b);
    // Objects read again before a build answers faster than trying them all.
    static constexpr size_t MinReread = 4096;
    size_t rereadLimit() const;

    View indexedView;
    bool built = false;
    uint64_t seenRevision = 0;
    std::vector<const ZeSuperObjet*> filed; // the object at each place when last read
    // Held by place; an ungroup and its Undo move their starts.
    boost::container::devector<Box> boxes;
    boost::container::devector<int32_t> overhangs;
    boost::container::devector<char> inView; // filed: an object of the view
    BoxGrid grid; // the places as built
    // Places read again since the build, tried in every query.
    std::vector<uint32_t> reread;
    boost::container::devector<char> isReread;
    // The objects told of since the last query; too many to note: a build.
    ChangeWatch changed;
    boost::container::devector<uint32_t> stamp; // query stamp of each object
    uint32_t queryNumber = 0;
    std::vector<uint32_t> result;
    // A follow's map of the places and the places that came, kept so that
    // each follow of a big board does not map new pages.
    std::vector<uint32_t> followedPlaces;
    std::vector<uint32_t> came;
};
