/*
 * Takes a schematic polygon from its first click to the printed page: vertices go in, hits are
 * tested, and the shape is recorded, read back, copied, drawn and printed. A new polygon takes its
 * fill and colour from the globals in Variables and its sheet from the document's FeuilleEnCours,
 * so the tests set these before they build one. A polygon read from a record must ignore those
 * globals, which is why they are flipped before reading.
 */
#include "schematic/ZeLogiquePolygone.h"
#include "SchemaTestState.h"

class Polygone : public SchemaTest {
protected:
    // The globals come first because the new polygon picks up its fill from them. Only four
    // corners go in: the side from (0, 10000) back to (0, 0) is implied, and hit tests and drawing
    // treat it as an edge like the others.
    std::unique_ptr<ZeLogiquePolygone> squareOf(bool filled)
    {
        Variables::FormePleine = filled;
        Variables::Forme_Couleur = QColor(0, 128, 0);
        auto polygon = std::make_unique<ZeLogiquePolygone>(false, &doc);
        for (const auto& [x, y] : Points { { 0, 0 }, { 10000, 0 }, { 10000, 10000 }, { 0, 10000 } })
            polygon->AjouterPoint(x, y, -1);
        return polygon;
    }
};

// The first pointer position is the click, the rest are moves. The expected vertices start at the
// clicked corner and run along y first: from (10000, 20000) to (30000, 5000) the second vertex is
// (10000, 5000), not (30000, 20000).
struct RectangleCase {
    SchemaTest::Points pointer;
    SchemaTest::Points vertices;
};

class PolygoneRectangle : public SchemaTest, public ::testing::WithParamInterface<RectangleCase> { };

TEST_P(PolygoneRectangle, FirstCornerThenRubberBand)
{
    ZeLogiquePolygone rectangle(true, &doc);
    const auto& moves = GetParam().pointer;
    rectangle.AjouterPoint(moves[0].first, moves[0].second, -1);
    // A move replaces the opposite corner set by the move before, so the stop at (20000, 1000) in
    // the first case leaves no trace in the vertices.
    for (size_t i = 1; i < moves.size(); ++i)
        rectangle.Construire(moves[i].first, moves[i].second, View::Schematic);
    EXPECT_EQ(points(rectangle.X, rectangle.Y), GetParam().vertices);
    EXPECT_FALSE(rectangle.Purger());
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygoneRectangle,
    ::testing::Values(RectangleCase { { { 10000, 20000 }, { 20000, 1000 }, { 30000, 5000 } },
                          { { 10000, 20000 }, { 10000, 5000 }, { 30000, 5000 }, { 30000, 20000 } } },
        RectangleCase { { { 30000, 20000 }, { 10000, 5000 } },
            { { 30000, 20000 }, { 30000, 5000 }, { 10000, 5000 }, { 10000, 20000 } } }));

TEST_F(Polygone, RectangleWithoutPointerMoveIsDropped)
{
    ZeLogiquePolygone rectangle(true, &doc);
    rectangle.AjouterPoint(1000, 1000, -1);
    // Purger answers true for an object to be dropped. One click without a move leaves a rectangle
    // with no extent.
    EXPECT_TRUE(rectangle.Purger());
}

struct HitCase {
    bool filled;
    int32_t x, y;
    bool hit;
};

class PolygoneHit : public Polygone, public ::testing::WithParamInterface<HitCase> { };

// The middle (5000, 5000) is a hit only when filled; an outline needs the pointer on an edge or a
// vertex. (0, 5000) lies on the implied closing side, and 10001 shows that one µm beyond a filled
// square already misses.
TEST_P(PolygoneHit, VerticesEdgesAndInside)
{
    auto polygon = squareOf(GetParam().filled);
    EXPECT_EQ(polygon->Point_SourisXY(GetParam().x, GetParam().y, View::Schematic), GetParam().hit);
}

INSTANTIATE_TEST_SUITE_P(Cases, PolygoneHit,
    ::testing::Values(HitCase { false, 5000, 5000, false }, HitCase { false, 5000, 0, true },
        HitCase { false, 0, 5000, true }, HitCase { false, 10000, 10000, true }, HitCase { true, 5000, 5000, true },
        HitCase { true, 10001, 5000, false }, HitCase { true, 5000, 10001, false }));

TEST_F(Polygone, HitOnlyOnTheShownSheet)
{
    auto polygon = squareOf(true);
    // A hit needs Couche_L to equal the sheet shown, so changing either one alone turns the same
    // point from hit to miss or back.
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(polygon->Point_SourisXY(5000, 5000, View::Schematic));
    polygon->Couche_L = 1;
    EXPECT_TRUE(polygon->Point_SourisXY(5000, 5000, View::Schematic));
    EXPECT_FALSE(polygon->Point_SourisXY(5000, 5000, View::Board));
}

TEST_F(Polygone, InsideTestCountsAVertexOnceAndKeepsSteepEdgesExact)
{
    Variables::FormePleine = true;
    ZeLogiquePolygone triangle(false, &doc);
    // Vertex (5000, 0): one edge comes from the left, the next goes right.
    for (const auto& [x, y] : Points { { 0, 10000 }, { 5000, 0 }, { 10000, 10000 } })
        triangle.AjouterPoint(x, y, -1);
    // The vertical x = 5000 meets the outline at the vertex and at the base y = 10000, one
    // crossing on each side of this point. Counting the vertex for both of its edges would make
    // two on one side and put the point outside.
    EXPECT_TRUE(triangle.DedansXY(5000, 5000));
    // Just beyond the vertex, both crossings lie on the same side: two is even, so outside.
    // Counting the vertex twice or not at all would give an odd number.
    EXPECT_FALSE(triangle.DedansXY(5000, -1));
    EXPECT_TRUE(triangle.DedansXY(5000, 1));

    // Edge (3, 0) - (13, 9) has the intercept -2.7: at x = 4 it passes
    // y = 0.9, so (4, 1) lies inside, under it. A whole intercept (-2)
    // would put the edge at 1.6 and the point outside.
    ZeLogiquePolygone sloped(false, &doc);
    for (const auto& [x, y] : Points { { 3, 0 }, { 13, 9 }, { 3, 9 } })
        sloped.AjouterPoint(x, y, -1);
    EXPECT_TRUE(sloped.DedansXY(4, 1));
    EXPECT_FALSE(sloped.DedansXY(4, 0));
    // Without fill there is no inside: the same vertices and the same point as the triangle above,
    // but the answer is false.
    ZeLogiquePolygone unfilled(false, &doc);
    unfilled.Plein = false;
    unfilled.X = triangle.X;
    unfilled.Y = triangle.Y;
    EXPECT_FALSE(unfilled.DedansXY(5000, 5000));
}

TEST_F(Polygone, InsertOnTheClosingEdge)
{
    auto polygon = squareOf(false);
    // An edge is named by the index of the vertex it starts from, so the closing side from vertex
    // 3 to vertex 0 is 3. A vertex inserted after 3 goes to the end of the list, which keeps the
    // order round the outline.
    EXPECT_EQ(polygon->CliqueSegment(0, 5000), 3);
    polygon->AjouterPoint(0, 5000, -2);
    EXPECT_EQ(points(polygon->X, polygon->Y),
        (Points { { 0, 0 }, { 10000, 0 }, { 10000, 10000 }, { 0, 10000 }, { 0, 5000 } }));
}

TEST_F(Polygone, RecordsFilledAndOutlined)
{
    Variables::FormePleine = true;
    Variables::Forme_Couleur = QColor(255, 0, 0);
    doc.FeuilleEnCours = 2;
    ZeLogiquePolygone red(false, &doc);
    for (const auto& [x, y] : Points { { 1, 2 }, { 3, 4 }, { 5, 6 } })
        red.AjouterPoint(x, y, -1);
    const QByteArray bytes = record(red);
    // After the sheet comes the vertex count less one: three vertices are written as 2. The colour
    // bytes stand between the fill word and the sheet.
    EXPECT_EQ(bytes,
        QByteArray(Octets()
                       .str("L_Polygone")
                       .str("Oui")
                       .raw({ 0xFF, 0, 0 })
                       .i32(2)
                       .i32(2)
                       .i32(1)
                       .i32(2)
                       .i32(3)
                       .i32(4)
                       .i32(5)
                       .i32(6)));
    Variables::FormePleine = false;
    auto back = reread<ZeLogiquePolygone>(bytes, QStringLiteral("L_Polygone"));
    EXPECT_TRUE(stream->atEnd());
    EXPECT_TRUE(back->Plein);
    EXPECT_EQ(back->Couleur, QColor(255, 0, 0));
    EXPECT_FALSE(back->Rectangle);
    EXPECT_EQ(record(*back), bytes);

    red.Plein = false;
    red.Couleur = QColor(0, 0, 0);
    const QByteArray outline = record(red);
    // An outline has no colour bytes in its record, so a reader must look at the fill word before
    // it knows where the sheet starts. The colour then reads back as black.
    EXPECT_EQ(outline,
        QByteArray(Octets().str("L_Polygone").str("Non").i32(2).i32(2).i32(1).i32(2).i32(3).i32(4).i32(5).i32(6)));
    Variables::FormePleine = true;
    auto plain = reread<ZeLogiquePolygone>(outline, QStringLiteral("L_Polygone"));
    EXPECT_FALSE(plain->Plein);
    EXPECT_EQ(plain->Couleur, QColor(0, 0, 0));
    // A read polygon is no rectangle: its next click is a plain vertex.
    plain->X.resize(1);
    plain->Y.resize(1);
    plain->AjouterPoint(9, 9, -1);
    EXPECT_EQ(plain->pointCount(), 2);
}

TEST_F(Polygone, HugeVertexCountFailsTheRead)
{
    // The record announces a hundred million vertices but holds one pair. The stream must report
    // the failure, and the polygon must keep no partly read vertices.
    auto polygon = reread<ZeLogiquePolygone>(
        Octets().str("L_Polygone").str("Non").i32(0).i32(100000000).i32(1).i32(1), QStringLiteral("L_Polygone"));
    EXPECT_TRUE(stream->failed());
    EXPECT_TRUE(polygon->X.empty());
}

TEST_F(Polygone, CloneIsFilledAlikeAndNoRectangle)
{
    auto polygon = squareOf(true);
    polygon->Couche_L = 3;
    // Rectangle and the selection belong to the original while it is being edited; the copy takes
    // over the shape, sheet, fill and colour but neither of these.
    polygon->Rectangle = true;
    polygon->Selectionner();
    auto copy = polygon->Cloner();
    auto& clone = dynamic_cast<ZeLogiquePolygone&>(*copy);
    EXPECT_TRUE(clone.Plein);
    EXPECT_EQ(clone.Couleur, QColor(0, 128, 0));
    EXPECT_EQ(clone.Couche_L, 3);
    EXPECT_FALSE(clone.IsSelected);
    EXPECT_FALSE(clone.Rectangle);
    EXPECT_EQ(points(clone.X, clone.Y), points(polygon->X, polygon->Y));
}

TEST_F(Polygone, DrawsFilledOrOutlined)
{
    auto filled = squareOf(true);
    filled->Translater(1270, 1270, View::Schematic); // pixels 10 to 88
    filled->Tracer(view, View::Schematic);
    EXPECT_EQ(pixel(50, 50), QColor(0, 128, 0));
    clearPicture();
    auto outline = squareOf(false);
    outline->Translater(1270, 1270, View::Schematic);
    outline->Tracer(view, View::Schematic);
    EXPECT_EQ(pixel(50, 50), QColor(Qt::white));
    // The outline is black although squareOf has set green: that colour is for the fill. Column 10
    // is the closing side.
    EXPECT_EQ(pixel(50, 10), QColor(0, 0, 0));
    EXPECT_EQ(pixel(10, 50), QColor(0, 0, 0));
}

TEST_F(Polygone, PrintsBlackUnlessInColour)
{
    auto polygon = squareOf(true);
    QImage page(300, 300, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        // The block ends g before the page is read.
        Graphics g(&page);
        polygon->Imprimer(0, g, View::Schematic);
    }
    EXPECT_EQ(page.pixelColor(100, 100), QColor(0, 0, 0));
    // The second print covers the same pixel, so black turning to green comes from this switch
    // alone.
    Variables::ImprimeEnCouleur = true;
    {
        Graphics g(&page);
        polygon->Imprimer(0, g, View::Schematic);
    }
    EXPECT_EQ(page.pixelColor(100, 100), QColor(0, 128, 0));
}
