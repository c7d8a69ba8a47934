/*
 * Keeps the box of an ellipse while the user creates, drags, turns, mirrors and scales it. During
 * creation Construire first moves the corner with the mouse; after AjouterPoint has fixed it,
 * further calls set the size. The eight handles carry numbers that Translater_Point and
 * Translater_Segment take back as k. A geometric change meant for the other view is ignored; an
 * accepted one measures the bounds again.
 */
#include "objects/ZeSuperRond.h"
#include "core/View.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/FillRecord.h"
#include "objects/Geometry.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/SafeMath.h"

#include <cmath>

ZeSuperRond::ZeSuperRond(const ZeSuperRond& source)
    : ZeSuperObjet(source)
    , Largeur(source.Largeur)
    , X(source.X)
    , Y(source.Y)
    , Hauteur(source.Hauteur)
{
}

void ZeSuperRond::Construire(int32_t x, int32_t y, View side)
{
    if (!BonCote(side))
        return;
    if (!XY_fixee) {
        X = x;
        Y = y;
    } else {
        // Widening to 64 bits first keeps the subtraction from overflowing. Dragging left or up
        // gives a negative size: corner 100 and mouse 70 yield -30.
        Largeur = SafeMath::saturate(int64_t { x } - X);
        Hauteur = SafeMath::saturate(int64_t { y } - Y);
        Plein = Variables::FormePleine;
        if (Plein)
            Couleur = Variables::Forme_Couleur;
    }
    CalcMinMax();
    SetGoodColor();
}

void ZeSuperRond::AjouterPoint(int32_t, int32_t, int32_t)
{
    XY_fixee = true;
    CalcMinMax();
}

bool ZeSuperRond::Purger()
{
    // An exact zero is what counts; a size of -30 by -20 gives false. purgeWouldChange must keep
    // the same test.
    return Hauteur == 0 || Largeur == 0;
}

bool ZeSuperRond::purgeWouldChange() const
{
    return Hauteur == 0 || Largeur == 0;
}

void ZeSuperRond::appendHandle(int32_t x, int32_t y, int32_t segment, int32_t type)
{
    const int32_t layer = Schema ? Couche_L : Couche_R;
    Poignees.push_back(
        std::make_unique<ZeSuperPoignee>(x, y, segment, layer, type, MonDoc, Schema ? View::Schematic : View::Board));
}

void ZeSuperRond::ConstruirePoignees(bool show)
{
    // Clearing destroys the old handles, so a pointer got from Get_CliquedPoignee must not be used
    // after a rebuild.
    Poignees.clear();
    if (!show)
        return;
    const View view = Schema ? View::Schematic : View::Board;
    const double step = MonDoc != nullptr ? MonDoc->gridStep(view) : ViewState::defaultGridStep(view);
    // The middles are rounded to the view's grid step, while the corners stay exactly on the box.
    const int32_t mx = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(X + Largeur / 2.0, step));
    const int32_t my = SafeMath::truncateToInt32(MethodesGlobales::Convert_Arrondir_um(Y + Hauteur / 2.0, step));
    const int32_t right = SafeMath::add(X, Largeur);
    const int32_t bottom = SafeMath::add(Y, Hauteur);
    // Corners are numbered from (X, Y) by way of (right, Y) round to (X, bottom), and sides
    // likewise from the one at Y. Corners come first, so where handles overlap on a small box
    // handleAt finds the corner.
    appendHandle(X, Y, 1, ZeSuperPoignee::TypePoint);
    appendHandle(right, Y, 2, ZeSuperPoignee::TypePoint);
    appendHandle(right, bottom, 3, ZeSuperPoignee::TypePoint);
    appendHandle(X, bottom, 4, ZeSuperPoignee::TypePoint);
    appendHandle(mx, Y, 1, ZeSuperPoignee::TypeSegment);
    appendHandle(right, my, 2, ZeSuperPoignee::TypeSegment);
    appendHandle(mx, bottom, 3, ZeSuperPoignee::TypeSegment);
    appendHandle(X, my, 4, ZeSuperPoignee::TypeSegment);
}

void ZeSuperRond::TracePoignees(const ViewState& canvas, View side)
{
    for (const auto& handle : Poignees)
        handle->Tracer(canvas, side);
}

ZeSuperPoignee* ZeSuperRond::Get_CliquedPoignee(int32_t x, int32_t y, View side)
{
    return BonCote(side) ? handleAt(Poignees, x, y, side) : nullptr;
}

void ZeSuperRond::Translater_Point(int32_t k, int32_t dx, int32_t dy, bool, View side)
{
    if (!BonCote(side))
        return;
    // The opposite corner stays put, so whatever is added to X or Y comes off the size. For k = 1,
    // X = 10 and Largeur = 30, a dx of 5 gives 15 and 25, with the far edge still at 40; a dx of
    // 40 gives 50 and -10.
    switch (k) {
    case 1:
        X = SafeMath::add(X, dx);
        Y = SafeMath::add(Y, dy);
        Largeur = SafeMath::add(Largeur, -int64_t { dx });
        Hauteur = SafeMath::add(Hauteur, -int64_t { dy });
        break;
    case 2:
        Y = SafeMath::add(Y, dy);
        Largeur = SafeMath::add(Largeur, dx);
        Hauteur = SafeMath::add(Hauteur, -int64_t { dy });
        break;
    case 3:
        Largeur = SafeMath::add(Largeur, dx);
        Hauteur = SafeMath::add(Hauteur, dy);
        break;
    case 4:
        X = SafeMath::add(X, dx);
        Largeur = SafeMath::add(Largeur, -int64_t { dx });
        Hauteur = SafeMath::add(Hauteur, dy);
        break;
    default:
        break;
    }
    ConstruirePoignees(true);
    CalcMinMax();
}

void ZeSuperRond::Translater_Segment(int32_t k, int32_t dx, int32_t dy, View side)
{
    if (!BonCote(side))
        return;
    switch (k) {
    case 1:
        Y = SafeMath::add(Y, dy);
        Hauteur = SafeMath::add(Hauteur, -int64_t { dy });
        break;
    case 2:
        Largeur = SafeMath::add(Largeur, dx);
        break;
    case 3:
        Hauteur = SafeMath::add(Hauteur, dy);
        break;
    case 4:
        X = SafeMath::add(X, dx);
        Largeur = SafeMath::add(Largeur, -int64_t { dx });
        break;
    default:
        break;
    }
    ConstruirePoignees(true);
    CalcMinMax();
}

void ZeSuperRond::Translater(int32_t dx, int32_t dy, View side)
{
    if (!BonCote(side))
        return;
    X = SafeMath::add(X, dx);
    Y = SafeMath::add(Y, dy);
    followHandles(Poignees, IsSelected, [&](ZeSuperPoignee& handle) { handle.Translater(dx, dy, side); });
    CalcMinMax();
}

void ZeSuperRond::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    if (!BonCote(side))
        return;
    const double a = angle * 3.14159265359 / 180.0;
    // The centre is turned, using the sizes from before the swap, and the corner is derived from
    // it afterwards. A 40 by 20 box at (0, 0) turned by 90 about the origin moves its centre from
    // (20, 10) to (-10, 20), becomes 20 by 40 and ends with its corner at (-20, 0).
    const double ux = X + Largeur / 2.0 - cx;
    const double uy = Y + Hauteur / 2.0 - cy;
    const double turnedX = ux * std::cos(a) - uy * std::sin(a) + cx;
    const double turnedY = ux * std::sin(a) + uy * std::cos(a) + cy;
    // A quarter turn either way lays the box on its side.
    if (angle == 90 || angle == -90 || angle == 270 || angle == -270)
        std::swap(Largeur, Hauteur);
    X = SafeMath::roundToInt32(turnedX - Largeur / 2.0);
    Y = SafeMath::roundToInt32(turnedY - Hauteur / 2.0);
    followHandles(Poignees, IsSelected, [&](ZeSuperPoignee& handle) { handle.Tourner(cx, cy, angle, side); });
    CalcMinMax();
}

void ZeSuperRond::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (!BonCote(side))
        return;
    // The image of the far edge becomes the new corner, so the size keeps its sign: X = 10,
    // Largeur = 30 and cx = 50 give 100 - 10 - 30 = 60, the mirror of 40.
    if (horizontal)
        X = SafeMath::saturate(2 * int64_t { cx } - X - Largeur);
    else
        Y = SafeMath::saturate(2 * int64_t { cy } - Y - Hauteur);
    Miroir_CoucheR();
    followHandles(Poignees, IsSelected, [&](ZeSuperPoignee& handle) { handle.Miroir(cx, cy, horizontal, side); });
    CalcMinMax();
}

void ZeSuperRond::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (!BonCote(side))
        return;
    X = Geometry::scale(X, cx, kx);
    Y = Geometry::scale(Y, cy, ky);
    // A size is a distance, not a position, so it is scaled about 0.
    Largeur = Geometry::scale(Largeur, 0, kx);
    Hauteur = Geometry::scale(Hauteur, 0, ky);
    CalcMinMax();
}

void ZeSuperRond::Desselectionner()
{
    IsSelected = false;
    Poignees.clear();
    SetGoodColor();
}

void ZeSuperRond::Changer_Document(ObjectDocument* document)
{
    MonDoc = document;
    // Each handle was given a document pointer of its own when it was built.
    for (const auto& handle : Poignees)
        handle->Changer_Document(document);
}

void ZeSuperRond::writeShape(ByteWriter& stream) const
{
    FillRecord::write(stream, Plein, Couleur);
    // readShape takes the values back in this order. They carry no tags, so both methods must
    // change together.
    for (int32_t value : { Hauteur, Largeur, X, Y })
        stream.writeInt32(value);
}

void ZeSuperRond::readShape(ByteReader& stream)
{
    FillRecord::read(stream, Plein, Couleur);
    Hauteur = stream.readInt32();
    Largeur = stream.readInt32();
    X = stream.readInt32();
    Y = stream.readInt32();
}
