#pragma once

#include <QList>
#include <QPoint>
#include <cstdint>

#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"

class BoardPixels;
class Graphics;

// What the board kinds share to draw into the view and onto paper.
namespace BoardDrawing {

// The board box overlaps the visible rectangle, every comparison strict.
inline bool boxVisible(const ZeSuperObjet& object, const ViewState& canvas)
{
    return object.YRMin < canvas.WinYMax && object.YRMax > canvas.WinYMin && object.XRMin < canvas.WinXMax
        && object.XRMax > canvas.WinXMin;
}
// Whether any pixel of a segment's stroke can fall in the visible
// rectangle. The stroke reaches beyond the centre line by its pen (drawn
// from h pixels up and left of each end), and a point less than a pixel
// outside the rectangle still lands on its edge pixel, so the rectangle
// is widened by that much, in micrometres, before the end points are tested.
bool segmentVisible(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen, int32_t h, const ViewState& canvas);
// The ellipse of width by height centred on (x, y), filled in the port's colour.
void ovalCentre(Graphics& port, const BoardPixels& pixels, int32_t x, int32_t y, int32_t width, int32_t height);
// A hole: white whatever lies under it.
void padHole(Graphics& port, const BoardPixels& pixels, int32_t x, int32_t y, int32_t diameter);
// An empty vertex list whose storage is kept from one polygon to the
// next, so that drawing allocates nothing once it has run. The list is
// only valid until the next call on the same thread.
QList<QPoint>& emptyVertices();

} // namespace BoardDrawing
