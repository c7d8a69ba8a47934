/*
 * Keeps a board pad as a centre and three sizes and derives the rest from them: bounding box,
 * contact tests, drawing, file record and Gerber flashes. CalcMinMax turns centre and sizes into
 * the box, so code that changes them has to run it before the box is read again. Contacts use two
 * outlines, the full rectangle for points and an octagon cut from it for segments. For Gerber
 * output the pad is entered for the hole pass as well as for its copper, and the export tells the
 * two apart by the layer number.
 */
#include "board/ZeRoutagePastille.h"

#include "board/ApertureTable.h"
#include "board/BoardDrawing.h"
#include "board/BoardLayerRules.h"
#include "board/BoardPixels.h"
#include "board/GerberWriting.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Geometry.h"
#include "objects/GerberLayerLists.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"
#include "ports/PropertiesDialog.h"
#include "ports/SizesPalette.h"

#include <algorithm>

#include <cstdlib>
#include <utility>

namespace {

// centre + size × fraction, in double, the fraction dropped.
int32_t offset(int32_t centre, int32_t size, double fraction)
{
    // The product is formed in double, so it cannot overflow int32 on the way. Dropping the
    // fraction goes toward zero: size 5 around 10 gives 7.5 and 12.5, hence 7 and 12, while around
    // 0 it gives -2 and 2.
    return SafeMath::truncateToInt32(centre + size * fraction);
}

} // namespace

ZeRoutagePastille::ZeRoutagePastille(int32_t x, int32_t y, ObjectDocument* document)
    : ZeObjt_MonoPt(document)
    , Hauteur(Variables::PastilleHauteur)
    , Largeur(Variables::PastilleLargeur)
    , DiametreTrou(Variables::PastilleTrou)
{
    X = x;
    Y = y;
    Routage = true;
    // Needs the position and the sizes in place, since the box is computed from them.
    CalcMinMax();
    SetGoodColor();
}

ZeRoutagePastille::ZeRoutagePastille(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MonoPt(stream, document, version)
{
}

void ZeRoutagePastille::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    // An odd number of quarter turns exchanges the sides: 250 by 100 becomes 100 by 250. At other
    // angles the sizes stay, because the outline is kept parallel to the axes.
    if (BonCote(side) && (angle == 90 || angle == -90 || angle == 270 || angle == -270))
        std::swap(Largeur, Hauteur);
    ZeObjt_MonoPt::Tourner(cx, cy, angle, side);
}

bool ZeRoutagePastille::Purger()
{
    // The box is refreshed even when the pad turns out to be fit to keep. One zero side is enough
    // for true; a negative size does not count as empty.
    CalcMinMax();
    return Hauteur == 0 || Largeur == 0;
}

bool ZeRoutagePastille::purgeWouldChange() const
{
    // Same condition as in Purger, without the box refresh, so that it can be const. The two must
    // be changed together.
    return Hauteur == 0 || Largeur == 0;
}

void ZeRoutagePastille::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (BonCote(side)) {
        // The factors are per mille: kx 2000 and ky 1000 average to 1500, so a hole of 800 becomes
        // 1200. The sum is made in double, where two large factors cannot overflow.
        DiametreTrou = SafeMath::truncateToInt32(DiametreTrou * ((double(kx) + ky) / 2.0) / 1000.0);
        // A size is a length, not a position, so it is scaled about 0 and not about cx.
        Largeur = Geometry::scale(Largeur, 0, kx);
        Hauteur = Geometry::scale(Hauteur, 0, ky);
    }
    ZeObjt_MonoPt::Zoomer(kx, ky, cx, cy, side);
}

void ZeRoutagePastille::CalcMinMax()
{
    boxChanged();
    XRMin = offset(X, Largeur, -0.5);
    XRMax = offset(X, Largeur, 0.5);
    YRMin = offset(Y, Hauteur, -0.5);
    YRMax = offset(Y, Hauteur, 0.5);
}

int32_t ZeRoutagePastille::drawingOverhang() const
{
    // A hole of 1000 in a pad of 600 by 800 exceeds the narrow side by 400, so it reaches 200 past
    // the box, and 201 is returned. A hole that fits gives 1. The subtraction is done in 64 bits
    // because the sizes may have opposite signs.
    const int64_t exceeds = int64_t { DiametreTrou } - std::min(Largeur, Hauteur);
    return SafeMath::saturate(std::max<int64_t>(exceeds, 0) / 2 + 1);
}

void ZeRoutagePastille::Get_Properties(int32_t x, int32_t y, View side)
{
    // A point that misses the pad must leave the palette and the default sizes alone.
    if (!Point_SourisXY(x, y, side))
        return;
    const QString width = MethodesGlobales::Afficher_Mesure(Largeur, true, true);
    const QString height = MethodesGlobales::Afficher_Mesure(Hauteur, true, true);
    const QString hole = MethodesGlobales::Afficher_Mesure(DiametreTrou, true, true);
    if (SizesPalette* palette = SizesPalette::current()) {
        palette->setPage(QStringLiteral("PageEp"), 0);
        palette->setFieldText(QStringLiteral("PastilleLargeurTXT"), 0, width);
        palette->setFieldText(QStringLiteral("HauteurPastilleTXT"), 0, height);
        palette->setFieldText(QStringLiteral("TrouPastilleTXT"), 0, hole);
    }
    // The sizes as the palette's fields would read them back, also while
    // the palette is closed.
    Variables::PastilleLargeur = MethodesGlobales::Lire_Mesure(width);
    Variables::PastilleHauteur = MethodesGlobales::Lire_Mesure(height);
    Variables::PastilleTrou = MethodesGlobales::Lire_Mesure(hole);
}

void ZeRoutagePastille::GetProperties_Fenetre_ObjProp()
{
    fillProperties(*this, DiametreTrou);
}

void ZeRoutagePastille::fillProperties(const ZeSuperObjet& pad, int32_t hole)
{
    PropertiesDialog* dialog = PropertiesDialog::current();
    if (dialog == nullptr)
        return;
    // Height and width are read from the box, which both kinds of pad have, so the box must be
    // current. The 64-bit difference is saturated, as bounds far apart would overflow int32.
    const auto extent = [](int32_t low, int32_t high) {
        return MethodesGlobales::Afficher_Mesure(SafeMath::saturate(int64_t { high } - low), true, true);
    };
    dialog->setFieldText(QStringLiteral("Pastille_H"), extent(pad.YRMin, pad.YRMax));
    dialog->setFieldText(QStringLiteral("Pastille_L"), extent(pad.XRMin, pad.XRMax));
    dialog->setFieldText(QStringLiteral("Pastille_D"), MethodesGlobales::Afficher_Mesure(hole, true, true));
    dialog->Groupes_Enable(2, false, false, true, false, false, false);
}

int32_t ZeRoutagePastille::Attirance_Proximite(int32_t x, int32_t y, View side)
{
    if (!BonCote(side) || !BoardLayerRules::layerVisible(*this))
        return NoTarget;
    // The distance runs to the centre, not to the outline, so a point on the pad's edge is still
    // half a side away.
    return SafeMath::truncateToInt32(MethodesGlobales::LongueurSegment(X, Y, x, y));
}

bool ZeRoutagePastille::Event_Electric_Touche_R_E(ZeSuperObjet& other)
{
    // Only the centre is tried against the other object, and a pad is never in contact with
    // itself.
    return &other != this && other.Electric_Verif_Point(X, Y, View::Board);
}

void ZeRoutagePastille::Event_Electric_extraireObjet_E()
{
    if (MonDoc == nullptr)
        return;
    // The list receives this object's own address, not a copy, so the pad has to outlive the
    // entry.
    MonDoc->Electric_List_Objet_Routage.push_back(this);
    Electric = true;
}

bool ZeRoutagePastille::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    return side == View::Board && BoardLayerRules::reachable(*this) && inRectangle(x, y);
}

bool ZeRoutagePastille::Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // The cuts take an eighth of each side off the corners. For 800 by 400 around (0, 0), x runs
    // -400, -300, 300, 400 and y runs -200, -150, 150, 200.
    const int32_t xa = offset(X, Largeur, -0.5);
    const int32_t xb = offset(X, Largeur, -0.375);
    const int32_t xc = offset(X, Largeur, 0.375);
    const int32_t xd = offset(X, Largeur, 0.5);
    const int32_t ya = offset(Y, Hauteur, -0.5);
    const int32_t yb = offset(Y, Hauteur, -0.375);
    const int32_t yc = offset(Y, Hauteur, 0.375);
    const int32_t yd = offset(Y, Hauteur, 0.5);
    // Two horizontal sides, two vertical sides, then the four corner cuts. Only these edges are
    // tried: a segment lying wholly inside crosses none of them and gives false.
    const int32_t edges[8][4] = { { xb, ya, xc, ya }, { xb, yd, xc, yd }, { xa, yb, xa, yc }, { xd, yb, xd, yc },
        { xa, yb, xb, ya }, { xc, ya, xd, yb }, { xd, yc, xc, yd }, { xb, yd, xa, yc } };
    for (const auto& e : edges) {
        if (Segment_Croise(x1, y1, x2, y2, e[0], e[1], e[2], e[3]))
            return true;
    }
    return false;
}

void ZeRoutagePastille::Event_ChangePropriete(int32_t code, int32_t value)
{
    // Zero means that nothing is to be set. Codes other than 2, 3 and 4 are ignored, and the box
    // keeps its old values until CalcMinMax runs.
    if (value == 0)
        return;
    if (code == 2)
        Hauteur = value;
    else if (code == 3)
        Largeur = value;
    else if (code == 4)
        DiametreTrou = value;
}

void ZeRoutagePastille::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    // The order must match Event_Enregistre, height before width. Reading starts after the
    // record's name, and the two flags below are set here because the record does not hold them.
    Hauteur = stream.readInt32();
    Largeur = stream.readInt32();
    DiametreTrou = stream.readInt32();
    X = stream.readInt32();
    Y = stream.readInt32();
    Type = stream.readInt32();
    Angle = stream.readInt32();
    Routage = true;
    Schema = false;
}

void ZeRoutagePastille::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("R_Past"));
    // Adding, dropping or moving a value here shifts all that follows it for the reader.
    for (int32_t value : { Hauteur, Largeur, DiametreTrou, X, Y, Type, Angle })
        stream.writeInt32(value);
}

bool ZeRoutagePastille::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    // Leaves out the reachability check that the mouse test makes.
    return side == View::Board && inRectangle(x, y);
}

bool ZeRoutagePastille::inRectangle(int32_t x, int32_t y) const
{
    // Halves are kept and the edges count as inside. Width 5 around 10 accepts 7.5 to 12.5, so 8
    // to 12, while the truncated box starts at 7.
    return X - Largeur / 2.0 <= x && x <= X + Largeur / 2.0 && Y - Hauteur / 2.0 <= y && y <= Y + Hauteur / 2.0;
}

void ZeRoutagePastille::sortOntoGerberLayers(GerberLayerLists& lists)
{
    lists.AjouterTrous(*this);
    GerberWriting::ClasserSurCouche(lists, *this);
}

void ZeRoutagePastille::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    ApertureTable& table = ApertureTable::Instance();
    if (layer == GerberWriting::PasseTrous) {
        table.Utiliser(text, QStringLiteral("C"), DiametreTrou, 0, 0);
    } else if (GerberWriting::EcritSurCouche(*this, layer)) {
        // Equal sides use a circle, unequal ones an oblong of width by height. The aperture number
        // is obtained first but selected after the comment, so that the comment precedes the
        // selection in the text.
        const int32_t n = Hauteur == Largeur ? table.Ajouter_Ouverture(QStringLiteral("C"), Hauteur, 0, 0)
                                             : table.Ajouter_Ouverture(QStringLiteral("O"), Largeur, Hauteur, 0);
        GerberWriting::Commentaire(text, *this, QStringLiteral("Pin"), "* ");
        table.Selectionner(text, n);
    } else {
        return;
    }
    // D03 flashes the aperture selected last, so both branches must have chosen theirs before this
    // point.
    GerberWriting::Point(text, *this, X, Y, "D03*");
}

void ZeRoutagePastille::draw(Graphics& port, const BoardPixels& pixels, const QColor& body) const
{
    port.ForeColor = body;
    BoardDrawing::ovalCentre(port, pixels, X, Y, Largeur, Hauteur);
    BoardDrawing::padHole(port, pixels, X, Y, DiametreTrou);
}

void ZeRoutagePastille::Event_Trace(const ViewState& canvas, View)
{
    if (canvas.ActualPicture == nullptr || !BoardDrawing::boxVisible(*this, canvas))
        return;
    draw(*canvas.ActualPicture, BoardPixels::vue(canvas), Couleur_actual);
}

// Pads lie on layer 0, printed over every layer; the body keeps the pad's
// own colour whether the print is in colour or not.
void ZeRoutagePastille::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (layer == 0)
        draw(picture, BoardPixels::printing(), Couleur);
}

// The rectangle is measured in halves, the octagon's corners truncated: one
// micrometre more on each side holds both.
bool ZeRoutagePastille::contactBox(View side, ContactBox& box) const
{
    box = {};
    if (side == View::Schematic)
        return true;
    // Width 5 gives 2 + 1 = 3, which covers the half of 2.5. Sizes are widened before the absolute
    // value, so the lowest int32 is handled too, and a negative size still yields a proper box.
    const int64_t dx = std::llabs(int64_t { Largeur }) / 2 + 1;
    const int64_t dy = std::llabs(int64_t { Hauteur }) / 2 + 1;
    box.include(X - dx, Y - dy);
    box.include(X + dx, Y + dy);
    return true;
}
