/*
 * Builds, hit-tests, draws and stores a closed outline held in the parallel arrays X and Y. Points
 * arrive through Event_NouveauPoint, which either adds the one given or, for a rectangle,
 * completes four corners from the second click. Hit testing narrows from the bounding box to
 * vertices, edges and then the filled interior, so the box must be current. Plein decides between
 * filling and outlining on screen and in print, and also whether the interior can be clicked.
 */
#include "schematic/ZeLogiquePolygone.h"

#include "core/Variables.h"
#include "objects/FillRecord.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "schematic/SchematicRules.h"

#include <algorithm>

ZeLogiquePolygone::ZeLogiquePolygone(const ZeLogiquePolygone& source)
    : ZeObjt_MultiPts(source)
{
}

ZeLogiquePolygone::ZeLogiquePolygone(bool rectangle, ObjectDocument* doc)
    : ZeObjt_MultiPts(doc)
{
    Schema = true;
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    Plein = Variables::FormePleine;
    // The current shape colour is taken only for a filled polygon; an outline keeps the colour its
    // base gave it.
    if (Plein)
        Couleur = Variables::Forme_Couleur;
    CalcMinMax();
    SetGoodColor();
    Rectangle = rectangle;
}

ZeLogiquePolygone::ZeLogiquePolygone(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MultiPts(stream, document, version)
{
}

int32_t ZeLogiquePolygone::CliqueSegment(int32_t x, int32_t y)
{
    const int32_t n = pointCount();
    for (int32_t k = 0; k < n; ++k) {
        // The modulo closes the shape: with 4 points, k = 3 pairs vertex 3 with vertex 0. With no
        // points the loop does not run and the result is -1.
        const int32_t next = (k + 1) % n;
        if (Segment_Touche(x, y, X[k], Y[k], X[next], Y[next], -1))
            return k;
    }
    return -1;
}

bool ZeLogiquePolygone::DedansXY(int32_t x, int32_t y) const
{
    if (!Plein)
        return false;
    const int32_t n = pointCount();
    bool inside = false;
    for (int32_t k = 0; k < n; ++k) {
        const double x1 = X[k];
        const double y1 = Y[k];
        const double x2 = X[(k + 1) % n];
        const double y2 = Y[(k + 1) % n];
        // Open at the low end and closed at the high end, so a vertex where the outline carries on
        // in x counts once, not twice. A vertical edge has equal ends and is skipped, which also
        // keeps the slope from dividing by zero.
        if (!(std::min(x1, x2) < x && x <= std::max(x1, x2)))
            continue;
        const double slope = (y2 - y1) / (x2 - x1);
        // The intercept stays in double: truncating it moves steep edges by
        // a whole micrometre and misplaces points next to them.
        const double intercept = y2 - slope * x2;
        // Each edge beyond the point in y flips the answer. In the square (0,0), (0,10), (10,10),
        // (10,0), the point (5,5) has only the edge at y = 10 beyond it, so it is inside; (5,12)
        // has none.
        if (y < slope * x + intercept)
            inside = !inside;
    }
    return inside;
}

bool ZeLogiquePolygone::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    if (!SchematicRules::onCurrentSheet(*this, side))
        return false;
    if (x < XLMin || x > XLMax || y < YLMin || y > YLMax)
        return false;
    return CliquePoint(x, y) != -1 || CliqueSegment(x, y) != -1 || DedansXY(x, y);
}

void ZeLogiquePolygone::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    QList<QPoint> points;
    for (int32_t i = 0; i < pointCount(); ++i)
        points << SchematicRules::toPrintPixel(X[i], Y[i]);
    picture.ForeColor = GetPrintColor(-1);
    if (Plein) {
        picture.FillPolygon(points);
    } else {
        picture.PenWidth = picture.PenHeight = Variables::IMP_PointMin;
        picture.DrawPolygon(points);
    }
}

void ZeLogiquePolygone::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    // The fields are read in the order Event_Enregistre writes them after its tag: fill, sheet,
    // points.
    FillRecord::read(stream, Plein, Couleur);
    Couche_L = stream.readInt32();
    SchematicRules::readPoints(stream, X, Y);
    // The index of the last point, not the count: 4 points give 3.
    LastNmb_Points = pointCount() - 1;
    Routage = false;
    Schema = true;
}

void ZeLogiquePolygone::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("L_Polygone"));
    FillRecord::write(stream, Plein, Couleur);
    stream.writeInt32(Couche_L);
    SchematicRules::writePoints(stream, X, Y);
}

void ZeLogiquePolygone::Event_Trace(const ViewState& canvas, View side)
{
    if (!SchematicRules::boxVisible(*this, canvas) || canvas.ActualPicture == nullptr)
        return;
    Graphics& g = *canvas.ActualPicture;
    QList<QPoint> points;
    for (int32_t i = 0; i < pointCount(); ++i)
        points << SchematicRules::toPixel(X[i], Y[i], canvas);
    g.ForeColor = Couleur_actual;
    if (Plein) {
        g.FillPolygon(points);
    } else {
        g.PenWidth = g.PenHeight = 1;
        g.DrawPolygon(points);
    }
    TracePoignees(canvas, side);
}

void ZeLogiquePolygone::Event_NouveauPoint(int32_t x, int32_t y, int32_t n)
{
    // The second click gives the opposite corner, and n is not used. From (0,0), a click at (10,5)
    // leaves (0,0), (0,5), (10,5), (10,0). With four points present, later calls take the other
    // branch.
    if (Rectangle && pointCount() == 1) {
        const int32_t x0 = X[0];
        const int32_t y0 = Y[0];
        insertPoint(1, x0, y);
        insertPoint(2, x, y);
        insertPoint(3, x, y0);
        CalcMinMax();
    } else {
        NouveauPoint(x, y, n);
    }
    LastNmb_Points = pointCount() - 1;
}
