/*
 * Draws shapes and text through a Graphics port on small in-memory pictures and compares the
 * resulting pixels. The fixture tests look for black pixels on a white 40 by 30 picture, which
 * fixes where pens, outlines and fills begin and end, even with coordinates near the 32-bit
 * limits. The GraphicsPixels tests draw the same thing in two ways, by picture format, by QPainter
 * or on a part of a picture, and ask for equal pixels. Painting has to be ended before pixels are
 * read.
 */
#include "objects/Graphics.h"

#include <QImage>
#include <QPainter>

#include <functional>

#include <gtest/gtest.h>

namespace {

class GraphicsTest : public ::testing::Test {
protected:
    GraphicsTest() { image.fill(Qt::white); }

    bool painted(int x, int y)
    {
        // Ends the painting so that the picture holds all of it. Tests go on drawing after such a
        // reading, so the port must take up again after end().
        g.end();
        return image.pixel(x, y) == qRgb(0, 0, 0);
    }
    int count()
    {
        g.end();
        int n = 0;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                n += image.pixel(x, y) == qRgb(0, 0, 0);
        return n;
    }
    // Smallest rectangle holding every painted pixel.
    QRect paintedBox()
    {
        g.end();
        // Starts null, and a null rectangle united with a pixel is that pixel; with nothing
        // painted the result stays null.
        QRect box;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixel(x, y) == qRgb(0, 0, 0))
                    box |= QRect(x, y, 1, 1);
        return box;
    }

    // Declared before the port, which is built on its address: members are made in this order and
    // destroyed in the reverse one.
    QImage image { 40, 30, QImage::Format_RGB32 };
    Graphics g { &image };
};

TEST_F(GraphicsTest, FillRectCoversWidthPixels)
{
    g.FillRect(2, 3, 4, 5);
    EXPECT_EQ(paintedBox(), QRect(2, 3, 4, 5));
    EXPECT_EQ(count(), 20);
}

TEST_F(GraphicsTest, EmptyOrPenlessShapesPaintNothing)
{
    // A zero width, a negative height and a pen of no width each paint nothing, without an error.
    g.FillRect(2, 3, 0, 5);
    g.FillOval(2, 3, 5, -1);
    g.PenWidth = 0;
    g.DrawLine(0, 0, 10, 10);
    g.DrawRect(1, 1, 10, 10);
    EXPECT_EQ(count(), 0);
}

TEST_F(GraphicsTest, RectOutlineLiesInsideTheRectangle)
{
    g.DrawRect(1, 1, 5, 4);
    EXPECT_EQ(paintedBox(), QRect(1, 1, 5, 4));
    // The outline of 5 by 4 is its 20 pixels less the 3 by 2 inside: 14.
    EXPECT_EQ(count(), 14);
    EXPECT_FALSE(painted(2, 2));
    // PenHeight is still 1, so the sides are two pixels wide (columns 10-11 and 16-17) while the
    // bottom is row 15 alone.
    g.PenWidth = 2;
    g.DrawRect(10, 10, 8, 6);
    EXPECT_TRUE(painted(11, 12));
    EXPECT_FALSE(painted(12, 12));
    EXPECT_TRUE(painted(16, 12));
    EXPECT_FALSE(painted(15, 12));
    EXPECT_TRUE(painted(13, 15));
    EXPECT_FALSE(painted(13, 14));
}

TEST_F(GraphicsTest, LineCoversBothEnds)
{
    g.DrawLine(0, 0, 4, 0);
    EXPECT_EQ(paintedBox(), QRect(0, 0, 5, 1));
    g.DrawLine(10, 10, 13, 13);
    // Five pixels of the first line and four of the diagonal, both ends included.
    EXPECT_EQ(count(), 9);
    EXPECT_TRUE(painted(11, 11));
    EXPECT_TRUE(painted(13, 13));
}

TEST_F(GraphicsTest, PenHangsRightAndDown)
{
    g.PenWidth = 3;
    g.PenHeight = 2;
    g.DrawLine(10, 10, 10, 10);
    EXPECT_EQ(paintedBox(), QRect(10, 10, 3, 2));
    g.DrawLine(20, 5, 25, 5);
    // The first mark is 3 by 2, so 6 pixels. The second line has six pen positions, 20 to 25, and
    // the pen adds two columns: 8 columns of 2 rows.
    EXPECT_EQ(count(), 6 + 8 * 2);
}

TEST_F(GraphicsTest, SlopedThickLineIsContinuous)
{
    g.PenWidth = 2;
    g.PenHeight = 2;
    g.DrawLine(0, 0, 9, 3);
    // The pen's size is added to the last point: 9 + 2 columns and 3 + 2 rows.
    EXPECT_EQ(paintedBox(), QRect(0, 0, 11, 5));
    for (int x = 0; x <= 10; ++x) {
        bool column = false;
        for (int y = 0; y < 5; ++y)
            column = column || painted(x, y);
        EXPECT_TRUE(column) << x;
    }
}

TEST_F(GraphicsTest, FarCoordinatesAreCutToTheDevice)
{
    // The ends lie 4000000000 apart, more than a 32-bit integer holds, so lengths have to be
    // worked out in a wider type.
    g.DrawLine(-2000000000, 5, 2000000000, 5);
    EXPECT_EQ(paintedBox(), QRect(0, 5, 40, 1));
    g.DrawLine(-2147483647, -2147483647, 2147483647, 2147483647);
    EXPECT_TRUE(painted(20, 20));
    // The oval's centre is at -1000000000 + 2000000020 / 2 = 10 on both axes, so the whole picture
    // lies well inside it.
    g.FillOval(-1000000000, -1000000000, 2000000020, 2000000020);
    EXPECT_TRUE(painted(0, 0));
    EXPECT_TRUE(painted(39, 29));
    // The right edge would be 2147483700, past the largest 32-bit integer. Nothing is asserted
    // after it: the call has to return.
    g.FillRect(2147483600, 2147483600, 100, 100);
}

TEST_F(GraphicsTest, FarShapesKeepTheirInside)
{
    g.FillPolygon({ { -2000000000, -2000000000 }, { 2000000000, -2000000000 }, { 2000000000, 2000000000 },
        { -2000000000, 2000000000 } });
    EXPECT_EQ(count(), 40 * 30);
    // The picture can be wiped directly here because count() has just ended the painting on it.
    image.fill(Qt::white);
    // Everything left of the line x + y = 40.
    g.FillPolygon({ { -1000000000, 1000000040 }, { 1000000040, -1000000000 }, { -1000000000, -1000000000 } });
    EXPECT_TRUE(painted(0, 0));
    // Pixels are judged at their centres: 9.5 + 29.5 = 39 is left of the line, while 10.5 + 29.5 =
    // 40 falls on it and is left out.
    EXPECT_TRUE(painted(9, 29));
    EXPECT_FALSE(painted(10, 29));
    EXPECT_FALSE(painted(39, 29));
    image.fill(Qt::white);
    // Centred on (20, 15) with a radius of about 1000000000, the outline passes far outside and
    // the hollow inside must stay unpainted.
    g.DrawOval(-1000000000, -1000000000, 2000000040, 2000000030);
    EXPECT_EQ(count(), 0);
    // The top of this oval touches row 15 at column 20, and is so flat there that the row below
    // stays clear.
    g.DrawOval(-1000000000, 15, 2000000040, 2000000000);
    EXPECT_TRUE(painted(20, 15));
    EXPECT_FALSE(painted(20, 16));
}

TEST_F(GraphicsTest, OvalsStayInTheirRectangle)
{
    g.FillOval(0, 0, 10, 6);
    EXPECT_EQ(paintedBox(), QRect(0, 0, 10, 6));
    EXPECT_FALSE(painted(0, 0));
    g.DrawOval(20, 5, 12, 12);
    const QRect box = paintedBox();
    // The first oval is still on the picture, so the box joins both: columns 0 to 31 and rows 0 to
    // 16.
    EXPECT_EQ(box, QRect(0, 0, 32, 17));
    EXPECT_FALSE(painted(26, 11));
    EXPECT_TRUE(painted(20, 11));
    EXPECT_TRUE(painted(31, 11));
    EXPECT_TRUE(painted(26, 5));
    EXPECT_TRUE(painted(26, 16));
}

TEST_F(GraphicsTest, Polygons)
{
    g.FillPolygon({ { 0, 0 }, { 4, 0 }, { 4, 4 }, { 0, 4 } });
    EXPECT_EQ(paintedBox(), QRect(0, 0, 4, 4));
    // A filled polygon leaves out its right and bottom edges: corners at 0 and 4 give 4 by 4
    // pixels.
    EXPECT_EQ(count(), 16);
    g.DrawPolygon({ { 10, 10 }, { 20, 10 }, { 10, 20 } });
    EXPECT_TRUE(painted(15, 10));
    // On the side from the last point back to the first, which the port closes by itself.
    EXPECT_TRUE(painted(10, 15));
    EXPECT_TRUE(painted(15, 15));
    EXPECT_FALSE(painted(12, 12));
}

TEST_F(GraphicsTest, ForeColorIsUsed)
{
    g.ForeColor = QColor(0, 136, 0);
    g.FillRect(0, 0, 1, 1);
    // The helpers look for black and so can't serve here; the painting is ended by hand before the
    // pixel is read.
    g.end();
    EXPECT_EQ(image.pixel(0, 0), qRgb(0, 136, 0));
}

TEST_F(GraphicsTest, TextStandsOnItsBaselineAndWraps)
{
    g.TextFont = QStringLiteral("DejaVu Sans");
    g.TextSize = 12;
    EXPECT_GT(g.StringWidth(QStringLiteral("HH")), g.StringWidth(QStringLiteral("H")));
    const int32_t line = g.StringHeight(QStringLiteral("HH HH"), 5000);
    EXPECT_GE(line, 12);
    // A width of 5 forces a break, so the text takes at least two lines; one pixel is allowed for
    // rounding.
    EXPECT_GE(g.StringHeight(QStringLiteral("HH HH"), 5), 2 * line - 1);
    g.DrawString(QStringLiteral("H"), 2, 20, 5000);
    const QRect box = paintedBox();
    EXPECT_GE(box.left(), 2);
    EXPECT_LE(box.bottom(), 20);
    // The second coordinate is the baseline: an H, which has no descender, stays between row 8 and
    // row 20.
    EXPECT_GE(box.top(), 20 - 12);
    EXPECT_GT(box.height(), 5);
}

TEST_F(GraphicsTest, TextBelowOnePixelIsNotDrawn)
{
    g.TextSize = 0;
    g.DrawString(QStringLiteral("H"), 2, 20, 5000);
    EXPECT_EQ(g.StringWidth(QStringLiteral("H")), 0);
    EXPECT_EQ(count(), 0);
}

// Opaque fills are written straight into 32-bit pictures; other pictures
// and see-through colours go through the painter. The same drawing, text
// and translucent fills between the fills, gives the same pixels either way.
TEST(GraphicsPixels, DirectFillsGiveThePaintersPixels)
{
    const auto draw = [](QImage& picture) {
        picture.fill(QColor(128, 128, 128));
        Graphics port(&picture);
        port.ForeColor = QColor(0, 136, 0);
        port.PenWidth = port.PenHeight = 3;
        port.DrawLine(-5, 2, 70, 37);
        port.DrawOval(4, 4, 30, 20);
        // Half transparent, so it blends with what is already there: the fills before it must have
        // reached the picture, and those after it must cover it.
        port.ForeColor = QColor(255, 0, 0, 128);
        port.FillRect(10, 10, 30, 15);
        // Its components can fall between 8-bit steps, so both ways of filling must round alike.
        port.ForeColor = QColor::fromHsvF(0.6f, 0.7f, 0.9f);
        port.FillPolygon({ { 5, 30 }, { 60, 5 }, { 55, 45 } });
        port.TextFont = QStringLiteral("DejaVu Sans");
        port.DrawString(QStringLiteral("Hg"), 20, 30, 5000);
        port.ForeColor = QColor(0, 0, 255);
        port.PenWidth = port.PenHeight = 1;
        port.DrawRect(0, 0, 64, 48);
        port.DrawLine(63, 0, 0, 47);
    };
    // The reference picture, whose format differs from the three in the loop.
    QImage painted(64, 48, QImage::Format_RGBA8888_Premultiplied);
    draw(painted);
    for (const QImage::Format format :
        { QImage::Format_RGB32, QImage::Format_ARGB32, QImage::Format_ARGB32_Premultiplied }) {
        QImage direct(64, 48, format);
        draw(direct);
        EXPECT_EQ(direct.convertToFormat(QImage::Format_RGBA8888_Premultiplied), painted) << format;
    }
}

// Print pictures are 16-bit. Unsmoothed text on them, wrapped, in colour or
// cut by an edge, gives the pixels it gives on a 32-bit picture: every glyph
// row where it belongs.
TEST(GraphicsPixels, TextOnA16BitPictureIsTheTextOnA32BitOne)
{
    const auto draw = [](QImage& picture) {
        picture.fill(Qt::white);
        Graphics port(&picture);
        port.TextFont = QStringLiteral("DejaVu Sans");
        port.TextSize = 14;
        port.DrawString(QStringLiteral("R12 4k7"), 300, 20, 5000);
        port.ForeColor = QColor(255, 0, 0);
        port.DrawString(QStringLiteral("Hg Hg"), 330, 40, 30);
        // Starts 21 pixels from the right edge and runs over it; the next text is cut at the left
        // and the top.
        port.DrawString(QStringLiteral("Edge"), 380, 75, 5000);
        port.DrawString(QStringLiteral("Top"), -10, 5, 5000);
    };
    QImage wide(401, 80, QImage::Format_RGB32);
    draw(wide);
    // A row of 401 16-bit pixels takes 802 bytes, which QImage pads to 804: a row step taken from
    // the width alone would shift the glyph rows.
    QImage print(401, 80, QImage::Format_RGB16);
    draw(print);
    // Exact equality can be asked because white, black and full red survive 16 bits unchanged; the
    // in-between shades of smoothed text might not.
    EXPECT_EQ(print.convertToFormat(QImage::Format_RGB32), wide);
}

// Print pictures are 16-bit: opaque fills are written into them directly,
// in the pixel value the painter's own fill gives each colour.
TEST(GraphicsPixels, DirectFillsOnA16BitPictureGiveThePaintersValue)
{
    for (const QColor colour : { QColor(0, 0, 0), QColor(255, 255, 255), QColor(0x88, 0xFF, 0x00),
             QColor(0x99, 0x99, 0xFF), QColor(1, 2, 3), QColor(7, 3, 250), QColor(0, 136, 0) }) {
        QImage painted(4, 2, QImage::Format_RGB16);
        painted.fill(Qt::white);
        QPainter painter(&painted);
        painter.fillRect(QRect(1, 0, 2, 2), colour);
        painter.end();
        QImage direct(4, 2, QImage::Format_RGB16);
        direct.fill(Qt::white);
        Graphics port(&direct);
        port.ForeColor = colour;
        // Columns 0 and 3 stay white, so the comparison also catches a fill that spills onto its
        // neighbours.
        port.FillRect(1, 0, 2, 2);
        port.end();
        EXPECT_EQ(direct, painted) << colour.name().toStdString();
    }
}

// A port on the top-left part of a larger picture draws there what the
// whole picture holds there, and notes the fills that reach past the
// rectangle watched, whatever their shape, but for paper-white ones.
TEST(GraphicsPixels, APortOnAPartDrawsThePartAndNotesInkPastWhatIsWatched)
{
    struct Case {
        const char* name;
        std::function<void(Graphics&)> draw;
        bool outside;
    };
    const Case cases[] = {
        { "inside", [](Graphics& g) { g.FillRect(2, 2, 10, 10); }, false },
        { "a line across the edge", [](Graphics& g) { g.DrawLine(5, 5, 70, 12); }, true },
        { "an oval below", [](Graphics& g) { g.FillOval(10, 40, 8, 8); }, true },
        { "a polygon past the part",
            [](Graphics& g) {
                g.FillPolygon({ { 60, 60 }, { 70, 60 }, { 65, 70 } });
            },
            true },
        { "a white hole past it",
            [](Graphics& g) {
                g.ForeColor = Qt::white;
                g.FillOval(30, 30, 6, 6);
            },
            false },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QImage whole(80, 80, QImage::Format_RGB16);
        whole.fill(Qt::white);
        Graphics wholePort(&whole);
        wholePort.PenWidth = wholePort.PenHeight = 2;
        c.draw(wholePort);
        wholePort.end();
        QImage part(25, 20, QImage::Format_RGB16);
        part.fill(Qt::white);
        // The part is 25 pixels wide but 24 are watched: column 24 is drawn and still counts as
        // outside.
        Graphics partPort(part, whole.size(), QSize(24, 20));
        partPort.PenWidth = partPort.PenHeight = 2;
        c.draw(partPort);
        partPort.end();
        // The sloped line drops 7 rows over 65 columns; cutting it at the part's edge must not
        // move its pixels.
        EXPECT_EQ(part, whole.copy(part.rect()));
        EXPECT_EQ(partPort.inkOutside(), c.outside);
    }
}

} // namespace
