/*
 * Handles objects placed by a single point, in whichever view they belong to. Each geometric
 * command first asks BonCote whether the named view concerns the object, then changes X and Y and
 * recomputes the box. Snapping is a pair of calls: one gives the distance, the other hands back
 * the point.
 */
#include "objects/ZeObjt_MonoPt.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/Geometry.h"
#include "objects/ObjectDocument.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"

void ZeObjt_MonoPt::Translater(int32_t dx, int32_t dy, View side)
{
    if (!BonCote(side))
        return;
    X = SafeMath::add(X, dx);
    Y = SafeMath::add(Y, dy);
    CalcMinMax();
}

void ZeObjt_MonoPt::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    if (!BonCote(side))
        return;
    Geometry::turn(X, Y, cx, cy, angle);
    CalcMinMax();
}

void ZeObjt_MonoPt::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (!BonCote(side))
        return;
    Geometry::mirrorPoint(X, Y, cx, cy, horizontal);
    // Only the board has sides to swap. The layer changes before the colour is refreshed, so that
    // the refresh sees the new layer.
    if (side == View::Board) {
        Miroir_CoucheR();
        SetGoodColor();
    }
    CalcMinMax();
}

void ZeObjt_MonoPt::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (!BonCote(side))
        return;
    X = Geometry::scale(X, cx, kx);
    Y = Geometry::scale(Y, cy, ky);
    CalcMinMax();
}

void ZeObjt_MonoPt::CalcMinMax()
{
    boxChanged();
    // Only one box is filled, and the schematic one wins if both flags are set.
    if (Schema) {
        XLMin = XLMax = X;
        YLMin = YLMax = Y;
    } else if (Routage) {
        XRMax = XRMin = X;
        YRMax = YRMin = Y;
    }
}

bool ZeObjt_MonoPt::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    // The hit is exact, with no tolerance, so the caller must pass coordinates already brought
    // onto the point.
    if (x != X || y != Y || MonDoc == nullptr)
        return false;
    if (Schema && side == View::Schematic)
        return Couche_L == MonDoc->FeuilleEnCours;
    return Routage && side == View::Board
        && (Couche_R == MonDoc->RoutageCoucheDeTravail || !Variables::SelectionCoucheSeulement);
}

int32_t ZeObjt_MonoPt::Attirance_Proximite(int32_t x, int32_t y, View side)
{
    if (!BonCote(side) || MonDoc == nullptr)
        return NoTarget;
    const int32_t own = side == View::Schematic ? Couche_L : Couche_R;
    const int32_t shown = side == View::Schematic ? MonDoc->FeuilleEnCours : MonDoc->RoutageCoucheDeTravail;
    // The sheet or layer must be the current one unless snapping to all of them is on, in either
    // view.
    if (own != shown && !Variables::Attirance_ToutesCouches)
        return NoTarget;
    return SafeMath::truncateToInt32(MethodesGlobales::LongueurSegment(X, Y, x, y));
}

void ZeObjt_MonoPt::Attirance_RecupXY(int32_t& x, int32_t& y)
{
    x = X;
    y = Y;
}

void ZeObjt_MonoPt::writePoint(ByteWriter& stream) const
{
    stream.writeInt32(X);
    stream.writeInt32(Y);
}

void ZeObjt_MonoPt::readPoint(ByteReader& stream)
{
    // Same order as writePoint; the box is not recomputed here.
    X = stream.readInt32();
    Y = stream.readInt32();
}
