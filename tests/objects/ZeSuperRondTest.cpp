/*
 * Checks a round shape stored as a corner plus a signed width and height: building it, dragging
 * its handles, turning, mirroring and scaling it. A test typically sets the box, calls an
 * operation and compares the box or the list of handles. The handles are separate objects with
 * positions of their own, so they follow the shape only when an operation moves or rebuilds them.
 * The fixture's shape is a schematic one; tests of board layers or the board grid make a second.
 */
#include "SettingsGuard.h"
#include "TestKinds.h"
#include "core/View.h"

#include "ports/DocumentWindow.h"

#include <gtest/gtest.h>

namespace {

// Width and height keep their sign, so the same area described from another corner compares
// unequal.
struct Box {
    int32_t x, y, width, height;
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Box.
void PrintTo(const Box& b, std::ostream* os)
{
    *os << "(" << b.x << ", " << b.y << ", " << b.width << " x " << b.height << ")";
}

class WindowWithGrid : public DocumentWindow {
public:
    int32_t Get_PasGrille(View side) const override { return side == View::Schematic ? schematicStep : boardStep; }
    void activer_Document() override { }
    int32_t schematicStep = 2000;
    int32_t boardStep = 2540;
};

class SuperRond : public ::testing::Test {
protected:
    Box box() const { return { oval.X, oval.Y, oval.Largeur, oval.Hauteur }; }

    SettingsGuard settings;
    Class_Document doc;
    RondTest oval { &doc, true };
};

TEST_F(SuperRond, TwoClickConstruction)
{
    Variables::FormePleine = true;
    Variables::Forme_Couleur = QColor(9, 8, 7);
    oval.Construire(300, 400, View::Schematic);
    EXPECT_EQ(box(), (Box { 300, 400, 10, 10 }));
    EXPECT_FALSE(oval.Plein);
    oval.Construire(0, 0, View::Schematic);
    // Fixes the anchor but ignores its own coordinates: the box stays at 0, 0, where the last
    // Construire put it. Before this the box is an unfilled 10 by 10 preview that follows the
    // position; afterwards Construire sets the size from the anchor and takes fill and colour from
    // the settings.
    oval.AjouterPoint(555, 555, -1);
    EXPECT_TRUE(oval.XY_fixee);
    EXPECT_EQ(box(), (Box { 0, 0, 10, 10 }));
    oval.Construire(-2000, -1000, View::Schematic);
    EXPECT_EQ(box(), (Box { 0, 0, -2000, -1000 }));
    EXPECT_TRUE(oval.Plein);
    EXPECT_EQ(oval.Couleur, QColor(9, 8, 7));
    EXPECT_EQ(oval.XLMin, -2000);
    EXPECT_FALSE(oval.Purger());
    oval.Construire(5, 5, View::Board);
    EXPECT_EQ(box(), (Box { 0, 0, -2000, -1000 }));
}

TEST_F(SuperRond, ZeroSizeIsDropped)
{
    oval.AjouterPoint(0, 0, -1);
    oval.Construire(0, 0, View::Schematic);
    EXPECT_TRUE(oval.Purger());
    oval.setBox(0, 0, 0, 1000);
    EXPECT_TRUE(oval.Purger());
    // A negative size is a real shape, so Purger must test for zero and not for anything below it.
    oval.setBox(0, 0, -5, 1000);
    EXPECT_FALSE(oval.Purger());
}

TEST_F(SuperRond, EightHandlesOnCornersAndGridMiddles)
{
    oval.Couche_L = 2;
    oval.setBox(0, 0, -2000, -1000);
    oval.ConstruirePoignees(true);
    // Corners are type 1 and edges type 2, both numbered 1 to 4. Edge middles are rounded to
    // multiples of 2000: -1000 is half a step and goes to -2000, while -500 goes to 0, so an edge
    // handle can land on a corner.
    EXPECT_EQ(spots(oval.Poignees),
        (std::vector<HandleSpot> { { 0, 0, 1, 1 }, { -2000, 0, 1, 2 }, { -2000, -1000, 1, 3 }, { 0, -1000, 1, 4 },
            { -2000, 0, 2, 1 }, { -2000, 0, 2, 2 }, { -2000, -1000, 2, 3 }, { 0, 0, 2, 4 } }));
    EXPECT_EQ(oval.Poignees[0]->Couche_L, 2);
    oval.ConstruirePoignees(false);
    EXPECT_TRUE(oval.Poignees.empty());
}

TEST_F(SuperRond, EdgeHandlesFollowTheWindowsGrid)
{
    WindowWithGrid window;
    doc.MyWindow = &window;
    RondTest board(&doc, false);
    board.Couche_R = 3;
    board.setBox(0, 0, 3000, 1000);
    board.ConstruirePoignees(true);
    EXPECT_EQ(spots(board.Poignees)[4], (HandleSpot { 2540, 0, 2, 1 }));
    EXPECT_EQ(board.Poignees[4]->Couche_R, 3);
    // The step is read at each rebuild: the middle, 1500, went to 2540 with the first step and
    // stays 1500 with a step of 100.
    window.boardStep = 100;
    board.ConstruirePoignees(true);
    EXPECT_EQ(spots(board.Poignees)[4], (HandleSpot { 1500, 0, 2, 1 }));
    EXPECT_EQ(spots(board.Poignees)[5], (HandleSpot { 3000, 500, 2, 2 }));
    // The document outlives the local window, so the pointer is cleared before the window is
    // destroyed.
    doc.MyWindow = nullptr;
}

TEST_F(SuperRond, NarrowBoxPutsTheEdgeHandleOnTheCornerWhichWins)
{
    oval.setBox(2000, 0, 800, 600);
    oval.ConstruirePoignees(true);
    EXPECT_EQ(spots(oval.Poignees)[4], (HandleSpot { 2000, 0, 2, 1 }));
    ZeSuperPoignee* handle = oval.Get_CliquedPoignee(2000, 0, View::Schematic);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Type, 1);
    EXPECT_EQ(handle->Segment, 1);
    EXPECT_EQ(oval.Get_CliquedPoignee(2000, 0, View::Board), nullptr);
    EXPECT_EQ(oval.Get_CliquedPoignee(2001, 0, View::Schematic), nullptr);
}

struct DragCase {
    const char* name;
    bool corner;
    int32_t k, dx, dy;
    Box after;
};

class HandleDrag : public SuperRond, public ::testing::WithParamInterface<DragCase> { };

// A handle moves the sides it touches and leaves the opposite ones in place. Corner 1 moved by
// 500, 200 shifts the origin and takes the same off the size, giving 1500 by 800. An edge uses one
// of the two offsets. Dragging past the opposite side gives a negative size, 2000 - 3000 = -1000,
// without swapping corners.
TEST_P(HandleDrag, MovesOneCornerOrEdge)
{
    const DragCase& c = GetParam();
    oval.setBox(0, 0, 2000, 1000);
    if (c.corner)
        oval.Translater_Point(c.k, c.dx, c.dy, true, View::Schematic);
    else
        oval.Translater_Segment(c.k, c.dx, c.dy, View::Schematic);
    EXPECT_EQ(box(), c.after);
    EXPECT_EQ(oval.Poignees.size(), 8u);
    EXPECT_EQ(spots(oval.Poignees)[2], (HandleSpot { c.after.x + c.after.width, c.after.y + c.after.height, 1, 3 }));
}

INSTANTIATE_TEST_SUITE_P(Cases, HandleDrag,
    ::testing::Values(DragCase { "Corner1", true, 1, 500, 200, { 500, 200, 1500, 800 } },
        DragCase { "Corner2", true, 2, 500, 200, { 0, 200, 2500, 800 } },
        DragCase { "Corner3", true, 3, 500, 200, { 0, 0, 2500, 1200 } },
        DragCase { "Corner4", true, 4, 500, 200, { 500, 0, 1500, 1200 } },
        DragCase { "Edge1", false, 1, 300, 400, { 0, 400, 2000, 600 } },
        DragCase { "Edge2", false, 2, 300, 400, { 0, 0, 2300, 1000 } },
        DragCase { "Edge3", false, 3, 300, 400, { 0, 0, 2000, 1400 } },
        DragCase { "Edge4", false, 4, 300, 400, { 300, 0, 1700, 1000 } },
        DragCase { "PastTheOppositeCorner", true, 3, -3000, 0, { 0, 0, -1000, 1000 } },
        DragCase { "UnknownHandle", true, 7, 300, 400, { 0, 0, 2000, 1000 } }),
    [](const auto& info) { return std::string(info.param.name); });

struct TurnCase {
    const char* name;
    int32_t cx, cy, angle;
    Box after;
};

class Turn : public SuperRond, public ::testing::WithParamInterface<TurnCase> { };

// The centre is turned and the box laid around it. A quarter turn about the origin takes the
// centre 1000, 500 to -500, 1000; with the sides swapped to 1000 by 2000 the corner is -1000, 0.
// At 45 degrees the size stays and the centre goes to about 354, 1061, giving -646, 561.
TEST_P(Turn, TurnsTheCentreAndLaysQuarterTurnsOnTheirSide)
{
    oval.setBox(0, 0, 2000, 1000);
    oval.Tourner(GetParam().cx, GetParam().cy, GetParam().angle, View::Schematic);
    EXPECT_EQ(box(), GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, Turn,
    ::testing::Values(TurnCase { "QuarterAboutCentre", 1000, 500, 90, { 500, -500, 1000, 2000 } },
        TurnCase { "HalfAboutCentre", 1000, 500, 180, { 0, 0, 2000, 1000 } },
        TurnCase { "MinusQuarter", 1000, 500, -90, { 500, -500, 1000, 2000 } },
        TurnCase { "ThreeQuarters", 1000, 500, 270, { 500, -500, 1000, 2000 } },
        TurnCase { "MinusThreeQuarters", 1000, 500, -270, { 500, -500, 1000, 2000 } },
        TurnCase { "QuarterAboutOrigin", 0, 0, 90, { -1000, 0, 1000, 2000 } },
        TurnCase { "EighthKeepsSize", 0, 0, 45, { -646, 561, 2000, 1000 } }),
    [](const auto& info) { return std::string(info.param.name); });

// The far side becomes the new origin: about x = 0 the span 0 to 2000 becomes -2000 to 0, and
// about y = 100 the new y is 200 - 1000 = -800.
TEST_F(SuperRond, MirrorKeepsTheSizeAndChangesTheBoardSide)
{
    oval.setBox(0, 0, 2000, 1000);
    oval.Miroir(0, 0, true, View::Schematic);
    EXPECT_EQ(box(), (Box { -2000, 0, 2000, 1000 }));
    EXPECT_EQ(oval.Couche_R, 0);
    oval.Miroir(0, 100, false, View::Schematic);
    EXPECT_EQ(box(), (Box { -2000, -800, 2000, 1000 }));
    RondTest board(&doc, false);
    board.Couche_R = 2;
    board.setBox(0, 0, 10, 10);
    board.Miroir(0, 0, true, View::Board);
    EXPECT_EQ(board.Couche_R, 3);
    board.Miroir(0, 0, true, View::Schematic);
    EXPECT_EQ(board.Couche_R, 3);
}

TEST_F(SuperRond, ScaleLeavesTheHandles)
{
    oval.setBox(100, -200, 2000, -1000);
    oval.ConstruirePoignees(true);
    // Factors are in thousandths, so 2000 doubles both position and size.
    oval.Zoomer(2000, 2000, 0, 0, View::Schematic);
    EXPECT_EQ(box(), (Box { 200, -400, 4000, -2000 }));
    EXPECT_EQ(spots(oval.Poignees)[0], (HandleSpot { 100, -200, 1, 1 }));
    oval.Zoomer(500, 1000, 1, 0, View::Schematic);
    EXPECT_EQ(box(), (Box { 100, -400, 2000, -2000 }));
}

TEST_F(SuperRond, SelectedEllipseCarriesItsHandles)
{
    oval.setBox(0, 0, 2000, 1000);
    oval.Selectionner();
    oval.ConstruirePoignees(true);
    oval.Translater(100, 50, View::Schematic);
    EXPECT_EQ(box(), (Box { 100, 50, 2000, 1000 }));
    EXPECT_EQ(spots(oval.Poignees)[2], (HandleSpot { 2100, 1050, 1, 3 }));
    oval.Tourner(1100, 550, 90, View::Schematic);
    // The handle is turned as a point, not rebuilt: the box now starts at 600, -450, while the old
    // corner 1 has gone to 1600, -450.
    EXPECT_EQ(spots(oval.Poignees)[0], (HandleSpot { 1600, -450, 1, 1 }));
    oval.Miroir(0, 0, true, View::Schematic);
    EXPECT_EQ(spots(oval.Poignees)[0], (HandleSpot { -1600, -450, 1, 1 }));
    oval.Desselectionner();
    EXPECT_TRUE(oval.Poignees.empty());
    EXPECT_FALSE(oval.IsSelected);
}

TEST_F(SuperRond, UnselectedEllipseLeavesStaleHandlesAlone)
{
    oval.setBox(0, 0, 2000, 1000);
    oval.ConstruirePoignees(true);
    oval.Translater(100, 50, View::Schematic);
    EXPECT_EQ(spots(oval.Poignees)[0], (HandleSpot { 0, 0, 1, 1 }));
}

TEST_F(SuperRond, DocumentChangeReachesTheHandles)
{
    Class_Document other;
    oval.ConstruirePoignees(true);
    oval.Changer_Document(&other);
    EXPECT_EQ(oval.MonDoc, &other);
    for (const auto& handle : oval.Poignees)
        EXPECT_EQ(handle->MonDoc, &other);
}

} // namespace
