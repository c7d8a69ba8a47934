/*
 * Checks how a track is drawn and edited: clicks that add vertices, the rubber band that follows
 * the mouse, orthogonal corners, insertion, removal and bevels. The fixture's tool plays the track
 * being drawn; click appends through AjouterPoint and move rebuilds the band through Construire.
 * LastNmb_Points ties the two together: it is the index of the last clicked vertex, and whatever
 * lies behind it is the band, which the next move or click replaces. With automatic bevels on, the
 * band already shows the chamfer, so several tests compare moves and clicks with clicks alone.
 * Purger ends a drawing by dropping repeated vertices and those in the middle of a straight run.
 */
#include "TrackTestSupport.h"

namespace {

// A copper track is the default because widths and bevels apply there; tests that need another
// layer change Couche_R themselves.
class TrackRouting : public TrackTest {
protected:
    TrackRouting() { tool.Couche_R = CopperTop; }

    // The board track tool's clicks.
    void click(int32_t x, int32_t y) { tool.AjouterPoint(x, y, -1); }
    void move(int32_t x, int32_t y) { tool.Construire(x, y, View::Board); }

    ZeRoutageCourbe tool { &doc };
};

TEST_F(TrackRouting, EachClickTakesTheCurrentWidth)
{
    click(0, 0);
    click(5000, 0);
    // The setting is read at the moment of the click, so the third vertex alone gets 300.
    Variables::EpaisseurRoute = 300;
    click(5000, 7000);
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 500 }, { 5000, 0, 500 }, { 5000, 7000, 300 } }));
    // An index and not a count: three clicked vertices give 2.
    EXPECT_EQ(tool.LastNmb_Points, 2);
    // The box adds half of each vertex's own width: the right edge is 5000 + 250 from the second
    // vertex, the bottom 7000 + 150 from the third.
    EXPECT_EQ(std::tie(tool.XRMin, tool.YRMin, tool.XRMax, tool.YRMax), std::make_tuple(-250, -250, 5250, 7150));
    Variables::EpaisseurRoute = 800;
    EXPECT_EQ(tool.Epaisseur, (std::vector<int32_t> { 500, 500, 300 }));
}

TEST_F(TrackRouting, OffCopperEveryVertexIsOneMicrometreAndNeverBevelled)
{
    // Bevels are switched on so that the right angle at (0, 10000) would be cut if the layer did
    // not prevent it.
    Variables::Biseautomatique = true;
    for (const int32_t layer : { EdgeLayer, LegendLayer }) {
        tool.Couche_R = layer;
        // The tool is shared by both rounds, so the vertices of the first layer must go before the
        // second begins.
        setVertices(tool, {});
        click(0, 0);
        click(0, 10000);
        click(10000, 10000);
        EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 1 }, { 0, 10000, 1 }, { 10000, 10000, 1 } })) << layer;
    }
}

// The second click after one at (0, 0), with the vertices it should append, corner included.
struct CornerCase {
    const char* name;
    int32_t x, y;
    Vertices appended;
};

class TrackCorner : public TrackRouting, public ::testing::WithParamInterface<CornerCase> { };

// The track's rule: no corner before a level, plumb or 45° point; otherwise
// the first leg runs along the larger displacement.
TEST_P(TrackCorner, InsertsACornerOnlyWhenNeeded)
{
    Variables::Orthogonalite = true;
    click(0, 0);
    // The first click has no earlier vertex to be aligned with, so it adds no corner.
    EXPECT_EQ(tool.pointCount(), 1);
    click(GetParam().x, GetParam().y);
    Vertices expected { { 0, 0, 500 } };
    expected.insert(expected.end(), GetParam().appended.begin(), GetParam().appended.end());
    EXPECT_EQ(vertexList(tool), expected);
    // Both the inserted corner and the clicked point count as clicked, so the index moves to the
    // end of the list.
    EXPECT_EQ(tool.LastNmb_Points, tool.pointCount() - 1);
}

// For (3000, 1000) the x displacement is larger, so the corner is (3000, 0); for (1000, 3000) it
// is (0, 3000). Sizes are compared without sign, so -3000 against 1000 still runs level first.
INSTANTIATE_TEST_SUITE_P(Cases, TrackCorner,
    ::testing::Values(CornerCase { "MostlyHorizontal", 3000, 1000, { { 3000, 0, 500 }, { 3000, 1000, 500 } } },
        CornerCase { "MostlyVertical", 1000, 3000, { { 0, 3000, 500 }, { 1000, 3000, 500 } } },
        CornerCase { "Diagonal", 2000, 2000, { { 2000, 2000, 500 } } },
        CornerCase { "DiagonalUpLeft", -2000, -2000, { { -2000, -2000, 500 } } },
        CornerCase { "Level", 2000, 0, { { 2000, 0, 500 } } }, CornerCase { "Plumb", 0, -2000, { { 0, -2000, 500 } } },
        CornerCase { "Leftwards", -3000, 1000, { { -3000, 0, 500 }, { -3000, 1000, 500 } } }),
    [](const auto& info) { return std::string(info.param.name); });

// The generic point lists put a corner before a 45° point; tracks do not.
class GenericLine : public ZeObjt_MultiPts {
public:
    explicit GenericLine(Class_Document* doc)
        : ZeObjt_MultiPts(doc)
    {
        Routage = true;
    }
};

TEST_F(TrackRouting, DiagonalCornerRuleDiffersFromTheGenericOne)
{
    Variables::Orthogonalite = true;
    GenericLine line(&doc);
    // Both lists get the same calls through the base type, so the difference comes from the
    // track's own corner rule: the generic list adds a corner before (2000, 2000) and holds three
    // points.
    for (ZeObjt_MultiPts* list : std::initializer_list<ZeObjt_MultiPts*> { &line, &tool }) {
        list->AjouterPoint(0, 0, -1);
        list->AjouterPoint(2000, 2000, -1);
    }
    EXPECT_EQ(line.pointCount(), 3);
    EXPECT_EQ(tool.pointCount(), 2);
}

TEST_F(TrackRouting, WithoutOrthogonalityEveryClickAddsOneVertex)
{
    click(0, 0);
    click(3000, 1000);
    click(4000, 7000);
    EXPECT_EQ(tool.pointCount(), 3);
}

TEST_F(TrackRouting, InsertionsAtAnIndexAndOnASegment)
{
    setVertices(tool, { { 0, 0, 800 }, { 10000, 0, 800 } });
    // Index -2 means insert on the segment under the point. (4000, 1) is beside the line and is
    // ignored; (4000, 0) splits the segment. The new vertex takes the current width of 500 while
    // its neighbours keep 800.
    tool.AjouterPoint(4000, 1, -2);
    EXPECT_EQ(tool.pointCount(), 2);
    tool.AjouterPoint(4000, 0, -2);
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 800 }, { 4000, 0, 500 }, { 10000, 0, 800 } }));
    // Index 0 inserts before the first vertex, and an index equal to the count, here 4, appends.
    // The list then holds five, so 6 is out of range and changes nothing, as does -3.
    tool.AjouterPoint(7, 8, 0);
    tool.AjouterPoint(9, 9, 4);
    tool.AjouterPoint(1, 1, 6);
    tool.AjouterPoint(1, 1, -3);
    EXPECT_EQ(
        vertexList(tool), (Vertices { { 7, 8, 500 }, { 0, 0, 800 }, { 4000, 0, 500 }, { 10000, 0, 800 }, { 9, 9, 500 } }));
}

TEST_F(TrackRouting, RubberBandFollowsTheMouseWithTheSameRules)
{
    // The band needs a clicked vertex to start from, so a move over an empty track adds nothing.
    move(5, 5);
    EXPECT_EQ(tool.pointCount(), 0);
    Variables::Orthogonalite = true;
    click(0, 0);
    move(1000, 0);
    // The second move replaces the band of the first, so no vertex remains at (1000, 0).
    move(3000, 1000);
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 500 }, { 3000, 0, 500 }, { 3000, 1000, 500 } }));
    EXPECT_EQ(tool.LastNmb_Points, 0);
    // Moves reported from the schematic view leave the band as it is.
    tool.Construire(9000, 9000, View::Schematic);
    EXPECT_EQ(tool.pointCount(), 3);
    // The click lands where the band is: it takes the band's place.
    click(3000, 1000);
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 500 }, { 3000, 0, 500 }, { 3000, 1000, 500 } }));
    EXPECT_EQ(tool.LastNmb_Points, 2);
    // From (3000, 1000) the new position is straight below, so the band is one vertex and needs no
    // corner.
    move(3000, 5000);
    EXPECT_EQ(tool.LastNmb_Points, 2);
    EXPECT_EQ(tool.pointCount(), 4);
    click(3000, 5000);
    // The clean-up removes (3000, 1000), which lies on the straight run between (3000, 0) and
    // (3000, 5000).
    EXPECT_FALSE(tool.Purger());
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 500 }, { 3000, 0, 500 }, { 3000, 5000, 500 } }));
}

TEST_F(TrackRouting, SupprimerPointRemovesTheVertexWithItsWidth)
{
    setVertices(tool, { { 0, 0, 100 }, { 0, 5000, 200 }, { 5000, 5000, 300 } });
    // The position must match a vertex exactly; one micrometre beside it removes nothing.
    tool.SupprimerPoint(1, 5000);
    EXPECT_EQ(tool.pointCount(), 3);
    tool.SupprimerPoint(0, 5000);
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 100 }, { 5000, 5000, 300 } }));
    // The box is recomputed after a removal: 5000 plus half of the remaining vertex's width of
    // 300.
    EXPECT_EQ(tool.YRMax, 5150);
    // Removal has no lower limit: a track can be emptied vertex by vertex.
    tool.SupprimerPoint(0, 0);
    tool.SupprimerPoint(5000, 5000);
    EXPECT_EQ(tool.pointCount(), 0);
}

TEST_F(TrackRouting, CliqueSegmentNeedsTheExactCentreLine)
{
    setVertices(tool, { { 0, 0, 2000 }, { 10000, 0, 2000 }, { 10000, 10000, 2000 } });
    EXPECT_EQ(tool.CliqueSegment(5000, 1), -1);
    EXPECT_EQ(tool.CliqueSegment(5000, 0), 0);
    // A vertex shared by two segments is reported with the lower index.
    EXPECT_EQ(tool.CliqueSegment(10000, 0), 0);
    EXPECT_EQ(tool.CliqueSegment(10000, 3000), 1);
}

// --- Bevels ---

struct BevelCase {
    const char* name;
    int32_t layer;
    int32_t step;
    Vertices before, after;
};

class TrackBevel : public TrackRouting, public ::testing::WithParamInterface<BevelCase> { };

TEST_P(TrackBevel, ChamfersRightAnglesOnly)
{
    tool.Couche_R = GetParam().layer;
    setVertices(tool, GetParam().before);
    // The coordinates 0, 0 ask for every corner of the track.
    tool.Biseauter(GetParam().step, 0, 0);
    EXPECT_EQ(vertexList(tool), GetParam().after);
    // No right angle is left: a second pass changes nothing.
    tool.Biseauter(GetParam().step, 0, 0);
    EXPECT_EQ(vertexList(tool), GetParam().after);
}

// One right angle at (0, 10000), with three different widths to show which one the chamfer
// inherits.
const Vertices Corner { { 0, 0, 300 }, { 0, 10000, 400 }, { 10000, 10000, 500 } };

// The corner vertex gives way to two, each a step away along its leg and both with the corner's
// width: (0, 10000) at 1270 becomes (0, 8730) and (1270, 10000), both 400 wide. On diagonal legs
// the step counts along each axis, so (5000, 5000) becomes (3730, 3730) and (6270, 3730). A
// repeated vertex makes a leg of length zero, which forms no right angle. Layers other than copper
// and steps of zero or less leave the track unchanged.
INSTANTIATE_TEST_SUITE_P(Cases, TrackBevel,
    ::testing::Values(BevelCase { "LevelAndPlumbLegs", CopperTop, 1270, Corner,
                          { { 0, 0, 300 }, { 0, 8730, 400 }, { 1270, 10000, 400 }, { 10000, 10000, 500 } } },
        BevelCase { "DiagonalLegs", CopperTop, 1270, { { 0, 0, 1 }, { 5000, 5000, 2 }, { 10000, 0, 3 } },
            { { 0, 0, 1 }, { 3730, 3730, 2 }, { 6270, 3730, 2 }, { 10000, 0, 3 } } },
        BevelCase { "EveryCorner", CopperBottom, 1000,
            { { 0, 0, 1 }, { 0, 5000, 2 }, { 5000, 5000, 3 }, { 5000, 0, 4 } },
            { { 0, 0, 1 }, { 0, 4000, 2 }, { 1000, 5000, 2 }, { 4000, 5000, 3 }, { 5000, 4000, 3 }, { 5000, 0, 4 } } },
        BevelCase { "At135Degrees", CopperTop, 1270, { { 0, 0, 1 }, { 5000, 0, 1 }, { 10000, 5000, 1 } },
            { { 0, 0, 1 }, { 5000, 0, 1 }, { 10000, 5000, 1 } } },
        BevelCase { "NextToARepeat", CopperTop, 1270, { { 0, 0, 1 }, { 0, 0, 1 }, { 5000, 0, 1 } },
            { { 0, 0, 1 }, { 0, 0, 1 }, { 5000, 0, 1 } } },
        BevelCase { "LegendLayer", LegendLayer, 1270, Corner, Corner },
        BevelCase { "EdgeLayer", EdgeLayer, 1270, Corner, Corner },
        BevelCase { "StepZero", CopperTop, 0, Corner, Corner },
        BevelCase { "NegativeStep", CopperTop, -5, Corner, Corner }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackRouting, BiseauterPointTakesInnerVerticesOnly)
{
    setVertices(tool, Corner);
    // With three vertices, 0 and 2 are the ends, which have one leg each, and -1 and 3 are out of
    // range.
    for (const int32_t i : { -1, 0, 2, 3 })
        tool.BiseauterPoint(i, 1270);
    EXPECT_EQ(vertexList(tool), Corner);
    tool.BiseauterPoint(1, 20000);
    // A step longer than a leg carries the vertex past its neighbour.
    EXPECT_EQ(
        vertexList(tool), (Vertices { { 0, 0, 300 }, { 0, -10000, 400 }, { 20000, 10000, 400 }, { 10000, 10000, 500 } }));
}

TEST_F(TrackRouting, BiseauterAtAPointBevelsThatCornerAndAZeroCoordinateMeansEvery)
{
    const Vertices square { { 0, 0, 1 }, { 0, 5000, 1 }, { 5000, 5000, 1 }, { 5000, 10000, 1 } };
    setVertices(tool, square);
    // The corner at (0, 5000) is just as square but stays, because the point names the other one.
    tool.Biseauter(1000, 5000, 5000);
    EXPECT_EQ(vertexList(tool),
        (Vertices { { 0, 0, 1 }, { 0, 5000, 1 }, { 4000, 5000, 1 }, { 5000, 6000, 1 }, { 5000, 10000, 1 } }));
    setVertices(tool, square);
    // Both inner corners are cut and each cut adds one vertex, so four become six.
    tool.Biseauter(1000, 0, 5000);
    EXPECT_EQ(tool.pointCount(), 6);
}

// Regression: the bevel tool read a clicked point on the x or y axis as
// "every corner" and bevelled the whole track.
TEST_F(TrackRouting, BevelToolOnAnAxisBevelsOnlyTheClickedCorner)
{
    const Vertices square { { 0, 0, 1 }, { 0, 5000, 1 }, { 5000, 5000, 1 }, { 5000, 10000, 1 } };
    setVertices(tool, square);
    // Unlike Biseauter, bevelAtPoint takes a zero coordinate literally, and its result tells
    // whether a corner was cut.
    EXPECT_TRUE(tool.bevelAtPoint(1000, 0, 5000));
    EXPECT_EQ(vertexList(tool),
        (Vertices { { 0, 0, 1 }, { 0, 4000, 1 }, { 1000, 5000, 1 }, { 5000, 5000, 1 }, { 5000, 10000, 1 } }));
    // Half of a width of 1 is 0 in whole numbers, so the box matches the vertices themselves.
    EXPECT_EQ(tool.XRMin, 0);
    EXPECT_EQ(tool.YRMax, 10000);

    const Vertices before = vertexList(tool);
    EXPECT_FALSE(tool.bevelAtPoint(1000, 0, 0)); // an end vertex
    EXPECT_FALSE(tool.bevelAtPoint(1000, 2500, 5000)); // no vertex there
    EXPECT_FALSE(tool.bevelAtPoint(1000, 1000, 5000)); // no right angle any more
    // (5000, 5000) is still a right angle, so the layer alone is the reason for the refusal.
    tool.Couche_R = LegendLayer;
    EXPECT_FALSE(tool.bevelAtPoint(1000, 5000, 5000));
    EXPECT_EQ(vertexList(tool), before);
}

TEST_F(TrackRouting, AutomaticBevelFollowsEveryInsertion)
{
    // The step comes from PasBiseau, which the settings guard sets to 1270: 10000 - 1270 = 8730.
    Variables::Biseautomatique = true;
    click(0, 0);
    click(0, 10000);
    click(10000, 10000);
    EXPECT_EQ(
        vertexList(tool), (Vertices { { 0, 0, 500 }, { 0, 8730, 500 }, { 1270, 10000, 500 }, { 10000, 10000, 500 } }));
    Variables::Orthogonalite = true;
    // The orthogonal corner falls at (20000, 10000) and is cut in the same click, to (18730,
    // 10000) and (20000, 11270). (10000, 10000) lies on a straight run and stays.
    click(20000, 15000);
    EXPECT_EQ(vertexList(tool),
        (Vertices { { 0, 0, 500 }, { 0, 8730, 500 }, { 1270, 10000, 500 }, { 10000, 10000, 500 }, { 18730, 10000, 500 },
            { 20000, 11270, 500 }, { 20000, 15000, 500 } }));
}

// Regression: each mouse move bevelled the clicked corner again, so the
// clicked vertex crept along its leg and the band cut off the wrong vertex.
TEST_F(TrackRouting, RubberBandBevelNeverMovesAClickedVertex)
{
    Variables::Biseautomatique = true;
    click(0, 0);
    click(0, 10000);
    const Vertices bevelled { { 0, 0, 500 }, { 0, 8730, 500 }, { 1270, 10000, 500 }, { 10000, 10000, 500 } };
    move(10000, 10000);
    EXPECT_EQ(vertexList(tool), bevelled);
    // The list holds four vertices, but only two points have been clicked, so the index stays at
    // 1.
    EXPECT_EQ(tool.LastNmb_Points, 1);
    // A repeated move has to start again from the clicked (0, 10000), not from the chamfer that
    // the last band put in its place.
    move(10000, 10000);
    EXPECT_EQ(vertexList(tool), bevelled);
    move(9000, 10000);
    move(10000, 10000);
    EXPECT_EQ(vertexList(tool), bevelled);
    move(0, 20000);
    // Once the pointer goes straight on there is no corner left, and the clicked vertex is back at
    // its exact place.
    EXPECT_EQ(vertexList(tool), (Vertices { { 0, 0, 500 }, { 0, 10000, 500 }, { 0, 20000, 500 } }));

    // The click keeps the corner the band shows, and the next corner is
    // bevelled as clicks alone would bevel it.
    move(10000, 10000);
    click(10000, 10000);
    EXPECT_EQ(vertexList(tool), bevelled);
    // The click makes the chamfer permanent: all four vertices now count as clicked.
    EXPECT_EQ(tool.LastNmb_Points, 3);
    move(10000, 0);
    EXPECT_EQ(vertexList(tool),
        (Vertices { { 0, 0, 500 }, { 0, 8730, 500 }, { 1270, 10000, 500 }, { 8730, 10000, 500 }, { 10000, 8730, 500 },
            { 10000, 0, 500 } }));
    // Going straight on takes back the chamfer at (10000, 10000), and the clean-up then drops that
    // vertex as the middle of a straight run.
    move(20000, 10000);
    click(20000, 10000);
    EXPECT_FALSE(tool.Purger());
    EXPECT_EQ(
        vertexList(tool), (Vertices { { 0, 0, 500 }, { 0, 8730, 500 }, { 1270, 10000, 500 }, { 20000, 10000, 500 } }));
}

struct FedPoints {
    const char* name;
    bool orthogonal;
    std::vector<std::pair<int32_t, int32_t>> clicks;
};

// Feeds the same points to two tracks, tool with pointer moves in between and alone with clicks
// only, and expects equal vertices and widths after each click.
class TrackFedByTheWindow : public TrackRouting, public ::testing::WithParamInterface<FedPoints> { };

// The window moves the pointer onto each point, over a few positions,
// before it clicks there: the track must come out as from the clicks alone.
TEST_P(TrackFedByTheWindow, MovesThenClicksBevelAsClicksAlone)
{
    Variables::Biseautomatique = true;
    Variables::Orthogonalite = GetParam().orthogonal;
    ZeRoutageCourbe alone { &doc };
    alone.Couche_R = CopperTop;
    for (const auto& [x, y] : GetParam().clicks) {
        // The reference track never sees a move, so it has no band that could disturb it.
        alone.AjouterPoint(x, y, -1);
        // The positions are chosen to strain the band: a far one, one just beside the target, then
        // the target twice.
        move(x / 2, y / 2);
        move(x - 100, y);
        move(x, y);
        move(x, y);
        click(x, y);
        EXPECT_EQ(vertexList(tool), vertexList(alone)) << "after the click at " << x << ", " << y;
    }
    // The pointer still moves before the action ends; the band's repeat of
    // the last point goes with the clean-up.
    move(GetParam().clicks.back().first, GetParam().clicks.back().second);
    EXPECT_FALSE(tool.Purger());
    EXPECT_FALSE(alone.Purger());
    EXPECT_EQ(vertexList(tool), vertexList(alone));
}

// Orthogonal combines both kinds of inserted vertices: the click at (10000, 3000) adds a corner at
// (10000, 0), which is then cut to (8730, 0) and (10000, 1270).
INSTANTIATE_TEST_SUITE_P(TrackRouting, TrackFedByTheWindow,
    ::testing::Values(FedPoints { "RightAngle", false, { { 0, 0 }, { 0, 10000 }, { 10000, 10000 } } },
        FedPoints { "Staircase", false, { { 0, 0 }, { 0, 10000 }, { 10000, 10000 }, { 10000, 0 }, { 20000, 0 } } },
        FedPoints { "Orthogonal", true, { { 0, 0 }, { 10000, 3000 }, { 12000, 20000 }, { 30000, 20000 } } },
        FedPoints { "Diagonals", false, { { 0, 0 }, { 5000, 5000 }, { 10000, 0 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackRouting, MoveThenClickGivesTheChamferOfAClickAlone)
{
    Variables::Biseautomatique = true;
    move(0, 0);
    click(0, 0);
    move(0, 10000);
    click(0, 10000);
    move(10000, 10000);
    click(10000, 10000);
    // Compared with literal vertices and not with a second track, so an error common to both ways
    // of drawing would show here.
    EXPECT_EQ(
        vertexList(tool), (Vertices { { 0, 0, 500 }, { 0, 8730, 500 }, { 1270, 10000, 500 }, { 10000, 10000, 500 } }));
}

} // namespace
