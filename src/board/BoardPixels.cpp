/*
 * Builds the two kinds of converter, fixing the scale source, origin and thinnest pen when each is
 * made.
 */
#include "board/BoardPixels.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/ViewState.h"

#include <algorithm>

BoardPixels::BoardPixels(bool printer, int32_t zoom, int32_t originX, int32_t originY, int32_t thinnest)
    : printer(printer)
    , zoom(zoom)
    , originX(originX)
    , originY(originY)
    , thinnest(thinnest)
{
}

BoardPixels BoardPixels::vue(const ViewState& canvas)
{
    return BoardPixels(false, canvas.Zoom, canvas.ScrollX, canvas.ScrollY, 1);
}

BoardPixels BoardPixels::printing()
{
    // Zoom and origin are zero because convert ignores them once printer is true.
    return BoardPixels(true, 0, 0, 0, Variables::IMP_PointMin);
}
