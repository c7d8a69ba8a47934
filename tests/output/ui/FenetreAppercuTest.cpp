/*
 * Opens the preview window through Ouvrir and judges it by the pixels grabbed from Canvas1. The
 * test picture is red with a blue lower right quarter, so one pixel tells whether it was cropped,
 * scaled or replaced. Later Ouvrir calls are expected to repaint the window already open, so a
 * test keeps its first pointer.
 */
#include "output/ui/FenetreAppercu.h"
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
    painter.fillRect(size / 2, size / 2, size - size / 2, size - size / 2, Qt::blue);
    return picture;
}

class FenetreAppercuTest : public ::testing::Test {
protected:
    CoreTestState core;
    // Destroyed before core, as members go in reverse order, so the windows it closes go while the
    // core state still exists.
    OutputHooksTest hooks;
};

TEST_F(FenetreAppercuTest, ShowsNoPreviewOnAClearedCanvas)
{
    FenetreAppercu* window = FenetreAppercu::Ouvrir(QImage());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Preview"));
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->size(), QSize(119, 119));
    const QImage shown = canvas(window);
    ASSERT_EQ(shown.size(), QSize(112, 112));
    // The text starts at x 10 and sits on the baseline 50.
    int left = 112;
    // With no dark pixel, left stays 112 and bottom 0, and both range checks fail.
    int bottom = 0;
    for (int y = 0; y < 112; ++y)
        for (int x = 0; x < 112; ++x)
            if (qGray(shown.pixel(x, y)) < 128) {
                left = std::min(left, x);
                bottom = std::max(bottom, y);
            }
    EXPECT_GE(left, 10);
    EXPECT_LE(left, 12);
    EXPECT_GE(bottom, 47);
    EXPECT_LE(bottom, 53);
    EXPECT_EQ(shown.pixelColor(100, 100), QColor(Qt::white));
}

TEST_F(FenetreAppercuTest, APictureFillsTheCanvasFromItsCornerAndTheNextReplacesIt)
{
    FenetreAppercu* window = FenetreAppercu::Ouvrir(quadrants(112));
    QImage shown = canvas(window);
    EXPECT_EQ(shown.pixelColor(0, 0), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(111, 111), QColor(Qt::blue));

    FenetreAppercu::Ouvrir(quadrants(300));
    shown = canvas(window);
    // Blue starts at 150 in this picture, past the last canvas pixel 111: red here means cropped,
    // not shrunk.
    EXPECT_EQ(shown.pixelColor(111, 111), QColor(Qt::red));

    FenetreAppercu::Ouvrir(quadrants(40));
    shown = canvas(window);
    EXPECT_EQ(shown.pixelColor(30, 30), QColor(Qt::blue));
    // Outside the 40-pixel picture, white shows that the 300-pixel one was cleared.
    EXPECT_EQ(shown.pixelColor(60, 60), QColor(Qt::white));

    // A later call without a picture shows the words alone.
    FenetreAppercu::Ouvrir(QImage());
    EXPECT_EQ(canvas(window).pixelColor(30, 30), QColor(Qt::white));
}

TEST_F(FenetreAppercuTest, AClickClosesItAndTheNextOneStartsEmpty)
{
    FenetreAppercu* window = FenetreAppercu::Ouvrir(quadrants(112));
    QTest::mouseClick(window->Canvas1, Qt::LeftButton, {}, QPoint(50, 50));
    // No event loop runs here, so a deferred deletion has to be delivered by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(FenetreAppercu::Instance()->backdrop().isNull());
}

} // namespace
