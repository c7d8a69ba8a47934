/*
 * Exercises reshaping and picking on real schematic and board objects held by a document. Objects
 * are built through small helpers, selected, changed through the document's own calls, then
 * compared by their coordinates, handle counts and highlight flags. Handles exist only while a
 * single object is selected, so a drag starts with a selection and a handle lookup. Later tests
 * replace connectivity, palette and window with recorders, and compare their logs to show which
 * side effects a call has and which it leaves out.
 */
#include "RecordingSizesPalette.h"
#include "SelectionSupport.h"
#include "core/View.h"

#include "ButtonDown.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "objects/ZeSuperPoignee.h"
#include "objects/ZeSuperRond.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"

#include <gtest/gtest.h>

#include <optional>

#include <functional>
#include <utility>

namespace {

using Points = std::vector<std::pair<int32_t, int32_t>>;

constexpr View Schematic = View::Schematic;
constexpr View Board = View::Board;
constexpr int32_t CopperLayer = 2;

// The vertices of a point-list object; the two corners of an ellipse's box.
Points points(const ZeSuperObjet& object)
{
    // Stays empty for an object that is neither a point list nor an ellipse, so a comparison with
    // expected points then fails instead of passing by accident.
    Points result;
    if (const auto* list = dynamic_cast<const ZeObjt_MultiPts*>(&object)) {
        for (size_t i = 0; i < list->X.size(); ++i)
            result.emplace_back(list->X[i], list->Y[i]);
    } else if (const auto* ellipse = dynamic_cast<const ZeSuperRond*>(&object)) {
        // An ellipse stores one corner and a size, so the second corner is computed: X 0 with
        // Largeur 2000 gives 2000.
        result = { { ellipse->X, ellipse->Y }, { ellipse->X + ellipse->Largeur, ellipse->Y + ellipse->Hauteur } };
    }
    return result;
}

// Takes ownership of the object, adds the vertices in the order given and hands the object back,
// so that it can be filled inside the expression that creates it.
template <class Kind> std::unique_ptr<Kind> withPoints(std::unique_ptr<Kind> object, const Points& vertices)
{
    for (const auto& [x, y] : vertices)
        object->AjouterPoint(x, y, -1);
    return object;
}

// Does not derive from ::testing::Test itself: the parameterized suites already get that base from
// TestWithParam, and a second one would make it ambiguous.
class HandlesFixture {
protected:
    // The document owns the object from here on; the reference is good only as long as the
    // document keeps it.
    ZeSuperObjet& add(std::unique_ptr<ZeSuperObjet> object) { return *doc.Objet_Ajouter(std::move(object), false); }
    ZeSuperObjet& wire(const Points& vertices)
    {
        // The wire's constructor takes the first vertex and the rest are added after it, so the
        // list must not be empty. A track starts without points and gets them all through
        // withPoints.
        const auto [x, y] = vertices.front();
        return add(
            withPoints(std::make_unique<ZeLogiqueCourbe>(x, y, 1, &doc), Points(vertices.begin() + 1, vertices.end())));
    }
    ZeRoutageCourbe& track(const Points& vertices)
    {
        auto made = std::make_unique<ZeRoutageCourbe>(&doc);
        made->Couche_R = CopperLayer;
        return static_cast<ZeRoutageCourbe&>(add(withPoints(std::move(made), vertices)));
    }
    ZeRoutagePastille& pad(int32_t x, int32_t y)
    {
        return static_cast<ZeRoutagePastille&>(add(std::make_unique<ZeRoutagePastille>(x, y, &doc)));
    }
    size_t handleCount(const ZeSuperObjet& object) const
    {
        // The cast is unchecked: pass only objects built on ZeObjt_MultiPts, such as wires,
        // polygons and tracks.
        return static_cast<const ZeObjt_MultiPts&>(object).Poignees.size();
    }

    CoreTestState core;
    SelectionSettingsGuard settings;
    DocumentGlobalsGuard globals;
    DrawingWindow window;
    // Declared last, so it is destroyed first, while the guards and the window still exist.
    Class_Document doc;
};

class Handles : public HandlesFixture, public ::testing::Test { };

TEST_F(Handles, OnlyASingleSelectedObjectHasHandles)
{
    ZeSuperObjet& w = wire({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 } });
    ZeSuperObjet& other = wire({ { 0, 5000 }, { 1000, 5000 } });
    EXPECT_EQ(doc.Selection_GetCliqued_Poignee(1000, 0, Schematic), nullptr) << "nothing selected";

    doc.Selectionner_XY(0, 0, Schematic);
    // Three vertices and the middles of two segments make five handles.
    EXPECT_EQ(handleCount(w), 5u);
    ZeSuperPoignee* handle = doc.Selection_GetCliqued_Poignee(1000, 0, Schematic);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Type, ZeSuperPoignee::TypePoint);
    EXPECT_EQ(handle->Segment, 1);
    EXPECT_EQ(doc.Selection_GetCliqued_Poignee(1000, 0, Board), nullptr) << "the wire is not on the board";

    // With Shift held, the second click adds to the selection instead of replacing it. Two
    // selected objects leave neither with handles, so the vertex at (1000, 0) can no longer be
    // grabbed.
    Keyboard::setKeyDown(Keyboard::Shift, true);
    doc.Selectionner_XY(0, 5000, Schematic);
    EXPECT_EQ(handleCount(w), 0u);
    EXPECT_EQ(handleCount(other), 0u);
    EXPECT_EQ(doc.Selection_GetCliqued_Poignee(1000, 0, Schematic), nullptr)
        << "a click on a vertex moves the selection instead";
}

// --- Dragging a handle as the window does: by its Type, with its Segment ---

struct DragCase {
    const char* name;
    // A function rather than an object, because the object's constructor needs the document, which
    // exists only once the test runs.
    std::function<std::unique_ptr<ZeSuperObjet>(Class_Document&)> make;
    View side;
    int32_t x, y; // the handle clicked
    int32_t type;
    Points expected; // after a drag of (100, 50)
};

void PrintTo(const DragCase& c, std::ostream* os)
{
    *os << c.name;
}

class HandleDrag : public HandlesFixture, public ::testing::TestWithParam<DragCase> { };

TEST_P(HandleDrag, MovesTheVertexOrSegmentOfTheHandle)
{
    const DragCase& c = GetParam();
    ZeSuperObjet& object = add(c.make(doc));
    doc.Selectionner_InvEtat(&object);
    ZeSuperPoignee* handle = doc.Selection_GetCliqued_Poignee(c.x, c.y, c.side);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(handle->Type, c.type);
    // Segment means a vertex index for a point handle and a segment index for a segment handle, so
    // the type decides which call may receive it.
    if (handle->Type == ZeSuperPoignee::TypePoint)
        doc.Selection_TranslaterPoint(handle->Segment, 100, 50, false, c.side);
    else
        doc.Selection_TranslaterSegment(handle->Segment, 100, 50, c.side);
    EXPECT_EQ(points(object), c.expected);
    EXPECT_TRUE(doc.Modifie());
    // Looks for a handle at the last expected point. In every case but WireVertex that point has
    // itself moved, so a handle left at the old place would not be found.
    const auto [x, y] = c.expected.back();
    EXPECT_NE(doc.Selection_GetCliqued_Poignee(x, y, c.side), nullptr) << "the handles follow";
}

std::unique_ptr<ZeSuperObjet> schematicWire(Class_Document& doc)
{
    return withPoints(std::make_unique<ZeLogiqueCourbe>(0, 0, 1, &doc), { { 1000, 0 }, { 1000, 1000 } });
}

std::unique_ptr<ZeSuperObjet> schematicTriangle(Class_Document& doc)
{
    return withPoints(std::make_unique<ZeLogiquePolygone>(false, &doc), { { 0, 0 }, { 2000, 0 }, { 2000, 2000 } });
}

std::unique_ptr<ZeSuperObjet> boardRectangle(Class_Document& doc)
{
    return std::make_unique<ZeRoutagePolygone>(0, 0, 2000, 2000, &doc);
}

std::unique_ptr<ZeSuperObjet> schematicOval(Class_Document& doc)
{
    return std::make_unique<ZeLogiqueRond>(0, 0, 2000, 1000, &doc);
}

// A segment handle sits halfway between its ends and moves both by (100, 50). The triangle's
// closing segment runs from (2000, 2000) back to (0, 0), so its handle is at (1000, 1000) and the
// first and last vertices move. The oval's far corner changes only its size, from 2000 x 1000 to
// 2100 x 1050; its X and Y stay.
INSTANTIATE_TEST_SUITE_P(Cases, HandleDrag,
    ::testing::Values(DragCase { "WireVertex", schematicWire, Schematic, 1000, 0, ZeSuperPoignee::TypePoint,
                          { { 0, 0 }, { 1100, 50 }, { 1000, 1000 } } },
        DragCase { "WireSegment", schematicWire, Schematic, 1000, 500, ZeSuperPoignee::TypeSegment,
            { { 0, 0 }, { 1100, 50 }, { 1100, 1050 } } },
        DragCase { "PolygonClosingSegment", schematicTriangle, Schematic, 1000, 1000, ZeSuperPoignee::TypeSegment,
            { { 100, 50 }, { 2000, 0 }, { 2100, 2050 } } },
        DragCase { "BoardPolygonClosingSegment", boardRectangle, Board, 0, 1000, ZeSuperPoignee::TypeSegment,
            { { 100, 50 }, { 2000, 0 }, { 2000, 2000 }, { 100, 2050 } } },
        DragCase { "OvalCorner", schematicOval, Schematic, 2000, 1000, ZeSuperPoignee::TypePoint,
            { { 0, 0 }, { 2100, 1050 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Handles, ShiftKeepsTheSegmentsOfARectilinearTrackStraight)
{
    const Points start { { 0, 0 }, { 1000, 0 }, { 1000, 1000 }, { 2000, 1000 } };
    // Vertex 1 goes from (1000, 0) to (1100, 50). With keepLines, vertex 0 takes the new y, 50, to
    // keep the first segment horizontal, and vertex 2 takes the new x, 1100, to keep the second
    // vertical. Vertex 3 needs no change, as vertex 2 keeps its y of 1000. Without keepLines only
    // vertex 1 moves.
    for (const auto& [keepLines, expected] :
        { std::pair { true, Points { { 0, 50 }, { 1100, 50 }, { 1100, 1000 }, { 2000, 1000 } } },
            std::pair { false, Points { { 0, 0 }, { 1100, 50 }, { 1000, 1000 }, { 2000, 1000 } } } }) {
        // The track of the previous pass stays in the document at other coordinates; deselecting
        // it keeps the next drag to the new track alone.
        doc.Selection_Desselectionner();
        ZeRoutageCourbe& t = track(start);
        const std::vector<int32_t> widths = t.Epaisseur;
        doc.Selectionner_InvEtat(&t);
        doc.Selection_TranslaterPoint(1, 100, 50, keepLines, Board);
        EXPECT_EQ(points(t), expected) << "keepLines " << keepLines;
        EXPECT_EQ(t.Epaisseur, widths);
    }
}

TEST_F(Handles, VertexAddAndDeleteInTheSelectedObjectsOfTheView)
{
    ZeSuperObjet& w = wire({ { 0, 0 }, { 1000, 0 }, { 1000, 1000 } });
    // Placed at y 10000 and beyond so that the clicks near y 0 cannot touch it, although
    // everything is selected.
    ZeSuperObjet& triangle = add(withPoints(
        std::make_unique<ZeLogiquePolygone>(false, &doc), { { 0, 10000 }, { 2000, 10000 }, { 2000, 12000 } }));
    ZeRoutageCourbe& t = track({ { 0, 0 }, { 1000, 0 } });
    doc.Selectionner_Tout(true, true);

    doc.Selection_AjoutSupriPT(500, 0, true, Schematic);
    EXPECT_EQ(points(w), (Points { { 0, 0 }, { 500, 0 }, { 1000, 0 }, { 1000, 1000 } }));
    EXPECT_EQ(points(t), (Points { { 0, 0 }, { 1000, 0 } })) << "the track is not in the schematic";
    // (1000, 11000) is the middle of the side from the last vertex back to the first, so the new
    // vertex goes at the end of the list.
    doc.Selection_AjoutSupriPT(1000, 11000, true, Schematic);
    EXPECT_EQ(points(triangle), (Points { { 0, 10000 }, { 2000, 10000 }, { 2000, 12000 }, { 1000, 11000 } }))
        << "on the closing segment";

    doc.Selection_AjoutSupriPT(500, 0, true, Board);
    EXPECT_EQ(points(t), (Points { { 0, 0 }, { 500, 0 }, { 1000, 0 } }));
    EXPECT_EQ(t.Epaisseur[1], Variables::EpaisseurRoute);

    // The wire and the track both have a vertex at (500, 0) now. Only the wire loses its own,
    // because the view asked for is the schematic.
    doc.Selection_AjoutSupriPT(500, 0, false, Schematic);
    EXPECT_EQ(points(w), (Points { { 0, 0 }, { 1000, 0 }, { 1000, 1000 } }));
    EXPECT_EQ(points(t).size(), 3u);
    EXPECT_FALSE(doc.Modifie()) << "the window command marks the change";
}

TEST_F(Handles, VertexAddOrDeleteAwayFromTheObjectStillRebuildsTheHandles)
{
    ZeSuperObjet& w = wire({ { 0, 0 }, { 1000, 0 } });
    doc.Selectionner_InvEtat(&w);
    for (const bool add : { true, false }) {
        w.ConstruirePoignees(false);
        // The wire lies on y 0, so a point 7 units off neither adds nor deletes a vertex. The
        // count of 3 below is two vertices and one segment.
        doc.Selection_AjoutSupriPT(500, 7, add, Schematic);
        EXPECT_EQ(points(w), (Points { { 0, 0 }, { 1000, 0 } }));
        EXPECT_EQ(handleCount(w), 3u);
    }
}

// --- Net re-check after a reshape step ---

struct VerifCase {
    View side;
    // The test only asks whether this is 0, which means the button is up; the value itself appears
    // in the printed case.
    int32_t mouse;
    QStringList expected;
};

void PrintTo(const VerifCase& c, std::ostream* os)
{
    *os << (c.side == View::Schematic ? "schematic" : "board") << ", mouse state " << c.mouse;
}

class NetRecheck : public ::testing::TestWithParam<VerifCase> {
protected:
    CoreTestState core;
    SelectionSettingsGuard settings;
    DocumentGlobalsGuard globals;
    // Declared before the document so that it outlives the recorder the document owns, which
    // writes into it.
    QStringList log;
    Class_Document doc;
};

TEST_P(NetRecheck, OnlyWithTheButtonUpAndOnlyForTheEditedView)
{
    const VerifCase& c = GetParam();
    doc.connectivity = std::make_unique<RecordingConnectivity>(log);
    auto link = std::make_unique<Element>(&doc, 1, true, true);
    // Listing the one object for both views lets it serve every case: what is logged then depends
    // on the side edited, not on the object.
    link->inSchemaList = true;
    link->inBoardList = true;
    ZeSuperObjet* kept = doc.Objet_Ajouter(std::move(link), true);
    doc.Selectionner_InvEtat(kept);
    // Drops whatever adding and selecting the object recorded, leaving only the calls of the
    // reshape step.
    log.clear();
    // Lives to the end of the test, so the button is still down during the translation.
    std::optional<ButtonDown> held;
    if (c.mouse != 0)
        held.emplace(doc);

    doc.Selection_TranslaterSegment(1, 10, 10, c.side);
    EXPECT_EQ(log, c.expected);
    EXPECT_TRUE(doc.Modifie());
}

// With the button up, each view triggers its own check and not the other's. With it down nothing
// is logged, yet the document still counts as modified.
INSTANTIATE_TEST_SUITE_P(Cases, NetRecheck,
    ::testing::Values(VerifCase { Schematic, 0, { "Selection_L" } }, VerifCase { Board, 0, { "Verif_R 1" } },
        VerifCase { Schematic, 1000, {} }, VerifCase { Board, 1100, {} }));

// --- Pipette ---

TEST_F(Handles, PipetteLeavesTheSizesOfTheLastObjectUnderThePoint)
{
    RecordingSizesPalette palette;
    ZeRoutagePastille& first = pad(0, 0);
    first.Largeur = 3000;
    // The size was changed directly in the field, so the bounds must be computed again before a
    // lookup by position.
    first.CalcMinMax();
    ZeRoutagePastille& second = pad(200, 0);
    second.Largeur = 2500;
    second.Hauteur = 1500;
    second.DiametreTrou = 800;
    second.CalcMinMax();
    track({ { -5000, 0 }, { 5000, 0 } });
    pad(20000, 0);

    doc.Get_Object_properties(100, 0, Board);
    // Objects under the point report in document order: both pads, then the track that crosses
    // them. The first pad's 2000 and 700 were not set here; they are the sizes it was created
    // with. The pad at 20000 is out of reach and adds nothing.
    EXPECT_EQ(palette.log,
        (QStringList { "PageEp page 0", QString::fromUtf8("PastilleLargeurTXT(0) 3000 µm"),
            QString::fromUtf8("HauteurPastilleTXT(0) 2000 µm"), QString::fromUtf8("TrouPastilleTXT(0) 700 µm"),
            "PageEp page 0", QString::fromUtf8("PastilleLargeurTXT(0) 2500 µm"),
            QString::fromUtf8("HauteurPastilleTXT(0) 1500 µm"), QString::fromUtf8("TrouPastilleTXT(0) 800 µm"),
            "PageEp page 1", QString::fromUtf8("RouteEpaisseur(2) 500 µm") }));
    // The second pad overwrote the first one's sizes, and the track after it left the pad settings
    // alone.
    EXPECT_EQ(std::tuple(Variables::PastilleLargeur, Variables::PastilleHauteur, Variables::PastilleTrou),
        std::tuple(2500, 1500, 800));
    EXPECT_FALSE(doc.Modifie());
}

// --- Object snap ---

struct SnapCase {
    const char* name;
    int32_t radius;
    int32_t x, y;
    int snapped; // index of the pad, -1 for none
};

void PrintTo(const SnapCase& c, std::ostream* os)
{
    *os << c.name;
}

class Snap : public HandlesFixture, public ::testing::TestWithParam<SnapCase> { };

TEST_P(Snap, TakesTheNearestSnapPointStrictlyWithinTheRadius)
{
    const SnapCase& c = GetParam();
    // Braced initializers run left to right, so pad 0 is in the document before pad 1; the tie
    // case relies on that order.
    ZeRoutagePastille* pads[] = { &pad(0, 0), &pad(2000, 0) };
    int32_t x = c.x;
    int32_t y = c.y;

    // x and y are passed by reference: a snap replaces them with the pad's position, a miss must
    // leave them as they were.
    EXPECT_EQ(doc.Attirance_Detecter_Obj(x, y, Board, c.radius), c.snapped >= 0);
    if (c.snapped >= 0) {
        EXPECT_EQ(std::pair(x, y), std::pair(pads[c.snapped]->X, pads[c.snapped]->Y));
    } else {
        EXPECT_EQ(std::pair(x, y), std::pair(c.x, c.y));
    }
    for (int i = 0; i < 2; ++i)
        EXPECT_EQ(pads[i]->HightLighted, i == c.snapped) << "pad " << i;
}

// From (0, 500) the distance to pad 0 is 500: a radius of 500 misses and 501 hits. At (1000, 0)
// both pads are 1000 away and the first wins; at (1200, 0) the distances are 1200 and 800, so the
// second does.
INSTANTIATE_TEST_SUITE_P(Cases, Snap,
    ::testing::Values(SnapCase { "RadiusZeroNeverSnaps", 0, 0, 0, -1 },
        SnapCase { "ExactlyAtTheRadius", 500, 0, 500, -1 }, SnapCase { "JustWithinTheRadius", 501, 0, 500, 0 },
        SnapCase { "TieGoesToTheEarlier", 2000, 1000, 0, 0 }, SnapCase { "NearerLaterWins", 2000, 1200, 0, 1 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Handles, SnapRedrawsTheActiveViewOnlyWhenTheSnappedObjectChanges)
{
    ZeRoutagePastille& a = pad(0, 0);
    ZeRoutagePastille& b = pad(20000, 0);
    // Differs from the Board side passed to the snap below, so the log shows which of the two the
    // redraw follows.
    window.side = View::Schematic;
    struct Step {
        int32_t x, y;
        ZeSuperObjet* snapped;
    };
    // The target changes three times: to a, to none and to b. The second and fourth steps repeat
    // the previous result and must not redraw.
    const Step steps[]
        = { { 100, 0, &a }, { 0, 200, &a }, { 5000, 0, nullptr }, { 6000, 0, nullptr }, { 20000, 10, &b } };
    // A document without a window only skips the redraws.
    for (DocumentWindow* attached : { static_cast<DocumentWindow*>(&window), static_cast<DocumentWindow*>(nullptr) }) {
        doc.MyWindow = attached;
        // The previous pass ends snapped to b; without this reset the second pass would not start
        // from the same state as the first.
        doc.AttiranceLastObj = nullptr;
        // b is lit without being the last snapped object, so the first step, which snaps to a,
        // must also put out highlights that snapping did not set.
        b.Hightlight(true); // left by a text search
        for (const Step& step : steps) {
            int32_t x = step.x;
            int32_t y = step.y;
            EXPECT_EQ(doc.Attirance_Detecter_Obj(x, y, Board, 1000), step.snapped != nullptr);
            EXPECT_EQ(doc.AttiranceLastObj, step.snapped);
            EXPECT_EQ(a.HightLighted, step.snapped == &a);
            EXPECT_EQ(b.HightLighted, step.snapped == &b);
        }
    }
    doc.MyWindow = nullptr;
    EXPECT_EQ(window.log, QStringList(3, QStringLiteral("Dessiner 0 1 1 1")))
        << "a new object, none, another object: the document and overlay layers of the active view";
}

} // namespace
