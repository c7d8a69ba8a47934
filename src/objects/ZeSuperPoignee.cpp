/*
 * Draws the square handles of a selected object and finds the one under the mouse. A handle is
 * built for a single view, schematic or board, and that choice decides which of its two layer
 * fields is set. The owner keeps the list that handleAt searches in order.
 */
#include "objects/ZeSuperPoignee.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/Graphics.h"
#include "objects/ViewState.h"

ZeSuperPoignee::ZeSuperPoignee(
    int32_t x, int32_t y, int32_t segment, int32_t layer, int32_t type, ObjectDocument* document, View side)
    : ZeObjt_MonoPt(document)
    , Type(type)
    , Segment(segment)
{
    X = x;
    Y = y;
    Schema = side == View::Schematic;
    Routage = side == View::Board;
    if (side == View::Schematic)
        Couche_L = layer;
    else
        Couche_R = layer;
}

void ZeSuperPoignee::Event_Trace(const ViewState& canvas, View)
{
    if (canvas.ActualPicture == nullptr)
        return;
    if (X <= canvas.WinXMin || X >= canvas.WinXMax || Y <= canvas.WinYMin || Y >= canvas.WinYMax)
        return;
    const int32_t px = MethodesGlobales::ConvertUnitToPix(X, canvas.Zoom, canvas.ScrollX);
    const int32_t py = MethodesGlobales::ConvertUnitToPix(Y, canvas.Zoom, canvas.ScrollY);
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = Variables::Color_SelectedObjets;
    // The 9 by 9 pixel square is centred on the point whatever the zoom: px = 100 covers pixels 96
    // to 104.
    g.FillRect(px - 4, py - 4, 9, 9);
}

ZeSuperPoignee* handleAt(const std::vector<std::unique_ptr<ZeSuperPoignee>>& handles, int32_t x, int32_t y, View side)
{
    for (const auto& handle : handles) {
        if (handle->Point_SourisXY(x, y, side))
            return handle.get();
    }
    return nullptr;
}
