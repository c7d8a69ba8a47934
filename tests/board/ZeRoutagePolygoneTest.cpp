/*
 * Checks how board polygons are built, hit, touched, cloned, written and read back. The fixture
 * gives the tests one document, and squareOf supplies the 100 by 100 square that many of them
 * share. A polygon takes its fill and layer from global and document settings when it is
 * constructed, so the tests set those first and create the shape afterwards. The record tests
 * compare exact bytes, then pass them through the document's object reader and look at what comes
 * back.
 */
#include "BoardTestState.h"

#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Pairs the two coordinate arrays by index, so Y must hold at least as many entries as X.
Points points(const ZeRoutagePolygone& p)
{
    Points result;
    for (size_t i = 0; i < p.X.size(); ++i)
        result.emplace_back(p.X[i], p.Y[i]);
    return result;
}

class Polygone : public ::testing::Test {
protected:
    // The square (0, 0), (0, 100), (100, 100), (100, 0).
    std::unique_ptr<ZeRoutagePolygone> squareOf(bool filled)
    {
        // The constructor reads this global, so it has to be set first. It keeps its value after
        // the return, and a shape constructed later in the same test takes the same fill.
        Variables::FormePleine = filled;
        auto p = std::make_unique<ZeRoutagePolygone>(false, &doc);
        for (auto [x, y] : Points { { 0, 0 }, { 0, 100 }, { 100, 100 }, { 100, 0 } })
            p->AjouterPoint(x, y, -1);
        return p;
    }

    // Members are built in declaration order and destroyed in reverse, so the state exists before
    // the document and outlives it.
    BoardTestState state;
    Class_Document doc;
};

TEST_F(Polygone, RectangleToolAndCornerConstructorOrderTheCornersDifferently)
{
    ZeRoutagePolygone tool(true, &doc);
    tool.AjouterPoint(10, 20, -1);
    tool.Construire(25, 25, View::Board);
    // The second call replaces the corners made by the first: (25, 25) leaves no trace, and there
    // are still four vertices.
    tool.Construire(30, 50, View::Board);
    // The tool goes round from (10, 20) along y first, the corner constructor along x first. The
    // order matters because vertices are written to the record as they stand.
    EXPECT_EQ(points(tool), (Points { { 10, 20 }, { 10, 50 }, { 30, 50 }, { 30, 20 } }));
    EXPECT_EQ(tool.LastNmb_Points, 0) << "the rubber band keeps only the first corner fixed";
    ZeRoutagePolygone corners(10, 20, 30, 50, &doc);
    EXPECT_EQ(points(corners), (Points { { 10, 20 }, { 30, 20 }, { 30, 50 }, { 10, 50 } }));
    EXPECT_FALSE(corners.Rectangle);
    EXPECT_EQ(
        (std::vector { corners.XRMin, corners.XRMax, corners.YRMin, corners.YRMax }), (std::vector { 10, 30, 20, 50 }));
}

TEST_F(Polygone, PolygonToolAppendsOneVertexPerClick)
{
    Variables::Orthogonalite = true;
    ZeRoutagePolygone tool(false, &doc);
    tool.AjouterPoint(0, 0, -1);
    tool.AjouterPoint(100, 30, -1);
    // With the orthogonal setting on, the second click adds two vertices: the corner (100, 0), at
    // the new x and the old y, then the clicked point. LastNmb_Points is the index of the last
    // fixed vertex, so three vertices give 2.
    EXPECT_EQ(points(tool), (Points { { 0, 0 }, { 100, 0 }, { 100, 30 } }));
    EXPECT_EQ(tool.LastNmb_Points, 2);
    // The closing edge runs from (100, 30) to (0, 0) and passes x 50 at y 15. No orthogonal corner
    // is put in before this point.
    tool.AjouterPoint(50, 15, -2);
    EXPECT_EQ(points(tool), (Points { { 0, 0 }, { 100, 0 }, { 100, 30 }, { 50, 15 } }))
        << "a point on the closing edge becomes the last vertex";
}

TEST_F(Polygone, NewShapesTakeTheFillSettingAndTheWorkingLayer)
{
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    Variables::FormePleine = true;
    ZeRoutagePolygone legend(false, &doc);
    EXPECT_TRUE(legend.Plein);
    // A filled polygon has no outline width; -1 stands in its place and is also the value the
    // record uses to mark the fill. A new outline starts at 0.
    EXPECT_EQ(legend.Epaisseur, -1);
    EXPECT_EQ(legend.Couleur, QColor(10, 20, 30));
    EXPECT_EQ(legend.Couleur_actual, QColor(10, 20, 30));
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    ZeRoutagePolygone copper(0, 0, 10, 10, &doc);
    EXPECT_EQ(copper.Couche_R, CopperLayerNo);
    // On copper the stored colour is black and the displayed one comes from the layer, while on
    // the legend layer both hold the shape's own colour.
    EXPECT_EQ(copper.Couleur, QColor(0, 0, 0));
    EXPECT_EQ(copper.Couleur_actual, doc.Couches[CopperLayerNo].Couleur);
    Variables::FormePleine = false;
    ZeRoutagePolygone outline(false, &doc);
    EXPECT_FALSE(outline.Plein);
    EXPECT_EQ(outline.Epaisseur, 0);
}

struct Inside {
    int32_t x, y;
    bool inside;
};

class PolygoneInside : public Polygone, public ::testing::WithParamInterface<Inside> { };

// The borders are not treated alike: the sides x = 100 and y = 0 count as inside, x = 0 and y =
// 100 as outside. The contact and mouse tests accept points on any of the four, because they look
// at the edges as well as the area. An outline has no area, so PointDedans is false for it even at
// the centre.
TEST_P(PolygoneInside, FilledSquareByTheEvenOddRule)
{
    auto filled = squareOf(true);
    auto outline = squareOf(false);
    const auto [x, y, inside] = GetParam();
    EXPECT_EQ(filled->PointDedans(x, y), inside);
    EXPECT_FALSE(outline->PointDedans(x, y));
    EXPECT_TRUE(filled->Electric_Verif_Point(x, y, View::Board)) << "every one of these points touches";
    EXPECT_TRUE(filled->Point_SourisXY(x, y, View::Board));
}

INSTANTIATE_TEST_SUITE_P(Square, PolygoneInside,
    ::testing::Values(Inside { 50, 50, true }, Inside { 100, 50, true }, Inside { 50, 0, true },
        Inside { 0, 50, false }, Inside { 50, 100, false }));

TEST_F(Polygone, InsideTestOnAConcaveShape)
{
    Variables::FormePleine = true;
    ZeRoutagePolygone u(false, &doc);
    // A U opening downward: the notch 40..60 below y 50 is outside.
    for (auto [x, y] :
        Points { { 0, 0 }, { 100, 0 }, { 100, 100 }, { 60, 100 }, { 60, 50 }, { 40, 50 }, { 40, 100 }, { 0, 100 } })
        u.AjouterPoint(x, y, -1);
    // At y 80 the sides stand at x 0, 40, 60 and 100. From x 20 there is one side to the left and
    // three to the right, odd both ways, so the point is inside; from x 50 there are two each way,
    // so it is outside.
    EXPECT_TRUE(u.PointDedans(20, 80));
    EXPECT_TRUE(u.PointDedans(50, 20));
    EXPECT_FALSE(u.PointDedans(50, 80));
    EXPECT_FALSE(u.PointDedans(150, 50));
    EXPECT_FALSE(u.PointDedans(50, -1));
}

TEST_F(Polygone, InterceptKeepsItsFraction)
{
    // The edge (3, 0)-(5, 1) has the intercept -1.5; cut to -1 it would
    // put the bottom vertex (5, 1) inside.
    Variables::FormePleine = true;
    ZeRoutagePolygone p(false, &doc);
    for (auto [x, y] : Points { { 3, 0 }, { 5, 1 }, { 5, -10 } })
        p.AjouterPoint(x, y, -1);
    EXPECT_FALSE(p.PointDedans(5, 1));
    EXPECT_TRUE(p.PointDedans(5, 0));
    // At x 4 the slanted edges are at y -5 and y 0.5, so this point lies clearly between them.
    EXPECT_TRUE(p.PointDedans(4, 0));
}

TEST_F(Polygone, OutlineTouchesOnItsVerticesAndEdgesOnly)
{
    auto outline = squareOf(false);
    EXPECT_FALSE(outline->Electric_Verif_Point(50, 50, View::Board));
    EXPECT_FALSE(outline->Point_SourisXY(50, 50, View::Board));
    EXPECT_TRUE(outline->Electric_Verif_Point(0, 0, View::Board));
    EXPECT_TRUE(outline->Point_SourisXY(50, 0, View::Board)) << "on the closing edge";
    // An edge bears the index of its starting vertex. The closing edge starts at vertex 3, (100,
    // 0), and returns to vertex 0; -1 means that no edge was hit.
    EXPECT_EQ(outline->CliqueSegment(50, 0), 3);
    EXPECT_EQ(outline->CliqueSegment(0, 50), 0);
    EXPECT_EQ(outline->CliqueSegment(50, 51), -1);
    EXPECT_FALSE(outline->Electric_Verif_Point(0, 0, View::Schematic));
}

TEST_F(Polygone, HitTestFollowsTheLayer)
{
    auto p = squareOf(true);
    p->Couche_R = CopperLayerNo;
    // With this setting the mouse reaches only shapes on the working layer, so the copper square
    // is missed until copper becomes that layer.
    Variables::SelectionCoucheSeulement = true;
    EXPECT_FALSE(p->Point_SourisXY(50, 50, View::Board));
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    EXPECT_TRUE(p->Point_SourisXY(50, 50, View::Board));
    doc.Couches[CopperLayerNo].Visible = false;
    EXPECT_FALSE(p->Point_SourisXY(50, 50, View::Board));
    // Hiding a layer stops mouse selection only; electrical contact ignores visibility, otherwise
    // a check would depend on what is displayed.
    EXPECT_TRUE(p->Electric_Verif_Point(50, 50, View::Board));
}

// A polygon without vertices touches nothing. One vertex has no area even when filled, but acts as
// a contact point: the segment (0, 0)-(10, 10) runs through (5, 5), while (0, 1)-(10, 11) passes x
// 5 at y 6 and misses it by one.
TEST_F(Polygone, NoVertexAndOneVertex)
{
    Variables::FormePleine = true;
    ZeRoutagePolygone empty(false, &doc);
    EXPECT_FALSE(empty.PointDedans(0, 0));
    EXPECT_FALSE(empty.Electric_Verif_Point(0, 0, View::Board));
    EXPECT_FALSE(empty.Electric_VerifSegment(-10, -10, 10, 10));
    EXPECT_FALSE(empty.Point_SourisXY(0, 0, View::Board));
    ZeRoutagePolygone one(false, &doc);
    one.AjouterPoint(5, 5, -1);
    EXPECT_FALSE(one.PointDedans(5, 5));
    EXPECT_TRUE(one.Electric_Verif_Point(5, 5, View::Board));
    EXPECT_FALSE(one.Electric_Verif_Point(5, 6, View::Board));
    EXPECT_TRUE(one.Electric_VerifSegment(0, 0, 10, 10));
    EXPECT_FALSE(one.Electric_VerifSegment(0, 1, 10, 11));
}

TEST_F(Polygone, SegmentContacts)
{
    auto outline = squareOf(false);
    auto filled = squareOf(true);
    EXPECT_TRUE(outline->Electric_VerifSegment(50, -50, 50, 50)) << "crosses only the closing edge";
    EXPECT_TRUE(outline->Electric_VerifSegment(-50, 50, 0, 50)) << "ends on an edge";
    // This segment crosses no edge, so only the area can give a contact. The outline has none,
    // while the filled square finds the first end inside.
    EXPECT_FALSE(outline->Electric_VerifSegment(20, 20, 80, 80)) << "wholly inside an outline";
    EXPECT_TRUE(filled->Electric_VerifSegment(20, 20, 80, 80)) << "its first end inside the area";
    EXPECT_FALSE(filled->Electric_VerifSegment(200, 20, 300, 80));
}

TEST_F(Polygone, ContactWithATrackAndNoneWithShapes)
{
    auto p = squareOf(false);
    p->Couche_R = CopperLayerNo;
    ProbeTrack crossing(&doc, CopperLayerNo, { { 50, -50 }, { 50, 50 } });
    // Same path as the crossing track, so only the layer can account for the missing contact.
    ProbeTrack otherLayer(&doc, 3, { { 50, -50 }, { 50, 50 } });
    ProbeTrack inside(&doc, CopperLayerNo, { { 20, 20 }, { 80, 80 } });
    EXPECT_TRUE(touch(*p, crossing));
    EXPECT_FALSE(touch(*p, otherLayer));
    EXPECT_FALSE(touch(*p, inside));
    auto other = squareOf(true);
    ZeRoutageRond circle(0, 0, 100, 100, &doc);
    EXPECT_FALSE(touch(*p, *other));
    // Both shapes were made on the same working layer and the circle's box equals the square, so
    // neither layer nor distance keeps them apart.
    EXPECT_FALSE(touch(*other, circle));
}

TEST_F(Polygone, LegendPolygonNeverConducts)
{
    auto legend = squareOf(true);
    legend->Couche_R = LegendLayerNo;
    // Set by hand to show that the extraction clears the flag on the legend layer, not merely that
    // it leaves it unset.
    legend->Electric = true;
    legend->Electric_ExtraireObjet();
    EXPECT_FALSE(legend->Electric);
    auto copper = squareOf(true);
    copper->Couche_R = CopperLayerNo;
    copper->Electric_ExtraireObjet();
    auto edges = squareOf(false);
    edges->Electric_ExtraireObjet();
    EXPECT_TRUE(copper->Electric);
    // The list holds plain pointers in the order of the extraction calls, and the legend polygon
    // is absent from it.
    EXPECT_EQ(doc.Electric_List_Objet_Routage, (ElectricList { copper.get(), edges.get() }));
}

// Code 6 sets the width on copper and code 7 on the other layers. A filled polygon ignores the
// request and keeps -1, since a real width there would turn its record into that of an outline.
TEST_F(Polygone, OutlineWidthCodes)
{
    auto p = squareOf(false);
    p->Couche_R = CopperLayerNo;
    p->ChangerProprietes(6, 0);
    EXPECT_EQ(p->Epaisseur, 0);
    p->ChangerProprietes(7, 300);
    EXPECT_EQ(p->Epaisseur, 0) << "code 7 is for layers other than copper";
    p->ChangerProprietes(6, 250);
    EXPECT_EQ(p->Epaisseur, 250);
    p->Couche_R = LegendLayerNo;
    p->ChangerProprietes(6, 400);
    p->ChangerProprietes(7, 0);
    EXPECT_EQ(p->Epaisseur, 0);
    auto filled = squareOf(true);
    filled->ChangerProprietes(7, 300);
    EXPECT_EQ(filled->Epaisseur, -1);
}

TEST_F(Polygone, CloneCopiesVerticesFillAndLayerButNotTheRectangleFlag)
{
    Variables::FormePleine = true;
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    ZeRoutagePolygone p(true, &doc);
    p.AjouterPoint(10, 20, -1);
    p.AjouterPoint(30, 50, -1);
    p.Couleur = QColor(1, 2, 3);
    p.Selectionner();
    // Both settings now differ from those the source was made with, so a clone that took its fill
    // or layer from them would fail the record comparison.
    Variables::FormePleine = false;
    doc.RoutageCoucheDeTravail = 0;
    auto copy = p.Cloner();
    auto* polygon = dynamic_cast<ZeRoutagePolygone*>(copy.get());
    ASSERT_NE(polygon, nullptr);
    EXPECT_EQ(points(*polygon), points(p));
    EXPECT_FALSE(polygon->Rectangle);
    EXPECT_FALSE(polygon->IsSelected);
    EXPECT_EQ(record(*polygon), record(p));
}

TEST_F(Polygone, FilledRecord)
{
    Variables::FormePleine = true;
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    ZeRoutagePolygone p(-10, 20, 30, 40, &doc);
    p.Couleur = QColor(255, 128, 1);
    const QByteArray bytes = record(p);
    EXPECT_EQ(bytes,
        Octets()
            .tag("R_Polygone")
            .i32({ LegendLayerNo, -1 })
            .u8({ 255, 128, 1 })
            .i32({ 3, -10, 20, 30, 20, 30, 40, -10, 40 })
            .bytes());
    // Each entry equals its own index, so a layer keeps its number and the rewritten record can
    // match byte for byte.
    doc.Correspondance_Couche = { 0, 1, 2, 3, 4 };
    ByteReader stream(bytes);
    auto read = doc.Fichier_LireObjet(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_TRUE(read->Plein);
    EXPECT_EQ(read->Couleur, QColor(255, 128, 1));
    EXPECT_EQ(read->XRMax, 30);
    EXPECT_EQ(record(*read), bytes);
}

TEST_F(Polygone, OutlineRecord)
{
    auto p = squareOf(false);
    p->Couche_R = CopperLayerNo;
    p->ChangerProprietes(6, 250);
    const QByteArray bytes = record(*p);
    // An outline writes its width where a filled polygon has -1, and no colour bytes follow.
    EXPECT_EQ(bytes, Octets().tag("R_Polygone").i32({ CopperLayerNo, 250, 3, 0, 0, 0, 100, 100, 100, 100, 0 }).bytes());
    doc.Correspondance_Couche = { 0, 1, 2 };
    ByteReader stream(bytes);
    auto read = doc.Fichier_LireObjet(stream);
    ASSERT_NE(read, nullptr);
    EXPECT_FALSE(read->Plein);
    EXPECT_EQ(read->Couche_R, CopperLayerNo);
    EXPECT_EQ(record(*read), bytes);
}

// The reader takes both of these widths as fill markers and would then consume three colour bytes
// that an outline does not write, shifting everything after them. Such a width therefore comes
// back as 0, with the four vertices intact.
TEST_F(Polygone, OutlineNeverWritesAWidthReadAsFilled)
{
    doc.Correspondance_Couche = { 0, 1, 2 };
    for (int32_t width : { -1, 0x034F7569 }) {
        auto p = squareOf(false);
        p->Couche_R = LegendLayerNo;
        p->ChangerProprietes(7, width);
        ByteReader stream(record(*p));
        auto read = doc.Fichier_LireObjet(stream);
        ASSERT_NE(read, nullptr) << width;
        EXPECT_TRUE(stream.atEnd());
        EXPECT_FALSE(read->Plein);
        EXPECT_EQ(static_cast<ZeRoutagePolygone&>(*read).Epaisseur, 0);
        EXPECT_EQ(static_cast<ZeRoutagePolygone&>(*read).pointCount(), 4);
    }
    EXPECT_EQ(state.reported(), "");
}

// Two special width values also tell the fill: the first means filled and is followed by a colour,
// the second means an outline of width 0 without one. In both records the last index 0 announces a
// single vertex.
TEST_F(Polygone, OlderFillMarkers)
{
    ByteReader yes(Octets().tag("R_Polygone").i32({ 0, 0x034F7569 }).u8({ 9, 8, 7 }).i32({ 0, 4, 5 }).bytes());
    auto filled = doc.Fichier_LireObjet(yes);
    auto* f = dynamic_cast<ZeRoutagePolygone*>(filled.get());
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Plein);
    EXPECT_EQ(f->Epaisseur, -1);
    EXPECT_EQ(f->Couleur, QColor(9, 8, 7));
    EXPECT_EQ(points(*f), (Points { { 4, 5 } }));

    ByteReader non(Octets().tag("R_Polygone").i32({ 0, 0x034E6F6E, 0, 4, 5 }).bytes());
    auto outline = doc.Fichier_LireObjet(non);
    auto* o = dynamic_cast<ZeRoutagePolygone*>(outline.get());
    ASSERT_NE(o, nullptr);
    EXPECT_FALSE(o->Plein);
    EXPECT_EQ(o->Epaisseur, 0);
    EXPECT_TRUE(non.atEnd());

    ByteReader negative(Octets().tag("R_Polygone").i32({ 0, -7, -1 }).bytes());
    auto empty = doc.Fichier_LireObjet(negative);
    auto* e = dynamic_cast<ZeRoutagePolygone*>(empty.get());
    ASSERT_NE(e, nullptr);
    EXPECT_FALSE(e->Plein) << "other negative widths are outlines";
    EXPECT_EQ(e->Epaisseur, -7);
    EXPECT_EQ(e->pointCount(), 0) << "n = -1 is a polygon without vertices";
    EXPECT_EQ(state.reported(), "");
}

// The four numbers after n are enough for two vertices, that is n = 1. Here 2 asks for a third
// vertex, 2147483647 would overflow a 32-bit count when one is added, and -2 lies below the -1 of
// an empty polygon. Each failed read reports once, and the messages add up over the loop.
TEST_F(Polygone, VertexCountBeyondTheBytesLeftFailsTheRead)
{
    for (int32_t n : { 2, 2147483647, -2 }) {
        ByteReader stream(Octets().tag("R_Polygone").i32({ 0, 0, n, 1, 2, 3, 4 }).bytes());
        EXPECT_EQ(doc.Fichier_LireObjet(stream), nullptr) << n;
        EXPECT_TRUE(stream.failed());
    }
    EXPECT_EQ(state.reported(),
        "2 : Corrupted file. Call the Police. 0\n"
        "2 : Corrupted file. Call the Police. 0\n"
        "2 : Corrupted file. Call the Police. 0\n");
}

} // namespace
