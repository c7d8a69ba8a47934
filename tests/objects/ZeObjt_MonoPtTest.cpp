/*
 * Checks a one-point object through NoeudTest: hit testing, moving, turning, mirroring, scaling
 * and snapping, and then the handle drawn on a selected object. Each test builds a node at known
 * coordinates, tied to the schematic (true) or the board (false), sends it commands with a View
 * and reads back X, Y and the matching box. Which sheet or layer responds depends on state outside
 * the node: FeuilleEnCours and RoutageCoucheDeTravail in the document, and the static switches in
 * Variables, so these must be set before the call under test. The drawing tests paint into a small
 * image and count pixels.
 */
#include "SettingsGuard.h"
#include "TestKinds.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class MonoPt : public ::testing::Test {
protected:
    SettingsGuard settings;
    Class_Document doc;
};

TEST_F(MonoPt, HitNeedsTheExactPoint)
{
    NoeudTest node(1000, 2000, &doc, true);
    EXPECT_TRUE(node.Point_SourisXY(1000, 2000, View::Schematic));
    // One unit off is already a miss: the hit test has no tolerance.
    EXPECT_FALSE(node.Point_SourisXY(1001, 2000, View::Schematic));
    EXPECT_FALSE(node.Point_SourisXY(1000, 2000, View::Board));
}

TEST_F(MonoPt, SchematicHitOnlyOnTheShownSheet)
{
    NoeudTest node(0, 0, &doc, true);
    // The node sits on sheet 0, so showing sheet 1 hides it from the mouse even at its exact
    // point.
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(node.Point_SourisXY(0, 0, View::Schematic));
    doc.FeuilleEnCours = 0;
    EXPECT_TRUE(node.Point_SourisXY(0, 0, View::Schematic));
}

TEST_F(MonoPt, BoardHitOnWorkingLayerWhenSelectionIsLimited)
{
    NoeudTest node(0, 0, &doc, false);
    node.Couche_R = 2;
    // The node is on layer 2 and the working layer is 1, so the limit decides the result: a miss
    // while it is on, a hit once it is off.
    doc.RoutageCoucheDeTravail = 1;
    Variables::SelectionCoucheSeulement = true;
    EXPECT_FALSE(node.Point_SourisXY(0, 0, View::Board));
    Variables::SelectionCoucheSeulement = false;
    EXPECT_TRUE(node.Point_SourisXY(0, 0, View::Board));
}

TEST_F(MonoPt, BoxOfTheObjectsViewOnly)
{
    NoeudTest node(5, 6, &doc, true);
    node.Routage = true;
    // With Routage also set, the node belongs to both views. The 99 is a marker in the board box:
    // a schematic move must refresh the XL/YL box (5 + 10 = 15, 6 + 20 = 26) and leave the marker
    // alone.
    node.XRMin = node.XRMax = node.YRMin = node.YRMax = 99;
    node.Translater(10, 20, View::Schematic);
    EXPECT_EQ(node.XLMin, 15);
    EXPECT_EQ(node.XLMax, 15);
    EXPECT_EQ(node.YLMin, 26);
    EXPECT_EQ(node.YLMax, 26);
    EXPECT_EQ(node.XRMin, 99);
}

TEST_F(MonoPt, OtherViewIgnoresEveryCommand)
{
    NoeudTest node(1000, 0, &doc, true);
    node.Translater(5, 5, View::Board);
    node.Tourner(0, 0, 90, View::Board);
    node.Miroir(0, 0, true, View::Board);
    node.Zoomer(2000, 2000, 0, 0, View::Board);
    EXPECT_EQ(node.X, 1000);
    EXPECT_EQ(node.Y, 0);
}

struct RotationCase {
    int32_t angle, x, y;
};

class MonoPtRotation : public MonoPt, public ::testing::WithParamInterface<RotationCase> { };

// With y growing downwards, a positive angle is clockwise on screen: 90 degrees takes (1000, 0) to
// (0, 1000). Results are rounded to the nearest unit, so 45 degrees gives 707.1, stored as 707,
// and 30 degrees gives 866 and 500.
TEST_P(MonoPtRotation, TurnsClockwiseOnScreenAndRounds)
{
    NoeudTest node(1000, 0, &doc, true);
    node.Tourner(0, 0, GetParam().angle, View::Schematic);
    EXPECT_EQ(node.X, GetParam().x);
    EXPECT_EQ(node.Y, GetParam().y);
    EXPECT_EQ(node.XLMin, GetParam().x);
}

INSTANTIATE_TEST_SUITE_P(Angles, MonoPtRotation,
    ::testing::Values(RotationCase { 90, 0, 1000 }, RotationCase { 180, -1000, 0 }, RotationCase { 45, 707, 707 },
        RotationCase { -90, 0, -1000 }, RotationCase { 0, 1000, 0 }, RotationCase { 30, 866, 500 }));

// Both new coordinates must come from the old pair. The offset from the centre is (1000, 0) and
// turns into (0, 1000), giving (500, 1700). If Y were worked out from the X already replaced, the
// offset would be 0 and Y would stay at 700.
TEST_F(MonoPt, RotationAboutAnotherCentreUsesTheOldPoint)
{
    NoeudTest node(1500, 700, &doc, false);
    node.Tourner(500, 700, 90, View::Board);
    EXPECT_EQ(node.X, 500);
    EXPECT_EQ(node.Y, 1700);
}

TEST_F(MonoPt, MirrorFlipsAndChangesBoardSide)
{
    NoeudTest schematic(130, 40, &doc, true);
    // Mirroring gives twice the axis minus the coordinate: 2 * 100 - 130 = 70. The flag true flips
    // X and leaves Y, and a schematic object keeps its layer.
    schematic.Miroir(100, 0, true, View::Schematic);
    EXPECT_EQ(schematic.X, 70);
    EXPECT_EQ(schematic.Y, 40);
    EXPECT_EQ(schematic.Couche_R, 0);

    NoeudTest board(130, 40, &doc, false);
    board.Couche_R = 2;
    // The flag false flips Y: 2 * 100 - 40 = 160. On the board the object also changes side, so
    // layer 2 becomes 3, and the board box follows the new point.
    board.Miroir(0, 100, false, View::Board);
    EXPECT_EQ(board.X, 130);
    EXPECT_EQ(board.Y, 160);
    EXPECT_EQ(board.Couche_R, 3);
    EXPECT_EQ(board.YRMin, 160);
}

TEST_F(MonoPt, ScaleIsPerMilleAndTruncatesTowardZero)
{
    NoeudTest node(3, -3, &doc, true);
    node.Zoomer(1000, 1000, 7, 7, View::Schematic);
    EXPECT_EQ(node.X, 3);
    EXPECT_EQ(node.Y, -3);
    // 1.5 becomes 1 and -1.5 becomes -1. Rounding down would give -2 for the negative one.
    node.Zoomer(500, 500, 0, 0, View::Schematic);
    EXPECT_EQ(node.X, 1);
    EXPECT_EQ(node.Y, -1);
    NoeudTest about(13, 0, &doc, true);
    // The offset from the centre is what gets scaled: 10 + 3 * 500 / 1000 is 11.5, kept as 11.
    about.Zoomer(500, 1000, 10, 10, View::Schematic);
    EXPECT_EQ(about.X, 11);
}

TEST_F(MonoPt, FarCoordinatesSaturateInsteadOfWrapping)
{
    NoeudTest node(2000000000, -2000000000, &doc, true);
    // The sums are 4000000000 and its negative, outside the 32-bit range, so each coordinate must
    // stop at its limit. The scale by three and the mirror below (2 * -2000000000 - INT32_MAX)
    // overflow as well and must be clamped the same way.
    node.Translater(2000000000, -2000000000, View::Schematic);
    EXPECT_EQ(node.X, INT32_MAX);
    EXPECT_EQ(node.Y, INT32_MIN);
    node.Zoomer(3000, 3000, 0, 0, View::Schematic);
    EXPECT_EQ(node.X, INT32_MAX);
    node.Miroir(-2000000000, 0, true, View::Schematic);
    EXPECT_EQ(node.X, INT32_MIN);
}

TEST_F(MonoPt, SnapDistanceOnTheShownSheetOrEverywhere)
{
    NoeudTest node(300, 400, &doc, true);
    // A 300-400-500 triangle, so the distance is exact here. From (1, 1) further down it is about
    // 498.6 and comes back cut to 498.
    EXPECT_EQ(node.Attirance_Proximite(0, 0, View::Schematic), 500);
    EXPECT_EQ(node.Attirance_Proximite(0, 0, View::Board), ZeSuperObjet::NoTarget);
    // Sheet 2 is not the one shown, so the node stops attracting until Attirance_ToutesCouches
    // lifts the sheet condition.
    node.Couche_L = 2;
    EXPECT_EQ(node.Attirance_Proximite(0, 0, View::Schematic), ZeSuperObjet::NoTarget);
    Variables::Attirance_ToutesCouches = true;
    EXPECT_EQ(node.Attirance_Proximite(1, 1, View::Schematic), 498);
    int32_t x = 0;
    int32_t y = 0;
    node.Attirance_RecupXY(x, y);
    EXPECT_EQ(x, 300);
    EXPECT_EQ(y, 400);
}

TEST_F(MonoPt, BoardSnapOnTheWorkingLayer)
{
    NoeudTest node(0, 10, &doc, false);
    node.Couche_R = 2;
    doc.RoutageCoucheDeTravail = 2;
    EXPECT_EQ(node.Attirance_Proximite(0, 0, View::Board), 10);
    // Moving the working layer off layer 2 turns the same query into NoTarget.
    doc.RoutageCoucheDeTravail = 1;
    EXPECT_EQ(node.Attirance_Proximite(0, 0, View::Board), ZeSuperObjet::NoTarget);
}

// --- Handles ---

TEST_F(MonoPt, HandleTakesTheViewAndLayerOfItsOwner)
{
    // The third argument is the segment number and the fourth the layer. The view decides where
    // the layer is stored: Couche_L for the schematic, Couche_R for the board, while the other one
    // stays 0.
    const ZeSuperPoignee onSheet(10, 20, 3, 2, ZeSuperPoignee::TypeSegment, &doc, View::Schematic);
    EXPECT_TRUE(onSheet.Schema);
    EXPECT_FALSE(onSheet.Routage);
    EXPECT_EQ(onSheet.Couche_L, 2);
    EXPECT_EQ(onSheet.Couche_R, 0);
    EXPECT_EQ(onSheet.Type, 2);
    EXPECT_EQ(onSheet.Segment, 3);
    const ZeSuperPoignee onLayer(10, 20, 0, 4, ZeSuperPoignee::TypePoint, &doc, View::Board);
    EXPECT_TRUE(onLayer.Routage);
    EXPECT_EQ(onLayer.Couche_R, 4);
    EXPECT_EQ(onLayer.Couche_L, 0);
    EXPECT_EQ(onLayer.Type, 1);
}

// Draws handles into a 60 by 60 white image with a visible rectangle wide enough to hold them, in
// a pure red that can be counted exactly. The image is declared before graphics because graphics
// takes its address, and so it also outlives it.
class HandleDrawing : public MonoPt {
protected:
    HandleDrawing()
    {
        image.fill(Qt::white);
        canvas.WinXMin = -100000;
        canvas.WinXMax = 100000;
        canvas.WinYMin = -100000;
        canvas.WinYMax = 100000;
        canvas.ActualPicture = &graphics;
        Variables::Color_SelectedObjets = QColor(255, 0, 0);
    }

    // Ends the painting before reading pixels, so the count sees finished drawing. Only exact red
    // counts.
    int redPixels()
    {
        graphics.end();
        int count = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                count += image.pixel(x, y) == qRgb(255, 0, 0);
        return count;
    }

    QImage image { 60, 60, QImage::Format_RGB32 };
    Graphics graphics { &image };
    ViewState canvas;
};

TEST_F(HandleDrawing, NineByNineSquareCentredOnThePoint)
{
    // 127 units make one pixel here, so 2540 falls on 20 and 1270 on 10. The square reaches four
    // pixels each way, columns 16 to 24 and rows 6 to 14, which is 9 * 9 = 81 red pixels.
    ZeSuperPoignee handle(2540, 1270, 0, 0, ZeSuperPoignee::TypePoint, &doc, View::Schematic);
    handle.Tracer(canvas, View::Schematic); // pixel (20, 10)
    graphics.end();
    EXPECT_EQ(redPixels(), 81);
    EXPECT_EQ(image.pixel(16, 6), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(24, 14), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(15, 10), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(25, 10), qRgb(255, 255, 255));
}

TEST_F(HandleDrawing, PointOnTheEdgeOfTheVisibleRectangleIsNotDrawn)
{
    // The left edge now equals the handle's X. The visibility comparison is strict, so a point on
    // the edge counts as outside.
    canvas.WinXMin = 2540;
    ZeSuperPoignee handle(2540, 1270, 0, 0, ZeSuperPoignee::TypePoint, &doc, View::Schematic);
    handle.Tracer(canvas, View::Schematic);
    EXPECT_EQ(redPixels(), 0);
}

TEST_F(HandleDrawing, HandleFollowsTheVisibilityOfItsOwnersLayer)
{
    ZeSuperPoignee handle(2540, 1270, 0, 3, ZeSuperPoignee::TypePoint, &doc, View::Board);
    doc.Couches[3].Visible = false;
    handle.Tracer(canvas, View::Board);
    EXPECT_EQ(redPixels(), 0);
    doc.Couches[3].Visible = true;
    // This second drawing comes after redPixels() has called end(), so the test relies on graphics
    // accepting drawing again.
    handle.Tracer(canvas, View::Board);
    EXPECT_EQ(redPixels(), 81);
}

} // namespace
