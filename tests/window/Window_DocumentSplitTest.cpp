#include "WindowTestSupport.h"
#include "core/View.h"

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
    window->Swap(View::Schematic);
    window->Set_Proportion(c.asked);
    EXPECT_EQ(window->proportion(), c.proportion);
    EXPECT_EQ(window->splitLine(), c.line);
    EXPECT_EQ(window->canvas(View::Schematic).Height(), c.schematicHeight);
    EXPECT_EQ(window->canvas(View::Board).Height(), c.boardHeight);
    EXPECT_EQ(window->Onglet_Visible(View::Schematic), c.proportion > 99);
    EXPECT_EQ(window->Onglet_Visible(View::Board), c.proportion < 901);
    EXPECT_EQ(window.view.toggles, std::make_pair(c.proportion<901, c.proportion> 99));
    EXPECT_EQ(window->CoteActif() == View::Schematic, c.active);
    EXPECT_EQ(window->canvasRect(View::Board).top(), c.line);
    EXPECT_EQ(window->rowTop(View::Schematic), c.line - 16);
    EXPECT_EQ(window->rowTop(View::Board), 680);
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
    EXPECT_EQ(window->proportion(), 300);
    EXPECT_EQ(window->splitLine(), 32 + 290);
    EXPECT_EQ(window->canvas(View::Schematic).Width(), 800 - 16);
    EXPECT_EQ(window->canvas(View::Board).Height(), 1000 - 322 - 16);
}

struct ToggleCase {
    bool onBoard;
    bool schematic;
    int32_t proportion;
};

class ViewToggles : public ::testing::TestWithParam<ToggleCase> { };

TEST_P(ViewToggles, SetTheSplitAndAlwaysShowAView)
{
    const ToggleCase& c = GetParam();
    TestWindow window;
    window->Set_Proportion(700);
    window->MasquerCanvas(c.onBoard, c.schematic);
    EXPECT_EQ(window->proportion(), c.proportion);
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
    window->Swap(View::Schematic);
    EXPECT_EQ(palettes.released, 0);
    window->Swap(View::Board);
    EXPECT_EQ(palettes.released, 1);
    EXPECT_EQ(palettes.toolPage, 1);
    EXPECT_EQ(palettes.layerPage, 1);
    window->Swap(View::Schematic);
    EXPECT_EQ(palettes.toolPage, 0);
    EXPECT_EQ(palettes.layerPage, 0);
}

TEST(Swap, ToAHiddenViewBringsItBackWithAnEvenSplit)
{
    TestWindow window;
    window->Set_Proportion(1000);
    window->Swap(View::Board);
    EXPECT_EQ(window->proportion(), 500);
    EXPECT_EQ(window->CoteActif(), View::Board);
}

TEST(SplitHandle, DragSetsTheShareFromThePointerAndSkipsStillEvents)
{
    TestWindow window;
    window->Poignee_MouseDown(364);
    window->Poignee_MouseDrag(364);
    EXPECT_EQ(window->proportion(), 500);
    // Top 198: (198 - 31) / (696 - 40) = 0.2545…
    window->Poignee_MouseDrag(200);
    EXPECT_EQ(window->proportion(), 254);
    EXPECT_EQ(window->splitHandleY(), 200);
    window->Poignee_MouseDrag(690);
    EXPECT_EQ(window->proportion(), 1000);
    EXPECT_EQ(window.view.toggles, std::make_pair(false, true));
}

// A screen whose work area is 1280 x 1000 from y = 24, the tool palette's
// frame ending at y = 150; the window manager draws a title bar of 20 and
// borders of 1 round the window, which has a menu bar of 25.
class MaximizedWindow : public ::testing::Test {
protected:
    MaximizedWindow()
    {
        guard.set(Window_Document::screenArea, QRect(0, 24, 1280, 1000));
        guard.set(Window_Document::paletteBottom, 150);
        window->setView(&view);
        window->Event_Resized(300, 200, 700, 500);
    }
    // The window manager's maximise: the state first, then the work area.
    void maximize()
    {
        window->Event_Maximize();
        window->Event_Resized(1, 45, 1278, 953);
    }

    class FramedView : public RecordingWindowView {
    public:
        QMargins decorations() const override { return { 1, 20, 1, 1 }; }
        int32_t menuBarHeight() const override { return 25; }
    };
    GlobalsGuard guard;
    FramedView view;
    TestWindow window;
};

// The frame, title bar included, fills the work area below the palette; the
// next maximise puts the window back where it was, and the one after fills
// the area again.
TEST_F(MaximizedWindow, FillsTheAreaBelowThePaletteThenGoesBack)
{
    maximize();
    const QRect filled(1, 170, 1278, 1024 - 1 - 170 - 25);
    EXPECT_EQ(view.frame, filled);
    EXPECT_EQ(window->frame(), filled);
    EXPECT_FALSE(window->maximizePending());
    window->Event_Resized(filled.left(), filled.top(), filled.width(), filled.height());
    maximize();
    EXPECT_EQ(view.frame, QRect(300, 200, 700, 500));
    window->Event_Resized(300, 200, 700, 500);
    maximize();
    EXPECT_EQ(view.frame, filled);
    // A plain resize afterwards is the user's.
    window->Event_Resized(5, 6, 700, 500);
    EXPECT_EQ(window->frame(), QRect(5, 6, 700, 500));
}

// Windows opened one after the other on a screen of 1280 x 800 whose tool
// palette ends 150 pixels down: each below the palette, offset from the one
// before and shortened to stay on the screen, back at the first place once
// the next would be smaller than a window can be.
TEST(Placement, WindowsOpenBelowThePaletteEachOffsetFromTheOneBefore)
{
    const QRect oldScreen = Window_Document::screenArea;
    Window_Document::screenArea = QRect(0, 0, 1280, 800);
    Window_Document::paletteBottom = 150;
    Window_Document::previousPlace.reset();
    std::vector<QRect> frames;
    for (int i = 0; i < 40; ++i) {
        TestWindow window;
        window->placeOnScreen();
        frames.push_back(window->frame());
    }
    const QPoint step(Window_Document::CascadeStep, Window_Document::CascadeStep);
    EXPECT_EQ(frames[0], QRect(173, 190, 627, 570)) << "shortened to the screen";
    EXPECT_EQ(frames[1], QRect(frames[0].topLeft() + step, QSize(627, 548)));
    for (const QRect& frame : frames) {
        EXPECT_TRUE(frame.topLeft() == frames[0].topLeft() || frame.topLeft() == (&frame - 1)->topLeft() + step)
            << frame.x() << ", " << frame.y();
        EXPECT_LE(frame.bottom() + 1 + Window_Document::BottomMargin, 800);
        EXPECT_LE(frame.right() + 1, 1280);
        EXPECT_GE(frame.height(), Window_Document::MinimumHeight);
    }
    EXPECT_GT(std::count(frames.begin(), frames.end(), frames[0]), 1) << "the cascade starts again";
    Window_Document::screenArea = oldScreen;
    Window_Document::paletteBottom = 0;
    Window_Document::previousPlace.reset();
}

TEST(Construction, MakesTheSchematicViewActiveAndFitsBothPages)
{
    TestWindow window;
    EXPECT_EQ(window->CoteActif(), View::Schematic);
    EXPECT_EQ(window.document.FileTags, window.window.get());
    // 611 x 314 and 611 x 316 pixels on A4: the height limits both fits.
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), 18);
    EXPECT_EQ(window->canvas(View::Board).Zoom(), 18);
    EXPECT_EQ(window->Get_PasGrille(View::Schematic), 2000);
    EXPECT_EQ(window->Get_PasGrille(View::Board), 2540);
}

TEST(Construction, AStoredSplitUnder100OpensEvenlySplit)
{
    CoreTestState core;
    Variables::Preferences = std::make_unique<Classe_Preference>(core.data.file(QStringLiteral("prefs")));
    Variables::Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Window proportion"), 50);
    Class_Document document;
    Window_Document window(document);
    EXPECT_EQ(window.proportion(), 500);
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
    window->Dessiner(Redraw::All, View::Schematic);
    EXPECT_FALSE(window->Event_CancelClose());
}

} // namespace
