/*
 * Keeps, draws, hit-tests, stores and exports a closed polygon whose corners lie in the parallel
 * lists X and Y. Plein picks between area and outline and steers the record, the Gerber text, the
 * pen and the hit tests; a filled polygon carries Epaisseur -1. The mouse and the electrical point
 * test both end in touchesXY, which tries corners, edges and then the inside. Loops over the edges
 * must add the closing one, from the last corner to the first, themselves.
 */
#include "board/ZeRoutagePolygone.h"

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

namespace {

// Older records held the fill flag here as the string "Oui" or "Non".
constexpr int32_t MarqueOui = 0x034F7569;
// The string's length byte, 3, and its three letters, read together as one int32 where newer
// records hold the width.
constexpr int32_t MarqueNon = 0x034E6F6E;

} // namespace

// Rectangle is left at False, so a copy takes further points one by one even if its source came
// from the rectangle tool.
ZeRoutagePolygone::ZeRoutagePolygone(const ZeRoutagePolygone& source)
    : ZeObjt_MultiPts(source)
    , Epaisseur(source.Epaisseur)
{
}

// The layer and the fill come first, so that the bounds and the colour are worked out on a
// complete object.
ZeRoutagePolygone::ZeRoutagePolygone(bool rectangle, ObjectDocument* document)
    : ZeObjt_MultiPts(document)
{
    Routage = true;
    takeFill();
    Rectangle = rectangle;
    CalcMinMax();
    SetGoodColor();
}

// The corners go round the rectangle, so that neighbours in the list share a side; the closing
// edge is the side x = x1. Rectangle stays False, since no corner is left to build.
ZeRoutagePolygone::ZeRoutagePolygone(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ObjectDocument* document)
    : ZeObjt_MultiPts(document)
{
    Routage = true;
    AjouterPoint(x1, y1, -1);
    AjouterPoint(x2, y1, -1);
    AjouterPoint(x2, y2, -1);
    AjouterPoint(x1, y2, -1);
    takeFill();
    CalcMinMax();
    SetGoodColor();
}

ZeRoutagePolygone::ZeRoutagePolygone(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MultiPts(stream, document, version)
{
}

// The layer is set before layerType is asked, as the answer decides the colour: a filled shape off
// copper takes the colour for new shapes, one on copper keeps its own. An outline leaves with
// Epaisseur and Couleur untouched.
void ZeRoutagePolygone::takeFill()
{
    if (MonDoc != nullptr)
        Couche_R = MonDoc->RoutageCoucheDeTravail;
    Plein = Variables::FormePleine;
    if (!Plein)
        return;
    Epaisseur = -1;
    if (BoardLayerRules::layerType(*this) != Couche::TypeCuivre)
        Couleur = Variables::Forme_Couleur;
}

// Edge k runs from vertex k - 1 to vertex k, and the last k wraps to vertex 0. With 4 vertices n
// is 3: k = 4 tests vertex 3 against vertex 0 and returns 3. Without a vertex the loop does not
// run and the answer is -1.
int32_t ZeRoutagePolygone::CliqueSegment(int32_t x, int32_t y)
{
    const int32_t n = pointCount() - 1;
    for (int32_t k = 1; k <= n + 1; ++k) {
        const int32_t j = k == n + 1 ? 0 : k;
        if (Segment_Touche(x, y, X[j], Y[j], X[k - 1], Y[k - 1], -1))
            return k - 1;
    }
    return -1;
}

// Counts the edges met going from the point towards larger y; an odd count means inside. In the
// square (0, 0), (10, 0), (10, 10), (0, 10) the point (5, 5) meets just the side y = 10, so it is
// inside. A point on the side x = 0 counts no edge and is outside here.
bool ZeRoutagePolygone::PointDedans(int32_t x, int32_t y) const
{
    if (!Plein || X.empty())
        return false;
    const int32_t n = pointCount() - 1;
    int32_t crossings = 0;
    for (int32_t k = 1; k <= n + 1; ++k) {
        const int32_t a = k - 1;
        const int32_t b = k == n + 1 ? 0 : k;
        // Only edges whose x span holds x, smaller end excluded: vertical
        // edges never count and a shared vertex counts once.
        if (!(std::min(X[a], X[b]) < x && x <= std::max(X[a], X[b])))
            continue;
        // The span test above has ruled out equal x values, so the divisor is not zero. The
        // differences are taken in 64 bits because two int32 coordinates can lie further apart
        // than an int32 holds.
        const double slope = double(int64_t { Y[b] } - Y[a]) / double(int64_t { X[b] } - X[a]);
        const double intercept = Y[b] - slope * X[b];
        if (y < slope * x + intercept)
            ++crossings;
    }
    return crossings % 2 == 1;
}

// For an outline PointDedans answers False, so it is touched at its corners and edges but not in
// its middle.
bool ZeRoutagePolygone::touchesXY(int32_t x, int32_t y)
{
    return CliquePoint(x, y) != -1 || CliqueSegment(x, y) != -1 || PointDedans(x, y);
}

// Does not ask whether the layer is reachable, as the mouse test does: connections do not depend
// on it.
bool ZeRoutagePolygone::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    return side == View::Board && touchesXY(x, y);
}

void ZeRoutagePolygone::Event_NouveauPoint(int32_t x, int32_t y, int32_t n)
{
    // The second point of a rectangle is the corner opposite the first and brings the two others
    // with it. After (0, 0), the point (10, 5) appends (0, 5), (10, 5) and (10, 0). With four
    // vertices present, later points take the ordinary branch.
    if (Rectangle && pointCount() == 1) {
        const int32_t x0 = X[0];
        const int32_t y0 = Y[0];
        for (const auto& [px, py] : { std::pair { x0, y }, std::pair { x, y }, std::pair { x, y0 } })
            insertPoint(pointCount(), px, py);
    } else {
        NouveauPoint(x, y, n);
    }
    LastNmb_Points = pointCount() - 1;
}

// The order of the fields must match Event_NouveauParFichier, which starts at the layer, after the
// type name. The colour bytes are there for a filled polygon alone.
void ZeRoutagePolygone::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("R_Polygone"));
    stream.writeInt32(Couche_R);
    // The reader takes the fill, and with it the colour bytes, from the
    // width field: an outline never writes a width it would read as filled.
    const bool fillMark = Epaisseur == -1 || Epaisseur == MarqueOui;
    // An outline of width 250 writes 250, one whose width is -1 writes 0 and so comes back as an
    // outline.
    stream.writeInt32(Plein ? -1 : (fillMark ? 0 : Epaisseur));
    if (Plein) {
        stream.writeByte(static_cast<uint8_t>(Couleur.red()));
        stream.writeByte(static_cast<uint8_t>(Couleur.green()));
        stream.writeByte(static_cast<uint8_t>(Couleur.blue()));
    }
    // The index of the last vertex, not the count: 3 for four vertices, -1 for none.
    stream.writeInt32(pointCount() - 1);
    for (int32_t i = 0; i < pointCount(); ++i) {
        stream.writeInt32(X[i]);
        stream.writeInt32(Y[i]);
    }
}

void ZeRoutagePolygone::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    Couche_R = stream.readInt32();
    Epaisseur = stream.readInt32();
    // Must be settled before reading on, since it tells whether three colour bytes come next. The
    // old marks are turned into -1 or 0 only after that.
    Plein = Epaisseur == -1 || Epaisseur == MarqueOui;
    if (Plein) {
        const int red = stream.readByte();
        const int green = stream.readByte();
        const int blue = stream.readByte();
        Couleur = QColor(red, green, blue);
    }
    if (Epaisseur == MarqueOui)
        Epaisseur = -1;
    else if (Epaisseur == MarqueNon)
        Epaisseur = 0;
    const int32_t n = stream.readInt32();
    // -1 is a valid empty polygon. Each vertex takes 8 bytes, and checking that they are all there
    // before reserving keeps a damaged count from asking for a huge allocation. The sum is done in
    // 64 bits so that the largest int32 does not overflow.
    if (n < -1 || !stream.canRead(int64_t { n } + 1, 8)) {
        stream.fail();
    } else {
        // For n = -1 the cast gives the largest size_t and adding 1 wraps it to 0.
        X.reserve(static_cast<size_t>(n) + 1);
        Y.reserve(static_cast<size_t>(n) + 1);
        for (int32_t i = 0; i <= n; ++i) {
            X.push_back(stream.readInt32());
            Y.push_back(stream.readInt32());
        }
    }
    Routage = true;
    Schema = false;
}

// A filled polygon is left alone, as its -1 marks the fill. On copper code 6 sets the width and 0
// is refused; off copper code 7 sets it and 0 is accepted.
void ZeRoutagePolygone::Event_ChangePropriete(int32_t code, int32_t value)
{
    if (Plein)
        return;
    const bool copper = BoardLayerRules::layerType(*this) == Couche::TypeCuivre;
    if (code == 6 && value != 0 && copper)
        Epaisseur = value;
    else if (code == 7 && !copper)
        Epaisseur = value;
}

bool ZeRoutagePolygone::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    return side == View::Board && BoardLayerRules::reachable(*this) && touchesXY(x, y);
}

bool ZeRoutagePolygone::Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // One end is enough: if the other alone is inside, the segment crosses an edge and is found
    // below.
    if (Plein && PointDedans(x1, y1))
        return true;
    const int32_t n = pointCount() - 1;
    // Without a vertex, X[n] and X[0] below would read outside the lists.
    if (n < 0)
        return false;
    if (Segment_Croise(X[n], Y[n], X[0], Y[0], x1, y1, x2, y2))
        return true;
    for (int32_t k = 1; k <= n; ++k) {
        if (Segment_Croise(X[k - 1], Y[k - 1], X[k], Y[k], x1, y1, x2, y2))
            return true;
    }
    return false;
}

void ZeRoutagePolygone::Event_Electric_extraireObjet_E()
{
    BoardLayerRules::extract(*this);
}

void ZeRoutagePolygone::sortOntoGerberLayers(GerberLayerLists& lists)
{
    GerberWriting::ClasserSurCouche(lists, *this);
}

void ZeRoutagePolygone::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    // The empty polygon leaves here because the path starts at X[0].
    if (!GerberWriting::EcritSurCouche(*this, layer) || X.empty())
        return;
    if (Plein) {
        GerberWriting::Commentaire(text, *this, QStringLiteral("Fill polygon"), "* G36*");
    } else {
        ApertureTable& table = ApertureTable::Instance();
        const int32_t n = table.Ajouter_Ouverture(QStringLiteral("C"), Epaisseur, 0, 0);
        GerberWriting::Commentaire(text, *this, QStringLiteral("Empty polygon"), "* ");
        table.Selectionner(text, n);
    }
    // D02 moves to vertex 0 without drawing, then D01 draws backwards through the list and ends on
    // vertex 0, which closes the contour. Four vertices give a move to 0 and lines to 3, 2, 1, 0.
    GerberWriting::Point(text, *this, X[0], Y[0], "D02*");
    for (size_t i = X.size(); i-- > 0;) {
        GerberWriting::Point(text, *this, X[i], Y[i], "D01*");
    }
    // Ends the region that G36 opened.
    if (Plein)
        text += " G37*";
}

void ZeRoutagePolygone::draw(Graphics& port, const QList<QPoint>& vertexList) const
{
    if (Plein)
        port.FillPolygon(vertexList);
    else
        port.DrawPolygon(vertexList);
}

void ZeRoutagePolygone::Event_Trace(const ViewState& canvas, View side)
{
    if (canvas.ActualPicture == nullptr || !BoardDrawing::boxVisible(*this, canvas))
        return;
    Graphics& port = *canvas.ActualPicture;
    const BoardPixels pixels = BoardPixels::vue(canvas);
    port.ForeColor = Couleur_actual;
    // Stays 0 for a filled polygon, whose vertices are then not shifted below.
    int32_t w = 0;
    if (!Plein && Epaisseur >= 0)
        w = pixels.pen(Epaisseur);
    if (w > 0) {
        port.PenWidth = port.PenHeight = w;
    } else if (!Plein) {
        // A negative width (only a record can hold one) gets a hairline
        // rather than whatever pen the previous object left.
        port.PenWidth = port.PenHeight = 1;
    }
    QList<QPoint>& vertexList = BoardDrawing::emptyVertices();
    // Moving each vertex up and left by half the pen makes the stroke spread evenly round the
    // edge. The half is kept as a fraction until the truncation: a pen of 3 shifts by 1.5.
    for (int32_t i = 0; i < pointCount(); ++i) {
        vertexList.append(QPoint(
            SafeMath::truncateToInt32(pixels.x(X[i]) - w / 2.0), SafeMath::truncateToInt32(pixels.y(Y[i]) - w / 2.0)));
    }
    draw(port, vertexList);
    TracePoignees(canvas, side);
}

void ZeRoutagePolygone::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (layer != Couche_R)
        return;
    const BoardPixels pixels = BoardPixels::printing();
    picture.ForeColor = GetPrintColor(Couche_R);
    int32_t h = 0;
    if (!Plein) {
        const int32_t w = pixels.pen(Epaisseur);
        picture.PenWidth = picture.PenHeight = w;
        // Whole pixels here, unlike on screen: a pen of 3 shifts by 1.
        h = w / 2;
    }
    QList<QPoint>& vertexList = BoardDrawing::emptyVertices();
    for (int32_t i = 0; i < pointCount(); ++i)
        vertexList.append(QPoint(
            SafeMath::saturate(int64_t { pixels.x(X[i]) } - h), SafeMath::saturate(int64_t { pixels.y(Y[i]) } - h)));
    draw(picture, vertexList);
}

// Holds the bare vertices without the stroke width, as the segment test works on bare edges. In
// another view the box stays as cleared.
bool ZeRoutagePolygone::contactBox(View side, ContactBox& box) const
{
    box = {};
    if (side == View::Board)
        box.include(X, Y);
    return true;
}
