/*
 * Checks objects made of a list of vertices, using an open wire (CourbeTest) and a closed polygon
 * (PolygoneTest). Vertices come in through AjouterPoint and Construire or are set directly, then
 * get edited, dragged, transformed, purged and snapped to, and the tests compare the resulting
 * list, box and handles. Handles are derived from the vertices, so many tests call
 * ConstruirePoignees first and check whether a later change refreshes them. CliqueSegment counts
 * segments from 0, while handles and Translater_Segment count them from 1. Drawing and snapping
 * also depend on switches in Variables and on the document.
 */
#include "SettingsGuard.h"
#include "TestKinds.h"

#include <gtest/gtest.h>

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

// Both objects belong to the schematic and hold a pointer to doc, so doc has to be declared before
// them. Board behaviour is tested with local objects built with false.
class MultiPts : public ::testing::Test {
protected:
    SettingsGuard settings;
    Class_Document doc;
    CourbeTest wire { &doc, true };
    PolygoneTest polygon { &doc, true };
};

// --- Construction ---

struct CornerCase {
    // Becomes the suffix of the generated test name, so it has to be unique within the suite and
    // free of spaces.
    const char* name;
    int32_t x, y;
    // Vertices expected after the starting (0, 0), corner included.
    Points appended;
};

class OrthogonalCorner : public MultiPts, public ::testing::WithParamInterface<CornerCase> { };

// With Orthogonalite on, a click out of line with the last vertex adds a corner as well as the
// clicked point. The longer leg comes first: (1000, 400) goes through (1000, 0), and (400, 1000)
// through (0, 1000). Equal legs go horizontally first.
TEST_P(OrthogonalCorner, LongerLegFirst)
{
    Variables::Orthogonalite = true;
    wire.AjouterPoint(0, 0, -1);
    wire.AjouterPoint(GetParam().x, GetParam().y, -1);
    Points expected { { 0, 0 } };
    expected.insert(expected.end(), GetParam().appended.begin(), GetParam().appended.end());
    EXPECT_EQ(wire.points(), expected);
    // LastNmb_Points is the index of the last fixed vertex, not a count.
    EXPECT_EQ(wire.LastNmb_Points, wire.pointCount() - 1);
}

INSTANTIATE_TEST_SUITE_P(Cases, OrthogonalCorner,
    ::testing::Values(CornerCase { "MostlyHorizontal", 1000, 400, { { 1000, 0 }, { 1000, 400 } } },
        CornerCase { "MostlyVertical", 400, 1000, { { 0, 1000 }, { 400, 1000 } } },
        CornerCase { "At45HorizontalFirst", 500, 500, { { 500, 0 }, { 500, 500 } } },
        CornerCase { "Aligned", 0, 700, { { 0, 700 } } }, CornerCase { "SamePoint", 0, 0, { { 0, 0 } } },
        CornerCase { "Leftwards", -1000, 300, { { -1000, 0 }, { -1000, 300 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiPts, WithoutOrthogonalityEveryClickAddsOneVertex)
{
    Variables::Orthogonalite = true;
    // The first click has no earlier vertex to be square with, so it adds one point even with
    // Orthogonalite on.
    wire.AjouterPoint(700, 300, -1);
    EXPECT_EQ(wire.points(), (Points { { 700, 300 } }));
    Variables::Orthogonalite = false;
    wire.AjouterPoint(1000, 400, -1);
    EXPECT_EQ(wire.points(), (Points { { 700, 300 }, { 1000, 400 } }));
}

TEST_F(MultiPts, RubberBandFollowsTheMouse)
{
    // Without a fixed vertex there is nothing to stretch from, so the call adds nothing.
    wire.Construire(5, 5, View::Schematic);
    EXPECT_TRUE(wire.X.empty());
    const Points a { { 0, 0 } };
    wire.AjouterPoint(0, 0, -1);
    wire.Construire(1000, 0, View::Schematic);
    // Each mouse move replaces the preview left by the one before: (1000, 0) disappears and
    // LastNmb_Points stays at 0, the end of the fixed part.
    wire.Construire(2000, 500, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 2000, 500 } }));
    EXPECT_EQ(wire.LastNmb_Points, 0);
    Variables::Orthogonalite = true;
    // The preview obeys Orthogonalite too, so it now takes two vertices, the corner (3000, 0) and
    // the mouse position, and neither is fixed yet.
    wire.Construire(3000, 500, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 3000, 0 }, { 3000, 500 } }));
    EXPECT_EQ(wire.LastNmb_Points, 0);
    wire.Construire(3000, 500, View::Board);
    EXPECT_EQ(wire.pointCount(), 3);
}

TEST_F(MultiPts, ClickAfterTheRubberBandFixesItAndRepeatsTheLastPoint)
{
    wire.AjouterPoint(0, 0, -1);
    wire.Construire(1000, 0, View::Schematic);
    // The click keeps the preview vertex and adds its own equal one, so the last point appears
    // twice. Purger() then removes the repeat, and it returns false because two vertices are left.
    wire.AjouterPoint(1000, 0, -1);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 1000, 0 }, { 1000, 0 } }));
    EXPECT_EQ(wire.LastNmb_Points, 2);
    EXPECT_FALSE(wire.Purger());
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 1000, 0 } }));
}

// --- Finding, inserting and removing vertices ---

TEST_F(MultiPts, ClickOnPointAndSegment)
{
    // The last vertex repeats the first, and CliquePoint(0, 0) answers 0, the lower index. Segment
    // i runs from vertex i to vertex i + 1, so (500, 500) lies on segment 2. Both searches need an
    // exact position and return -1 when nothing is there; a single vertex has no segment.
    wire.setPoints({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 0 } });
    EXPECT_EQ(wire.CliquePoint(0, 0), 0);
    EXPECT_EQ(wire.CliquePoint(1000, 1000), 2);
    EXPECT_EQ(wire.CliquePoint(1, 0), -1);
    EXPECT_EQ(wire.CliqueSegment(500, 0), 0);
    EXPECT_EQ(wire.CliqueSegment(1000, 400), 1);
    EXPECT_EQ(wire.CliqueSegment(500, 500), 2);
    EXPECT_EQ(wire.CliqueSegment(500, 1), -1);
    CourbeTest single(&doc, true);
    single.setPoints({ { 0, 0 } });
    EXPECT_EQ(single.CliqueSegment(0, 0), -1);
}

TEST_F(MultiPts, InsertOnSegmentGoesBeforeTheEqualVertex)
{
    wire.setPoints({ { 0, 0 }, { 1000, 0 }, { 2000, 0 }, { 2000, 1000 } });
    // Index -2 means insertion into the segment that holds the point, where -1 appends and a value
    // from 0 up gives a position. (2000, 500) lies between the last two vertices and lands there.
    wire.AjouterPoint(2000, 500, -2);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 1000, 0 }, { 2000, 0 }, { 2000, 500 }, { 2000, 1000 } }));
    wire.setPoints({ { 0, 0 }, { 1000, 0 }, { 2000, 0 }, { 2000, 1000 } });
    wire.AjouterPoint(1500, 0, -2);
    EXPECT_EQ(wire.points()[2], (std::pair<int32_t, int32_t> { 1500, 0 }));
    wire.setPoints({ { 0, 0 }, { 1000, 0 }, { 2000, 0 } });
    // A point equal to an existing vertex is still inserted, which leaves two equal neighbours.
    wire.AjouterPoint(1000, 0, -2);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 1000, 0 }, { 1000, 0 }, { 2000, 0 } }));
    // (5, 5) lies on no segment, so nothing is added.
    wire.AjouterPoint(5, 5, -2);
    EXPECT_EQ(wire.pointCount(), 4);
}

TEST_F(MultiPts, InsertAtIndexAndBadIndexChangesNothing)
{
    wire.setPoints({ { 0, 0 }, { 10, 0 } });
    wire.AjouterPoint(5, 5, 1);
    // The list holds three vertices by now, and an index equal to the size is still valid: it
    // appends. Beyond that, 9 is refused, as is the negative -7.
    wire.AjouterPoint(20, 0, 3);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 5, 5 }, { 10, 0 }, { 20, 0 } }));
    wire.AjouterPoint(1, 1, 9);
    wire.AjouterPoint(1, 1, -7);
    EXPECT_EQ(wire.pointCount(), 4);
}

TEST_F(MultiPts, DeleteRemovesTheFirstEqualVertex)
{
    wire.setPoints({ { 0, 0 }, { 5, 5 }, { 10, 0 }, { 5, 5 } });
    // Only the first match goes, at index 1; the equal vertex at the end stays. The box is
    // recomputed after removals, which the XLMin of 5 shows at the end.
    wire.SupprimerPoint(5, 5);
    EXPECT_EQ(wire.points(), (Points { { 0, 0 }, { 10, 0 }, { 5, 5 } }));
    wire.SupprimerPoint(7, 7);
    EXPECT_EQ(wire.pointCount(), 3);
    wire.SupprimerPoint(0, 0);
    wire.SupprimerPoint(10, 0);
    EXPECT_EQ(wire.points(), (Points { { 5, 5 } }));
    EXPECT_EQ(wire.XLMin, 5);
}

// --- Box ---

TEST_F(MultiPts, BoxKeepsItsStartingFloors)
{
    // The box does not start from the first vertex but from a minimum of 100000000 and a maximum
    // of 0. All x values are negative here, so XLMax stays 0 and not -100. Vertices beyond
    // 100000000 likewise leave the minimum at its start, and an empty list leaves both starting
    // values.
    wire.setPoints({ { -500, 200 }, { -100, 900 } });
    EXPECT_EQ(wire.XLMin, -500);
    EXPECT_EQ(wire.XLMax, 0);
    EXPECT_EQ(wire.YLMin, 200);
    EXPECT_EQ(wire.YLMax, 900);
    wire.setPoints({ { 200000000, 300000000 } });
    EXPECT_EQ(wire.XLMin, 100000000);
    EXPECT_EQ(wire.YLMax, 300000000);
    wire.setPoints({});
    EXPECT_EQ(wire.XLMin, 100000000);
    EXPECT_EQ(wire.XLMax, 0);
    CourbeTest board(&doc, false);
    // A board object fills the XR/YR box only; the schematic box keeps its 0.
    board.setPoints({ { 3, 4 } });
    EXPECT_EQ(board.XRMin, 3);
    EXPECT_EQ(board.XRMax, 3);
    EXPECT_EQ(board.XLMin, 0);
}

// --- Handles ---

TEST_F(MultiPts, HandlesOnVerticesThenSegmentMiddles)
{
    wire.Couche_L = 2;
    // Each spot reads x, y, type, number. Vertex handles come first with type 1 and numbers from
    // 0, then segment middles with type 2 and numbers from 1. The middle of (0, 0) and (3, 3) is
    // 1.5, cut to 1.
    wire.setPoints({ { 0, 0 }, { 3, 3 }, { -3, -3 } });
    wire.ConstruirePoignees(true);
    EXPECT_EQ(spots(wire.Poignees),
        (std::vector<HandleSpot> { { 0, 0, 1, 0 }, { 3, 3, 1, 1 }, { -3, -3, 1, 2 }, { 1, 1, 2, 1 }, { 0, 0, 2, 2 } }));
    EXPECT_EQ(wire.Poignees[0]->Couche_L, 2);
    EXPECT_EQ(wire.Poignees[0]->MonDoc, &doc);
    // A polygon also has the segment from its last vertex back to the first, so three vertices
    // give six handles, the last one numbered 3 at (500, 500).
    polygon.setPoints({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 } });
    polygon.ConstruirePoignees(true);
    ASSERT_EQ(polygon.Poignees.size(), 6u);
    EXPECT_EQ(spots(polygon.Poignees).back(), (HandleSpot { 500, 500, 2, 3 }));
    polygon.ConstruirePoignees(false);
    EXPECT_TRUE(polygon.Poignees.empty());
}

TEST_F(MultiPts, BoardHandlesSitOnTheObjectsLayer)
{
    CourbeTest board(&doc, false);
    board.Couche_R = 3;
    board.setPoints({ { 0, 0 }, { 10, 0 } });
    board.ConstruirePoignees(true);
    EXPECT_TRUE(board.Poignees[0]->Routage);
    EXPECT_EQ(board.Poignees[0]->Couche_R, 3);
}

TEST_F(MultiPts, VertexHandleWinsOverSegmentHandle)
{
    // The two equal vertices put the middle of segment 1 on (0, 0) as well, so three handles share
    // that spot. The vertex handles stand first in the list, and number 0 is returned.
    wire.setPoints({ { 0, 0 }, { 0, 0 }, { 10, 0 } });
    wire.ConstruirePoignees(true);
    ZeSuperPoignee* handle = wire.Get_CliquedPoignee(0, 0, View::Schematic);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Type, 1);
    EXPECT_EQ(handle->Segment, 0);
    handle = wire.Get_CliquedPoignee(5, 0, View::Schematic);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Type, 2);
    EXPECT_EQ(handle->Segment, 2);
    EXPECT_EQ(wire.Get_CliquedPoignee(5, 0, View::Board), nullptr);
    // Handles are found at their exact point only, just as vertices are.
    EXPECT_EQ(wire.Get_CliquedPoignee(6, 0, View::Schematic), nullptr);
}

TEST_F(MultiPts, SelectionAloneBuildsNoHandleAndDeselectionDropsThem)
{
    wire.setPoints({ { 0, 0 }, { 10, 0 } });
    wire.Selectionner();
    EXPECT_TRUE(wire.Poignees.empty());
    wire.ConstruirePoignees(true);
    doc.snapRadius = 100;
    // The nearest handle is the segment middle at (5, 0), one unit away. The object remembers it
    // in AttirancePoignee_Min, which must be cleared when deselection drops the handles, or it
    // would refer to one that is gone.
    EXPECT_EQ(wire.Attirance_Proximite(5, 1, View::Schematic), 1);
    EXPECT_NE(wire.AttirancePoignee_Min, nullptr);
    wire.Desselectionner();
    EXPECT_TRUE(wire.Poignees.empty());
    EXPECT_EQ(wire.AttirancePoignee_Min, nullptr);
    EXPECT_FALSE(wire.IsSelected);
}

struct DragCase {
    const char* name;
    Points before;
    int32_t index, dx, dy;
    // When true, a neighbour that shares x or y with the dragged vertex follows in that
    // coordinate, so horizontal and vertical segments stay straight.
    bool keepAligned;
    Points after;
};

class DragPoint : public MultiPts, public ::testing::WithParamInterface<DragCase> { };

// The vertices are written straight into X and Y, two parallel lists that must keep the same
// length.
TEST_P(DragPoint, MovesTheVertexAndItsAlignedNeighbours)
{
    const DragCase& c = GetParam();
    wire.X.clear();
    wire.Y.clear();
    for (const auto& [x, y] : c.before) {
        wire.X.push_back(x);
        wire.Y.push_back(y);
    }
    wire.Translater_Point(c.index, c.dx, c.dy, c.keepAligned, View::Schematic);
    EXPECT_EQ(wire.points(), c.after);
}

// In Aligned, vertex 1 moves by (100, 50): vertex 0 shares its y and takes 50, vertex 2 shares its
// x and takes 1100. First and last vertices count as neighbours even on this open wire. In
// LastVertexPullsTheFirstOne only x is shared and dx is 0, so (0, 0) stays put. An index equal to
// the size changes nothing.
INSTANTIATE_TEST_SUITE_P(Cases, DragPoint,
    ::testing::Values(DragCase { "Aligned", { { 0, 0 }, { 1000, 0 }, { 1000, 1000 } }, 1, 100, 50, true,
                          { { 0, 50 }, { 1100, 50 }, { 1100, 1000 } } },
        DragCase { "Free", { { 0, 0 }, { 1000, 0 }, { 1000, 1000 } }, 1, 100, 50, false,
            { { 0, 0 }, { 1100, 50 }, { 1000, 1000 } } },
        DragCase { "FirstVertexPullsTheLastOne", { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } }, 0, 50, 0, true,
            { { 50, 0 }, { 1000, 0 }, { 1000, 1000 }, { 50, 1000 } } },
        DragCase { "LastVertexPullsTheFirstOne", { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } }, 3, 0, 30, true,
            { { 0, 0 }, { 1000, 0 }, { 1000, 1030 }, { 0, 1030 } } },
        DragCase { "BadIndex", { { 0, 0 }, { 10, 0 } }, 2, 5, 5, true, { { 0, 0 }, { 10, 0 } } },
        DragCase { "SingleVertex", { { 0, 0 } }, 0, 5, 5, true, { { 5, 5 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(MultiPts, DragRebuildsTheHandlesOfASelectedObject)
{
    wire.setPoints({ { 0, 0 }, { 1000, 0 } });
    wire.Selectionner();
    wire.ConstruirePoignees(true);
    wire.Translater_Point(1, 0, 1000, false, View::Schematic);
    // The middle of (0, 0) and (1000, 1000) is (500, 500), so the handles were rebuilt from the
    // moved vertex without another ConstruirePoignees call.
    EXPECT_EQ(spots(wire.Poignees).back(), (HandleSpot { 500, 500, 2, 1 }));
    EXPECT_EQ(wire.YLMax, 1000);
}

TEST_F(MultiPts, SegmentDragMovesBothEndsIncludingTheClosingSegment)
{
    polygon.setPoints({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 1000 } });
    // Segment n joins vertices n - 1 and n, and number 4 of a four-vertex polygon closes it from
    // vertex 3 back to vertex 0. The drag also builds the handles, four vertices and four middles,
    // though the polygon was never selected.
    polygon.Translater_Segment(4, -100, 0, View::Schematic);
    EXPECT_EQ(polygon.points(), (Points { { -100, 0 }, { 1000, 0 }, { 1000, 1000 }, { -100, 1000 } }));
    EXPECT_EQ(polygon.Poignees.size(), 8u);
    polygon.Translater_Segment(1, 0, -50, View::Schematic);
    EXPECT_EQ(polygon.points(), (Points { { -100, -50 }, { 1000, -50 }, { 1000, 1000 }, { -100, 1000 } }));
    // Numbers start at 1, so both 0 and 5 are out of range and move nothing.
    polygon.Translater_Segment(0, 5, 5, View::Schematic);
    polygon.Translater_Segment(5, 5, 5, View::Schematic);
    EXPECT_EQ(polygon.points()[0], (std::pair<int32_t, int32_t> { -100, -50 }));
}

// --- Transforms ---

TEST_F(MultiPts, TransformsMoveEveryVertexAndTheHandlesOfASelectedObject)
{
    wire.setPoints({ { 1000, 0 }, { 0, 1000 } });
    wire.Selectionner();
    wire.ConstruirePoignees(true);
    // A quarter turn takes (x, y) to (-y, x), so (0, 1000) becomes (-1000, 0). Handles move along
    // with the vertices.
    wire.Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 0, 1000 }, { -1000, 0 } }));
    EXPECT_EQ(spots(wire.Poignees)[0], (HandleSpot { 0, 1000, 1, 0 }));
    wire.Translater(10, 20, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 10, 1020 }, { -990, 20 } }));
    EXPECT_EQ(spots(wire.Poignees)[1], (HandleSpot { -990, 20, 1, 1 }));
    EXPECT_EQ(wire.XLMin, -990);
    wire.Miroir(500, 0, true, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 990, 1020 }, { 1990, 20 } }));
    EXPECT_EQ(spots(wire.Poignees)[0], (HandleSpot { 990, 1020, 1, 0 }));
    // Scaling differs from the other transforms for handles: the vertex goes to x 1980, while its
    // handle is expected to stay at 990.
    wire.Zoomer(2000, 1000, 0, 0, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 1980, 1020 }, { 3980, 20 } }));
    EXPECT_EQ(spots(wire.Poignees)[0], (HandleSpot { 990, 1020, 1, 0 }));
}

// Vertices follow the same arithmetic as a single point: rotation rounds, and scaling cuts the
// offset from the centre toward zero, so 13 about 10 at half size gives 11. With false, the mirror
// flips y: 2 * 500 - 200 = 800.
TEST_F(MultiPts, RotationsAndScalesOfTheWorkedExamples)
{
    wire.setPoints({ { 1000, 0 }, { 3, -3 }, { 13, 0 } });
    wire.Tourner(0, 0, 45, View::Schematic);
    EXPECT_EQ(wire.points()[0], (std::pair<int32_t, int32_t> { 707, 707 }));
    wire.setPoints({ { 3, 0 }, { -3, 0 } });
    wire.Zoomer(500, 500, 0, 0, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 1, 0 }, { -1, 0 } }));
    wire.setPoints({ { 13, 10 } });
    wire.Zoomer(500, 500, 10, 10, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 11, 10 } }));
    wire.setPoints({ { 200, 200 } });
    wire.Miroir(500, 500, false, View::Schematic);
    EXPECT_EQ(wire.points(), (Points { { 200, 800 } }));
}

TEST_F(MultiPts, MirrorChangesTheBoardSideOnly)
{
    CourbeTest board(&doc, false);
    board.Couche_R = 2;
    board.setPoints({ { 200, 0 }, { 300, 0 } });
    // 2 * 500 - x turns 200 and 300 into 800 and 700. The vertex order is kept, so the smallest x
    // now belongs to the second vertex. The board object changes from layer 2 to 3; the schematic
    // wire below keeps its Couche_R.
    board.Miroir(500, 0, true, View::Board);
    EXPECT_EQ(board.points(), (Points { { 800, 0 }, { 700, 0 } }));
    EXPECT_EQ(board.Couche_R, 3);
    EXPECT_EQ(board.XRMin, 700);
    wire.Couche_R = 2;
    wire.setPoints({ { 200, 0 } });
    wire.Miroir(500, 0, true, View::Schematic);
    EXPECT_EQ(wire.Couche_R, 2);
}

// The wire belongs to the schematic only, so each command given for the board must leave its
// vertex untouched, single-point and segment drags included.
TEST_F(MultiPts, OtherViewIgnoresTheTransforms)
{
    wire.setPoints({ { 1000, 0 } });
    wire.Translater(5, 5, View::Board);
    wire.Tourner(0, 0, 90, View::Board);
    wire.Miroir(0, 0, true, View::Board);
    wire.Zoomer(2000, 2000, 0, 0, View::Board);
    wire.Translater_Point(0, 5, 5, false, View::Board);
    wire.Translater_Segment(1, 5, 5, View::Board);
    EXPECT_EQ(wire.points(), (Points { { 1000, 0 } }));
}

// --- Clean-up ---

struct PurgeCase {
    const char* name;
    Points before, after;
    // Expected result of Purger(): true when fewer than two vertices are left, so there is no
    // segment to show.
    bool degenerate;
};

class Purge : public MultiPts, public ::testing::WithParamInterface<PurgeCase> { };

TEST_P(Purge, DropsRepeatedAndRedundantVertices)
{
    wire.X.clear();
    wire.Y.clear();
    for (const auto& [x, y] : GetParam().before) {
        wire.X.push_back(x);
        wire.Y.push_back(y);
    }
    EXPECT_EQ(wire.Purger(), GetParam().degenerate);
    EXPECT_EQ(wire.points(), GetParam().after);
}

// A middle vertex is dropped when it and both neighbours share the same x or the same y; a slanted
// run stays whole even if straight. RunTurningBack loses its far point (0, 1000) because only the
// shared x matters, not whether the vertex lies between the others. Repeats are removed between
// neighbours only, so a last vertex equal to the first stays.
INSTANTIATE_TEST_SUITE_P(Cases, Purge,
    ::testing::Values(PurgeCase { "Repeat", { { 0, 0 }, { 0, 0 }, { 1000, 0 } }, { { 0, 0 }, { 1000, 0 } }, false },
        PurgeCase { "HorizontalRun", { { 0, 0 }, { 500, 0 }, { 1000, 0 } }, { { 0, 0 }, { 1000, 0 } }, false },
        PurgeCase { "OnlyRepeats", { { 0, 0 }, { 0, 0 } }, { { 0, 0 } }, true },
        PurgeCase { "SlantedRunStays", { { 0, 0 }, { 500, 500 }, { 1000, 1000 } },
            { { 0, 0 }, { 500, 500 }, { 1000, 1000 } }, false },
        PurgeCase { "OneVertex", { { 5, 5 } }, { { 5, 5 } }, true }, PurgeCase { "NoVertex", {}, {}, true },
        PurgeCase { "ThreeRepeats", { { 0, 0 }, { 7, 7 }, { 7, 7 }, { 7, 7 } }, { { 0, 0 }, { 7, 7 } }, false },
        PurgeCase { "RunTurningBack", { { 0, 0 }, { 0, 1000 }, { 0, 500 } }, { { 0, 0 }, { 0, 500 } }, false },
        PurgeCase { "ClosingRepeatStays", { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 0 } },
            { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 0, 0 } }, false }),
    [](const auto& info) { return std::string(info.param.name); });

// Dropping the turning point (0, 1000) shrinks the outline, so Purger() has to recompute the box:
// YLMax falls from 1000 to 500.
TEST_F(MultiPts, PurgeKeepsTheBoxRight)
{
    wire.setPoints({ { 0, 0 }, { 0, 1000 }, { 0, 500 } });
    EXPECT_EQ(wire.YLMax, 1000);
    wire.Purger();
    EXPECT_EQ(wire.YLMax, 500);
}

// --- Snapping ---

class Snap : public MultiPts {
protected:
    Snap()
    {
        doc.snapRadius = 100;
        wire.setPoints({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 } });
    }
    // Reads back the target stored by the last Attirance_Proximite call, so that call must come
    // first. The -1 values make an answer that was never written stand out.
    std::pair<int32_t, int32_t> snapped(ZeObjt_MultiPts& object)
    {
        int32_t x = -1;
        int32_t y = -1;
        object.Attirance_RecupXY(x, y);
        return { x, y };
    }
};

TEST_F(Snap, UnselectedObjectSnapsOnlyWhenEveryObjectIsAMagnet)
{
    EXPECT_EQ(wire.Attirance_Proximite(1010, 0, View::Schematic), ZeSuperObjet::NoTarget);
    Variables::Attirance_Polygones = true;
    EXPECT_EQ(wire.Attirance_Proximite(1010, 0, View::Schematic), 10);
    EXPECT_EQ(snapped(wire), (std::pair<int32_t, int32_t> { 1000, 0 }));
    // (500, 0) lies on the wire, but an unselected object offers only its vertices, and the
    // nearest is 500 away with a radius of 100.
    EXPECT_EQ(wire.Attirance_Proximite(500, 0, View::Schematic), ZeSuperObjet::NoTarget);
    EXPECT_EQ(wire.Attirance_Proximite(1000, 0, View::Board), ZeSuperObjet::NoTarget);
}

TEST_F(Snap, RadiusIsExclusiveAndTheLowerIndexWinsATie)
{
    Variables::Attirance_Polygones = true;
    // The distance to (1000, 1000) is exactly the radius of 100, which is already too far.
    EXPECT_EQ(wire.Attirance_Proximite(1000, 900, View::Schematic), ZeSuperObjet::NoTarget);
    wire.setPoints({ { 0, 0 }, { 100, 0 }, { 50, 50 } });
    // All three vertices are 50 away from (50, 0); the first one found keeps its place, so index 0
    // wins.
    EXPECT_EQ(wire.Attirance_Proximite(50, 0, View::Schematic), 50);
    EXPECT_EQ(wire.AttirancePointMin, 0);
}

TEST_F(Snap, SelectedObjectSnapsToItsHandlesIncludingSegmentMiddles)
{
    wire.Selectionner();
    // Selection alone is enough to attract, without Attirance_Polygones. No handles exist yet, so
    // the vertices are used and AttirancePoignee_Min stays null.
    EXPECT_EQ(wire.Attirance_Proximite(1000, 990, View::Schematic), 10);
    EXPECT_EQ(wire.AttirancePoignee_Min, nullptr);
    wire.ConstruirePoignees(true);
    // Once handles exist, segment middles count too: (500, 0) is about 5.8 away, cut to 5.
    EXPECT_EQ(wire.Attirance_Proximite(505, 3, View::Schematic), 5);
    EXPECT_EQ(snapped(wire), (std::pair<int32_t, int32_t> { 500, 0 }));
}

TEST_F(Snap, OnlyTheShownSheetUnlessEverySheetSnaps)
{
    Variables::Attirance_Polygones = true;
    doc.FeuilleEnCours = 2;
    wire.Couche_L = 0;
    EXPECT_EQ(wire.Attirance_Proximite(0, 0, View::Schematic), ZeSuperObjet::NoTarget);
    wire.Couche_L = 1;
    EXPECT_EQ(wire.Attirance_Proximite(0, 0, View::Schematic), ZeSuperObjet::NoTarget);
    Variables::Attirance_ToutesCouches = true;
    // 0 is a real distance, the mouse being right on a vertex, and must not be confused with
    // NoTarget.
    EXPECT_EQ(wire.Attirance_Proximite(0, 0, View::Schematic), 0);
}

TEST_F(Snap, BoardObjectOnTheWorkingLayer)
{
    Variables::Attirance_Polygones = true;
    CourbeTest board(&doc, false);
    board.Couche_R = 2;
    board.setPoints({ { 0, 0 }, { 10, 0 } });
    // The object is on layer 2 while the working layer is still another one; it attracts only once
    // the two match.
    EXPECT_EQ(board.Attirance_Proximite(3, 0, View::Board), ZeSuperObjet::NoTarget);
    doc.RoutageCoucheDeTravail = 2;
    EXPECT_EQ(board.Attirance_Proximite(3, 0, View::Board), 3);
}

TEST_F(MultiPts, DocumentChangeReachesTheHandles)
{
    Class_Document other;
    wire.setPoints({ { 0, 0 }, { 10, 0 } });
    wire.ConstruirePoignees(true);
    // Each handle keeps its own document pointer, so changing the one in the object is not enough.
    wire.Changer_Document(&other);
    EXPECT_EQ(wire.MonDoc, &other);
    for (const auto& handle : wire.Poignees)
        EXPECT_EQ(handle->MonDoc, &other);
}

} // namespace
