#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

class CanvasLayers;
class DrawingIndex;
class ZeSuperObjet;
struct ViewState;

// Draws the board objects a view shows, in list order. A crowded view is
// cut into bands of rows drawn at once, one thread each, through ports that
// write their own rows only: each band draws, in list order, every object
// that can reach its rows, so the picture is the one a single pass gives.
// A redraw of the whole board waits on the memory far more than it
// computes, and the bands wait at once.
class BandedDrawing {
public:
    // The threads worth it for that many objects in view: one (a single
    // pass that yields to events) below a crowd or while a text would lay
    // itself out when drawn, else one per core, at most four.
    static int32_t threadCount(const CanvasLayers& canvas, size_t visibleCount);
    // Draws the unselected objects at the visible indexes into the canvas's
    // current picture, the document layer, on that many threads.
    static void draw(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const std::vector<uint32_t>& visible,
        const DrawingIndex& index, CanvasLayers& canvas, int32_t threads);
};
