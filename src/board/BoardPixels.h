#pragma once

#include "core/UnitConversions.h"

#include <algorithm>
#include <cstdint>

struct ViewState;

// Micrometres to the pixels of one picture: the board view's (its zoom and
// scroll origin) or the board printout's (PrintR_Res per millimetre, the
// document origin at pixel 0). Drawing and printing share their figures
// through it, so the two differ only where the rules do.
class BoardPixels {
public:
    static BoardPixels vue(const ViewState& canvas);
    // Reads PrintR_Res and IMP_PointMin now.
    static BoardPixels printing();

    // Inline: a redraw converts every vertex it draws.
    int32_t x(int32_t v) const { return convert(v, originX); }
    int32_t y(int32_t v) const { return convert(v, originY); }
    int32_t length(int32_t v) const { return convert(v, 0); }
    // The pen of a stroke of that width: never thinner than the picture's
    // thinnest pen (one pixel in the view, IMP_PointMin on paper).
    int32_t pen(int32_t width) const { return std::max(thinnest, length(width)); }

private:
    BoardPixels(bool printer, int32_t zoom, int32_t originX, int32_t originY, int32_t thinnest);
    int32_t convert(int32_t v, int32_t origin) const
    {
        return printer ? MethodesGlobales::ConvertR_UTP(v) : MethodesGlobales::ConvertUnitToPix(v, zoom, origin);
    }

    bool printer;
    int32_t zoom;
    int32_t originX;
    int32_t originY;
    int32_t thinnest;
};
