/*
 * Keeps one object with two points, one per view, in step with editing, drawing, snapping, net
 * tracing and storage. Geometric commands pick their point through pointX and pointY, so the other
 * view's point stays put, while the box, the colours and the record cover both. A snap query notes
 * which view it answered for, and Attirance_RecupXY relies on that note. The net tracer finds the
 * link in the object lists of both views and asks it separately what it touches in each.
 */
#include "objects/ZeLien.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Geometry.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"

namespace {

const QColor Bleu(0, 0, 255);

// Both markers are square outlines whose top-left corner is 4 pixels left of
// and above the point's pixel.
void drawMark(const ViewState& canvas, int32_t x, int32_t y, int32_t side, const QColor& colour)
{
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = colour;
    g.PenWidth = 1;
    g.PenHeight = 1;
    const int32_t px = MethodesGlobales::ConvertUnitToPix(x, canvas.Zoom, canvas.ScrollX);
    const int32_t py = MethodesGlobales::ConvertUnitToPix(y, canvas.Zoom, canvas.ScrollY);
    g.DrawRect(px - 4, py - 4, side, side);
}

} // namespace

ZeLien::ZeLien(int32_t xSchem, int32_t ySchem, int32_t xRout, int32_t yRout, ObjectDocument* doc)
    : ZeSuperObjet(doc)
    , XSchem(xSchem)
    , YSchem(ySchem)
    , XRout(xRout)
    , YRout(yRout)
{
    Schema = true;
    Routage = true;
    if (MonDoc != nullptr) {
        // The layer and sheet in use are taken first; putOnCopper below may then replace the
        // layer.
        Couche_R = MonDoc->RoutageCoucheDeTravail;
        Couche_L = MonDoc->FeuilleEnCours;
    }
    Couleur = Bleu;
    // Must come before SetGoodColor, because the board colour is looked up from Couche_R.
    putOnCopper();
    CalcMinMax();
    SetGoodColor();
}

ZeLien::ZeLien(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeSuperObjet(stream, document, version)
{
}

// A link belongs on copper; without any copper layer it stays where it is.
void ZeLien::putOnCopper()
{
    if (MonDoc == nullptr)
        return;
    // Couche_R may name no layer, hence the null test here; the loop below stays within the
    // document's own indexes. The lowest copper layer is taken, so with copper on 2 and 5, a link
    // on a non-copper layer 3 goes to 2.
    const Couche* layer = MonDoc->layerAt(Couche_R);
    if (layer != nullptr && layer->Type == Couche::TypeCuivre)
        return;
    for (int32_t i = 0; i <= MonDoc->lastLayerIndex(); ++i) {
        if (MonDoc->layerAt(i)->Type == Couche::TypeCuivre) {
            Couche_R = i;
            return;
        }
    }
}

void ZeLien::Translater(int32_t dx, int32_t dy, View side)
{
    // References into the object, so the additions below change the chosen view's point directly.
    int32_t& x = pointX(side);
    int32_t& y = pointY(side);
    x = SafeMath::add(x, dx);
    y = SafeMath::add(y, dy);
    CalcMinMax();
}

void ZeLien::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    Geometry::turn(pointX(side), pointY(side), cx, cy, angle);
}

void ZeLien::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (horizontal)
        pointX(side) = Geometry::mirror(pointX(side), cx);
    else
        pointY(side) = Geometry::mirror(pointY(side), cy);
    if (side == View::Board) {
        SetGoodColor();
        Miroir_CoucheR();
    }
}

void ZeLien::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    pointX(side) = Geometry::scale(pointX(side), cx, kx);
    pointY(side) = Geometry::scale(pointY(side), cy, ky);
    CalcMinMax();
}

void ZeLien::CalcMinMax()
{
    // Each box is a single point, with minimum equal to maximum. Both views are redone whichever
    // one moved.
    boxChanged();
    XLMin = XLMax = XSchem;
    YLMin = YLMax = YSchem;
    XRMin = XRMax = XRout;
    YRMin = YRMax = YRout;
}

void ZeLien::Construire(int32_t x, int32_t y, View side)
{
    pointX(side) = x;
    pointY(side) = y;
    CalcMinMax();
}

void ZeLien::SetGoodColor()
{
    // In the highlighted, selected and shown-net states both views share one colour. Otherwise the
    // schematic mark keeps the link's own colour, as the layer colour concerns the board only.
    Couleur_Actual_R = boardColour();
    Couleur_Actual_L = HightLighted || IsSelected || (MonDoc != nullptr && Potentiel_L == MonDoc->Potentiel_a_Montrer)
        ? Couleur_Actual_R
        : Couleur;
}

QColor ZeLien::boardColour() const
{
    // The order of the tests is the priority: highlighting hides selection, which hides the shown
    // net, and the layer colour comes last. Without a document or a matching layer the link's own
    // colour serves.
    if (HightLighted)
        return Variables::Color_LightedObjets;
    if (IsSelected)
        return Variables::Color_SelectedObjets;
    if (MonDoc != nullptr && Potentiel_L == MonDoc->Potentiel_a_Montrer)
        return Variables::Color_SelectedPotential;
    const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr;
    return layer != nullptr ? layer->Couleur : Couleur;
}

int32_t ZeLien::Attirance_Proximite(int32_t x, int32_t y, View side)
{
    if (MonDoc == nullptr)
        return NoTarget;
    // The schematic point answers only on the current sheet; Attirance_ToutesCouches widens the
    // board query below but not this one.
    if (side == View::Schematic && Couche_L == MonDoc->FeuilleEnCours) {
        AttiranceLasteSide = true;
        return SafeMath::truncateToInt32(MethodesGlobales::LongueurSegment(XSchem, YSchem, x, y));
    }
    if (side == View::Board && (Couche_R == MonDoc->RoutageCoucheDeTravail || Variables::Attirance_ToutesCouches)) {
        AttiranceLasteSide = false;
        return SafeMath::truncateToInt32(MethodesGlobales::LongueurSegment(XRout, YRout, x, y));
    }
    return NoTarget;
}

void ZeLien::Attirance_RecupXY(int32_t& x, int32_t& y)
{
    // A query that returned NoTarget leaves AttiranceLasteSide as it was, so these coordinates
    // mean something only after a query that gave a distance.
    x = AttiranceLasteSide ? XSchem : XRout;
    y = AttiranceLasteSide ? YSchem : YRout;
}

void ZeLien::Event_Trace(const ViewState& canvas, View side)
{
    if (!Variables::VoirLesLiens || canvas.ActualPicture == nullptr)
        return;
    if (side == View::Schematic) {
        // The comparisons are strict: a point exactly on the window's edge gets no mark.
        if (canvas.WinXMin < XSchem && XSchem < canvas.WinXMax && canvas.WinYMin < YSchem && YSchem < canvas.WinYMax)
            drawMark(canvas, XSchem, YSchem, 9, Couleur_Actual_L);
    } else if (YRMin < canvas.WinYMax && YRMax > canvas.WinYMin && XRMin < canvas.WinXMax && XRMax > canvas.WinXMin) {
        // Bands drawn at once must not write; the colour is the same.
        if (canvas.inBands) {
            drawMark(canvas, XRout, YRout, 8, boardColour());
            return;
        }
        // The layer's colour or the shown net may have changed since the colour was stored, so it
        // is worked out again before each drawing outside bands.
        SetGoodColor();
        drawMark(canvas, XRout, YRout, 8, Couleur_Actual_R);
    }
}

bool ZeLien::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    if (!Variables::VoirLesLiens || MonDoc == nullptr)
        return false;
    if (side == View::Schematic)
        return Couche_L == MonDoc->FeuilleEnCours && x == XSchem && y == YSchem;
    // A link on another layer can still be picked, unless selection is limited to the working
    // layer.
    return x == XRout && y == YRout
        && (Couche_R == MonDoc->RoutageCoucheDeTravail || !Variables::SelectionCoucheSeulement);
}

bool ZeLien::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    return side == View::Schematic ? x == XSchem && y == YSchem : x == XRout && y == YRout;
}

bool ZeLien::Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The board point is passed twice, as a segment of zero length, so that the general segment
    // test can be used.
    return Segment_Croise(XRout, YRout, XRout, YRout, x1, y1, x2, y2);
}

bool ZeLien::Event_Electric_Touche_L_E(ZeSuperObjet& other)
{
    // Layer 0 on either side matches everything: sheets 2 and 3 are refused, 2 and 0 go on to the
    // point test. An object never touches itself.
    if (&other == this || (Couche_L != other.Couche_L && Couche_L != 0 && other.Couche_L != 0))
        return false;
    return other.Electric_Verif_Point(XSchem, YSchem, View::Schematic);
}

bool ZeLien::Event_Electric_Touche_R_E(ZeSuperObjet& other)
{
    if (&other == this || (Couche_R != other.Couche_R && Couche_R != 0 && other.Couche_R != 0))
        return false;
    return other.Electric_Verif_Point(XRout, YRout, View::Board);
}

void ZeLien::Event_Electric_extraireObjet_E()
{
    if (MonDoc == nullptr)
        return;
    // The lists receive plain pointers, so the link must outlive their use. It enters both because
    // it carries a net from one view to the other.
    MonDoc->Electric_List_Objet_Routage.push_back(this);
    MonDoc->Electric_List_Objet_Schema.push_back(this);
    Electric = true;
}

void ZeLien::Event_Enregistre(ByteWriter& stream)
{
    // The reader depends on this order: layer before sheet, then both X, then both Y. The six
    // integers take 24 of the record's 33 bytes, and the name takes the other 9.
    stream.writeString(QStringLiteral("LR_Lien2"));
    stream.writeInt32(Couche_R);
    stream.writeInt32(Couche_L);
    stream.writeInt32(XRout);
    stream.writeInt32(XSchem);
    stream.writeInt32(YRout);
    stream.writeInt32(YSchem);
}

void ZeLien::Event_NouveauParFichier(ByteReader& stream, int32_t version)
{
    Couche_R = stream.readInt32();
    // Other versions hold no sheet: their five integers make 20 of the 28 bytes. Reading a sheet
    // there would shift every coordinate by one field.
    if (version == 0)
        Couche_L = stream.readInt32();
    XRout = stream.readInt32();
    XSchem = stream.readInt32();
    YRout = stream.readInt32();
    YSchem = stream.readInt32();
    // The views and the colour are not in the record, so they are set here as in the ordinary
    // constructor.
    Schema = true;
    Routage = true;
    Couleur = Bleu;
}

bool ZeLien::contactBox(View side, ContactBox& box) const
{
    // The box is emptied first, so that nothing the caller left in it widens the result. A link
    // has a point in either view, hence the constant answer.
    box = {};
    box.include(side == View::Schematic ? XSchem : XRout, side == View::Schematic ? YSchem : YRout);
    return true;
}
