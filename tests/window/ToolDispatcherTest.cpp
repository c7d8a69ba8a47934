/*
 * Runs each tool of a table from arming to its last click and compares the whole outcome: objects,
 * cursor, status line, undo snapshot and redraws. A row's script drives the window through the
 * fixture, whose act records what each user action drew; describe then turns the document's
 * objects into text that can be compared with the row. The same rows feed two parameterised tests,
 * one for the result and one for the drawing. Separate tests follow a track click and raw canvas
 * mouse events more closely.
 */
#include "ToolEngineFixture.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/Variables.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace {

QString point(int32_t x, int32_t y)
{
    return QStringLiteral("(%1,%2)").arg(x).arg(y);
}

// Vertices are joined in stored order without a separator, so a polygon with the right corners in
// another order does not match its row.
QString points(const ZeObjt_MultiPts& object)
{
    QString text;
    for (size_t i = 0; i < object.X.size(); ++i)
        text += point(object.X[i], object.Y[i]);
    return text;
}

// One line per object: its kind, its view with its sheet or layer, and what
// its kind holds (vertices, box, text, sizes).
std::string describe(const ZeSuperObjet& o)
{
    // An object in both views, such as a link, reads LR and then gives its sheet only, because the
    // second line tests Schema first.
    QString where = o.Schema && o.Routage ? QStringLiteral("LR") : o.Schema ? QStringLiteral("L") : QStringLiteral("R");
    where += o.Schema ? QStringLiteral(" sheet %1").arg(o.Couche_L) : QStringLiteral(" layer %1").arg(o.Couche_R);
    QString what;
    // The first cast that succeeds names the object, so a kind derived from another one in this
    // chain would have to be tested before it. ZeSuperRond catches both ovals, and a second cast
    // tells them apart. A curve shows the last entry of its width list, or -1 when the list is
    // empty. A kind missing from the chain reads as unknown, which fails the comparison in a
    // readable way.
    if (auto* p = dynamic_cast<const ZeLogiqueCourbe*>(&o))
        what = QStringLiteral("ZeLogiqueCourbe style %1 ").arg(p->Style) + points(*p);
    else if (auto* p = dynamic_cast<const ZeLogiqueBus*>(&o))
        what = QStringLiteral("ZeLogiqueBus ") + p->Ref_Bus + u' ' + points(*p);
    else if (auto* p = dynamic_cast<const ZeLogiquePolygone*>(&o))
        what = QStringLiteral("ZeLogiquePolygone ") + points(*p);
    else if (auto* p = dynamic_cast<const ZeRoutageCourbe*>(&o))
        what = QStringLiteral("ZeRoutageCourbe width %1 ").arg(p->Epaisseur.empty() ? -1 : p->Epaisseur.back())
            + points(*p);
    else if (auto* p = dynamic_cast<const ZeRoutagePolygone*>(&o))
        what = QStringLiteral("ZeRoutagePolygone ") + points(*p);
    else if (auto* p = dynamic_cast<const ZeSuperRond*>(&o))
        what = QStringLiteral("%1 %2 %3x%4")
                   .arg(dynamic_cast<const ZeLogiqueRond*>(p) ? "ZeLogiqueRond" : "ZeRoutageRond", point(p->X, p->Y))
                   .arg(p->Largeur)
                   .arg(p->Hauteur);
    else if (auto* p = dynamic_cast<const ZeLogiqueNoeud*>(&o))
        what = QStringLiteral("ZeLogiqueNoeud ") + point(p->X, p->Y);
    else if (auto* p = dynamic_cast<const ZeLogiqueTexte*>(&o))
        what = QStringLiteral("ZeLogiqueTexte \"%1\" size %2 ").arg(p->Texte).arg(p->Corps) + point(p->X, p->Y);
    else if (auto* p = dynamic_cast<const ZeLogiqueIOBus*>(&o))
        what = QStringLiteral("ZeLogiqueIOBus \"%1\" style %2 ").arg(p->IO_Ref).arg(p->Style) + point(p->X, p->Y);
    else if (auto* p = dynamic_cast<const ZeRoutageNewTexte*>(&o))
        what = QStringLiteral("ZeRoutageNewTexte \"%1\" %2x%3 stroke %4 ")
                   .arg(p->Texte)
                   .arg(p->Hauteur)
                   .arg(p->Largeur)
                   .arg(p->Epaisseur)
            + point(p->X, p->Y);
    else if (auto* p = dynamic_cast<const ZeRoutagePastille*>(&o))
        what = QStringLiteral("ZeRoutagePastille %1x%2 hole %3 ").arg(p->Hauteur).arg(p->Largeur).arg(p->DiametreTrou)
            + point(p->X, p->Y);
    else if (auto* p = dynamic_cast<const ZeLien*>(&o))
        what = QStringLiteral("ZeLien ") + point(p->XSchem, p->YSchem) + point(p->XRout, p->YRout);
    else
        what = QStringLiteral("unknown kind");
    return (what + QStringLiteral(" ; ") + where).toStdString();
}

// The expected run of one tool. An empty added list also means that the document must stay
// unmodified and without an undo snapshot, as for the pipette and the measure.
struct Row {
    ToolCode code;
    QStringList answers; // typed in the text prompts, in order
    CursorShape cursor; // of the armed tool
    // Clicks, moves and keys after arming.
    std::function<void(ToolEngineTest&)> script;
    std::vector<std::string> added; // the document's new objects, in list order
    QString status; // the status line at the end: empty once the tool has ended
    bool rearmed; // a fresh tool of the same code runs at the end
};

// GoogleTest finds this by argument-dependent lookup and uses it to name the row in failure
// messages instead of dumping its bytes.
void PrintTo(const Row& row, std::ostream* out)
{
    *out << "tool " << toolNumber(row.code);
}

// Ends tools that accept any number of points. It goes through act so that its redraws are
// recorded like those of a click.
const auto Return = [](ToolEngineTest& t) { t.act([&t] { t.window.Action_Finir(); }); };

const std::vector<Row> rows {
    { ToolCode::SchematicLine, {}, CursorShape::BlancPlus,
        [](ToolEngineTest& t) {
            t.click(0, 0);
            t.click(4000, 0);
            t.move(4000, 2000);
            t.click(4000, 2000);
            // Finishing adds no vertex of its own: three clicks give exactly three points.
            Return(t);
        },
        { "ZeLogiqueCourbe style 0 (0,0)(4000,0)(4000,2000) ; L sheet 1" }, "", false },
    { ToolCode::SchematicRectangle, {}, CursorShape::Construire,
        [](ToolEngineTest& t) {
            // Two opposite corners are enough; the tool derives the other two and stores the four
            // starting down the left side: (0,0), (0,2000), (4000,2000), (4000,0).
            t.click(0, 0);
            t.move(4000, 2000);
            t.click(4000, 2000);
        },
        { "ZeLogiquePolygone (0,0)(0,2000)(4000,2000)(4000,0) ; L sheet 1" }, "", false },
    { ToolCode::SchematicPolygon, {}, CursorShape::BlancPlus,
        [](ToolEngineTest& t) {
            t.click(0, 0);
            t.click(4000, 0);
            t.click(4000, 2000);
            Return(t);
        },
        { "ZeLogiquePolygone (0,0)(4000,0)(4000,2000) ; L sheet 1" }, "", false },
    // Drawn up and to the left: handed over with positive sizes.
    { ToolCode::SchematicOval, {}, CursorShape::Construire,
        [](ToolEngineTest& t) {
            t.click(4000, 2000);
            t.move(0, 0);
            t.click(0, 0);
        },
        { "ZeLogiqueRond (0,0) 4000x2000 ; L sheet 1" }, "", false },
    { ToolCode::Junction, {}, CursorShape::Construire, [](ToolEngineTest& t) { t.click(2000, 2000); },
        { "ZeLogiqueNoeud (2000,2000) ; L sheet 1" }, "Place knot at wire cross.", true },
    { ToolCode::Wire, {}, CursorShape::BlancPlus,
        [](ToolEngineTest& t) {
            // A wire has the same class as a drawn line, and style 1 instead of 0 is what sets it
            // apart in the result.
            t.click(0, 0);
            t.click(0, 6000);
            Return(t);
        },
        { "ZeLogiqueCourbe style 1 (0,0)(0,6000) ; L sheet 1" }, "", false },
    { ToolCode::SchematicText, { "R1" }, CursorShape::Construire, [](ToolEngineTest& t) { t.click(1000, 3000); },
        { "ZeLogiqueTexte \"R1\" size 9 (1000,3000) ; L sheet 1" }, "", false },
    { ToolCode::Bus, { "D[0..7]" }, CursorShape::BlancPlus,
        [](ToolEngineTest& t) {
            t.click(0, 0);
            t.click(8000, 0);
            Return(t);
        },
        { "ZeLogiqueBus D[0..7] (0,0)(8000,0) ; L sheet 1" }, "", false },
    { ToolCode::BusEntrySlash, { "D3" }, CursorShape::Construire, [](ToolEngineTest& t) { t.click(2000, 0); },
        { "ZeLogiqueIOBus \"D3\" style -1 (2000,0) ; L sheet 1" }, "", false },
    { ToolCode::BusEntryBackslash, { "D4" }, CursorShape::Construire, [](ToolEngineTest& t) { t.click(2000, 0); },
        { "ZeLogiqueIOBus \"D4\" style 1 (2000,0) ; L sheet 1" }, "", false },
    { ToolCode::Track, {}, CursorShape::BlancPlus,
        [](ToolEngineTest& t) {
            // The width 300 and layer 3 are not defaults of the tool: they come from
            // EpaisseurRoute and RoutageCoucheDeTravail as the fixture sets them. The pad and
            // board text rows depend on the fixture's sizes in the same way.
            t.click(0, 0);
            t.click(5080, 0);
            t.click(5080, 5080);
            Return(t);
        },
        { "ZeRoutageCourbe width 300 (0,0)(5080,0)(5080,5080) ; R layer 3" }, "", false },
    { ToolCode::BoardRectangle, {}, CursorShape::Construire,
        [](ToolEngineTest& t) {
            t.click(0, 0);
            t.move(5080, 2540);
            t.click(5080, 2540);
        },
        { "ZeRoutagePolygone (0,0)(0,2540)(5080,2540)(5080,0) ; R layer 3" }, "", false },
    { ToolCode::BoardPolygon, {}, CursorShape::BlancPlus,
        [](ToolEngineTest& t) {
            t.click(0, 0);
            t.click(5080, 0);
            t.click(0, 5080);
            Return(t);
        },
        { "ZeRoutagePolygone (0,0)(5080,0)(0,5080) ; R layer 3" }, "", false },
    { ToolCode::BoardOval, {}, CursorShape::Construire,
        [](ToolEngineTest& t) {
            // Drawn to the left but downwards, so only the width has to be turned round: from x
            // 5080 to 0 gives a left edge of 0 and a width of 5080.
            t.click(5080, 0);
            t.move(0, 2540);
            t.click(0, 2540);
        },
        { "ZeRoutageRond (0,0) 5080x2540 ; R layer 3" }, "", false },
    { ToolCode::Pad, {}, CursorShape::BlancPlus, [](ToolEngineTest& t) { t.click(7620, 2540); },
        { "ZeRoutagePastille 1800x1600 hole 800 (7620,2540) ; R layer 0" }, "Create pins", true },
    { ToolCode::BoardText, { "GND" }, CursorShape::Construire, [](ToolEngineTest& t) { t.click(2540, 2540); },
        { "ZeRoutageNewTexte \"GND\" 2000x1500 stroke 200 (2540,2540) ; R layer 3" }, "", false },
    // The link is placed in the schematic, then in the board.
    { ToolCode::Link, {}, CursorShape::Construire,
        [](ToolEngineTest& t) {
            t.click(1000, 2000);
            // The first click has to turn to the board by itself, since the move and click that
            // follow go to whichever view is active.
            EXPECT_EQ(t.window.CoteActif(), View::Board);
            t.move(5080, 7620);
            t.click(5080, 7620);
        },
        { "ZeLien (1000,2000)(5080,7620) ; LR sheet 1" }, "", false },
    { ToolCode::Pipette, {}, CursorShape::Pipette, [](ToolEngineTest& t) { t.click(0, 0); }, {}, "", true },
    { ToolCode::Measure, {}, CursorShape::Regle,
        [](ToolEngineTest& t) {
            t.click(0, 0);
            EXPECT_EQ(t.status.current, "Enter second point");
            // The differences are 3000 and -4000 micrometres, shown without sign as 3 mm and 4 mm;
            // the diagonal is the root of 9 + 16, which is 5 mm.
            t.move(3000, -4000);
            EXPECT_EQ(
                t.status.current, "Distance between points : \nhorizontal : 3 mm ; vertical : 4 mm ; digonal : 5 mm.");
            t.click(3000, -4000);
        },
        {}, "Measurement tool : enter first point.", true },
};

// GoogleTest builds a new fixture for each row, so every tool starts with its own empty document
// and window.
class ToolDispatcherTable : public ToolEngineTest, public ::testing::WithParamInterface<Row> {
protected:
    // The view of the tool, the text prompts' answers ready, nothing to undo.
    void prepare(const Row& row)
    {
        // Numbers 200 to 299 are worked on the board and the others start in the schematic. The
        // link is among the latter, as its script clicks there first.
        const bool board = (toolNumber(row.code) >= 200 && toolNumber(row.code) < 300);
        window.Swap(board ? View::Board : View::Schematic);
        for (const QString& answer : row.answers)
            asks.answers.push_back(answer);
        // Setting up the fixture may already have touched the document, so the modified flag and
        // snapshot are cleared here; what the test finds afterwards comes from the tool alone.
        DocumentTestAccess::setModified(doc, false);
        doc.DocSauve.reset();
    }
};

TEST_P(ToolDispatcherTable, CreatesExactlyItsObjects)
{
    const Row& row = GetParam();
    prepare(row);

    window.Action_Preparer(row.code);
    // This must stop the test, because tool() dereferences CurrentAction.
    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(window.tools().DerniereAction, row.code);
    EXPECT_EQ(tool().MouseCursor, row.cursor);
    // Arming sets the cursor on the tool; this call passes it on to the recording sink, where it
    // can be checked as shown.
    window.Change_MouseCursor();
    EXPECT_EQ(cursor.shown, row.cursor);
    // A mark no step reads tells the tool armed here from one armed afresh,
    // which may well take its place in memory.
    tool().Code = static_cast<ToolCode>(-1);

    row.script(*this);

    std::vector<std::string> added;
    // The document held no objects before the script, so its whole list is what the tool added.
    // Comparing all of it also catches extra objects and a wrong order.
    for (const auto& object : doc.Objets)
        added.push_back(describe(*object));
    EXPECT_EQ(added, row.added);
    const bool changed = !row.added.empty();
    EXPECT_EQ(doc.Modifie(), changed);
    EXPECT_EQ(doc.DocSauve != nullptr, changed) << "the undo snapshot is taken only when something changes";
    EXPECT_EQ(status.current.toStdString(), row.status.toStdString());
    // Tools such as the junction, pad and measure start over once finished, while the others leave
    // no current tool. The final status line follows suit: the first prompt again, or empty.
    EXPECT_EQ(static_cast<bool>(window.tools().CurrentAction), row.rearmed);
    if (row.rearmed) {
        EXPECT_NE(tool().Code, static_cast<ToolCode>(-1)) << "armed afresh";
        // A restarted tool must be back at its first step, with nothing carried over from the
        // finished run.
        EXPECT_EQ(tool().NextAction, 0);
        EXPECT_EQ(tool().MouseCursor, row.cursor);
    }
    EXPECT_EQ(errors.reported(), "");
}

// However many objects a step changes, each user action draws each view
// once at most, and the document's own layer of a view only when objects
// came there: a click that adds a point, a move, a measure draw the tool's
// overlay alone.
TEST_P(ToolDispatcherTable, EachActionDrawsEachViewOnceAndTheObjectsOnlyWhereTheyCame)
{
    const Row& row = GetParam();
    prepare(row);
    // Arming counts as a user action too, so it is the first entry in redraws and is held to the
    // same limits.
    act([&] { window.Action_Preparer(row.code); });
    row.script(*this);

    // Guards the loop below, which would pass without checking anything if the script had recorded
    // no action.
    ASSERT_GT(redraws.size(), 1U);
    bool objectsCame = false;
    for (size_t i = 0; i < redraws.size(); ++i) {
        for (const View side : { View::Schematic, View::Board }) {
            const size_t v = side == View::Schematic ? 0 : 1;
            EXPECT_LE(redraws[i].repaints[v], 1) << "action " << i << " in view " << v;
            // An equality, so it fails both ways: when the objects layer is drawn for nothing and
            // when new objects arrive without it being drawn.
            EXPECT_EQ(redraws[i].objectsLayerDrawn[v], redraws[i].objectsCame[v]) << "action " << i << " in view " << v;
            objectsCame = objectsCame || redraws[i].objectsCame[v];
        }
    }
    // Ties the recording to the table: a row that adds objects must have shown them arriving in
    // some action, and a row without objects must not.
    EXPECT_EQ(objectsCame, !row.added.empty());
}

// The board's objects are drawn again for none of a track's clicks but the
// last: the overlay alone shows each new segment.
TEST_F(ToolEngineTest, ATracksIntermediateClickDrawsTheOverlayAlone)
{
    window.Swap(View::Board);
    window.Action_Preparer(ToolCode::Track);
    click(0, 0);
    // The two layers are compared differently. The overlay is kept as a copy and compared by
    // content, which proves that something visible changed, while the objects layer is compared by
    // cache key, which changes whenever the image is altered.
    const QImage overlay = window.canvas(View::Board).Layers.Graph_Temp.copy();
    const std::array<qint64, 2> objects = objectsLayers();
    click(25400, 0);
    // The pair is schematic then board, so only the board may be shown again, and once.
    EXPECT_EQ(redraws.back().repaints, (std::array<int, 2> { 0, 1 }));
    EXPECT_EQ(objectsLayers(), objects);
    EXPECT_NE(window.canvas(View::Board).Layers.Graph_Temp, overlay) << "the new segment is shown";
}

// A press and a move on a view ask for redraws from the tool's step, the
// document's edit or highlight and the canvas itself: each view is drawn
// once per event.
TEST_F(ToolEngineTest, APressOrAMoveOnAViewDrawsEachViewOnce)
{
    // Object attraction has to be on for the last move, which expects the pointer to snap to the
    // placed pad and highlight it.
    globals.set(Variables::AttiranceObj, true);
    globals.set(Variables::AttirancePix, 15);
    window.Set_Proportion(500);
    for (const View side : { View::Schematic, View::Board }) {
        // Both views get the same zoom and edges, so the pixel positions below do not depend on
        // what the window chose at the start.
        window.canvas(side).setZoom(100);
        window.canvas(side).setEdges(0, 0);
    }
    window.Swap(View::Board);
    window.Action_Preparer(ToolCode::Pad);
    Canvas_Etendu& board = window.canvas(View::Board);

    // This goes in through the canvas rather than the fixture's click, so the canvas's own redraw
    // requests are counted along with those of the tool and the document.
    act([&] { board.Event_MouseDown({ 300, 200 }); });
    ASSERT_EQ(doc.Objets.size(), 1U) << "the pad is placed";
    // Placing the pad shows both views again, the schematic included, yet each of them just once.
    EXPECT_EQ(redraws.back().repaints, (std::array<int, 2> { 1, 1 }));
    act([&] { board.Event_MouseUp({ 300, 200 }); });
    EXPECT_EQ(redraws.back().repaints, (std::array<int, 2> { 1, 1 }));
    // Moving away from the pad comes first, so that the next move really enters its reach and has
    // a highlight to switch on.
    act([&] { board.Event_MouseMove({ 100, 100 }); });
    EXPECT_EQ(redraws.back().repaints, (std::array<int, 2> { 0, 1 })) << "the next pad follows the pointer";
    act([&] { board.Event_MouseMove({ 300, 200 }); });
    ASSERT_TRUE(doc.Objets[0]->HightLighted) << "the pointer snaps to the placed pad";
    // The snap changes the highlight and moves the pending pad in the same event, and the two
    // requests must still end in one drawing of the board.
    EXPECT_EQ(redraws.back().repaints, (std::array<int, 2> { 0, 1 }));
}

// The code number gives each test its name, such as Code201 for the track. Test names must be
// unique within the suite, so the table can hold only one row for each code.
INSTANTIATE_TEST_SUITE_P(EveryTool, ToolDispatcherTable, ::testing::ValuesIn(rows),
    [](const ::testing::TestParamInfo<Row>& info) { return "Code" + std::to_string(toolNumber(info.param.code)); });

} // namespace
