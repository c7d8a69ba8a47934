/*
 * Checks how a document window turns page distances in micrometres into pixels, bar positions and
 * text, where pixels are micrometres x zoom / 12700. Zoom and scroll requests change a view's
 * canvas state, and the two scroll bars per view are kept in step with it as offsets from the
 * centred page. A bar moved by the user goes the other way, through its callback into the canvas.
 * What the window would show is read back from the recording view, whose caption and coordinate
 * arrays hold the schematic at 0 and the board at 1. Sizes and zoom are set before scrolling,
 * because the centred position depends on both.
 */
#include "WindowTestSupport.h"
#include "core/View.h"

#include <gtest/gtest.h>

namespace {

TEST(ZoomFit, TakesTheSmallerRatioOfTheView)
{
    TestWindow window;
    // The size is put straight on the canvas, without laying the window out again, so the fit
    // works from exactly these pixels. Ten are held back each way: 602 - 10 = 592 and 296 - 10 =
    // 286. The smaller ratio, 17.3, is cut to 17.
    window->canvas(View::Schematic).setSize(602, 296);
    window->Zoom_AutoCalc(View::Schematic);
    // zx = 592 / 297000 x 12700 = 25.3, zy = 286 / 210000 x 12700 = 17.3
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), 17);
    EXPECT_EQ(window.view.zoomCaption[0], QStringLiteral("17"));
}

TEST(ZoomFit, AViewTooSmallIsReportedAndKeepsItsZoom)
{
    TestWindow window;
    // A distinct starting zoom, so that a refused fit can be told from one that fell back to some
    // minimum.
    window->Set_Zoom(40, View::Schematic, false);
    // A width of 10 leaves nothing after the 10-pixel allowance, so the horizontal ratio is 0
    // however tall the view is.
    window->canvas(View::Schematic).setSize(10, 300);
    window->Zoom_AutoCalc(View::Schematic);
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), 40);
    ASSERT_EQ(window.errors.shown.size(), 1U);
    EXPECT_EQ(window.errors.shown[0], std::make_pair(QStringLiteral("Zoom = 0 !"), 2));
}

TEST(ZoomFit, CentresThePageAndTheBars)
{
    TestWindow window;
    window->Zoom_Total(View::Board);
    const Canvas_Etendu& board = window->canvas(View::Board);
    EXPECT_EQ(board.ScrollXO, 0);
    EXPECT_EQ(board.ScrollYO, 0);
    // Widened before adding, so the sum cannot overflow 32 bits. The tolerance of 1 absorbs the
    // halving of an odd visible width.
    EXPECT_NEAR((int64_t { board.Layers.View.WinXMin } + board.Layers.View.WinXMax) / 2, 297000 / 2, 1);
    EXPECT_EQ(window->barH(View::Board).GetValue(), 0);
}

// Inputs and results of SetSize. The first five fields are micrometres, the last three control
// units, each worth a thousandth of halfTotal.
struct BarCase {
    int64_t vue;
    int64_t totale;
    // The distance for one line step; 0 leaves the bar's LineStep as it was.
    int64_t pas;
    int64_t halfTotal;
    // halfTotal - vue, negative once the view is wider than half the range: 387100 - 457200 =
    // -70100.
    int64_t remaining;
    // remaining x 1000 / halfTotal, cut toward zero. It keeps the sign of remaining, so a bar with
    // no course has a Maximum below its Minimum.
    int32_t maximum;
    int32_t pageStep;
    int32_t lineStep;
};

class ScrollBarSize : public ::testing::TestWithParam<BarCase> { };

TEST_P(ScrollBarSize, CountsTheControlInThousandthsOfHalfTheRange)
{
    const BarCase& c = GetParam();
    TotalesScrollBar bar;
    // A value that none of the computed steps gives, to show in the last row that a step of 0 does
    // not touch it.
    bar.LineStep = 77;
    std::vector<int64_t> reported;
    bar.ValueAsChanged = [&](int64_t value) { reported.push_back(value); };
    bar.SetSize(c.vue, c.totale, c.pas);
    EXPECT_EQ(bar.DemiLTotale, c.halfTotal);
    EXPECT_EQ(bar.DemiLRestant, c.remaining);
    EXPECT_EQ(bar.Maximum, c.maximum);
    EXPECT_EQ(bar.Minimum, -c.maximum);
    EXPECT_EQ(bar.PageStep, c.pageStep);
    EXPECT_EQ(bar.LineStep, c.lineStep);
    EXPECT_TRUE(bar.Get_NonBloquee());
    // A bar with nothing to scroll stands at 0 and says so once.
    EXPECT_EQ(reported, c.remaining <= 0 ? std::vector<int64_t> { 0 } : std::vector<int64_t> {});
}

// In the first row -70100000 / 387100 gives -181, 457200000 / 387100 gives 1181 and 2000000 /
// 387100 gives 5. The second has just 700 left to travel, which still makes a Maximum of 3, so it
// reports nothing.
INSTANTIATE_TEST_SUITE_P(Table, ScrollBarSize,
    ::testing::Values(BarCase { 457200, 774200, 2000, 387100, -70100, -181, 1181, 5 },
        BarCase { 228600, 458600, 2000, 229300, 700, 3, 996, 8 },
        BarCase { 100000, 1000000, 0, 500000, 400000, 800, 200, 77 }));

TEST(ScrollBar, ReportsTheUsersMovesOnly)
{
    TotalesScrollBar bar;
    std::vector<int64_t> reported;
    bar.ValueAsChanged = [&](int64_t value) { reported.push_back(value); };
    // Half the range is 500000, so one control unit is 500 micrometres and the course ends at
    // (500000 - 100000) / 500 = 800.
    bar.SetSize(100000, 1000000, 1000);
    bar.SetValue(250000);
    EXPECT_EQ(bar.Value, 500);
    // Relative to the current place: -50000 / 500 takes 100 units off 500.
    bar.Scroll(-50000);
    EXPECT_EQ(bar.Value, 400);
    EXPECT_EQ(bar.GetValue(), 200000);
    EXPECT_TRUE(reported.empty());
    // Stands for the user's move. It takes control units, while the callback receives micrometres:
    // -300 x 500 = -150000.
    bar.Event_ValueChanged(-300);
    EXPECT_EQ(reported, std::vector<int64_t> { -150000 });
    // A value past the range stays inside it, as the platform's bar keeps it.
    bar.SetValue(5000000);
    EXPECT_EQ(bar.Value, 800);
}

TEST(Bars, RebuiltForAFarZoomedOutViewCentreThePage)
{
    TestWindow window;
    Canvas_Etendu& view = window->canvas(View::Schematic);
    // At zoom 17 these pixels cover 612 x 12700 / 17 = 457200 by 306 x 12700 / 17 = 228600
    // micrometres, the view lengths of the first two ScrollBarSize rows.
    view.setSize(612, 306);
    view.setZoom(17);
    view.setEdges(-80100, -9300);
    window->refaire_Ascensseurs(View::Schematic);
    // A reference, so the checks below read the state as the rebuild left it.
    const ViewState& state = view.Layers.View;
    // The visible rectangle before the bar's report moved it.
    EXPECT_EQ(window->barH(View::Schematic).DemiLTotale, 387100);
    EXPECT_EQ(window->barH(View::Schematic).Maximum, -181);
    EXPECT_EQ(window->barV(View::Schematic).DemiLTotale, 229300);
    EXPECT_EQ(window->barV(View::Schematic).Maximum, 3);
    EXPECT_EQ(window->barV(View::Schematic).PageStep, 996);
    EXPECT_EQ(window->barV(View::Schematic).LineStep, 8);
    // The horizontal bar, with no course, centred the page across.
    EXPECT_EQ(view.ScrollXO, 0);
    EXPECT_EQ(state.WinXMax - state.WinXMin, 457200);
    EXPECT_EQ(state.WinXMin, 148500 - 228600);
    // The vertical bar has 700 micrometres of course, so it sends no report and the top edge stays
    // as set; the bottom is -9300 + 228600.
    EXPECT_EQ(state.WinYMin, -9300);
    EXPECT_EQ(state.WinYMax, 219300);
}

TEST(Scroll, TheCentredFormPlacesTheLeftEdge)
{
    TestWindow window;
    ClassPage page(200000, 100000, 0, 0, true, QStringLiteral("P"));
    window.document.SetPage(page, View::Schematic);
    Canvas_Etendu& view = window->canvas(View::Schematic);
    // 612 pixels at zoom 100 show 77724 micrometres. Centring them on a page of 200000 puts the
    // left edge at (200000 - 77724) / 2 = 61138 and the right one at 138862.
    view.setSize(612, 300);
    view.setZoom(100);
    view.setScrollX(0);
    EXPECT_EQ(view.ScrollX(), 61138);
    EXPECT_EQ(view.Layers.View.WinXMin, 61138);
    EXPECT_EQ(view.Layers.View.WinXMax, 138862);
    // The argument is the distance from the centred position, not from the current one or from the
    // page's edge; ScrollXO keeps that distance and ScrollX the resulting left edge.
    view.setScrollX(1000);
    EXPECT_EQ(view.ScrollX(), 62138);
    EXPECT_EQ(view.ScrollXO, 1000);
}

TEST(Scroll, ScrollerMovesEveryFormByTheOffsetAndNothingElse)
{
    TestWindow window;
    Canvas_Etendu& view = window->canvas(View::Board);
    // Taken by value, unlike the reference named after, because Scroller changes the state in
    // place.
    const ViewState before = view.Layers.View;
    const int32_t xo = view.ScrollXO;
    const int32_t yo = view.ScrollYO;
    view.Scroller(1000, -500);
    const ViewState& after = view.Layers.View;
    EXPECT_EQ(after.ScrollX, before.ScrollX + 1000);
    EXPECT_EQ(after.WinXMin, before.WinXMin + 1000);
    EXPECT_EQ(after.WinXMax, before.WinXMax + 1000);
    EXPECT_EQ(view.ScrollXO, xo + 1000);
    EXPECT_EQ(after.ScrollY, before.ScrollY - 500);
    EXPECT_EQ(after.WinYMin, before.WinYMin - 500);
    EXPECT_EQ(after.WinYMax, before.WinYMax - 500);
    EXPECT_EQ(view.ScrollYO, yo - 500);
    EXPECT_EQ(after.Zoom, before.Zoom);
}

TEST(Scroll, MovesTheBarsOnlyWhenAsked)
{
    TestWindow window;
    window->Set_Zoom(200, View::Board, false);
    const int32_t bar = window->barH(View::Board).Value;
    const int32_t left = window->canvas(View::Board).ScrollX();
    const int repaints = window.view.repaintsOf(View::Board);
    // The last argument says whether the bars follow. Without it the view moves and repaints while
    // the bar keeps its old value.
    window->Scroll(20000, 0, View::Board, false);
    EXPECT_EQ(window->canvas(View::Board).ScrollX(), left + 20000);
    EXPECT_EQ(window->barH(View::Board).Value, bar);
    EXPECT_EQ(window.view.repaintsOf(View::Board), repaints + 1);
    window->Scroll(20000, 0, View::Board, true);
    EXPECT_GT(window->barH(View::Board).Value, bar);
}

TEST(Scroll, AUsersBarMoveScrollsAndRedrawsTheView)
{
    TestWindow window;
    window->Set_Zoom(400, View::Board, false);
    const int repaints = window.view.repaintsOf(View::Board);
    window->barV(View::Board).Event_ValueChanged(100);
    // ScrollYO and the bar's value both count from the centred page, so they can be compared
    // directly.
    EXPECT_EQ(window->canvas(View::Board).ScrollYO, window->barV(View::Board).GetValue());
    EXPECT_EQ(window.view.repaintsOf(View::Board), repaints + 1);
}

TEST(Zoom, KeepsThePointInTheMiddleOfTheView)
{
    TestWindow window;
    window->Set_Zoom(100, View::Board, false);
    // Moves off the centre first; a zoom that merely centred the page again would otherwise pass.
    window->barH(View::Board).Event_ValueChanged(window->barH(View::Board).Maximum / 2);
    const ViewState& state = window->canvas(View::Board).Layers.View;
    // Kept as a number, since state refers to the live canvas and changes with the next zoom.
    const int64_t middle = (int64_t { state.WinXMin } + state.WinXMax) / 2;
    window->Set_Zoom(400, View::Board, false);
    // The middle may shift by one bar unit, DemiLTotale / 1000, as the position passes through the
    // bar's whole units, plus 1 for the halving.
    EXPECT_NEAR(
        (int64_t { state.WinXMin } + state.WinXMax) / 2, middle, window->barH(View::Board).DemiLTotale / 1000 + 1);
}

TEST(Zoom, WithoutRedrawLeavesThePicturesAsTheyWere)
{
    TestWindow window;
    // Qt gives a picture a new cache key when it is altered, so an equal key shows that nothing
    // was drawn into it.
    const qint64 picture = window->canvas(View::Board).Layers.Graph_Doc.cacheKey();
    const int repaints = window.view.repaintsOf(View::Board);
    window->Set_Zoom(300, View::Board, false);
    EXPECT_EQ(window->canvas(View::Board).Zoom(), 300);
    EXPECT_EQ(window->canvas(View::Board).Layers.Graph_Doc.cacheKey(), picture);
    EXPECT_EQ(window.view.repaintsOf(View::Board), repaints);
}

struct ZoomButtonCase {
    int32_t zoom;
    bool plus;
    int32_t result;
};

class ZoomButtons : public ::testing::TestWithParam<ZoomButtonCase> { };

TEST_P(ZoomButtons, DoubleOrHalveWithinTheBounds)
{
    const ZoomButtonCase& c = GetParam();
    TestWindow window;
    window->Set_Zoom(c.zoom, View::Schematic, false);
    if (c.plus)
        window->Zoom_Plus(View::Schematic);
    else
        window->Zoom_Moins(View::Schematic);
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), c.result);
    EXPECT_EQ(window.view.zoomCaption[0], QString::number(c.result));
}

// Halving cuts the fraction, 75 to 37, and stops at 1; doubling stops at 1024000. Starting zooms
// of 0 and -40 end at 2, the double of the lowest zoom 1.
INSTANTIATE_TEST_SUITE_P(Table, ZoomButtons,
    ::testing::Values(ZoomButtonCase { 8000, true, 16000 }, ZoomButtonCase { 75, false, 37 },
        ZoomButtonCase { 20, false, 10 }, ZoomButtonCase { 1, false, 1 }, ZoomButtonCase { 0, true, 2 },
        ZoomButtonCase { 1024000, true, 1024000 }, ZoomButtonCase { -40, true, 2 }));

// Shared by the grid and zoom entries: value is micrometres for the first and percent for the
// second.
struct EntryCase {
    const char* entry;
    int32_t value;
};

class GridStepEntries : public ::testing::TestWithParam<EntryCase> { };

TEST_P(GridStepEntries, ReadTheirLeadingMillimetres)
{
    const EntryCase& c = GetParam();
    TestWindow window;
    window->ChoisirPas(QString::fromUtf8(c.entry), View::Board);
    EXPECT_EQ(window->Get_PasGrille(View::Board), c.value);
    // The grid caption repeats the whole entry, unlike the zoom caption, which shows the number
    // that was read.
    EXPECT_EQ(window.view.gridCaption[1], QString::fromUtf8(c.entry));
}

// The number before the unit is multiplied by 1000, so 0.635 gives 635; the text after it is
// ignored. An entry without a number gives the lowest step, 1.
INSTANTIATE_TEST_SUITE_P(Table, GridStepEntries,
    ::testing::Values(EntryCase { "2.54 mm = 1/10'", 2540 }, EntryCase { "0.635 mm = 1/40'", 635 },
        EntryCase { "0.317 mm = 1/80'", 317 }, EntryCase { "0.1 mm = 100µm", 100 },
        EntryCase { "12.7 mm = 1/2'", 12700 }, EntryCase { "0.05 mm", 50 }, EntryCase { "mm", 1 }));

class ZoomEntries : public ::testing::TestWithParam<EntryCase> { };

TEST_P(ZoomEntries, ReadTheirLeadingPercent)
{
    const EntryCase& c = GetParam();
    TestWindow window;
    window->ChoisirZoom(QString::fromUtf8(c.entry), View::Schematic);
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), c.value);
    EXPECT_EQ(window.view.zoomCaption[0], QString::number(c.value));
}

// Fractions are cut, not rounded, and an entry that has no number becomes 1.
INSTANTIATE_TEST_SUITE_P(Table, ZoomEntries,
    ::testing::Values(
        EntryCase { "150", 150 }, EntryCase { "150 %", 150 }, EntryCase { "75.9", 75 }, EntryCase { "x", 1 }));

TEST(MenuEntries, ThoseBelowOneAreLeftOut)
{
    CoreTestState core;
    Variables::Preferences = std::make_unique<Classe_Preference>(core.data.file(QStringLiteral("prefs")));
    // 0.5 is dropped here but "0.5 mm" is kept below, since the limit applies to whole percent in
    // one list and to micrometres, 500, in the other. "x" is dropped too, although ChoisirZoom
    // would read it as 1.
    Variables::Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("MenuZoomSCH"), "0;20;0.5;-4;x;100");
    Variables::Preferences->Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("MenuPasSCH"), "2 mm;0 mm;0.5 mm");
    EXPECT_EQ(Window_Document::menuRows(QStringLiteral("MenuZoomSCH")),
        QStringList({ QStringLiteral("20"), QStringLiteral("100") }));
    EXPECT_EQ(Window_Document::menuRows(QStringLiteral("MenuPasSCH")),
        QStringList({ QStringLiteral("2 mm"), QStringLiteral("0.5 mm") }));
    // The preferences are global and would outlast this test, so they are released while core,
    // which supplied their file, still exists.
    Variables::Preferences.reset();
}

TEST(ReadOut, ShowsThePointerFromThePageOriginAndPlacesTheGreenPoint)
{
    TestWindow window;
    window.globals.set(Variables::AfficherCoordonneeXY, true);
    window.globals.set(Variables::VoirRondVert, true);
    window.globals.set(Variables::MesuresEnPouces, false);
    // The third and fourth arguments are the page's origin: 22000 - 10000 = 12000 and 23500 -
    // 20000 = 3500.
    ClassPage page(297000, 210000, 10000, 20000, true, QStringLiteral("P"));
    window.document.SetPage(page, View::Board);
    window->Set_Zoom(100, View::Board, false);
    window->pointer().SourisX2 = 22000;
    window->pointer().SourisY2 = 23500;
    window->DisplayPeripheral(View::Board);
    EXPECT_EQ(window.view.coordinates[1], QStringLiteral("12000 µm ; 3500 µm"));
    const Canvas_Etendu& view = window->canvas(View::Board);
    // Multiplied before dividing, to keep whole-number precision. The board's canvas starts at the
    // split line, 364 pixels down, hence the addition in y alone; the point then sits 2 pixels up
    // and left.
    EXPECT_EQ(window.view.greenPoint,
        QPoint((22000 - view.ScrollX()) * 100 / 12700 - 2, (23500 - view.ScrollY()) * 100 / 12700 + 364 - 2));
}

struct ReadOutCase {
    bool inches;
    int32_t x;
    int32_t y;
    const char* shown;
};

class ReadOutText : public ::testing::TestWithParam<ReadOutCase> { };

// The pointer over the schematic, from the page's origin: the two
// coordinates in one form, each with its unit.
TEST_P(ReadOutText, ShowsBothCoordinatesInOneFormWithTheUnit)
{
    const ReadOutCase& c = GetParam();
    TestWindow window;
    window.globals.set(Variables::AfficherCoordonneeXY, true);
    window.globals.set(Variables::MesuresEnPouces, c.inches);
    window.document.SetPage(ClassPage(297000, 210000, 10000, 20000, true, QStringLiteral("P")), View::Schematic);
    // The origin is added back, so the table can state coordinates as they are shown.
    window->pointer().SourisX2 = c.x + 10000;
    window->pointer().SourisY2 = c.y + 20000;
    window->DisplayPeripheral(View::Schematic);
    EXPECT_EQ(window.view.coordinates[0], QString::fromUtf8(c.shown));
}

// Millimetres appear only if both values are whole ones: 77000 with 53000 does, 77500 with 53000
// puts both in micrometres. Inches are value / 25400 to four decimals without trailing zeros, so
// 77500 gives 3.0512 and 12700 gives 0.5.
INSTANTIATE_TEST_SUITE_P(Coordinates, ReadOutText,
    ::testing::Values(ReadOutCase { false, 77500, 53000, "77500 µm ; 53000 µm" },
        ReadOutCase { false, 53000, 77500, "53000 µm ; 77500 µm" },
        ReadOutCase { false, 77000, 53000, "77 mm ; 53 mm" }, ReadOutCase { false, 0, 0, "0 mm ; 0 mm" },
        ReadOutCase { false, -5000, 12, "-5000 µm ; 12 µm" }, ReadOutCase { false, -5000, -2000, "-5 mm ; -2 mm" },
        ReadOutCase { true, 25400, 12700, "1\" ; 0.5\"" }, ReadOutCase { true, 77500, 53000, "3.0512\" ; 2.0866\"" }));

TEST(ReadOut, StaysWhereItWasWhenSwitchedOff)
{
    TestWindow window;
    window.globals.set(Variables::AfficherCoordonneeXY, false);
    window.globals.set(Variables::VoirRondVert, false);
    window->DisplayPeripheral(View::Schematic);
    EXPECT_TRUE(window.view.coordinates[0].isEmpty());
    // The recording view was never given a point, so it still holds the default (0, 0), while the
    // window's own point keeps its starting place.
    EXPECT_EQ(window.view.greenPoint, QPoint());
    EXPECT_EQ(window->greenPoint(), QPoint(-20, 17));
}

} // namespace
