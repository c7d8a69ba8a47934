/*
 * Tests the schematic line made of vertices, blue as style 1 and black in the other styles tried.
 * Most tests get their object from trace, which replays clicks as the drawing tool does, then look
 * at the vertices, the record bytes or the pixels. The shared rules are that a line needs two
 * vertices to survive Purger, that its box follows its vertices, and that its sheet decides where
 * it is hit, drawn and printed.
 */
#include "schematic/ZeLogiqueCourbe.h"
#include "SchemaTestState.h"

#include <tuple>

using Courbe = SchemaTest;

namespace {

// A wire or line as the tool leaves it: the first vertex taken away, then
// one creation click per point.
std::unique_ptr<ZeLogiqueCourbe> trace(Class_Document& doc, int32_t style, SchemaTest::Points clicks)
{
    auto line = std::make_unique<ZeLogiqueCourbe>(0, 0, style, &doc);
    // Removes the constructor's vertex so that the first click becomes the start; an empty list of
    // clicks gives a line without vertices.
    line->SupprimerPoint(0, 0);
    for (const auto& [x, y] : clicks)
        line->AjouterPoint(x, y, -1);
    return line;
}

} // namespace

TEST_F(Courbe, ConstructorGivesTheStyleColourAndTheCurrentSheet)
{
    doc.FeuilleEnCours = 3;
    ZeLogiqueCourbe wire(10, 20, 1, &doc);
    ZeLogiqueCourbe line(10, 20, 0, &doc);
    EXPECT_EQ(wire.Couleur, QColor(0, 0, 255));
    EXPECT_EQ(wire.Couleur_actual, QColor(0, 0, 255));
    EXPECT_EQ(line.Couleur, QColor(0, 0, 0));
    EXPECT_EQ(wire.Couche_L, 3);
    EXPECT_TRUE(wire.Schema);
    EXPECT_FALSE(wire.Routage);
    EXPECT_EQ(points(wire.X, wire.Y), (Points { { 10, 20 } }));
}

// One run of the tool: the clicks to send, then the vertices and the return value expected from
// Purger, true when no segment is left.
struct ToolCase {
    bool orthogonal;
    SchemaTest::Points clicks;
    SchemaTest::Points kept; // after the hand-over's purge
    bool dropped;
};

class CourbeTool : public SchemaTest, public ::testing::WithParamInterface<ToolCase> { };

TEST_P(CourbeTool, ClicksThenPurge)
{
    // Must be set before trace, because the corners are put in while the clicks are added.
    Variables::Orthogonalite = GetParam().orthogonal;
    auto wire = trace(doc, 1, GetParam().clicks);
    EXPECT_EQ(wire->Purger(), GetParam().dropped);
    EXPECT_EQ(points(wire->X, wire->Y), GetParam().kept);
}

// With Orthogonalite on, the longer distance is run first: to (4000, 1000) the line goes along x
// and gets the corner (4000, 0), to (1000, 4000) it goes along y and gets (0, 4000). With it off,
// the click gives one slanted segment. Two clicks on one spot leave a single vertex, so that wire
// is dropped.
INSTANTIATE_TEST_SUITE_P(Cases, CourbeTool,
    ::testing::Values(ToolCase { false, { { 100, 100 }, { 100, 100 } }, { { 100, 100 } }, true },
        ToolCase { false, { { 0, 0 }, { 5000, 0 }, { 10000, 0 } }, { { 0, 0 }, { 10000, 0 } }, false },
        ToolCase { true, { { 0, 0 }, { 4000, 1000 } }, { { 0, 0 }, { 4000, 0 }, { 4000, 1000 } }, false },
        ToolCase { true, { { 0, 0 }, { 1000, 4000 } }, { { 0, 0 }, { 0, 4000 }, { 1000, 4000 } }, false },
        ToolCase { false, { { 0, 0 }, { 4000, 1000 } }, { { 0, 0 }, { 4000, 1000 } }, false }));

TEST_F(Courbe, RubberBandFollowsTheMouseWithItsCorner)
{
    Variables::Orthogonalite = true;
    auto wire = trace(doc, 1, { { 0, 0 } });
    wire->Construire(3000, 1000, View::Schematic);
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 0, 0 }, { 3000, 0 }, { 3000, 1000 } }));
    // The corner is worked out afresh on each move: now 2000 in y exceeds 500 in x, so (0, 2000)
    // replaces (3000, 0) and there are still three vertices.
    wire->Construire(500, 2000, View::Schematic);
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 0, 0 }, { 0, 2000 }, { 500, 2000 } }));
    wire->AjouterPoint(500, 2000, -1);
    EXPECT_EQ(wire->LastNmb_Points, 3);
    EXPECT_FALSE(wire->Purger());
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 0, 0 }, { 0, 2000 }, { 500, 2000 } }));
}

TEST_F(Courbe, RecordIsWrittenByteForByteAndReadBack)
{
    doc.FeuilleEnCours = 1;
    auto wire = trace(doc, 1, { { 1000, 2000 }, { 5000, 2000 } });
    const QByteArray bytes = record(*wire);
    // After the tag come the sheet, the style, the index of the last vertex (1 for two vertices)
    // and the coordinate pairs.
    EXPECT_EQ(
        bytes, QByteArray(Octets().str("L_Courbe2").i32(1).i32(1).i32(1).i32(1000).i32(2000).i32(5000).i32(2000)));
    doc.FeuilleEnCours = 0;
    auto back = reread<ZeLogiqueCourbe>(bytes, QStringLiteral("L_Courbe2"));
    EXPECT_FALSE(stream->failed());
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(back->Couche_L, 1);
    EXPECT_EQ(back->Style, 1);
    EXPECT_EQ(back->Couleur_actual, QColor(0, 0, 255));
    EXPECT_EQ(points(back->X, back->Y), (Points { { 1000, 2000 }, { 5000, 2000 } }));
    EXPECT_EQ(back->XLMax, 5000);
    EXPECT_EQ(record(*back), bytes);
}

TEST_F(Courbe, OlderRecordGoesToSheetZeroAndIsWrittenAsTheNewOne)
{
    // This form holds no sheet, so sheet 0 is expected below although sheet 2 is current. The
    // style comes first, and the 7 after it is not carried into the new record.
    const QByteArray old = Octets().str("L_Courbe").i32(1).i32(7).i32(1).i32(0).i32(0).i32(3000).i32(0);
    doc.FeuilleEnCours = 2;
    auto wire = reread<ZeLogiqueCourbe>(old, QStringLiteral("L_Courbe"), 1);
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(wire->Couche_L, 0);
    EXPECT_EQ(wire->Couleur, QColor(0, 0, 255));
    EXPECT_EQ(record(*wire), QByteArray(Octets().str("L_Courbe2").i32(0).i32(1).i32(1).i32(0).i32(0).i32(3000).i32(0)));
}

TEST_F(Courbe, AnotherStyleReadsAsABlackLineOutOfTheNets)
{
    auto line = reread<ZeLogiqueCourbe>(
        Octets().str("L_Courbe2").i32(0).i32(2).i32(1).i32(0).i32(0).i32(10).i32(0), QStringLiteral("L_Courbe2"));
    EXPECT_EQ(line->Couleur, QColor(0, 0, 0));
    // With style 2 this call leaves Electric false and the document's list of electric objects
    // empty.
    line->Electric_ExtraireObjet();
    EXPECT_FALSE(line->Electric);
    EXPECT_TRUE(doc.Electric_List_Objet_Schema.empty());
}

TEST_F(Courbe, VertexCountBeyondTheBytesLeftFailsWithoutReserving)
{
    // The stored number is the last index, so 5 promises six vertices, 48 bytes, where 8 are left.
    // 2147483647 would overflow an int32_t once one is added, and -2 is below the -1 of an empty
    // line. In all three cases the vertices must stay empty.
    for (int32_t count : { 2147483647, 5, -2 }) {
        auto wire = reread<ZeLogiqueCourbe>(
            Octets().str("L_Courbe2").i32(0).i32(1).i32(count).i32(0).i32(0), QStringLiteral("L_Courbe2"));
        EXPECT_TRUE(stream->failed()) << count;
        EXPECT_TRUE(wire->X.empty()) << count;
    }
    // -1 is the last index of a line without vertices: a valid record with nothing more to read.
    auto empty = reread<ZeLogiqueCourbe>(Octets().str("L_Courbe2").i32(0).i32(1).i32(-1), QStringLiteral("L_Courbe2"));
    EXPECT_FALSE(stream->failed());
    EXPECT_TRUE(empty->Purger());
}

TEST_F(Courbe, CloneCopiesGeometryNotState)
{
    auto wire = trace(doc, 1, { { 0, 0 }, { 0, 5000 }, { 3000, 5000 } });
    wire->Couche_L = 3;
    // The net number and the selection belong to this wire alone, so the clone starts with 0 and
    // unselected.
    wire->Potentiel_L = 1004;
    wire->Selectionner();
    auto copy = wire->Cloner();
    auto* clone = dynamic_cast<ZeLogiqueCourbe*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(points(clone->X, clone->Y), points(wire->X, wire->Y));
    EXPECT_EQ(clone->Couche_L, 3);
    EXPECT_EQ(clone->Style, 1);
    EXPECT_EQ(clone->Potentiel_L, 0);
    EXPECT_FALSE(clone->IsSelected);
    EXPECT_EQ(clone->Couleur, QColor(0, 0, 255));
    // Measured as the source is, not as its first vertex alone.
    EXPECT_EQ(std::tuple(clone->XLMin, clone->YLMin, clone->XLMax, clone->YLMax),
        std::tuple(wire->XLMin, wire->YLMin, wire->XLMax, wire->YLMax));
}

TEST_F(Courbe, CloneOfALineWithoutVerticesIsEmpty)
{
    auto line = trace(doc, 0, {});
    auto copy = line->Cloner();
    auto* clone = dynamic_cast<ZeLogiqueCourbe*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_TRUE(clone->X.empty());
    EXPECT_TRUE(clone->Y.empty());
}

TEST_F(Courbe, HitIsExactAndOnlyOnTheShownSheet)
{
    auto wire = trace(doc, 1, { { 0, 0 }, { 10000, 10000 } });
    EXPECT_TRUE(wire->Point_SourisXY(5000, 5000, View::Schematic));
    EXPECT_TRUE(wire->Point_SourisXY(10000, 10000, View::Schematic));
    EXPECT_FALSE(wire->Point_SourisXY(5000, 5001, View::Schematic));
    EXPECT_FALSE(wire->Point_SourisXY(5000, 5000, View::Board));
    // Sheet 0 shows everywhere but is hit only while it is the current sheet.
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(wire->Point_SourisXY(5000, 5000, View::Schematic));
    wire->Couche_L = 1;
    EXPECT_TRUE(wire->Point_SourisXY(5000, 5000, View::Schematic));
}

TEST_F(Courbe, TransformsMoveEveryVertex)
{
    auto wire = trace(doc, 1, { { 1000, 0 }, { 3000, 500 } });
    // A quarter turn about the origin maps (x, y) to (-y, x): (3000, 500) becomes (-500, 3000).
    wire->Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 0, 1000 }, { -500, 3000 } }));
    wire->Miroir(1000, 0, true, View::Schematic);
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 2000, 1000 }, { 2500, 3000 } }));
    // The factors count in thousandths: 2000 doubles x and 1000 keeps y.
    wire->Zoomer(2000, 1000, 0, 0, View::Schematic);
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 4000, 1000 }, { 5000, 3000 } }));
    wire->Translater(-4000, 0, View::Schematic);
    EXPECT_EQ(points(wire->X, wire->Y), (Points { { 0, 1000 }, { 1000, 3000 } }));
    // A schematic object ignores a move meant for the board, so its box is as before.
    wire->Translater(7, 7, View::Board);
    EXPECT_EQ(wire->XLMin, 0);
    EXPECT_EQ(wire->YLMax, 3000);
}

TEST_F(Courbe, DrawsSegmentsInItsColourAndCullsAtTheEdge)
{
    auto wire = trace(doc, 1, { { 0, 1270 }, { 12700, 1270 } });
    wire->Tracer(view, View::Schematic);
    EXPECT_EQ(pixel(5, 10), QColor(0, 0, 255));
    EXPECT_EQ(pixel(5, 11), QColor(Qt::white));
    // A box that only touches the visible rectangle's edge is not drawn.
    clearPicture();
    // 12700 is the wire's right end, so its box and the view share just an edge.
    view.WinXMin = 12700;
    wire->Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(QColor(0, 0, 255)), 0);
    // Nor is an object of another sheet than the current one or 0.
    view.WinXMin = 0;
    wire->Couche_L = 1;
    doc.FeuilleEnCours = 3;
    wire->Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(QColor(0, 0, 255)), 0);
}

TEST_F(Courbe, PrintsBlackUnlessInColourAndOnSheetsNamedZero)
{
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    auto wire = trace(doc, 1, { { 0, 1000 }, { 2000, 1000 } });
    wire->Couche_L = 2; // named "0": prints with every sheet
    {
        Graphics g(&page);
        wire->Imprimer(3, g, View::Schematic);
    }
    // 1000 units make 20 dots, so x = 500, y = 1000 prints at (10, 20), and the wire ends at
    // column 40.
    EXPECT_EQ(page.pixelColor(10, 20), QColor(0, 0, 0));
    EXPECT_EQ(page.pixelColor(41, 20), QColor(Qt::white));
    page.fill(Qt::white);
    Variables::ImprimeEnCouleur = true;
    // Sheet 1 is named "Power", so the wire is absent from the print of sheet 3 and appears with
    // its own.
    wire->Couche_L = 1;
    {
        Graphics g(&page);
        wire->Imprimer(3, g, View::Schematic);
        EXPECT_EQ(page.pixelColor(10, 20), QColor(Qt::white));
        wire->Imprimer(1, g, View::Schematic);
    }
    EXPECT_EQ(page.pixelColor(10, 20), QColor(0, 0, 255));
}
