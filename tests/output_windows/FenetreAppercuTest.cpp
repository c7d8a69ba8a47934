/*
 * Checks the preview window by grabbing Canvas1, which shows a 112-pixel square doubled to 224
 * pixels. Pictures are built in the square's pixels but read back in the canvas's, so each
 * expected position is halved to find its source pixel. Later Ouvrir calls are expected to repaint
 * the same window, so the first pointer stays in use until the click that closes it.
 */
#include "output_windows/FenetreAppercu.h"
#include "OutputUiSupport.h"

#include <QImage>
#include <QPainter>
#include <QTest>

namespace {

QImage canvas(FenetreAppercu* window)
{
    return window->Canvas1->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

QImage quadrants(int size)
{
    QImage picture(size, size, QImage::Format_RGB32);
    picture.fill(Qt::red);
    QPainter painter(&picture);
    // Blue starts at size / 2, which is 56, 150 and 20 for the sizes used here.
    painter.fillRect(size / 2, size / 2, size - size / 2, size - size / 2, Qt::blue);
    return picture;
}

class FenetreAppercuTest : public ::testing::Test {
protected:
    CoreTestState core;
    OutputHooksTest hooks;
};

// The 112-pixel square is shown at twice its size, so that it can be read.
TEST_F(FenetreAppercuTest, ShowsNoPreviewOnAClearedCanvas)
{
    FenetreAppercu* window = FenetreAppercu::Ouvrir(QImage());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Preview"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(231, 231));
    const QImage shown = canvas(window);
    ASSERT_EQ(shown.size(), QSize(224, 224));
    // The text starts at x 10 and sits on the baseline 50 of the square.
    int left = 224;
    int bottom = 0;
    for (int y = 0; y < 224; ++y)
        for (int x = 0; x < 224; ++x)
            if (qGray(shown.pixel(x, y)) < 128) {
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
    // Doubling puts x 10 at 20 and the baseline 50 at 100; the ranges leave a few pixels for the
    // shape of the letters.
    EXPECT_GE(left, 20);
    EXPECT_LE(left, 24);
    EXPECT_GE(bottom, 94);
    EXPECT_LE(bottom, 106);
    EXPECT_EQ(shown.pixelColor(200, 200), QColor(Qt::white));
}

TEST_F(FenetreAppercuTest, APictureFillsTheCanvasFromItsCornerAndTheNextReplacesIt)
{
    FenetreAppercu* window = FenetreAppercu::Ouvrir(quadrants(112));
    QImage shown = canvas(window);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(223, 223), QColor(Qt::blue));

    FenetreAppercu::Ouvrir(quadrants(300));
    shown = canvas(window);
    // Canvas pixel 223 is the square's 111, short of the blue that starts at 150.
    EXPECT_EQ(shown.pixelColor(223, 223), QColor(Qt::red));

    FenetreAppercu::Ouvrir(quadrants(40));
    shown = canvas(window);
    // Pixel 60 is the picture's 30, inside its blue 20 to 39; pixel 120 is 60, beyond its edge.
    EXPECT_EQ(shown.pixelColor(60, 60), QColor(Qt::blue));
    EXPECT_EQ(shown.pixelColor(120, 120), QColor(Qt::white));

    // A later call without a picture shows the words alone.
    FenetreAppercu::Ouvrir(QImage());
    EXPECT_EQ(canvas(window).pixelColor(60, 60), QColor(Qt::white));
}

TEST_F(FenetreAppercuTest, AClickClosesItAndTheNextOneStartsEmpty)
{
    FenetreAppercu* window = FenetreAppercu::Ouvrir(quadrants(112));
    QTest::mouseClick(window->Canvas1, Qt::LeftButton, {}, QPoint(50, 50));
    // Delivers the pending deletion without an event loop; window may dangle from here on, so the
    // check asks Instance().
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FenetreAppercu::Instance()->backdrop().isNull());
}

} // namespace
