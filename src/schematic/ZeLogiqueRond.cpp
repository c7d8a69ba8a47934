/*
 * Stores an oval as a corner with a width and a height, and draws it filled or outlined. The
 * constructor orders the two corners it is given, but the sizes may later turn negative, and
 * normalise brings them back to a smaller corner and positive sizes. Purger runs that step before
 * judging the oval, while purgeWouldChange predicts the outcome without touching it. The hit test
 * relies on the limits CalcMinMax derives from the corner and sizes.
 */
#include "schematic/ZeLogiqueRond.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"
#include "schematic/SchematicRules.h"

#include <algorithm>
#include <cstdlib>

ZeLogiqueRond::ZeLogiqueRond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ObjectDocument* doc)
    : ZeSuperRond(doc)
{
    X = std::min(x1, x2);
    Y = std::min(y1, y2);
    // Widened to 64 bits before subtracting, as two int32 values can lie further apart than an
    // int32 holds: -2000000000 and 2000000000 differ by 4000000000, which is then clamped.
    Largeur = SafeMath::saturate(std::llabs(int64_t { x1 } - x2));
    Hauteur = SafeMath::saturate(std::llabs(int64_t { y1 } - y2));
    Schema = true;
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    CalcMinMax();
    SetGoodColor();
}

ZeLogiqueRond::ZeLogiqueRond(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeSuperRond(stream, document, version)
{
}

void ZeLogiqueRond::normalise()
{
    if (Largeur < 0) {
        // The corner moves while the size is still negative: X = 100 with Largeur = -30 becomes X
        // = 70 with Largeur = 30. Flipping the sign first would move it the wrong way.
        X = SafeMath::add(X, Largeur);
        Largeur = SafeMath::saturate(-int64_t { Largeur });
    }
    if (Hauteur < 0) {
        Y = SafeMath::add(Y, Hauteur);
        Hauteur = SafeMath::saturate(-int64_t { Hauteur });
    }
    // Negative sizes had left the minimum above the maximum, a box no click can hit.
    CalcMinMax();
}

bool ZeLogiqueRond::Purger()
{
    normalise();
    // One zero size is enough to discard the oval, as it then has no area.
    return Hauteur == 0 || Largeur == 0;
}

bool ZeLogiqueRond::purgeWouldChange() const
{
    // Negative sizes count too: Purger would not discard such an oval for them, but it would
    // rewrite its corner and sizes.
    return Hauteur <= 0 || Largeur <= 0;
}

void ZeLogiqueRond::CalcMinMax()
{
    boxChanged();
    XLMin = X;
    XLMax = SafeMath::add(X, Largeur);
    YLMin = Y;
    YLMax = SafeMath::add(Y, Hauteur);
}

bool ZeLogiqueRond::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    return SchematicRules::onCurrentSheet(*this, side) && XLMin <= x && x <= XLMax && YLMin <= y && y <= YLMax;
}

void ZeLogiqueRond::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    picture.ForeColor = Couleur;
    const int32_t left = MethodesGlobales::ConvertL_UTP(X);
    const int32_t top = MethodesGlobales::ConvertL_UTP(Y);
    const int32_t width = MethodesGlobales::ConvertL_UTP(Largeur);
    const int32_t height = MethodesGlobales::ConvertL_UTP(Hauteur);
    if (Plein) {
        picture.FillOval(left, top, width, height);
    } else {
        picture.PenWidth = picture.PenHeight = Variables::IMP_PointMin;
        picture.DrawOval(left, top, width, height);
    }
}

void ZeLogiqueRond::Event_NouveauParFichier(ByteReader& stream, int32_t version)
{
    // As with the junction dot, only version 0 holds a sheet number; otherwise the oval goes on
    // sheet 0 and nothing is consumed before the shape.
    Couche_L = version == 0 ? stream.readInt32() : 0;
    readShape(stream);
    Routage = false;
    Schema = true;
}

void ZeLogiqueRond::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("L_Rond2"));
    stream.writeInt32(Couche_L);
    writeShape(stream);
}

void ZeLogiqueRond::Event_Trace(const ViewState& canvas, View side)
{
    if (!SchematicRules::boxVisible(*this, canvas) || canvas.ActualPicture == nullptr)
        return;
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = Couleur_actual;
    const QPoint corner = SchematicRules::toPixel(X, Y, canvas);
    // The offset is 0 because a length only scales; the scroll position belongs to the corner
    // alone.
    const int32_t width = MethodesGlobales::ConvertUnitToPix(Largeur, canvas.Zoom, 0);
    const int32_t height = MethodesGlobales::ConvertUnitToPix(Hauteur, canvas.Zoom, 0);
    if (Plein) {
        g.FillOval(corner.x(), corner.y(), width, height);
    } else {
        g.PenWidth = g.PenHeight = 1;
        g.DrawOval(corner.x(), corner.y(), width, height);
    }
    TracePoignees(canvas, side);
}

void ZeLogiqueRond::Event_NouveauPoint(int32_t, int32_t, int32_t)
{
    // The coordinates are ignored: the call adds no point and just marks the position as fixed.
    XY_fixee = true;
}
