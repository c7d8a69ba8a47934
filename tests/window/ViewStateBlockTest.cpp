/*
 * Pins down how a window's layout goes into a document and comes back: thirteen Int32 with the
 * frame, the split between the views, then the numbers of the schematic and of the board.
 * showState gives a window known values and FileTags_Export writes them; FileTags_Import is fed
 * those bytes or a block built by bigEndian. The tests then check what the window took, bounded or
 * refused.
 */
#include "WindowTestSupport.h"
#include "core/View.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <gtest/gtest.h>

#include <array>
#include <climits>

namespace {

// Builds blocks without ByteWriter, so a mistake in its byte order can't cancel itself out in the
// comparison. 1000 is 0x3E8 and becomes 00 00 03 E8; -3 becomes FF FF FF FD.
QByteArray bigEndian(std::initializer_list<int32_t> values)
{
    QByteArray bytes;
    for (int32_t value : values) {
        const auto u = static_cast<uint32_t>(value);
        for (int shift : { 24, 16, 8, 0 })
            bytes.append(static_cast<char>((u >> shift) & 0xFF));
    }
    return bytes;
}

// The edges are set after the zoom in both views, so the exported scroll values are these whatever
// the zoom change did to them. Apart from 50, used for the top and the schematic zoom, the numbers
// differ, so swapped fields show up.
void showState(Window_Document& window)
{
    window.Event_Resized(40, 50, 800, 600);
    window.Set_Proportion(300);
    window.canvas(View::Schematic).setUnite_Pas(1000);
    window.Set_Zoom(50, View::Schematic, false);
    window.canvas(View::Schematic).setEdges(-5000, 7000);
    window.canvas(View::Board).setUnite_Pas(635);
    window.Set_Zoom(400, View::Board, false);
    window.canvas(View::Board).setEdges(123456, -654321);
}

TEST(ViewStateBlock, IsThirteenBigEndianNumbersInTheirOrder)
{
    TestWindow window;
    showState(*window);
    ByteWriter stream;
    window->FileTags_Export(stream);
    // Behind frame and proportion, a view gives step, scroll x, scroll y and zoom in that order:
    // 1000, -5000, 7000, 50, then 635, 123456, -654321, 400.
    EXPECT_EQ(stream.bytes(), bigEndian({ 40, 50, 800, 600, 300, 1000, -5000, 7000, 50, 635, 123456, -654321, 400 }));
    EXPECT_EQ(stream.bytes().size(), DocumentFileTags::BlockSize);
}

TEST(ViewStateBlock, ReadBackShowsTheSavedArea)
{
    TestWindow saved;
    showState(*saved);
    ByteWriter stream;
    saved->FileTags_Export(stream);
    TestWindow window;
    ByteReader reader(stream.bytes());
    window->FileTags_Import(reader);
    EXPECT_EQ(window.view.frame, QRect(40, 50, 800, 600));
    EXPECT_EQ(window->proportion(), 300);
    for (View side : { View::Schematic, View::Board }) {
        const Canvas_Etendu& expected = saved->canvas(side);
        const Canvas_Etendu& view = window->canvas(side);
        EXPECT_EQ(view.Unite_Pas(), expected.Unite_Pas());
        EXPECT_EQ(view.Zoom(), expected.Zoom());
        EXPECT_EQ(view.ScrollX(), expected.ScrollX());
        EXPECT_EQ(view.ScrollY(), expected.ScrollY());
        // WinXMax is not among the thirteen numbers, so it must follow from the values read.
        EXPECT_EQ(view.Layers.View.WinXMax, expected.Layers.View.WinXMax);
        EXPECT_EQ(window.view.zoomCaption[side == View::Schematic ? 0 : 1], QString::number(expected.Zoom()));
    }
    EXPECT_TRUE(window.errors.shown.empty());
}

TEST(ViewStateBlock, TravelsWithTheDocumentFile)
{
    TestWindow saved;
    showState(*saved);
    const QByteArray file = saved.document.fileBytes();
    TestWindow window;
    ByteReader reader(file);
    // The file begins with a string that has to be taken off the reader before Fichier_LireComplet
    // starts behind it.
    reader.readString();
    ASSERT_TRUE(window.document.Fichier_LireComplet(reader, false));
    EXPECT_EQ(window->canvas(View::Board).ScrollX(), 123456);
    EXPECT_EQ(window->canvas(View::Board).Zoom(), 400);
    EXPECT_EQ(window->canvas(View::Schematic).Unite_Pas(), 1000);
    EXPECT_EQ(window->canvas(View::Schematic).MaPage, window.document.PageL.get());
}

// A full block with odd values and what must remain of them. In "zeroZoomAndStep" the zooms 0 and
// -8 and the schematic step 0 all end as 1, while the proportion 500 passes unchanged; 950 snaps
// to 1000 and 50 to 0.
struct DamageCase {
    const char* name;
    std::vector<int32_t> values;
    int32_t proportion;
    int32_t schematicZoom;
    int32_t schematicStep;
    int32_t boardZoom;
    bool frameTaken;
};

class DamagedViewState : public ::testing::TestWithParam<DamageCase> { };

TEST_P(DamagedViewState, IsAppliedWithinBounds)
{
    const DamageCase& c = GetParam();
    TestWindow window;
    const QRect frame = window->frame();
    QByteArray bytes;
    for (int32_t value : c.values)
        bytes += bigEndian({ value });
    ByteReader reader(bytes);
    window->FileTags_Import(reader);
    EXPECT_EQ(window->proportion(), c.proportion);
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), c.schematicZoom);
    EXPECT_EQ(window->canvas(View::Schematic).Unite_Pas(), c.schematicStep);
    EXPECT_EQ(window->canvas(View::Board).Zoom(), c.boardZoom);
    const QRect now = window->frame();
    EXPECT_EQ(now, c.frameTaken ? QRect(c.values[0], c.values[1], c.values[2], c.values[3]) : frame);
    EXPECT_TRUE(window.errors.shown.empty());
}

INSTANTIATE_TEST_SUITE_P(Table, DamagedViewState,
    ::testing::Values(
        DamageCase { "zeroZoomAndStep", { 10, 10, 700, 600, 500, 0, 0, 0, 0, -3, 0, 0, -8 }, 500, 1, 1, 1, true },
        DamageCase { "hugeZoom", { 10, 10, 700, 600, 500, 2000, 0, 0, 2000000000, 2540, 0, 0, 100 }, 500,
            Canvas_Etendu::ZoomMax, 2000, 100, true },
        DamageCase { "offScreenFrame", { 50000, 50000, 700, 600, 500, 2000, 0, 0, 100, 2540, 0, 0, 100 }, 500, 100,
            2000, 100, false },
        DamageCase {
            "emptyFrame", { 10, 10, 0, -5, 500, 2000, 0, 0, 100, 2540, 0, 0, 100 }, 500, 100, 2000, 100, false },
        DamageCase {
            "split950", { 10, 10, 700, 600, 950, 2000, 0, 0, 100, 2540, 0, 0, 100 }, 1000, 100, 2000, 100, true },
        DamageCase { "split50", { 10, 10, 700, 600, 50, 2000, 0, 0, 100, 2540, 0, 0, 100 }, 0, 100, 2000, 100, true }),
    [](const ::testing::TestParamInfo<DamageCase>& info) { return info.param.name; });

// Any Int32 may stand in a file: a frame is taken only where it meets the
// screen, and never larger than the screen.
TEST(ViewStateBlock, AFrameOfAnySizeIsKeptWithinTheScreen)
{
    const QRect screen = Window_Document::screenArea;
    // INT32_MIN plus INT32_MAX is -1, so the third frame ends left of the screen and is refused,
    // and the second has a right edge beyond the Int32 range. The last one hangs over the left
    // side and is kept where it is, not moved inside.
    const struct {
        std::array<int32_t, 4> frame;
        QRect taken; // empty: the window's own frame stays
    } cases[] = {
        { { 0, 0, INT32_MAX, INT32_MAX }, screen },
        { { INT32_MAX, INT32_MAX, INT32_MAX, INT32_MAX }, {} },
        { { INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX }, {} },
        { { -100, 20, 400, 300 }, QRect(-100, 20, 400, 300) },
    };
    for (const auto& c : cases) {
        TestWindow window;
        const QRect before = window->frame();
        ByteReader reader(
            bigEndian({ c.frame[0], c.frame[1], c.frame[2], c.frame[3], 500, 2000, 0, 0, 100, 2540, 0, 0, 100 }));
        window->FileTags_Import(reader);
        const QRect now = window->frame();
        EXPECT_EQ(now, c.taken.isEmpty() ? before : c.taken) << c.frame[0] << "," << c.frame[1];
    }
}

TEST(ViewStateBlock, AShortBlockIsReportedAndSkipped)
{
    TestWindow window;
    const int32_t zoom = window->canvas(View::Schematic).Zoom();
    // Twelve bytes where a block needs 13 * 4 = 52. Nothing of it may be applied, not even the
    // three numbers that are there.
    ByteReader reader(bigEndian({ 1, 2, 3 }));
    window->FileTags_Import(reader);
    EXPECT_EQ(window->canvas(View::Schematic).Zoom(), zoom);
    EXPECT_EQ(window->proportion(), 500);
    ASSERT_EQ(window.errors.shown.size(), 1U);
    EXPECT_EQ(window.errors.shown[0].second, 2);
}

TEST(ViewStateBlock, AfterReadingPointersSnapToTheStoredStep)
{
    TestWindow window;
    // With the board scroll at 0, a pixel position converts without an offset: 7620 / 60 gives 127
    // micrometres per pixel. 7620 / 5000 is about 1.5 steps and rounds up to 2.
    ByteReader reader(bigEndian({ 10, 10, 627, 696, 500, 2000, 0, 0, 100, 5000, 0, 0, 100 }));
    window->FileTags_Import(reader);
    Canvas_Etendu& board = window->canvas(View::Board);
    board.MouseSaveValue(60, 0);
    // 60 pixels at zoom 100 are 7620 micrometres: the nearest step of 5000 is 10000.
    EXPECT_EQ(board.SourisArrondiX, 10000);
}

} // namespace
