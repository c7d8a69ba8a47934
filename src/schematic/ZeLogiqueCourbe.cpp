/*
 * Implements an open polyline whose Style decides its electrical role: wires enter the document's
 * list of net objects and test for contact, other lines are only drawn. Colour follows from Style,
 * so it is worked out after Style is known, both on creation and on loading. Screen, print and
 * file output all walk the same X and Y lists, where a single point draws no segment.
 */
#include "schematic/ZeLogiqueCourbe.h"

#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "schematic/SchematicRules.h"

ZeLogiqueCourbe::ZeLogiqueCourbe(int32_t x, int32_t y, int32_t style, ObjectDocument* doc)
    : ZeObjt_MultiPts(doc)
    , Style(style)
{
    Schema = true;
    // Style is already set by the initialiser list, which styleColour depends on.
    Couleur = styleColour();
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    AjouterPoint(x, y, -1);
    CalcMinMax();
    SetGoodColor();
}

ZeLogiqueCourbe::ZeLogiqueCourbe(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MultiPts(stream, document, version)
{
}

QColor ZeLogiqueCourbe::styleColour() const
{
    return isWire() ? QColor(0, 0, 255) : QColor(0, 0, 0);
}

void ZeLogiqueCourbe::Event_Electric_extraireObjet_E()
{
    // Set anew from Style on each extraction, so a line that is no longer a wire drops out of the
    // nets the next time.
    Electric = isWire();
    if (Electric && MonDoc != nullptr)
        MonDoc->Electric_List_Objet_Schema.push_back(this);
}

bool ZeLogiqueCourbe::Event_Electric_Touche_L_E(ZeSuperObjet& other)
{
    if (!isWire() || !SchematicRules::sheetsCompatible(*this, other))
        return false;
    // Only this wire's vertices are tested. For a wire from (0,0) to (10,0), another wire ending
    // at (5,0) is not found from here; it is found when that wire tests its own vertices against
    // this one.
    for (int32_t i = 0; i < pointCount(); ++i) {
        if (other.Electric_Verif_Point(X[i], Y[i], View::Schematic))
            return true;
    }
    return false;
}

bool ZeLogiqueCourbe::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    return SchematicRules::onCurrentSheet(*this, side) && (CliquePoint(x, y) >= 0 || CliqueSegment(x, y) >= 0);
}

void ZeLogiqueCourbe::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    picture.PenWidth = picture.PenHeight = Variables::IMP_PointMin;
    picture.ForeColor = GetPrintColor(-1);
    for (int32_t i = 1; i < pointCount(); ++i) {
        const QPoint a = SchematicRules::toPrintPixel(X[i - 1], Y[i - 1]);
        const QPoint b = SchematicRules::toPrintPixel(X[i], Y[i]);
        picture.DrawLine(a.x(), a.y(), b.x(), b.y());
    }
}

void ZeLogiqueCourbe::Event_NouveauParFichier(ByteReader& stream, int32_t version)
{
    if (version == 0) {
        Couche_L = stream.readInt32();
        Style = stream.readInt32();
    } else {
        // Records of other versions hold no sheet: the line goes to sheet 0, and the integer after
        // Style is read and dropped so that the point list starts at the right byte.
        Couche_L = 0;
        Style = stream.readInt32();
        stream.readInt32();
    }
    SchematicRules::readPoints(stream, X, Y);
    LastNmb_Points = pointCount() - 1;
    Couleur = styleColour();
    Schema = true;
    Routage = false;
}

void ZeLogiqueCourbe::Event_Enregistre(ByteWriter& stream)
{
    // The fields after the tag are in the order of the version 0 branch of
    // Event_NouveauParFichier.
    stream.writeString(QStringLiteral("L_Courbe2"));
    stream.writeInt32(Couche_L);
    stream.writeInt32(Style);
    SchematicRules::writePoints(stream, X, Y);
}

bool ZeLogiqueCourbe::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    // Sheets are not compared here; when a wire asks, its Event_Electric_Touche_L_E has already
    // done so.
    return side == View::Schematic && (CliquePoint(x, y) >= 0 || CliqueSegment(x, y) >= 0);
}

void ZeLogiqueCourbe::Event_Trace(const ViewState& canvas, View side)
{
    if (!SchematicRules::boxVisible(*this, canvas) || canvas.ActualPicture == nullptr)
        return;
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = Couleur_actual;
    g.PenWidth = g.PenHeight = 1;
    for (int32_t i = 1; i < pointCount(); ++i) {
        const QPoint a = SchematicRules::toPixel(X[i - 1], Y[i - 1], canvas);
        const QPoint b = SchematicRules::toPixel(X[i], Y[i], canvas);
        g.DrawLine(a.x(), a.y(), b.x(), b.y());
    }
    TracePoignees(canvas, side);
}

bool ZeLogiqueCourbe::contactBox(View side, ContactBox& box) const
{
    // Cleared first, so nothing from an earlier use remains; on the board side it stays empty. The
    // vertices suffice, as each segment lies within their extent.
    box = {};
    if (side == View::Schematic)
        box.include(X, Y);
    return true;
}
