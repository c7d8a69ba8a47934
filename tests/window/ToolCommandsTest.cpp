#include "ToolEngineFixture.h"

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
    const QStringList both { "Bouton_CherchePotentiel", "BoutonScrollerMain" };
    const auto code = [](int32_t c) { return [c](Window_Document& w) { w.Action_Preparer(c); }; };
    const Row rows[] { { "code 0", code(0), false, false, both }, { "code 500", code(500), false, false, both },
        { "code 1003", code(1003), true, false, both }, { "code 7", code(7), false, false, both },
        { "a key", [](Window_Document& w) { w.Event_KeyDown(Keyboard::RightArrow); }, true, true,
            { "BoutonScrollerMain" } } };
    globals.set(Variables::Voir_Fen_Potentiel, true);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.what);
        Variables::MontrerPotentiel = true;
        window.Scroll_Main = true;
        palettes.released.clear();
        row.act(window);
        EXPECT_EQ(Variables::MontrerPotentiel, row.netShown);
        EXPECT_EQ(window.Scroll_Main, row.scrolling);
        EXPECT_EQ(palettes.released, row.released);
    }
}

TEST_F(ToolCommands, OnlyCodesSixToTwoHundredNinetyNineBecomeTheLastTool)
{
    window.Action_Preparer(106);
    const ActionClass* running = window.CurrentAction.get();
    for (int32_t code : { 0, 5, 300, 500 }) {
        window.SourisX2 = 100;
        window.Action_Preparer(code);
        EXPECT_EQ(window.DerniereAction, 106);
        EXPECT_EQ(window.SourisX2, 100);
        EXPECT_EQ(window.CurrentAction.get(), running);
    }
    for (int32_t code : { 7, 150 }) {
        window.SourisX2 = 100;
        window.SourisY2 = 100;
        window.Action_Preparer(code);
        EXPECT_EQ(window.DerniereAction, code);
        EXPECT_EQ(std::make_pair(window.SourisX2, window.SourisY2), std::make_pair(0, 0));
        window.Action_Preparer(999);
        EXPECT_EQ(window.DerniereAction, code);
    }
}

TEST_F(ToolCommands, RepeatWithoutALastToolIsReported)
{
    window.Action_Preparer(999);
    EXPECT_EQ(errors.reported(), "2 : This action doesn't exist : 999\n");
    EXPECT_FALSE(window.CurrentAction);
}

TEST_F(ToolCommands, RepeatArmsTheLastToolAfresh)
{
    window.Action_Preparer(8);
    window.CurrentAction.reset();
    window.Action_Preparer(999);
    ASSERT_TRUE(window.CurrentAction);
    EXPECT_EQ(tool().Actions, (std::vector<int32_t> { 1004 }));
}

TEST_F(ToolCommands, CancelDropsTheToolAndEndsTheSeries)
{
    window.NextText = QStringLiteral("4#++");
    window.Action_Preparer(1);
    EXPECT_EQ(window.NextText, "");
    window.Action_Preparer(201);
    window.Action_Preparer(1);
    EXPECT_FALSE(window.CurrentAction);
    EXPECT_EQ(window.DerniereAction, 201);
    EXPECT_EQ(doc.DocSauve, nullptr);
}

TEST_F(ToolCommands, TheLinkNeedsACopperWorkingLayer)
{
    window.Action_Preparer(106);
    const ActionClass* running = window.CurrentAction.get();
    doc.RoutageCoucheDeTravail = 4; // a legend layer
    window.Action_Preparer(10);
    EXPECT_EQ(errors.reported(), "3 : Choose first a copper layer.\n");
    EXPECT_FALSE(window.CoteActif());
    EXPECT_EQ(window.CurrentAction.get(), running);
    EXPECT_EQ(window.DerniereAction, 10);
}

TEST_F(ToolCommands, TheLinkFromTheBoardPromptsForTheScheme)
{
    window.Swap(false);
    window.Action_Preparer(10);
    EXPECT_FALSE(tool().AfficherPointVert);
    EXPECT_EQ(tool().ListMessages, QStringList { "Place now the link in the scheme." });
    EXPECT_EQ(status.current, "Click on PCB to create the link.");
}

TEST_F(ToolCommands, TheOriginGoesToTheGridPointUnderTheMouse)
{
    window.Swap(true);
    window.CoteSurvole = false;
    window.SourisX = 3800;
    window.SourisY = 1200;
    window.Action_Preparer(1000);
    EXPECT_EQ(std::make_pair(doc.PageR->OrigineX, doc.PageR->OrigineY), std::make_pair(2540, 0));
    EXPECT_TRUE(doc.Modifie);
    EXPECT_NE(doc.DocSauve, nullptr);
    doc.DocSauve.reset();
    window.SourisX = 2600;
    window.Action_Preparer(1000);
    EXPECT_EQ(doc.DocSauve, nullptr) << "an origin that stays takes no snapshot";
}

TEST_F(ToolCommands, TheSnapshotBeforeADragAndTheHook)
{
    window.Action_Preparer(1002);
    EXPECT_NE(doc.DocSauve, nullptr);
    window.Action_Preparer(201);
    window.Action_Preparer(9999);
    EXPECT_FALSE(window.CurrentAction);
}

TEST_F(ToolCommands, AnUnusablePadShapeArmsNoPad)
{
    globals.set(Variables::CheminPastille, QStringLiteral("/no/such/shape.OND"));
    window.Action_Preparer(205);
    EXPECT_FALSE(window.CurrentAction);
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
    const Case cases[] = {
        { true, true, true, true, CursorShape::Main },
        { false, true, true, true, CursorShape::Regle },
        { false, false, true, true, CursorShape::Plus },
        { false, false, false, true, CursorShape::Menu },
        { false, false, false, false, CursorShape::Normal },
    };
    for (const Case& c : cases) {
        window.Action_Preparer(c.tool ? 9 : 1);
        window.Scroll_Main = c.hand;
        Keyboard::setKeyDown(Keyboard::Shift, c.shift);
        Keyboard::setKeyDown(Keyboard::Control, c.control);
        window.Change_MouseCursor();
        EXPECT_EQ(cursor.shown, c.shown);
        EXPECT_EQ(window.CurseurActuel, c.shown);
    }
}

TEST_F(ToolCommands, APropertyChangeWithoutAToolDoesNothingAndReplacesADelayedAction)
{
    window.Action_ChangeProperties();
    EXPECT_FALSE(window.CurrentAction);
    window.Action_Preparer(105);
    window.ActionRetardee_Preparer(320, 1, QStringLiteral("Click on rotation center."), true);
    window.Action_ChangeProperties();
    ASSERT_TRUE(window.CurrentAction);
    EXPECT_EQ(tool().Actions, (std::vector<int32_t> { 1 }));
    EXPECT_EQ(tool().MouseCursor, CursorShape::Construire);
}

} // namespace
