/*
 * Edits objects made of a list of vertices, held as two parallel arrays X and Y, together with the
 * handles shown on them. Commands change the vertices, then recompute the box, and rebuild or move
 * the handles where they need to follow. Handles are numbered so that a segment handle's number
 * can be given straight to Translater_Segment. While a line is being drawn, LastNmb_Points marks
 * the last settled vertex, and everything after it is a trial that Construire replaces. Snapping
 * remembers a handle or a vertex index for Attirance_RecupXY to read back.
 */
#include "objects/ZeObjt_MultiPts.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/Geometry.h"
#include "objects/ObjectDocument.h"
#include "platform/SafeMath.h"

#include <algorithm>
#include <cstdlib>

// The handles are owned by their object and are not copied, nor is the remembered snap target,
// which would otherwise point into the source's handles.
ZeObjt_MultiPts::ZeObjt_MultiPts(const ZeObjt_MultiPts& source)
    : ZeSuperObjet(source)
    , X(source.X)
    , Y(source.Y)
    , LastNmb_Points(source.LastNmb_Points)
{
}

namespace {

int32_t middle(int32_t a, int32_t b)
{
    // The sum is made in 64 bits, as two large coordinates could overflow 32. Halves are cut off:
    // 3 and 4 give 3.
    return SafeMath::truncateToInt32((int64_t { a } + b) / 2.0);
}

} // namespace

// X and Y must stay the same length, so vertices are added and removed in pairs. The index may
// equal the count, which appends.
void ZeObjt_MultiPts::insertPoint(int32_t index, int32_t x, int32_t y)
{
    X.insert(X.begin() + index, x);
    Y.insert(Y.begin() + index, y);
}

void ZeObjt_MultiPts::removePoint(int32_t index)
{
    X.erase(X.begin() + index);
    Y.erase(Y.begin() + index);
}

void ZeObjt_MultiPts::clearHandles()
{
    // This pointer refers to a handle owned by Poignees, so it is dropped before the handles are
    // destroyed.
    AttirancePoignee_Min = nullptr;
    Poignees.clear();
}

void ZeObjt_MultiPts::appendHandle(int32_t x, int32_t y, int32_t segment, int32_t type)
{
    const int32_t layer = Schema ? Couche_L : Couche_R;
    Poignees.push_back(
        std::make_unique<ZeSuperPoignee>(x, y, segment, layer, type, MonDoc, Schema ? View::Schematic : View::Board));
}

int32_t ZeObjt_MultiPts::CliquePoint(int32_t x, int32_t y) const
{
    // With several vertices on the same spot the first one is returned.
    for (int32_t i = 0; i < pointCount(); ++i) {
        if (X[i] == x && Y[i] == y)
            return i;
    }
    return -1;
}

void ZeObjt_MultiPts::NouveauPoint(int32_t x, int32_t y, int32_t n)
{
    // The value of n chooses the place: -1 appends, -2 splits the segment under the point, and 0
    // up to the count inserts before that vertex. Other values, or -2 with no segment hit, add
    // nothing.
    if (n == -1) {
        // When the new point is level with the last one on neither axis, a corner is added first,
        // along the longer distance. From (0,0) to (10,4) it is (10,0), so the line runs across
        // and then up.
        if (Variables::Orthogonalite && !X.empty() && X.back() != x && Y.back() != y) {
            const int32_t lx = X.back();
            const int32_t ly = Y.back();
            if (std::llabs(int64_t { x } - lx) >= std::llabs(int64_t { y } - ly))
                insertPoint(pointCount(), x, ly);
            else
                insertPoint(pointCount(), lx, y);
        }
        insertPoint(pointCount(), x, y);
    } else if (n == -2) {
        const int32_t i = CliqueSegment(x, y);
        if (i >= 0)
            insertPoint(i + 1, x, y);
    } else if (n >= 0 && n <= pointCount()) {
        insertPoint(n, x, y);
    }
    CalcMinMax();
}

int32_t ZeObjt_MultiPts::CliqueSegment(int32_t x, int32_t y)
{
    for (int32_t i = 1; i < pointCount(); ++i) {
        // The result is the index of the segment's first vertex, so a new vertex goes in at the
        // result plus one. The segment closing the list is not tested.
        if (Segment_Touche(x, y, X[i], Y[i], X[i - 1], Y[i - 1], -1))
            return i - 1;
    }
    return -1;
}

void ZeObjt_MultiPts::Event_NouveauPoint(int32_t x, int32_t y, int32_t n)
{
    NouveauPoint(x, y, n);
    LastNmb_Points = pointCount() - 1;
}

void ZeObjt_MultiPts::TracePoignees(const ViewState& canvas, View side)
{
    for (const auto& handle : Poignees)
        handle->Tracer(canvas, side);
}

void ZeObjt_MultiPts::Construire(int32_t x, int32_t y, View side)
{
    if (!BonCote(side) || X.empty())
        return;
    // Clamped because vertices may have been removed since the index was stored. Cutting back to
    // it drops the previous trial, which can be one vertex or two when a corner was added.
    const int32_t fixed = std::clamp(LastNmb_Points, 0, pointCount() - 1);
    X.resize(static_cast<size_t>(fixed) + 1);
    Y.resize(static_cast<size_t>(fixed) + 1);
    AjouterPoint(x, y, -1);
    // Event_NouveauPoint sets this index to the new end of the list. Restoring it keeps the trial
    // vertices replaceable at the next call.
    LastNmb_Points = fixed;
    SetGoodColor();
}

void ZeObjt_MultiPts::CalcMinMax()
{
    boxChanged();
    auto box = [this](int32_t& xMin, int32_t& xMax, int32_t& yMin, int32_t& yMax) {
        // Without vertices the minima stay above the maxima, which marks an empty box.
        xMax = yMax = 0;
        xMin = yMin = 100000000;
        for (size_t i = 0; i < X.size(); ++i) {
            xMax = std::max(xMax, X[i]);
            xMin = std::min(xMin, X[i]);
            yMax = std::max(yMax, Y[i]);
            yMin = std::min(yMin, Y[i]);
        }
    };
    if (Schema)
        box(XLMin, XLMax, YLMin, YLMax);
    if (Routage)
        box(XRMin, XRMax, YRMin, YRMax);
}

void ZeObjt_MultiPts::ConstruirePoignees(bool withHandles)
{
    clearHandles();
    if (!withHandles)
        return;
    const int32_t n = pointCount();
    // Vertex handles carry the vertex index. They come first in the list, so they win a tie with a
    // segment handle in the snap query.
    for (int32_t i = 0; i < n; ++i)
        appendHandle(X[i], Y[i], i, ZeSuperPoignee::TypePoint);
    // A segment handle carries the index of the segment's end vertex, starting at 1, and the
    // closing segment gets n. Four vertices in a closed shape give segments 1 to 4.
    for (int32_t i = 1; i < n; ++i)
        appendHandle(middle(X[i - 1], X[i]), middle(Y[i - 1], Y[i]), i, ZeSuperPoignee::TypeSegment);
    if (hasClosingSegment() && n > 0)
        appendHandle(middle(X[n - 1], X[0]), middle(Y[n - 1], Y[0]), n, ZeSuperPoignee::TypeSegment);
}

ZeSuperPoignee* ZeObjt_MultiPts::Get_CliquedPoignee(int32_t x, int32_t y, View side)
{
    return BonCote(side) ? handleAt(Poignees, x, y, side) : nullptr;
}

void ZeObjt_MultiPts::Translater_Point(int32_t i, int32_t dx, int32_t dy, bool keepAligned, View side)
{
    const int32_t n = pointCount();
    if (!BonCote(side) || i < 0 || i >= n)
        return;
    // A neighbour level with the vertex follows it on that axis, which keeps upright and flat
    // segments so. In (0,0), (10,0), (10,5), moving the middle vertex by (2,3) gives (0,3),
    // (12,3), (12,5). The comparisons need the old position, so the vertex itself moves last.
    if (keepAligned && n >= 2) {
        // The list is taken as a ring, open lines included.
        const int32_t prev = (i + n - 1) % n;
        const int32_t next = (i + 1) % n;
        if (X[prev] == X[i])
            X[prev] = SafeMath::add(X[prev], dx);
        if (X[next] == X[i])
            X[next] = SafeMath::add(X[next], dx);
        if (Y[prev] == Y[i])
            Y[prev] = SafeMath::add(Y[prev], dy);
        if (Y[next] == Y[i])
            Y[next] = SafeMath::add(Y[next], dy);
    }
    X[i] = SafeMath::add(X[i], dx);
    Y[i] = SafeMath::add(Y[i], dy);
    if (IsSelected)
        ConstruirePoignees(true);
    CalcMinMax();
}

void ZeObjt_MultiPts::Translater_Segment(int32_t i, int32_t dx, int32_t dy, View side)
{
    const int32_t n = pointCount();
    if (!BonCote(side) || i < 1 || i > n)
        return;
    // Segment i joins vertices i - 1 and i, and the closing one, i equal to n, joins the last to
    // vertex 0.
    for (const int32_t v : { i == n ? 0 : i, i - 1 }) {
        X[v] = SafeMath::add(X[v], dx);
        Y[v] = SafeMath::add(Y[v], dy);
    }
    // Rebuilt rather than moved, since the middles of the neighbouring segments shift by a
    // different amount.
    ConstruirePoignees(true);
    CalcMinMax();
}

void ZeObjt_MultiPts::SupprimerPoint(int32_t x, int32_t y)
{
    const int32_t i = CliquePoint(x, y);
    if (i >= 0) {
        removePoint(i);
        CalcMinMax();
    }
}

void ZeObjt_MultiPts::Desselectionner()
{
    ZeSuperObjet::Desselectionner();
    // With no handles left, the snap query goes back to the plain vertices.
    clearHandles();
}

void ZeObjt_MultiPts::Changer_Document(ObjectDocument* document)
{
    MonDoc = document;
    for (const auto& handle : Poignees)
        handle->Changer_Document(document);
}

void ZeObjt_MultiPts::Translater(int32_t dx, int32_t dy, View side)
{
    if (!BonCote(side))
        return;
    for (size_t i = 0; i < X.size(); ++i) {
        X[i] = SafeMath::add(X[i], dx);
        Y[i] = SafeMath::add(Y[i], dy);
    }
    followHandles(Poignees, IsSelected, [&](ZeSuperPoignee& handle) { handle.Translater(dx, dy, side); });
    CalcMinMax();
}

void ZeObjt_MultiPts::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    if (!BonCote(side))
        return;
    for (size_t i = 0; i < X.size(); ++i)
        Geometry::turn(X[i], Y[i], cx, cy, angle);
    followHandles(Poignees, IsSelected, [&](ZeSuperPoignee& handle) { handle.Tourner(cx, cy, angle, side); });
    CalcMinMax();
}

void ZeObjt_MultiPts::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (!BonCote(side))
        return;
    for (size_t i = 0; i < X.size(); ++i) {
        if (horizontal)
            X[i] = Geometry::mirror(X[i], cx);
        else
            Y[i] = Geometry::mirror(Y[i], cy);
    }
    followHandles(Poignees, IsSelected, [&](ZeSuperPoignee& handle) { handle.Miroir(cx, cy, horizontal, side); });
    CalcMinMax();
    if (side == View::Board) {
        // The layer is changed before the colour is refreshed, as the colour may depend on it.
        Miroir_CoucheR();
        SetGoodColor();
    }
}

void ZeObjt_MultiPts::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (!BonCote(side))
        return;
    for (size_t i = 0; i < X.size(); ++i) {
        X[i] = Geometry::scale(X[i], cx, kx);
        Y[i] = Geometry::scale(Y[i], cy, ky);
    }
    CalcMinMax();
}

int32_t ZeObjt_MultiPts::firstRepeatedPoint() const
{
    for (int32_t i = 1; i <= pointCount() - 1; ++i)
        if (X[i] == X[i - 1] && Y[i] == Y[i - 1])
            return i;
    return -1;
}

int32_t ZeObjt_MultiPts::firstCollinearPoint() const
{
    // The first and last vertices are never candidates. Only upright and flat runs count, not
    // slanted ones, and alignedMayGo can still keep a vertex: in (0,0), (5,0), (9,0) the middle
    // one goes if it agrees.
    for (int32_t i = 1; i <= pointCount() - 2; ++i) {
        const bool vertical = X[i - 1] == X[i] && X[i] == X[i + 1];
        const bool horizontal = Y[i - 1] == Y[i] && Y[i] == Y[i + 1];
        if ((vertical || horizontal) && alignedMayGo(i))
            return i;
    }
    return -1;
}

// Each removal starts the search again from the first vertex.
bool ZeObjt_MultiPts::Purger()
{
    // Both searches return -1 when nothing is found and otherwise at least 1, so the loops end
    // once the list is clean.
    for (int32_t i = firstRepeatedPoint(); i > 0; i = firstRepeatedPoint())
        removePoint(i);
    for (int32_t i = firstCollinearPoint(); i > 0; i = firstCollinearPoint())
        removePoint(i);
    // A removed vertex may have been an extreme one.
    CalcMinMax();
    // True tells the caller that too little is left to make a line, or that the arrays no longer
    // match.
    return X.size() < 2 || X.size() != Y.size();
}

bool ZeObjt_MultiPts::purgeWouldChange() const
{
    // Uses the same tests as Purger without changing anything, so a new rule in one must be added
    // to the other.
    return X.size() < 2 || X.size() != Y.size() || firstRepeatedPoint() > 0 || firstCollinearPoint() > 0;
}

int32_t ZeObjt_MultiPts::Attirance_Proximite(int32_t x, int32_t y, View side)
{
    int32_t best = NoTarget;
    if (MonDoc == nullptr || !(Variables::Attirance_Polygones || IsSelected) || !BonCote(side))
        return best;
    const int32_t own = side == View::Schematic ? Couche_L : Couche_R;
    const int32_t shown = side == View::Schematic ? MonDoc->FeuilleEnCours : MonDoc->RoutageCoucheDeTravail;
    if (own != shown && !Variables::Attirance_ToutesCouches)
        return best;
    const int32_t radius = MonDoc->snapRadius;
    // Vertices are used only when no handles exist. The handle pointer is cleared so that
    // Attirance_RecupXY reads the vertex index.
    if (Poignees.empty()) {
        AttirancePoignee_Min = nullptr;
        for (int32_t i = 0; i < pointCount(); ++i) {
            const int32_t d = SafeMath::truncateToInt32(MethodesGlobales::LongueurSegment(X[i], Y[i], x, y));
            // Both comparisons are strict: a distance equal to the radius does not snap, and of
            // two equal distances the first stays.
            if (d < radius && d < best) {
                AttirancePointMin = i;
                best = d;
            }
        }
    } else {
        for (const auto& handle : Poignees) {
            const int32_t d = handle->Attirance_Proximite(x, y, side);
            if (d < radius && d < best) {
                AttirancePoignee_Min = handle.get();
                best = d;
            }
        }
    }
    return best;
}

void ZeObjt_MultiPts::Attirance_RecupXY(int32_t& x, int32_t& y)
{
    // A remembered handle comes before the vertex index. The index is checked because vertices may
    // have gone since the query; if it no longer fits, x and y are left as they were.
    if (AttirancePoignee_Min != nullptr) {
        AttirancePoignee_Min->Attirance_RecupXY(x, y);
    } else if (AttirancePointMin >= 0 && AttirancePointMin < pointCount()) {
        x = X[AttirancePointMin];
        y = Y[AttirancePointMin];
    }
}
