/*
 * Checks what tool codes and related window calls do to the shared tool state rather than to drawn
 * objects. Action_Preparer takes a code, may store it in DerniereAction and may replace
 * CurrentAction; RepeatLast works from DerniereAction, while Change_MouseCursor weighs the current
 * tool against hand scrolling and the keys. The tests look at these separately, because a refused
 * code can become the last tool while the tool in progress stays. DocSauve is watched to tell
 * whether a command took an undo snapshot.
 */
#include "ToolEngineFixture.h"
#include "core/View.h"

#include "board/ZeRoutagePastille.h"
#include "core/ClassPage.h"
#include "platform/Keyboard.h"

#include <functional>

namespace {

using ToolCommands = ToolEngineTest;

// Every tool code ends hand scrolling (but its own) and the net display and
// puts both their buttons up; a key puts the hand-scroll button up and
// leaves the mode and the net display as they were.
TEST_F(ToolCommands, EveryCodeEndsHandScrollingAndTheNetDisplay)
{
    struct Row {
        const char* what;
        std::function<void(Window_Document&)> act;
        bool scrolling;
        bool netShown;
        QStringList released;
    };
    // The lists are compared in order, so the net display button has to be released before the
    // hand-scroll button.
    const QStringList both { "Bouton_CherchePotentiel", "BoutonScrollerMain" };
    const auto code = [](ToolCode c) { return [c](Window_Document& w) { w.Action_Preparer(c); }; };
    const Row rows[] { { "code 0", code(ToolCode::None), false, false, both },
        { "code 500", code(static_cast<ToolCode>(500)), false, false, both },
        { "code 1003", code(ToolCode::HandScroll), true, false, both },
        { "code 7", code(static_cast<ToolCode>(7)), false, false, both },
        { "a key", [](Window_Document& w) { w.Event_KeyDown(Keyboard::RightArrow); }, true, true,
            { "BoutonScrollerMain" } } };
    globals.set(Variables::Voir_Fen_Potentiel, true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        // Set again for each row, because most rows switch these states off and the next one needs
        // them on.
        Variables::MontrerPotentiel = true;
        window.pointer().Scroll_Main = true;
        palettes.released.clear();
        row.act(window);
        EXPECT_EQ(Variables::MontrerPotentiel, row.netShown);
        EXPECT_EQ(window.pointer().Scroll_Main, row.scrolling);
        EXPECT_EQ(palettes.released, row.released);
    }
}

TEST_F(ToolCommands, OnlyCodesSixToTwoHundredNinetyNineBecomeTheLastTool)
{
    window.Action_Preparer(ToolCode::Wire);
    // Comparing the address later shows that the very same tool object is still running, not a new
    // one of the same kind.
    const ActionClass* running = window.tools().CurrentAction.get();
    for (int32_t number : { 0, 5, 300, 500 }) {
        const auto code = static_cast<ToolCode>(number);
        // A non-zero second pointer position is planted so that a reset to 0 can be told from a
        // value left alone.
        window.pointer().SourisX2 = 100;
        window.Action_Preparer(code);
        EXPECT_EQ(window.tools().DerniereAction, ToolCode::Wire);
        EXPECT_EQ(window.pointer().SourisX2, 100);
        EXPECT_EQ(window.tools().CurrentAction.get(), running);
    }
    // Neither number needs a named tool: being in the range is enough to be stored and to put the
    // second pointer position back to (0, 0).
    for (int32_t number : { 7, 150 }) {
        const auto code = static_cast<ToolCode>(number);
        window.pointer().SourisX2 = 100;
        window.pointer().SourisY2 = 100;
        window.Action_Preparer(code);
        EXPECT_EQ(window.tools().DerniereAction, code);
        EXPECT_EQ(std::make_pair(window.pointer().SourisX2, window.pointer().SourisY2), std::make_pair(0, 0));
        // RepeatLast is not stored itself, so it can be used again and still finds the tool.
        window.Action_Preparer(ToolCode::RepeatLast);
        EXPECT_EQ(window.tools().DerniereAction, code);
    }
}

TEST_F(ToolCommands, RepeatWithoutALastToolIsReported)
{
    window.Action_Preparer(ToolCode::RepeatLast);
    EXPECT_EQ(errors.reported(), "2 : This action doesn't exist : 999\n");
    EXPECT_FALSE(window.tools().CurrentAction);
}

TEST_F(ToolCommands, RepeatArmsTheLastToolAfresh)
{
    window.Action_Preparer(ToolCode::Pipette);
    // Only the running tool is dropped here; DerniereAction keeps the pipette, which is all the
    // repeat has to work from.
    window.tools().CurrentAction.reset();
    window.Action_Preparer(ToolCode::RepeatLast);
    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::PickProperties }));
}

TEST_F(ToolCommands, CancelDropsTheToolAndEndsTheSeries)
{
    window.tools().NextText = QStringLiteral("4#++");
    window.Action_Preparer(ToolCode::CancelTool);
    EXPECT_EQ(window.tools().NextText, "");
    window.Action_Preparer(ToolCode::Track);
    window.Action_Preparer(ToolCode::CancelTool);
    EXPECT_FALSE(window.tools().CurrentAction);
    EXPECT_EQ(window.tools().DerniereAction, ToolCode::Track);
    // Arming and cancelling a track changes no object, so no undo snapshot may be left behind.
    EXPECT_EQ(doc.DocSauve, nullptr);
}

TEST_F(ToolCommands, TheLinkNeedsACopperWorkingLayer)
{
    window.Action_Preparer(ToolCode::Wire);
    const ActionClass* running = window.tools().CurrentAction.get();
    doc.RoutageCoucheDeTravail = 4; // a legend layer
    window.Action_Preparer(ToolCode::Link);
    EXPECT_EQ(errors.reported(), "3 : Choose first a copper layer.\n");
    EXPECT_EQ(window.CoteActif(), View::Board);
    EXPECT_EQ(window.tools().CurrentAction.get(), running);
    // The refused link is still stored as the last tool, although the wire goes on running and the
    // view has turned to the board.
    EXPECT_EQ(window.tools().DerniereAction, ToolCode::Link);
}

TEST_F(ToolCommands, TheLinkFromTheBoardPromptsForTheScheme)
{
    window.Swap(View::Board);
    window.Action_Preparer(ToolCode::Link);
    EXPECT_FALSE(tool().AfficherPointVert);
    // The list holds the messages still to come; the first one, for the board, is already on the
    // status line.
    EXPECT_EQ(tool().ListMessages, QStringList { "Place now the link in the scheme." });
    EXPECT_EQ(status.current, "Click on PCB to create the link.");
}

TEST_F(ToolCommands, TheOriginGoesToTheGridPointUnderTheMouse)
{
    window.Swap(View::Schematic);
    // The board is hovered while the schematic is active: the hovered view decides that the board
    // page's origin moves.
    window.pointer().CoteSurvole = View::Board;
    window.pointer().SourisX = 3800;
    window.pointer().SourisY = 1200;
    window.Action_Preparer(ToolCode::SetOrigin);
    // 3800 lands on the grid at 2540 and 1200 lands at 0. The later 2600 also gives 2540, so the
    // second call leaves the origin where it is.
    EXPECT_EQ(std::make_pair(doc.PageR->OrigineX, doc.PageR->OrigineY), std::make_pair(2540, 0));
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
    // Cleared so that a snapshot seen after the second call could only come from that call.
    doc.DocSauve.reset();
    window.pointer().SourisX = 2600;
    window.Action_Preparer(ToolCode::SetOrigin);
    EXPECT_EQ(doc.DocSauve, nullptr) << "an origin that stays takes no snapshot";
}

TEST_F(ToolCommands, TheSnapshotBeforeADragAndTheHook)
{
    window.Action_Preparer(ToolCode::SnapshotBeforeDrag);
    EXPECT_NE(doc.DocSauve, nullptr);
    window.Action_Preparer(ToolCode::Track);
    window.Action_Preparer(ToolCode::DebugHook);
    EXPECT_FALSE(window.tools().CurrentAction);
}

TEST_F(ToolCommands, AnUnusablePadShapeArmsNoPad)
{
    globals.set(Variables::CheminPastille, QStringLiteral("/no/such/shape.OND"));
    window.Action_Preparer(ToolCode::Pad);
    EXPECT_FALSE(window.tools().CurrentAction);
    // Only the leading number of the message is checked, not its wording.
    EXPECT_NE(errors.reported().find("3 : "), std::string::npos);
}

TEST_F(ToolCommands, TheCursorRules)
{
    struct Case {
        bool hand;
        bool tool;
        bool shift;
        bool control;
        CursorShape shown;
    };
    // Each row drops the strongest condition of the row before, which proves the order: hand
    // scrolling, then the tool's own cursor, then Shift, then Control, then the normal arrow.
    const Case cases[] = {
        { true, true, true, true, CursorShape::Main },
        { false, true, true, true, CursorShape::Regle },
        { false, false, true, true, CursorShape::Plus },
        { false, false, false, true, CursorShape::Menu },
        { false, false, false, false, CursorShape::Normal },
    };
    for (const Case& c : cases) {
        window.Action_Preparer(c.tool ? ToolCode::Measure : ToolCode::CancelTool);
        // Must follow Action_Preparer, which ends hand scrolling and would clear the flag.
        window.pointer().Scroll_Main = c.hand;
        Keyboard::setKeyDown(Keyboard::Shift, c.shift);
        Keyboard::setKeyDown(Keyboard::Control, c.control);
        window.Change_MouseCursor();
        EXPECT_EQ(cursor.shown, c.shown);
        EXPECT_EQ(window.currentCursor(), c.shown);
    }
}

TEST_F(ToolCommands, APropertyChangeWithoutAToolDoesNothingAndReplacesADelayedAction)
{
    window.Action_ChangeProperties();
    EXPECT_FALSE(window.tools().CurrentAction);
    window.Action_Preparer(ToolCode::Junction);
    // The delayed rotation takes the place of the armed junction; the property change then has to
    // bring the junction back, seen by its single step and its cursor.
    window.ActionRetardee_Preparer(
        DelayedAction::Rotate90, 1, QStringLiteral("Click on rotation center."), View::Schematic);
    window.Action_ChangeProperties();
    ASSERT_TRUE(window.tools().CurrentAction);
    EXPECT_EQ(tool().Actions, (std::vector<Step> { Step::Finish }));
    EXPECT_EQ(tool().MouseCursor, CursorShape::Construire);
}

} // namespace
