/*
 * Tests actions that wait for clicked points before they change the selection, the bevel tool, and
 * the automatic actions that need no click. ActionRetardee_Preparer arms a tool whose steps
 * collect points, and the last click carries out the action; ActionImmediate takes its points
 * directly and Action_Automatique works about the middle of the objects. Most tests add selected
 * objects, clear the snapshot and modified flag with resetMarks, act, then check positions and
 * both marks. A change must leave a snapshot for undo, while an action that does nothing must
 * leave none.
 */
#include "ToolEngineFixture.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "window/tools/ZeActionObjet.h"

namespace {

class DelayedActions : public ToolEngineTest {
public:
    // The document owns the object, so the returned reference lasts only as long as the object
    // stays in it. Selecting it matters because the actions work on the selection.
    template <class Kind> Kind& addSelected(std::unique_ptr<Kind> object)
    {
        Kind* added = static_cast<Kind*>(doc.Objet_Ajouter(std::move(object), true));
        doc.Selectionner_InvEtat(added);
        return *added;
    }
    ZeLogiqueNoeud& knot(int32_t x, int32_t y) { return addSelected(std::make_unique<ZeLogiqueNoeud>(x, y, &doc)); }
    ZeRoutagePastille& pad(int32_t x, int32_t y)
    {
        return addSelected(std::make_unique<ZeRoutagePastille>(x, y, &doc));
    }
    // References returned by knot or pad dangle after this, which is why the loops below add a new
    // knot in each round.
    void clearDocument()
    {
        doc.Selectionner_Tout(true, true);
        doc.Selection_Supprimer();
    }
    // The snapshot and the modified flag are looked at afresh.
    void resetMarks()
    {
        doc.DocSauve.reset();
        DocumentTestAccess::setModified(doc, false);
    }
};

std::pair<int32_t, int32_t> at(const ZeLogiqueNoeud& knot)
{
    return { knot.X, knot.Y };
}

TEST_F(DelayedActions, AMoveTakesTwoClickedPoints)
{
    ZeLogiqueNoeud& selected = knot(2000, 0);
    // The marks are reset after the knot is added, so that what is checked later comes from the
    // action alone.
    resetMarks();
    window.ActionRetardee_Preparer(
        DelayedAction::Move, 2, QStringLiteral("Click 2 points for a vectorial displacement."), View::Schematic);
    EXPECT_EQ(status.current, "Click 2 points for a vectorial displacement.");
    // The last point is taken by PerformDelayed itself, so two points need one AddSinglePoint
    // before it and a single point needs none.
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::AddSinglePoint, Step::PerformDelayed }));
    EXPECT_EQ(tool().MouseCursor, CursorShape::Cible);
    EXPECT_FALSE(tool().Repeter);
    click(1000, 1000);
    EXPECT_EQ(at(selected), std::make_pair(2000, 0));
    EXPECT_EQ(status.current, "Enter second point");
    move(4000, 5000);
    EXPECT_TRUE(status.current.startsWith("Distance between points")) << "the measure follows the pointer";
    click(4000, 5000);
    // The shift is the second point less the first, (4000 - 1000, 5000 - 1000) = (3000, 4000),
    // which takes the knot from (2000, 0) to (5000, 4000). Neither point has to be on the knot.
    EXPECT_EQ(at(selected), std::make_pair(5000, 4000));
    EXPECT_EQ(status.current, "");
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(doc.NmbOBJTot(), 1) << "the click collector never enters the document";
}

TEST_F(DelayedActions, RotationsAndMirrorsTakeOneClickedPoint)
{
    struct Case {
        DelayedAction code;
        std::pair<int32_t, int32_t> after; // of the knot at (2000, 0), clicked at (0, 0)
    };
    // Rotate90 takes an offset (x, y) from the centre to (-y, x), so (2000, 0) becomes (0, 2000).
    // The vertical mirror changes only the sign of Y, which is 0 here, so the snapshot is what
    // shows that it ran.
    for (const Case& c : { Case { DelayedAction::Rotate90, { 0, 2000 } },
             Case { DelayedAction::Rotate270, { 0, -2000 } }, Case { DelayedAction::MirrorHorizontal, { -2000, 0 } },
             Case { DelayedAction::MirrorVertical, { 2000, 0 } } }) {
        SCOPED_TRACE(static_cast<int32_t>(c.code));
        clearDocument();
        ZeLogiqueNoeud& selected = knot(2000, 0);
        resetMarks();
        window.ActionRetardee_Preparer(c.code, 1, QStringLiteral("Click on rotation center."), View::Schematic);
        EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::PerformDelayed }));
        click(0, 0);
        EXPECT_EQ(at(selected), c.after);
        EXPECT_NE(doc.DocSauve, nullptr);
        EXPECT_FALSE(window.tools().CurrentAction) << "a rotation is not repeated";
    }
}

// The board is passed when arming and is active at the click, yet the schematic knot turns: the
// view that was active at arming decides.
TEST_F(DelayedActions, TheViewIsTheOneActiveWhenArmed)
{
    ZeLogiqueNoeud& selected = knot(2000, 0);
    window.ActionRetardee_Preparer(
        DelayedAction::Rotate90, 1, QStringLiteral("Click on rotation center."), View::Board);
    window.Swap(View::Board);
    click(0, 0);
    EXPECT_EQ(at(selected), std::make_pair(0, 2000));
}

TEST_F(DelayedActions, BoardOnlyRotationsDoNothingOnTheSchematic)
{
    ZeLogiqueNoeud& selected = knot(2000, 0);
    resetMarks();
    window.ActionRetardee_Preparer(
        DelayedAction::Rotate45, 1, QStringLiteral("Click on rotation center."), View::Schematic);
    click(0, 0);
    EXPECT_EQ(at(selected), std::make_pair(2000, 0));
    // An action that does not apply to the view takes no snapshot, so the undo of the last real
    // edit is kept, and it is not reported as an error.
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(DelayedActions, AnAskedAngleTurnsAndACancelledPromptChangesNothing)
{
    window.Swap(View::Board);
    ZeRoutagePastille& selected = pad(5080, 0);
    // A null string stands for a cancelled prompt. The question comes only after the click has
    // given the centre.
    asks.answers = { QString() };
    resetMarks();
    window.ActionRetardee_Preparer(
        DelayedAction::RotateByAngle, 1, QStringLiteral("Click on rotation center."), View::Board);
    click(0, 0);
    EXPECT_EQ(asks.asked, QStringList { "Rotation in ° : | Rotation" });
    EXPECT_EQ(std::make_pair(selected.X, selected.Y), std::make_pair(5080, 0));
    EXPECT_EQ(doc.DocSauve, nullptr);

    // The pad lands exactly where 90 degrees puts it; with the full 90.7 its X would come out near
    // -62 instead of 0.
    asks.answers = { QStringLiteral("90.7") };
    window.ActionRetardee_Preparer(
        DelayedAction::RotateByAngle, 1, QStringLiteral("Click on rotation center."), View::Board);
    click(0, 0);
    EXPECT_EQ(std::make_pair(selected.X, selected.Y), std::make_pair(0, 5080));
    EXPECT_NE(doc.DocSauve, nullptr);
}

TEST_F(DelayedActions, AWrongNumberOfPointsIsReportedAndNothingMoves)
{
    ZeLogiqueNoeud& selected = knot(2000, 0);
    resetMarks();
    // Points come as a flat list of X and Y, so this is one point where a move needs two, and the
    // next call gives two where a rotation needs one. Both are refused before a snapshot is taken.
    window.ActionImmediate(DelayedAction::Move, { 0, 0 }, View::Schematic);
    window.ActionImmediate(DelayedAction::Rotate90, { 0, 0, 1, 1 }, View::Schematic);
    EXPECT_EQ(
        errors.reported(), "2 : NumberPoint Error in ActionImmediate\n2 : NumberPoint Error in ActionImmediate\n");
    EXPECT_EQ(at(selected), std::make_pair(2000, 0));
    EXPECT_EQ(doc.DocSauve, nullptr);
    // A code that matches no action must fall through without taking a snapshot.
    window.ActionImmediate(static_cast<DelayedAction>(300), { 0, 0 }, View::Schematic);
    EXPECT_EQ(doc.DocSauve, nullptr);
}

TEST_F(DelayedActions, ReturnOrSpaceCancelADelayedAction)
{
    ZeLogiqueNoeud& selected = knot(2000, 0);
    // This gives Space a tool it could repeat, so the empty CurrentAction below shows that
    // cancelling wins over repeating.
    window.tools().DerniereAction = ToolCode::Wire;
    for (bool space : { false, true }) {
        SCOPED_TRACE(space ? "Space" : "Return");
        resetMarks();
        window.ActionRetardee_Preparer(
            DelayedAction::Move, 2, QStringLiteral("Click 2 points for a vectorial displacement."), View::Schematic);
        // One of the two points is already collected, so cancelling has to drop a half-finished
        // action without handing its collector to the document.
        click(1000, 1000);
        if (space)
            window.Action_Repeter();
        else
            window.Action_Finir();
        EXPECT_FALSE(window.tools().CurrentAction);
        EXPECT_EQ(doc.NmbOBJTot(), 1);
        EXPECT_EQ(at(selected), std::make_pair(2000, 0));
        EXPECT_EQ(doc.DocSauve, nullptr);
        EXPECT_FALSE(doc.Modifie());
    }
    window.Swap(View::Board);
    window.Action_Preparer(ToolCode::BevelCorner);
    window.Action_Repeter();
    EXPECT_FALSE(window.tools().CurrentAction) << "Space drops the bevel tool rather than arming it again";
}

// --- The bevel tool ---

class Bevel : public DelayedActions {
public:
    // Unlike knot and pad, this leaves the track unselected: the bevel tool finds its corner from
    // the clicked point, not from the selection.
    ZeRoutageCourbe& track(std::initializer_list<std::pair<int32_t, int32_t>> points)
    {
        auto made = std::make_unique<ZeRoutageCourbe>(&doc);
        for (auto [x, y] : points)
            made->AjouterPoint(x, y, -1);
        return *static_cast<ZeRoutageCourbe*>(doc.Objet_Ajouter(std::move(made), true));
    }
};

TEST_F(Bevel, BevelsTheCornerAtTheClickEvenAtXZeroAndRepeats)
{
    window.Swap(View::Board);
    ZeRoutageCourbe& corner = track({ { 0, 0 }, { 0, 5080 }, { 5080, 5080 } });
    ZeRoutageCourbe& other = track({ { 10160, 0 }, { 10160, 5080 }, { 15240, 5080 } });
    resetMarks();
    window.Action_Preparer(ToolCode::BevelCorner);
    EXPECT_EQ(window.tools().DerniereAction, ToolCode::BevelCorner);
    EXPECT_EQ(status.current, "Click on the road's corner you want bevel.");
    EXPECT_EQ(tool().MouseCursor, CursorShape::Cible);
    click(0, 5080);
    // A bevel replaces the corner vertex with two, so three points become four and no vertex is
    // left at the clicked place, for which CliquePoint returns -1.
    EXPECT_EQ(corner.pointCount(), 4);
    EXPECT_EQ(corner.CliquePoint(0, 5080), -1);
    EXPECT_EQ(other.pointCount(), 3) << "only the corner at the point";
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
    ASSERT_TRUE(window.tools().CurrentAction) << "the bevel tool arms itself again";
    EXPECT_TRUE(dynamic_cast<ZeActionObjet*>(tool().ObjetsEnAttente.front().get()) != nullptr);
    // No second Action_Preparer is needed, as the rearmed tool takes this click.
    click(10160, 5080);
    EXPECT_EQ(other.pointCount(), 4);
    window.Action_Preparer(ToolCode::CancelTool);
    EXPECT_FALSE(window.tools().CurrentAction);
}

// The fixture starts with the schematic active and there is no Swap here. The click then changes
// nothing, takes no snapshot and, unlike on the board, does not arm the tool again.
TEST_F(Bevel, DoesNothingWhileTheSchematicIsActive)
{
    ZeRoutageCourbe& corner = track({ { 0, 0 }, { 0, 5080 }, { 5080, 5080 } });
    resetMarks();
    window.Action_Preparer(ToolCode::BevelCorner);
    click(0, 5080);
    EXPECT_EQ(corner.pointCount(), 3);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(window.tools().CurrentAction);
}

// --- Automatic actions ---

TEST_F(DelayedActions, AutomaticRotationTurnsTheSelectionAboutItsMiddle)
{
    // The knots span 2000 to 6000 both ways. The first is at (-2000, -2000) from the middle, which
    // a quarter turn takes to (2000, -2000), so it ends at (6000, 2000).
    ZeLogiqueNoeud& a = knot(2000, 2000);
    ZeLogiqueNoeud& b = knot(6000, 2000);
    ZeLogiqueNoeud& c = knot(6000, 6000);
    resetMarks();
    window.Action_Automatique(QStringLiteral("Rotation90"));
    // About (4000, 4000), the middle on the 2000 grid.
    EXPECT_EQ(at(a), std::make_pair(6000, 2000));
    EXPECT_EQ(at(b), std::make_pair(6000, 6000));
    EXPECT_EQ(at(c), std::make_pair(2000, 6000));
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_TRUE(doc.Modifie());
}

TEST_F(DelayedActions, AutomaticActionsByName)
{
    struct Case {
        const char* name;
        std::pair<int32_t, int32_t> after; // of the knot at (2000, 2000) with one at (6000, 6000)
    };
    // The middle is (4000, 4000), so a mirror takes a coordinate v to 8000 - v, here 2000 to 6000.
    // The last name is not one the window knows, and must leave position, flag and snapshot alone.
    for (const Case& c : { Case { "MiroirH", { 6000, 2000 } }, Case { "MiroirV", { 2000, 6000 } },
             Case { "Rotation270", { 2000, 6000 } }, Case { "Rotation180", { 6000, 6000 } },
             Case { "TranslationD", { 2000, 2000 } } }) {
        SCOPED_TRACE(c.name);
        clearDocument();
        ZeLogiqueNoeud& moved = knot(2000, 2000);
        knot(6000, 6000);
        resetMarks();
        window.Action_Automatique(QString::fromLatin1(c.name));
        EXPECT_EQ(at(moved), c.after);
        const bool known = QString::fromLatin1(c.name) != QLatin1String("TranslationD");
        EXPECT_EQ(doc.Modifie(), known);
        EXPECT_EQ(doc.DocSauve != nullptr, known);
    }
}

TEST_F(DelayedActions, AutomaticRotationOfAPendingPlacementLeavesTheDocumentAlone)
{
    window.tools().CurrentAction = std::make_unique<ActionClass>();
    // These knots belong to the tool and not to the document, so turning them is no edit and needs
    // neither a snapshot nor the modified flag.
    tool().ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(2000, 2000, &doc));
    tool().ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(6000, 2000, &doc));
    window.Action_Preparer(ToolCode::PlaceComponent);
    resetMarks();
    window.Action_Automatique(QStringLiteral("Rotation90"));
    const auto& first = dynamic_cast<const ZeLogiqueNoeud&>(*tool().ObjetsEnAttente[0]);
    // The middle of the two pending knots is (4000, 2000). The first lies at (-2000, 0) from it,
    // which turns to (0, -2000) and gives (4000, 0).
    EXPECT_EQ(at(first), std::make_pair(4000, 0));
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
}

// A known name is not enough: with no object to act on, the earlier undo state must not be
// replaced.
TEST_F(DelayedActions, AutomaticActionWithNothingSelectedTakesNoSnapshot)
{
    window.Action_Automatique(QStringLiteral("MiroirH"));
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
}

} // namespace
