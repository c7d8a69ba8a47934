/*
 * Keeps a board track as three parallel lists, X, Y and Epaisseur, where the width at index k
 * belongs to the segment that ends at vertex k. Clicks go through NouveauPoint and mouse moves
 * through Construire, which rebuilds a provisional end, the band, from the saved fixed vertices at
 * each move. Bevels, connectivity, hit tests, drawing and Gerber output then read the same lists.
 * Code that adds or removes a vertex must therefore change all three lists together and measure
 * the box again when it is done.
 */
#include "board/ZeRoutageCourbe.h"

#include "board/ApertureTable.h"
#include "board/BoardDrawing.h"
#include "board/BoardPixels.h"
#include "board/GerberWriting.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Geometry.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/EventLoop.h"
#include "platform/SafeMath.h"
#include "ports/PropertiesDialog.h"
#include "ports/SizesPalette.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {

constexpr int32_t VertexBytes = 12; // X, Y and width

int32_t sgn(int64_t v)
{
    return v > 0 ? 1 : (v < 0 ? -1 : 0);
}

// The sum is made in 64 bits and clamped, so a vertex near the end of the range stays there
// instead of wrapping round.
int32_t shifted(int32_t v, int32_t d, int32_t sign)
{
    return SafeMath::saturate(int64_t { v } + int64_t { d } * sign);
}

} // namespace

// The band is not copied: a copy starts with its vertices as they stand and no move in progress.
ZeRoutageCourbe::ZeRoutageCourbe(const ZeRoutageCourbe& source)
    : ZeObjt_MultiPts(source)
    , Epaisseur(source.Epaisseur)
{
}

ZeRoutageCourbe::ZeRoutageCourbe(ObjectDocument* doc)
    : ZeObjt_MultiPts(doc)
{
    Schema = false;
    Routage = true;
    if (doc != nullptr)
        Couche_R = doc->RoutageCoucheDeTravail;
    CalcMinMax();
    SetGoodColor();
}

ZeRoutageCourbe::ZeRoutageCourbe(ByteReader& stream, ObjectDocument* doc, int32_t version)
    : ZeObjt_MultiPts(stream, doc, version)
{
}

// --- Layer ---

int32_t ZeRoutageCourbe::layerType() const
{
    // A missing document and a missing layer both give -1, which callers treat as a layer that is
    // not copper.
    const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr;
    return layer != nullptr ? layer->Type : -1;
}

bool ZeRoutageCourbe::onCopper() const
{
    return layerType() == Couche::TypeCuivre;
}

int32_t ZeRoutageCourbe::newVertexWidth() const
{
    return onCopper() ? Variables::EpaisseurRoute : 1;
}

// --- Vertex lists ---

void ZeRoutageCourbe::insertVertex(int32_t index, int32_t x, int32_t y, int32_t width)
{
    insertPoint(index, x, y);
    // The width goes in at the same index as the point; otherwise every later segment would take
    // its neighbour's width.
    Epaisseur.insert(Epaisseur.begin() + index, width);
}

void ZeRoutageCourbe::removePoint(int32_t index)
{
    ZeObjt_MultiPts::removePoint(index);
    Epaisseur.erase(Epaisseur.begin() + index);
}

ZeRoutageCourbe::Vertices ZeRoutageCourbe::vertexList() const
{
    return { X, Y, Epaisseur };
}

void ZeRoutageCourbe::setVertices(const Vertices& vertices)
{
    X = vertices.x;
    Y = vertices.y;
    Epaisseur = vertices.thickness;
}

// --- File record ---

void ZeRoutageCourbe::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("R_Courbe"));
    stream.writeInt32(Couche_R);
    // The last index is written, not the count: three vertices give 2 and an empty track gives -1.
    // The reader adds 1 back, and the field order here must match Event_NouveauParFichier.
    stream.writeInt32(pointCount() - 1);
    for (int32_t k = 0; k < pointCount(); ++k) {
        stream.writeInt32(X[k]);
        stream.writeInt32(Y[k]);
        stream.writeInt32(Epaisseur[k]);
        EventLoop::yield();
    }
}

void ZeRoutageCourbe::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    Routage = true;
    Schema = false;
    Couche_R = stream.readInt32();
    // Widened before the addition, so that the largest 32-bit value cannot overflow into a
    // negative count.
    const int64_t count = int64_t { stream.readInt32() } + 1;
    // The count is checked against the bytes left before anything is
    // reserved; the document's reader reports the failed stream.
    if (count < 0 || !stream.canRead(count, VertexBytes)) {
        stream.fail();
        return;
    }
    X.reserve(static_cast<size_t>(count));
    Y.reserve(static_cast<size_t>(count));
    Epaisseur.reserve(static_cast<size_t>(count));
    for (int64_t k = 0; k < count; ++k) {
        X.push_back(stream.readInt32());
        Y.push_back(stream.readInt32());
        Epaisseur.push_back(stream.readInt32());
        EventLoop::yield();
    }
}

// --- Box, scaling, clean-up ---

void ZeRoutageCourbe::CalcMinMax()
{
    boxChanged();
    // In halves of a micrometre, so that the half of an odd width is dropped
    // toward zero by the division, in whole numbers: the glyphs of a board's
    // texts make this one of the most frequent measures of a read.
    int64_t xMax = 0;
    // With no vertex these starting values stay, leaving a box whose minimum of 100000000 lies
    // above its maximum of 0.
    int64_t yMax = 0;
    int64_t xMin = 100000000;
    int64_t yMin = 100000000;
    for (int32_t k = 0; k < pointCount(); ++k) {
        const int64_t width = Epaisseur[k];
        // For X = 100 and a width of 25 the right edge is 225 / 2 = 112 and the left edge 175 / 2
        // = 87.
        xMax = std::max(xMax, (2 * int64_t { X[k] } + width) / 2);
        xMin = std::min(xMin, (2 * int64_t { X[k] } - width) / 2);
        yMax = std::max(yMax, (2 * int64_t { Y[k] } + width) / 2);
        yMin = std::min(yMin, (2 * int64_t { Y[k] } - width) / 2);
    }
    XRMax = SafeMath::saturate(xMax);
    XRMin = SafeMath::saturate(xMin);
    YRMax = SafeMath::saturate(yMax);
    YRMin = SafeMath::saturate(yMin);
}

void ZeRoutageCourbe::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (!Routage || side == View::Schematic)
        return;
    for (int32_t k = 0; k < pointCount(); ++k) {
        X[k] = Geometry::scale(X[k], cx, kx);
        Y[k] = Geometry::scale(Y[k], cy, ky);
        // The width follows the mean of the two factors, in thousandths: 200 with kx = 1000 and ky
        // = 500 becomes 200 * 1500 / 2000 = 150. The sum is made in double so that large factors
        // do not overflow.
        Epaisseur[k] = SafeMath::truncateToInt32(Epaisseur[k] * (double(kx) + ky) / 2000.0);
    }
    CalcMinMax();
}

// Tells whether a vertex in line with its neighbours may be dropped. The two widths compared are
// those of the segments before and after it; if they differ, the vertex marks a change of width
// and must stay. The caller keeps index + 1 within the list.
bool ZeRoutageCourbe::alignedMayGo(int32_t index) const
{
    return Epaisseur[index] == Epaisseur[index + 1];
}

// --- Routing ---

void ZeRoutageCourbe::appendWithCorner(int32_t x, int32_t y, int32_t width)
{
    // The longer direction is travelled first. From (0, 0) to (100, 30) the corner is (100, 0); to
    // (30, 100) it is (0, 100). The first vertex of a track has nothing to turn from and is added
    // alone.
    if (!X.empty() && Variables::Orthogonalite) {
        const int32_t px = X.back();
        const int32_t py = Y.back();
        const int64_t dx = std::llabs(int64_t { x } - px);
        const int64_t dy = std::llabs(int64_t { y } - py);
        // Level, plumb and 45° points need no corner.
        if (dx > dy && dy != 0)
            insertVertex(pointCount(), x, py, width);
        else if (dx < dy && dx != 0)
            insertVertex(pointCount(), px, y, width);
    }
    insertVertex(pointCount(), x, y, width);
}

// Adds a vertex in one of three ways: n = -1 appends at the end, n = -2 splits the segment under
// the point, and 0 to pointCount() inserts at that index. Other values add nothing, though the
// bevel and the band are still handled.
void ZeRoutageCourbe::NouveauPoint(int32_t x, int32_t y, int32_t n)
{
    const int32_t width = newVertexWidth();
    if (n == -1) {
        // A click where the band ends takes the band's place, so that it
        // gives what a click alone gives: the band's copy of the point would
        // leave a zero-length leg that no bevel can cut.
        if (clickOnBand(x, y))
            setVertices(band->fixes);
        appendWithCorner(x, y, width);
    } else if (n == -2) {
        const int32_t k = CliqueSegment(x, y);
        // CliqueSegment gives the segment's first vertex, so the new one goes after it. The half
        // before the new vertex takes the current width and the half after it keeps its own.
        if (k >= 0)
            insertVertex(k + 1, x, y, width);
    } else if (n >= 0 && n <= pointCount()) {
        insertVertex(n, x, y, width);
    }
    // This also runs during a move, so the band shows the bevels that a click would give.
    if (onCopper() && Variables::Biseautomatique)
        Biseauter(Variables::PasBiseau, 0, 0);
    // Whatever the click made is fixed: the next move starts from it.
    if (!moving)
        band.reset();
}

bool ZeRoutageCourbe::clickOnBand(int32_t x, int32_t y) const
{
    // The lists must still equal what the last move left; any edit since then makes the band out
    // of date. The last vertex is compared only after that, when the lists are known to hold the
    // band.
    return !moving && band && vertexList() == band->afterMove && X.back() == x && Y.back() == y;
}

// Takes the track back to its fixed vertices before a new move. The lists are restored whole
// rather than cut short, because a bevel made for the band may have shifted a corner that was
// already fixed. The track must not be empty, since the clamp below needs an upper bound of at
// least 0; Construire checks this.
void ZeRoutageCourbe::restoreFixedVertices()
{
    if (band && vertexList() == band->afterMove) {
        setVertices(band->fixes);
        return;
    }
    // A click (or any other change) since the last move: what is there now
    // up to the last clicked vertex is what the next moves start from.
    const auto kept = static_cast<size_t>(std::clamp(LastNmb_Points, 0, pointCount() - 1)) + 1;
    // LastNmb_Points is an index, so 2 in a track of five vertices keeps three. An index beyond
    // the end keeps them all.
    X.resize(kept);
    Y.resize(kept);
    Epaisseur.resize(kept);
    if (!band)
        band = std::make_unique<Bande>();
    band->fixes = vertexList();
}

void ZeRoutageCourbe::Construire(int32_t x, int32_t y, View side)
{
    if (side == View::Schematic || !Routage || X.empty())
        return;
    restoreFixedVertices();
    // Taken before the provisional point is added, since a corner or a bevel may add more than one
    // vertex.
    const int32_t fixed = pointCount() - 1;
    // While this is set, NouveauPoint neither takes the point for a click on the band nor discards
    // the band.
    moving = true;
    AjouterPoint(x, y, -1);
    moving = false;
    LastNmb_Points = fixed;
    // Must come last: the next move or click compares the track with this copy to learn whether
    // anything else changed it.
    band->afterMove = vertexList();
}

void ZeRoutageCourbe::SupprimerPoint(int32_t x, int32_t y)
{
    const int32_t k = CliquePoint(x, y);
    if (k == -1)
        return;
    removePoint(k);
    CalcMinMax();
}

// --- Bevels ---

void ZeRoutageCourbe::BiseauterPoint(int32_t i, int32_t d)
{
    // The first and last vertices have only one leg and cannot be cut.
    if (i < 1 || i > pointCount() - 2 || d <= 0)
        return;
    const int64_t ax = int64_t { X[i - 1] } - X[i];
    const int64_t ay = int64_t { Y[i - 1] } - Y[i];
    const int64_t bx = int64_t { X[i + 1] } - X[i];
    const int64_t by = int64_t { Y[i + 1] } - Y[i];
    const bool legs = (ax != 0 || ay != 0) && (bx != 0 || by != 0);
    // Only a right angle is cut, which the zero dot product tells. Each difference can need 33
    // bits, so a product may exceed 64 bits; hence the wider type.
    if (!legs || static_cast<__int128>(ax) * bx + static_cast<__int128>(ay) * by != 0)
        return;
    // The corner is doubled first, then each copy slides along its own leg. With (0, 0), (100, 0),
    // (100, 100) and d = 10, the corner becomes (90, 0) and (100, 10). Both copies keep the
    // corner's width, so the chamfer is as wide as the leg before it.
    insertVertex(i + 1, X[i], Y[i], Epaisseur[i]);
    X[i] = shifted(X[i], d, sgn(ax));
    Y[i] = shifted(Y[i], d, sgn(ay));
    X[i + 1] = shifted(X[i + 1], d, sgn(bx));
    Y[i + 1] = shifted(Y[i + 1], d, sgn(by));
}

void ZeRoutageCourbe::Event_Biseautage(int32_t d, int32_t x, int32_t y)
{
    if (!onCopper())
        return;
    // A zero in either coordinate means the whole track; otherwise only the vertex under the point
    // is cut.
    if (x != 0 && y != 0) {
        const int32_t k = CliquePoint(x, y);
        if (k != -1)
            BiseauterPoint(k, d);
        return;
    }
    // Each chamfer adds a vertex, so the bound is read again at every step.
    for (int32_t i = 1; i <= pointCount() - 2; ++i)
        BiseauterPoint(i, d);
}

bool ZeRoutageCourbe::bevelAtPoint(int32_t step, int32_t x, int32_t y)
{
    const int32_t k = onCopper() ? CliquePoint(x, y) : -1;
    if (k == -1)
        return false;
    // BiseauterPoint returns nothing, so a bevel is recognised by the vertex it adds.
    const int32_t before = pointCount();
    BiseauterPoint(k, step);
    CalcMinMax();
    return pointCount() != before;
}

// --- Connectivity ---

void ZeRoutageCourbe::Event_Electric_extraireObjet_E()
{
    const int32_t type = layerType();
    // The value -1 also covers a track without a document, so MonDoc can be used below. The list
    // only borrows the pointer.
    if (type == Couche::TypeComposants || type == -1) {
        Electric = false;
        return;
    }
    MonDoc->Electric_List_Objet_Routage.push_back(this);
    Electric = true;
}

bool ZeRoutageCourbe::Event_Electric_Touche_R_E(ZeSuperObjet& other)
{
    if (&other == this)
        return false;
    // Tracks on different layers do not touch, except that layer 0 on either side matches every
    // layer.
    if (other.Couche_R != Couche_R && other.Couche_R != 0 && Couche_R != 0)
        return false;
    // Each segment is offered to the other object, which tests it against its own shape. A track
    // of one vertex has no segment and touches nothing from this side.
    for (int32_t k = 0; k + 1 < pointCount(); ++k) {
        if (other.Electric_VerifSegment(X[k], Y[k], X[k + 1], Y[k + 1]))
            return true;
    }
    return false;
}

bool ZeRoutageCourbe::Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    for (int32_t k = 1; k < pointCount(); ++k) {
        if (Segment_Croise(X[k - 1], Y[k - 1], X[k], Y[k], x1, y1, x2, y2))
            return true;
    }
    return false;
}

bool ZeRoutageCourbe::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    return side == View::Board && (CliquePoint(x, y) != -1 || CliqueSegment(x, y) != -1);
}

// --- Mouse and properties ---

bool ZeRoutageCourbe::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    if (side == View::Schematic || MonDoc == nullptr)
        return false;
    const Couche* layer = MonDoc->layerAt(Couche_R);
    if (layer == nullptr || !layer->Visible)
        return false;
    // When selection is limited to the working layer, a track on another layer does not answer
    // even if it is visible.
    if (Variables::SelectionCoucheSeulement && MonDoc->RoutageCoucheDeTravail != Couche_R)
        return false;
    return CliquePoint(x, y) != -1 || CliqueSegment(x, y) != -1;
}

void ZeRoutageCourbe::Get_Properties(int32_t x, int32_t y, View)
{
    const int32_t k = CliqueSegment(x, y);
    SizesPalette* palette = SizesPalette::current();
    if (k == -1 || palette == nullptr)
        return;
    palette->setPage(QStringLiteral("PageEp"), 1);
    // The width of segment k is stored at its end vertex, hence k + 1.
    palette->setFieldText(
        QStringLiteral("RouteEpaisseur"), 2, MethodesGlobales::Afficher_Mesure(Epaisseur[k + 1], true, true));
}

void ZeRoutageCourbe::GetProperties_Fenetre_ObjProp()
{
    PropertiesDialog* dialog = PropertiesDialog::current();
    if (!onCopper() || Epaisseur.empty() || dialog == nullptr)
        return;
    dialog->setChecked(QStringLiteral("ChangePistes"), true);
    dialog->setFieldText(
        QStringLiteral("Pistes_Thisckness"), MethodesGlobales::Afficher_Mesure(Epaisseur[0], true, true));
    dialog->setChecked(QStringLiteral("CaseHauteurPast"), true);
    dialog->setChecked(QStringLiteral("CaseLargeurPast"), true);
    dialog->setChecked(QStringLiteral("CaseTrouPast"), true);
    dialog->Groupes_Enable(3, false, true, false, false, false, false);
}

void ZeRoutageCourbe::Event_ChangePropriete(int32_t code, int32_t value)
{
    const bool track = onCopper();
    // Code 1 sets copper tracks and ignores 0; code 5 sets tracks on other layers and accepts 0. A
    // caller may send both with one value, as the sizing of glyphs does, and the layer decides
    // which applies. The box is not measured again here.
    if ((code == 1 && value != 0 && track) || (code == 5 && !track))
        std::fill(Epaisseur.begin(), Epaisseur.end(), value);
}

void ZeRoutageCourbe::sortOntoGerberLayers(GerberLayerLists& lists)
{
    GerberWriting::ClasserSurCouche(lists, *this);
}

void ZeRoutageCourbe::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    if (!GerberWriting::EcritSurCouche(*this, layer) || X.empty())
        return;
    writeGerber(text, GerberWriting::HauteurPage(*this), [this](size_t i) { return std::pair { X[i], Y[i] }; });
}

// Writes the track as if it had been moved and turned, without changing its vertices, so one
// stored glyph can serve many places in a text.
void ZeRoutageCourbe::exportPlaced(QByteArray& text, int32_t layer, const Placement& placement) const
{
    if (!GerberWriting::EcritSurCouche(*this, layer) || X.empty())
        return;
    writeGerber(text, placement.pageHeight, [this, &placement](size_t i) {
        // The shift comes before the turn, so the centre of rotation is given in placed
        // coordinates.
        int32_t x = SafeMath::add(X[i], placement.dx);
        int32_t y = SafeMath::add(Y[i], placement.dy);
        Geometry::turn(x, y, placement.cx, placement.cy, placement.angle);
        return std::pair { x, y };
    });
}

// Writes one continuous path, with pointAt supplying each vertex where it is to appear. The
// callers rule out an empty track, as the first width and point are read at once. D02 moves to the
// start without drawing and D01 draws to each following vertex; a single vertex gives only the
// move.
template <class PointAt> void ZeRoutageCourbe::writeGerber(QByteArray& text, int32_t pageHeight, PointAt pointAt) const
{
    ApertureTable& table = ApertureTable::Instance();
    const int32_t first = table.Ajouter_Ouverture(QStringLiteral("C"), Epaisseur[0], 0, 0);
    GerberWriting::Commentaire(text, *this, QStringLiteral("Road/line"), "* ");
    table.Selectionner(text, first);
    const auto [x0, y0] = pointAt(0);
    GerberWriting::Point(text, *this, pageHeight, x0, y0, "D02*");
    for (size_t i = 1; i < X.size(); ++i) {
        // The aperture must change before the segment that ends at i. With widths 200, 200, 300
        // the first segment uses 200 and the second selects 300.
        if (Epaisseur[i] != Epaisseur[i - 1]) {
            // A change of width always writes its selection, on a new line.
            table.DerniereOuverture = ApertureTable::AucuneOuverture;
            text += '\r';
            table.Utiliser(text, QStringLiteral("C"), Epaisseur[i], 0, 0);
        }
        const auto [x, y] = pointAt(i);
        GerberWriting::Point(text, *this, pageHeight, x, y, "D01*");
    }
}

// --- Drawing and printing ---

void ZeRoutageCourbe::drawSegments(Graphics& port, const BoardPixels& pixels, const ViewState* vue) const
{
    // Both ends move back by half the pen, so that a pen drawn from its top left corner is centred
    // on the segment: a pen of 5 moves by 2.
    auto shiftedBy = [](int32_t pixel, int32_t h) { return SafeMath::saturate(int64_t { pixel } - h); };
    for (int32_t i = 1; i < pointCount(); ++i) {
        const int32_t w = pixels.pen(Epaisseur[i]);
        const int32_t h = w / 2;
        port.PenWidth = port.PenHeight = w;
        // Segments out of view are skipped on screen; printing passes no view and draws them all.
        if (vue != nullptr && !BoardDrawing::segmentVisible(X[i - 1], Y[i - 1], X[i], Y[i], w, h, *vue))
            continue;
        port.DrawLine(shiftedBy(pixels.x(X[i - 1]), h), shiftedBy(pixels.y(Y[i - 1]), h), shiftedBy(pixels.x(X[i]), h),
            shiftedBy(pixels.y(Y[i]), h));
    }
}

void ZeRoutageCourbe::Event_Trace(const ViewState& canvas, View side)
{
    if (canvas.ActualPicture == nullptr || X.empty() || !BoardDrawing::boxVisible(*this, canvas))
        return;
    canvas.ActualPicture->ForeColor = Couleur_actual;
    drawSegments(*canvas.ActualPicture, BoardPixels::vue(canvas), &canvas);
    // Handles are drawn after the segments so that the track does not cover them.
    TracePoignees(canvas, side);
}

void ZeRoutageCourbe::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (layer != Couche_R)
        return;
    picture.ForeColor = GetPrintColor(Couche_R);
    drawSegments(picture, BoardPixels::printing(), nullptr);
}

bool ZeRoutageCourbe::contactBox(View side, ContactBox& box) const
{
    // The caller's box is emptied first, so in the schematic view it comes back empty although the
    // answer is still true. On the board it covers the vertices alone, without the widths.
    box = {};
    if (side == View::Board)
        box.include(X, Y);
    return true;
}
