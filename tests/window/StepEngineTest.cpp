/*
 * Drives the drawing tools click by click on the shared ToolEngineTest fixture and checks how
 * their list of steps advances, ends, repeats or is dropped. Action_Preparer arms a tool, clicks
 * consume its steps, and a double click, Action_Finir or Action_Repeter ends it. Shapes wait in
 * the tool and reach the document only when it finishes, so the tests watch the object count, the
 * modified flag and the DocSauve snapshot together. Others cover the status prompts, components
 * placed in two views, the overlay and the check of one view.
 */
#include "ToolEngineFixture.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiqueTexte.h"

namespace {

using StepEngine = ToolEngineTest;

TEST_F(StepEngine, ATrackGrowsItsStepsAndPromptsClickByClick)
{
    window.Swap(View::Board);
    window.Action_Preparer(ToolCode::Track);
    click(0, 0);
    // Each click uses up one step and appends another, so the tool never runs out: one click
    // leaves two steps, two clicks leave three.
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::AddPoint, Step::AddPoint }));
    EXPECT_EQ(tool().NextAction, 1);
    click(2540, 0);
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::AddPoint, Step::AddPoint, Step::AddPoint }));
    EXPECT_EQ(tool().ListMessages.size(), 3);
    EXPECT_EQ(tool().ListMessages.back(), "Enter the point where the line must go.");
    EXPECT_EQ(doc.NmbOBJTot(), 0);
}

TEST_F(StepEngine, ADoubleClickEndsATrackWithoutRepeatAndEndsTheTextSeries)
{
    window.Swap(View::Board);
    window.tools().NextText = QStringLiteral("5#++");
    window.Action_Preparer(ToolCode::Track);
    tool().Repeter = true;
    click(0, 0);
    // The snapshot is cleared after the first click, so the one found below must come from ending
    // the track.
    doc.DocSauve.reset();
    doubleClick(5080, 0);
    ASSERT_EQ(doc.NmbOBJTot(), 1);
    // The double click adds its point once: the track holds 0 and 5080, not 5080 twice.
    EXPECT_EQ(dynamic_cast<ZeRoutageCourbe&>(*doc.Objets[0]).X, (std::vector<int32_t> { 0, 5080 }));
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
    // The tool is gone although Repeter was set, so a double click overrides repetition.
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(window.tools().NextText, "");
}

TEST_F(StepEngine, ADoubleClickOnATwoCornerToolDropsItAndKeepsTheSnapshot)
{
    // One document serves all three tools, so anything left behind by one of them would fail the
    // next.
    for (ToolCode code : { ToolCode::SchematicRectangle, ToolCode::BoardOval, ToolCode::Measure }) {
        SCOPED_TRACE(toolNumber(code));
        window.Action_Preparer(code);
        doubleClick(4000, 4000);
        EXPECT_EQ(doc.NmbOBJTot(), 0);
        EXPECT_FALSE(doc.Modifie());
        EXPECT_EQ(doc.DocSauve, nullptr);
        EXPECT_FALSE(window.tools().CurrentAction);
    }
}

TEST_F(StepEngine, ReturnOnAnEmptyShapeChangesNothing)
{
    window.Action_Preparer(ToolCode::Wire);
    window.Action_Finir();
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(doc.NmbOBJTot(), 0);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.DocSauve, nullptr);
}

TEST_F(StepEngine, WithoutAToolAClickIsReportedAndAStepPastTheEndIsIgnored)
{
    window.Action_suivante(0, 0);
    EXPECT_EQ(errors.reported(), "2 : Error CurrentAction = Nil during NextEventAction\n");
    window.Action_Preparer(ToolCode::Junction);
    // The index is forced past the tool's last step; the click must neither place a knot nor move
    // the index.
    tool().NextAction = 1;
    click(0, 0);
    EXPECT_EQ(doc.NmbOBJTot(), 0);
    EXPECT_EQ(tool().NextAction, 1);
}

TEST_F(StepEngine, UnknownStepsOnlyAdvance)
{
    window.tools().CurrentAction = std::make_unique<ActionClass>();
    // The first two steps have no action of their own, so two clicks carry the index from 0 to 2
    // and stop in front of Drop, which is not run.
    tool().Actions = { Step::None, static_cast<Step>(77), Step::Drop };
    click(0, 0);
    click(0, 0);
    EXPECT_EQ(tool().NextAction, 2);
}

TEST_F(StepEngine, StepThirteenDropsAndRearmsWithoutSnapshot)
{
    window.Action_Preparer(ToolCode::Measure);
    click(0, 0);
    click(1000, 1000);
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
    // The second click completes the measure, yet a tool is in hand again, with its cursor, and
    // the document is untouched.
    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(tool().MouseCursor, CursorShape::Regle);
}

TEST_F(StepEngine, SpaceEndsTheToolThenArmsTheLastOneAgain)
{
    window.Action_Preparer(ToolCode::Wire);
    click(0, 0);
    click(2000, 0);
    window.Action_Repeter();
    EXPECT_EQ(doc.NmbOBJTot(), 1);
    ASSERT_TRUE(window.tools().CurrentAction);
    // The wire armed again is a fresh one: a single step to take and one new object waiting.
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::AddPoint }));
    EXPECT_EQ(tool().ObjetsEnAttente.size(), 1u);
}

// How a tool of many points is ended, and the prompt it showed last.
struct EndedTool {
    ToolCode code;
    View side;
    bool byReturn; // else by a double click
    const char* lastPrompt;
};

class ToolPrompt : public ToolEngineTest, public ::testing::WithParamInterface<EndedTool> { };

// The status line shows the prompt of the tool in hand: once a tool has
// ended, the arrow is in hand and the line says nothing more.
TEST_P(ToolPrompt, GoesWithTheToolThatEnds)
{
    const EndedTool& ended = GetParam();
    window.Swap(ended.side);
    window.Action_Preparer(ended.code);
    click(0, 0);
    click(5080, 0);
    click(5080, 5080);
    // The prompt is confirmed before the tool ends, so the empty line found afterwards is known to
    // result from the ending.
    ASSERT_EQ(status.current, ended.lastPrompt);
    if (ended.byReturn) {
        window.Action_Finir();
    } else {
        doubleClick(0, 5080);
    }
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(doc.NmbOBJTot(), 1);
    EXPECT_EQ(status.current, "");
}

// Three tools end by a double click and one by Return. The polygon still shows its second-point
// prompt after three clicks.
INSTANTIATE_TEST_SUITE_P(Table, ToolPrompt,
    ::testing::Values(EndedTool { ToolCode::Wire, View::Schematic, false, "Enter the point where the line must go." },
        EndedTool { ToolCode::SchematicPolygon, View::Schematic, false, "Enter second point" },
        EndedTool { ToolCode::Track, View::Board, false, "Enter the point where the line must go." },
        EndedTool { ToolCode::SchematicLine, View::Schematic, true, "Enter the point where the line must go." }));

// A tool that arms itself again when it ends shows its first prompt anew.
TEST_F(StepEngine, ARepeatingToolShowsItsFirstPromptAgain)
{
    window.Swap(View::Schematic);
    window.Action_Preparer(ToolCode::Junction);
    // Another text is planted here, so the first prompt can only reappear if arming the tool again
    // writes it.
    status.current = QStringLiteral("You can place other knot, esc to stop.");
    click(2540, 2540);
    EXPECT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(status.current, "Place knot at wire cross.");
}

// --- Placement in the other view ---

class OtherView : public ToolEngineTest {
public:
    // A component with a schematic part and a board part, as insertion fills it.
    void armComponent()
    {
        // The tool and its waiting objects are set up before Action_Preparer, which for
        // PlaceComponent must keep them and choose the steps from the views they belong to.
        window.tools().CurrentAction = std::make_unique<ActionClass>();
        tool().ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(0, 0, &doc));
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->AjouterPoint(0, 0, -1);
        track->AjouterPoint(2540, 0, -1);
        tool().ObjetsEnAttente.push_back(std::move(track));
        window.Action_Preparer(ToolCode::PlaceComponent);
    }
};

TEST_F(OtherView, AComponentOfBothViewsIsPlacedInOneThenTheOther)
{
    armComponent();
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::PlaceInOtherView, Step::Finish }));
    EXPECT_FALSE(tool().AfficherPointVert);
    EXPECT_EQ(tool().MouseCursor, CursorShape::Construire);
    EXPECT_EQ(status.current, "Click on  the scheme to place the component.");
    click(2000, 4000);
    EXPECT_EQ(window.CoteActif(), View::Board);
    EXPECT_EQ(status.current, "Click on PCB to place the component.");
    // After the first click the pointer reads 0, 0 in the board view, so the board part moves from
    // its own origin and not from the schematic click.
    EXPECT_EQ(std::make_pair(window.pointer().SourisX2, window.pointer().SourisY2), std::make_pair(0, 0));
    move(5080, 5080);
    click(5080, 5080);
    ASSERT_EQ(doc.NmbOBJTot(), 2);
    // The board track, placed second, comes first in the document's list.
    const auto& knot = dynamic_cast<const ZeLogiqueNoeud&>(*doc.Objets[1]);
    const auto& track = dynamic_cast<const ZeRoutageCourbe&>(*doc.Objets[0]);
    EXPECT_EQ(std::make_pair(knot.X, knot.Y), std::make_pair(2000, 4000));
    // The track was built at 0 and 2540; the click at 5080 shifts both points, giving 5080 and
    // 7620.
    EXPECT_EQ(track.X, (std::vector<int32_t> { 5080, 7620 }));
    EXPECT_TRUE(doc.Modifie());
}

TEST_F(OtherView, WithTheBoardHiddenTheFirstClickEndsThePlacement)
{
    // A proportion of 1000 leaves only the schematic in sight, so there is no second view to click
    // in.
    window.Set_Proportion(1000);
    armComponent();
    click(2000, 4000);
    EXPECT_EQ(doc.NmbOBJTot(), 2);
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(window.CoteActif(), View::Schematic);
}

TEST_F(OtherView, AComponentOfOneViewMakesThatViewActiveAndTakesOneClick)
{
    window.Swap(View::Board);
    window.tools().CurrentAction = std::make_unique<ActionClass>();
    tool().ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(0, 0, &doc));
    window.Action_Preparer(ToolCode::PlaceComponent);
    EXPECT_EQ(window.CoteActif(), View::Schematic);
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::Finish }));
    EXPECT_EQ(window.tools().DerniereAction, ToolCode::PlaceComponent);

    // The schematic is active at this point, so the board seen below is the result of the switch.
    window.tools().CurrentAction = std::make_unique<ActionClass>();
    window.Action_Preparer(ToolCode::PlaceComponent);
    EXPECT_EQ(window.CoteActif(), View::Board) << "an empty component turns to the other view";
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::Finish }));
}

TEST_F(OtherView, RepeatedPlacementFollowsTheSetting)
{
    globals.set(Variables::RafaleDeModules, true);
    armComponent();
    EXPECT_TRUE(tool().Repeter);
}

// Counts the pixels that are not fully transparent, so a cleared overlay gives 0.
int drawnPixels(const QImage& picture)
{
    int count = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            count += qAlpha(picture.pixel(x, y)) != 0 ? 1 : 0;
    return count;
}

TEST_F(StepEngine, TheToolInProgressIsDrawnInTheOverlayOfItsView)
{
    window.Swap(View::Board);
    Canvas_Etendu& view = window.canvas(View::Board);
    // Size, zoom and edges are fixed so that the number of pixels the track covers does not depend
    // on the default view.
    view.setSize(200, 200);
    view.setZoom(100);
    view.setEdges(0, 0);
    window.Action_Preparer(ToolCode::Track);
    click(2540, 2540);
    move(20320, 2540);
    window.Dessiner(Redraw::Temporary, View::Board);
    EXPECT_GT(drawnPixels(view.Layers.Graph_Temp), 100);
    window.Action_Preparer(ToolCode::CancelTool);
    // The overlay is already empty without another call to Dessiner, so cancelling clears it by
    // itself.
    EXPECT_EQ(drawnPixels(view.Layers.Graph_Temp), 0);
}

TEST_F(StepEngine, VerifElecTouchesOnlyItsView)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->AjouterPoint(0, 0, -1);
    track->AjouterPoint(2540, 0, -1);
    // The document now owns the track; the returned pointer is borrowed to read it later.
    ZeSuperObjet* added = doc.Objet_Ajouter(std::move(track), true);
    doc.Selectionner_InvEtat(added);
    added->Potentiel_R = 0;
    // The schematic goes first: the board check fills Potentiel_R, after which an unwanted change
    // by the other could no longer be told apart.
    window.VerifElec(View::Schematic);
    EXPECT_EQ(added->Potentiel_R, 0);
    window.VerifElec(View::Board);
    EXPECT_NE(added->Potentiel_R, 0);
}

} // namespace
