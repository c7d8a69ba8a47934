/*
 * Handles an ellipse held as a box: corner X, Y and sizes Largeur, Hauteur. The box is put in
 * order by setBox, both when the object is built from two corners and when Purger finds a negative
 * size. Screen and print share draw, which inscribes the oval in the box, while the point tests
 * share inBox. The Gerber export writes a true arc for a circle and short straight lines for any
 * other ellipse.
 */
#include "board/ZeRoutageRond.h"

#include "board/ApertureTable.h"
#include "board/BoardDrawing.h"
#include "board/BoardLayerRules.h"
#include "board/BoardPixels.h"
#include "board/GerberWriting.h"
#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

ZeRoutageRond::ZeRoutageRond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ObjectDocument* document)
    : ZeSuperRond(document)
{
    setBox(x1, y1, x2, y2);
    Routage = true;
    // The layer has to be known before layerType is asked below, because a filled shape is black
    // on copper and takes the colour for new shapes elsewhere.
    if (MonDoc != nullptr)
        Couche_R = MonDoc->RoutageCoucheDeTravail;
    Plein = Variables::FormePleine;
    if (Plein) {
        const bool copper = BoardLayerRules::layerType(*this) == Couche::TypeCuivre;
        Couleur = copper ? QColor(0, 0, 0) : Variables::Forme_Couleur;
    }
    CalcMinMax();
    SetGoodColor();
}

ZeRoutageRond::ZeRoutageRond(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeSuperRond(stream, document, version)
{
}

// The corners (10, 20) and (4, 50) give X = 4, Y = 20, Largeur = 6, Hauteur = 30. The differences
// are taken in 64 bits, then limited to what an int32 holds.
void ZeRoutageRond::setBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    X = std::min(x1, x2);
    Y = std::min(y1, y2);
    Largeur = SafeMath::saturate(std::llabs(int64_t { x1 } - x2));
    Hauteur = SafeMath::saturate(std::llabs(int64_t { y1 } - y2));
}

// With X = 100 and Largeur = -40 the corners are 100 and 60, so X becomes 60 and Largeur 40. The
// bounds are recomputed in every case, and True tells that the box is flat.
bool ZeRoutageRond::Purger()
{
    if (Largeur < 0 || Hauteur < 0)
        setBox(X, Y, SafeMath::add(X, Largeur), SafeMath::add(Y, Hauteur));
    CalcMinMax();
    return Hauteur == 0 || Largeur == 0;
}

// Foretells Purger without touching the object: a negative size would be turned round, a zero size
// would make it answer True.
bool ZeRoutageRond::purgeWouldChange() const
{
    return Hauteur <= 0 || Largeur <= 0;
}

void ZeRoutageRond::CalcMinMax()
{
    boxChanged();
    XRMin = X;
    XRMax = SafeMath::add(X, Largeur);
    YRMin = Y;
    YRMax = SafeMath::add(Y, Hauteur);
}

// The far ends are summed in 64 bits, so a box reaching past the int32 range is still tested
// rightly.
bool ZeRoutageRond::inBox(int32_t x, int32_t y) const
{
    return X <= x && x <= int64_t { X } + Largeur && Y <= y && y <= int64_t { Y } + Hauteur;
}

bool ZeRoutageRond::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    return side == View::Board && inBox(x, y);
}

void ZeRoutageRond::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("R_Rond"));
    stream.writeInt32(Couche_R);
    writeShape(stream);
}

// Reads in the order Event_Enregistre writes after the type name: the layer, then the shape.
void ZeRoutageRond::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    Couche_R = stream.readInt32();
    readShape(stream);
    Routage = true;
    Schema = false;
}

bool ZeRoutageRond::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    return side == View::Board && BoardLayerRules::reachable(*this) && inBox(x, y);
}

void ZeRoutageRond::Event_Electric_extraireObjet_E()
{
    BoardLayerRules::extract(*this);
}

void ZeRoutageRond::sortOntoGerberLayers(GerberLayerLists& lists)
{
    GerberWriting::ClasserSurCouche(lists, *this);
}

void ZeRoutageRond::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    if (!GerberWriting::EcritSurCouche(*this, layer))
        return;
    if (Plein) {
        GerberWriting::Commentaire(text, *this, QStringLiteral("Fill circle"), "* G36*");
    } else {
        ApertureTable& table = ApertureTable::Instance();
        // An outline is traced with a round aperture of size 1; a filled one is a region and needs
        // none.
        const int32_t n = table.Ajouter_Ouverture(QStringLiteral("C"), 1, 0, 0);
        GerberWriting::Commentaire(text, *this, QStringLiteral("empty circle"), "* ");
        table.Selectionner(text, n);
    }
    const double page = GerberWriting::HauteurPage(*this);
    const double width = Largeur;
    const double height = Hauteur;
    QByteArray start = "X";
    GerberWriting::Coordonnee(start, *this, int64_t { X });
    start += 'Y';
    // Gerber's y grows upwards, so it is measured from the page height. The start is the leftmost
    // point, at mid-height: X = 100, Y = 200, size 50 on a page of 1000 gives (100, 775).
    GerberWriting::Coordonnee(start, *this, (page - Y) - height / 2.0);
    if (Hauteur == Largeur) {
        text += "G75*G01" + start + "D02*G03" + start + 'I';
        GerberWriting::Coordonnee(text, *this, width / 2.0);
        text += "J000000D01*G01*";
    } else {
        text += start + "D02*\r";
        // Steps of 10 degrees from the leftmost point: k = 9 reaches the top, k = 18 the right
        // end, and k = 36 is back at the start, which closes the contour.
        for (int k = 0; k <= 36; ++k) {
            const double a = k * 20 * 3.14159265359 / 360.0;
            const double x = (X + width / 2.0) - std::cos(a) * width / 2.0;
            const double y = (page + std::sin(a) * height / 2.0) - (Y + height / 2.0);
            text += 'X';
            GerberWriting::Coordonnee(text, *this, x);
            text += 'Y';
            GerberWriting::Coordonnee(text, *this, y);
            text += "D01*\r";
        }
    }
    if (Plein)
        text += " G37*";
}

void ZeRoutageRond::draw(Graphics& port, const BoardPixels& pixels) const
{
    // Set each time, as the port may still have another object's pen.
    port.PenWidth = port.PenHeight = 1;
    const int32_t left = pixels.x(X);
    const int32_t top = pixels.y(Y);
    const int32_t width = pixels.length(Largeur);
    const int32_t height = pixels.length(Hauteur);
    if (Plein)
        port.FillOval(left, top, width, height);
    else
        port.DrawOval(left, top, width, height);
}

void ZeRoutageRond::Event_Trace(const ViewState& canvas, View side)
{
    if (canvas.ActualPicture == nullptr || !BoardDrawing::boxVisible(*this, canvas))
        return;
    canvas.ActualPicture->ForeColor = Couleur_actual;
    draw(*canvas.ActualPicture, BoardPixels::vue(canvas));
    TracePoignees(canvas, side);
}

void ZeRoutageRond::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (layer != Couche_R)
        return;
    picture.ForeColor = GetPrintColor(Couche_R);
    draw(picture, BoardPixels::printing());
}

// Both opposite corners, the far one in 64 bits, give the same box that inBox tests.
bool ZeRoutageRond::contactBox(View side, ContactBox& box) const
{
    box = {};
    if (side == View::Board) {
        box.include(X, Y);
        box.include(int64_t { X } + Largeur, int64_t { Y } + Hauteur);
    }
    return true;
}
