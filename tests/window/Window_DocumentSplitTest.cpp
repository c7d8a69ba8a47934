#include "WindowTestSupport.h"

#include <gtest/gtest.h>

namespace {

struct SplitCase {
    int32_t asked;
    int32_t proportion;
    int32_t line; // the split line, window pixels
    int32_t schematicHeight;
    int32_t boardHeight;
    bool active; // the active view afterwards
};

class SplitOfTheDesignFrame : public ::testing::TestWithParam<SplitCase> { };

// The design frame is 627 x 696 with a 32-pixel band; hidden views keep no size.
TEST_P(SplitOfTheDesignFrame, LaysTheViewsOut)
{
    const SplitCase& c = GetParam();
    TestWindow window;
    window->Swap(true);
    window->Set_Proportion(c.asked);
    EXPECT_EQ(window->Proportion_Onglets, c.proportion);
    EXPECT_EQ(window->LigneSeparation, c.line);
    EXPECT_EQ(window->Canvas_L.Height(), c.schematicHeight);
    EXPECT_EQ(window->Canvas_R.Height(), c.boardHeight);
    EXPECT_EQ(window->Onglet_Visible(true), c.proportion > 99);
    EXPECT_EQ(window->Onglet_Visible(false), c.proportion < 901);
    EXPECT_EQ(window.view.toggles, std::make_pair(c.proportion<901, c.proportion> 99));
    EXPECT_EQ(window->CoteActif(), c.active);
    EXPECT_EQ(window->canvasRect(false).top(), c.line);
    EXPECT_EQ(window->rowTop(true), c.line - 16);
    EXPECT_EQ(window->rowTop(false), 680);
}

INSTANTIATE_TEST_SUITE_P(Table, SplitOfTheDesignFrame,
    ::testing::Values(SplitCase { 500, 500, 364, 314, 316, true }, SplitCase { 1000, 1000, 696, 646, 0, true },
        SplitCase { 950, 1000, 696, 646, 0, true }, SplitCase { 0, 0, 32, 0, 648, false },
        SplitCase { 99, 0, 32, 0, 648, false }, SplitCase { 100, 100, 98, 48, 582, true },
        SplitCase { 900, 900, 629, 579, 51, true }, SplitCase { -7, 0, 32, 0, 648, false }));

TEST(Split, MinusOneKeepsTheShareAndLaysOutForTheNewSize)
{
    TestWindow window;
    window->Set_Proportion(300);
    window->Event_Resized(0, 0, 800, 1000);
    EXPECT_EQ(window->Proportion_Onglets, 300);
    EXPECT_EQ(window->LigneSeparation, 32 + 290);
    EXPECT_EQ(window->Canvas_L.Width(), 800 - 16);
    EXPECT_EQ(window->Canvas_R.Height(), 1000 - 322 - 16);
}

struct ToggleCase {
    bool routage;
    bool schematic;
    int32_t proportion;
};

class ViewToggles : public ::testing::TestWithParam<ToggleCase> { };

TEST_P(ViewToggles, SetTheSplitAndAlwaysShowAView)
{
    const ToggleCase& c = GetParam();
    TestWindow window;
    window->Set_Proportion(700);
    window->MasquerCanvas(c.routage, c.schematic);
    EXPECT_EQ(window->Proportion_Onglets, c.proportion);
    EXPECT_EQ(window.view.toggles, std::make_pair(c.proportion<901, c.proportion> 99));
}

INSTANTIATE_TEST_SUITE_P(Table, ViewToggles,
    ::testing::Values(ToggleCase { true, true, 500 }, ToggleCase { true, false, 0 }, ToggleCase { false, true, 1000 },
        ToggleCase { false, false, 500 }));

TEST(Swap, ReleasesTheToolsAndTurnsThePalettesOnlyWhenTheSideChanges)
{
    TestWindow window;
    RecordingPaletteBridge palettes;
    window.globals.set(Variables::Voir_Fen_Layer, true);
    window->Swap(true);
    EXPECT_EQ(palettes.released, 0);
    window->Swap(false);
    EXPECT_EQ(palettes.released, 1);
    EXPECT_EQ(palettes.toolPage, 1);
    EXPECT_EQ(palettes.layerPage, 1);
    window->Swap(true);
    EXPECT_EQ(palettes.toolPage, 0);
    EXPECT_EQ(palettes.layerPage, 0);
}

TEST(Swap, ToAHiddenViewBringsItBackWithAnEvenSplit)
{
    TestWindow window;
    window->Set_Proportion(1000);
    window->Swap(false);
    EXPECT_EQ(window->Proportion_Onglets, 500);
    EXPECT_FALSE(window->CoteActif());
}

TEST(SplitHandle, DragSetsTheShareFromThePointerAndSkipsStillEvents)
{
    TestWindow window;
    window->Poignee_MouseDown(364);
    window->Poignee_MouseDrag(364);
    EXPECT_EQ(window->Proportion_Onglets, 500);
    // Top 198: (198 - 31) / (696 - 40) = 0.2545…
    window->Poignee_MouseDrag(200);
    EXPECT_EQ(window->Proportion_Onglets, 254);
    EXPECT_EQ(window->LastYBoutonRsz, 200);
    window->Poignee_MouseDrag(690);
    EXPECT_EQ(window->Proportion_Onglets, 1000);
    EXPECT_EQ(window.view.toggles, std::make_pair(false, true));
}

struct MaximizeCase {
    int32_t screenWidth;
    int32_t availableHeight;
    QRect frame;
};

class Maximize : public ::testing::TestWithParam<MaximizeCase> { };

TEST_P(Maximize, PlacesTheWindowFromTheScreenOnce)
{
    const MaximizeCase& c = GetParam();
    TestWindow window;
    const QRect oldScreen = Window_Document::EcranDisponible;
    const int32_t oldWidth = Window_Document::LargeurEcran;
    Window_Document::EcranDisponible = QRect(0, 0, c.screenWidth, c.availableHeight);
    Window_Document::LargeurEcran = c.screenWidth;
    window->Event_Maximize();
    window->Event_Resized(0, 0, 2000, 2000);
    EXPECT_EQ(window.view.frame, c.frame);
    EXPECT_FALSE(window->HasBeenMaximize);
    window->Event_Resized(5, 6, 700, 500);
    EXPECT_EQ(window->FrameWidth, 700);
    Window_Document::EcranDisponible = oldScreen;
    Window_Document::LargeurEcran = oldWidth;
}

INSTANTIATE_TEST_SUITE_P(Table, Maximize,
    ::testing::Values(
        MaximizeCase { 1024, 740, QRect(174, 78, 672, 650) }, MaximizeCase { 500, 250, QRect(174, 78, 200, 200) }));

TEST(Placement, FitsTheFrameBelowThePaletteAndOnTheScreen)
{
    TestWindow window;
    const QRect oldScreen = Window_Document::EcranDisponible;
    Window_Document::EcranDisponible = QRect(0, 0, 600, 700);
    window->FrameLeft = 10;
    window->FrameTop = 10;
    window->FrameWidth = 627;
    window->FrameHeight = 696;
    window->placerDansEcran(100);
    EXPECT_EQ(
        QRect(window->FrameLeft, window->FrameTop, window->FrameWidth, window->FrameHeight), QRect(173, 140, 600, 580));
    Window_Document::EcranDisponible = oldScreen;
}

TEST(Construction, MakesTheSchematicViewActiveAndFitsBothPages)
{
    TestWindow window;
    EXPECT_TRUE(window->CoteActif());
    EXPECT_EQ(window.document.FileTags, window.window.get());
    // 611 x 314 and 611 x 316 pixels on A4: the height limits both fits.
    EXPECT_EQ(window->Canvas_L.Zoom(), 18);
    EXPECT_EQ(window->Canvas_R.Zoom(), 18);
    EXPECT_EQ(window->Get_PasGrille(true), 2000);
    EXPECT_EQ(window->Get_PasGrille(false), 2540);
}

TEST(Construction, AStoredSplitUnder100OpensEvenlySplit)
{
    CoreTestState core;
    Variables::Preferences = std::make_unique<Classe_Preference>(core.data.file(QStringLiteral("prefs")));
    Variables::Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Window proportion"), 50);
    Class_Document document;
    Window_Document window(document);
    EXPECT_EQ(window.Proportion_Onglets, 500);
    Variables::Preferences.reset();
}

TEST(Closing, LeavesNothingPointingAtTheGoneDocumentOrWindow)
{
    CoreTestState core;
    RecordingWindowView view;
    auto document = std::make_unique<Class_Document>();
    auto window = std::make_unique<Window_Document>(*document, &view);
    document->MyWindow = window.get();
    window->Event_Activate();
    EXPECT_EQ(Variables::CurrentWindow, window.get());
    EXPECT_EQ(Variables::CurrentDocument, document.get());
    document.reset();
    EXPECT_TRUE(view.closed);
    EXPECT_EQ(window->document(), nullptr);
    EXPECT_EQ(Variables::CurrentDocument, nullptr);
    EXPECT_EQ(Variables::CurrentWindow, nullptr);
    window->Dessiner(true, true, true, true);
    EXPECT_FALSE(window->Event_CancelClose());
}

} // namespace
