/*
 * Turns board geometry in micrometres into fills on a Graphics port and tests whether a stroke can
 * show in the view. Coordinates go through the caller's BoardPixels, so the same helpers serve
 * view and paper.
 */
#include "board/BoardDrawing.h"

#include "board/BoardPixels.h"
#include "core/UnitConversions.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"

#include <algorithm>

namespace BoardDrawing {

namespace {

// The corner of a centred size, the fraction dropped.
int32_t cornerPoint(int32_t centre, int32_t size)
{
    // Halved in double, so an odd size keeps its half until the end: centre 10 with size 5 gives
    // 7.5, then 7.
    return SafeMath::truncateToInt32(centre - size / 2.0);
}

} // namespace

bool segmentVisible(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t pen, int32_t h, const ViewState& canvas)
{
    // A zoom below 1 counts as 1, which keeps the division below defined.
    const int64_t zoom = std::max(canvas.Zoom, 1);
    const int64_t pixels = std::max<int64_t>(int64_t { pen } - h, 0) + 1;
    // Rounded up, so the margin never falls short; pen 5 with h 2 counts 4 pixels.
    const int64_t margin = (SafeMath::mul64(pixels, MethodesGlobales::MicronsPerPixelAtZoom1) + zoom - 1) / zoom;
    return std::min(x0, x1) - margin < canvas.WinXMax && std::max(x0, x1) + margin > canvas.WinXMin
        && std::min(y0, y1) - margin < canvas.WinYMax && std::max(y0, y1) + margin > canvas.WinYMin;
}

void ovalCentre(Graphics& port, const BoardPixels& pixels, int32_t x, int32_t y, int32_t width, int32_t height)
{
    port.FillOval(pixels.x(cornerPoint(x, width)), pixels.y(cornerPoint(y, height)), pixels.length(width), pixels.length(height));
}

void padHole(Graphics& port, const BoardPixels& pixels, int32_t x, int32_t y, int32_t diameter)
{
    // The port's colour stays white afterwards: set it again before drawing anything else.
    port.ForeColor = QColor(255, 255, 255);
    ovalCentre(port, pixels, x, y, diameter, diameter);
}

QList<QPoint>& emptyVertices()
{
    // One per thread: bands of a picture draw at once.
    thread_local QList<QPoint> vertexList;
    vertexList.clear();
    return vertexList;
}

} // namespace BoardDrawing
