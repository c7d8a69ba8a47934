#include "ToolEngineFixture.h"

#include "board/ZeRoutagePastille.h"
#include "core/ClassPage.h"

namespace {

using ToolCommands = ToolEngineTest;

TEST_F(ToolCommands, EveryCodeEndsHandScrollingAndTheNetDisplay)
{
    globals.set(Variables::Voir_Fen_Potentiel, true);
    for (int32_t code : { 0, 500, 1003, 7 }) {
        SCOPED_TRACE(code);
        Variables::MontrerPotentiel = true;
        window.Scroll_Main = true;
        palettes.released.clear();
        window.Action_Preparer(code);
        EXPECT_FALSE(Variables::MontrerPotentiel);
        EXPECT_EQ(window.Scroll_Main, code == 1003);
        EXPECT_EQ(palettes.released, (QStringList { "Bouton_CherchePotentiel", "BoutonScrollerMain" }));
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
