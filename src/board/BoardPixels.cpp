#include "board/BoardPixels.h"

#include "core/Mesures.h"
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

BoardPixels BoardPixels::impression()
{
    return BoardPixels(true, 0, 0, 0, Variables::IMP_PointMin);
}

int32_t BoardPixels::x(int32_t v) const
{
    return printer ? MethodesGlobales::ConvertR_UTP(v) : MethodesGlobales::ConvertUnitToPix(v, zoom, originX);
}

int32_t BoardPixels::y(int32_t v) const
{
    return printer ? MethodesGlobales::ConvertR_UTP(v) : MethodesGlobales::ConvertUnitToPix(v, zoom, originY);
}

int32_t BoardPixels::longueur(int32_t v) const
{
    return printer ? MethodesGlobales::ConvertR_UTP(v) : MethodesGlobales::ConvertUnitToPix(v, zoom, 0);
}

int32_t BoardPixels::stylo(int32_t width) const
{
    return std::max(thinnest, longueur(width));
}
