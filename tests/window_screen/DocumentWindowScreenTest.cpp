// The document window on a real X server (run under xvfb-run): both views of
// the generated board with grid, origin lines and page frame, checked by the
// pixels of a screenshot kept in the build folder.

#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "window/Window_Document.h"
#include "window/ui/CanvasWidget.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QPointer>
#include <QScreen>
#include <QTest>

#include <gtest/gtest.h>

namespace {

bool onX11()
{
    return QGuiApplication::platformName() == QLatin1String("xcb");
}

const QColor fond(255, 255, 255);
const QColor grid(192, 192, 192);
const QColor origin(255, 0, 0);

// Pixels of a part of the picture that are not the background.
int drawnPixels(const QImage& picture, const QRect& area)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += QColor(picture.pixel(x, y)) != fond ? 1 : 0;
    }
    return count;
}

// The colour as the 16-bit background layer keeps it.
QColor in16Bits(const QColor& colour)
{
    QImage pixel(1, 1, QImage::Format_RGB16);
    pixel.fill(colour);
    return QColor(pixel.pixel(0, 0));
}

int pixelsOf(const QImage& picture, const QRect& area, const QColor& colour)
{
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x)
            count += QColor(picture.pixel(x, y)) == colour ? 1 : 0;
    }
    return count;
}

TEST(DocumentWindowOnScreen, ShowsBothViewsOfTheBoardWithGridOriginAndFrame)
{
    if (!onX11())
        GTEST_SKIP() << "no X server";
    Variables::AfficherGrilleSchema = true;
    Variables::AfficherGrilleRoutage = true;
    Variables::SchemaCouleurDeFond = Variables::RoutageCouleurDeFond = fond;
    Variables::SchemaCouleurDeGrille = Variables::RoutageCouleurDeGrille = grid;
    Variables::ColorOriginLinesSCH = Variables::ColorOriginLinesPCB = origin;
    BoardGenerator::Options options;
    options.rowGroups = 1;
    BoardGenerator::Board board = BoardGenerator(options).build();
    Class_Document& document = *board.document;
    document.PageL->OrigineX = document.PageL->SizeH / 3;
    document.PageL->OrigineY = document.PageL->SizeV / 3;
    document.PageR->OrigineX = document.PageR->SizeH / 3;
    document.PageR->OrigineY = document.PageR->SizeV / 3;
    QPointer<DocumentMainWindow> window = new DocumentMainWindow(document);
    document.MyWindow = &window->model();
    window->setTitle(QStringLiteral("Generated board"));
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    window->resize(1000, 800);
    QTest::qWait(200);
    window->model().Zoom_Total(View::Schematic);
    window->model().Zoom_Total(View::Board);
    // A step wide enough for the grid to show on the far zoomed-out schematic.
    window->model().ChoisirPas(QStringLiteral("10 mm"), View::Schematic);
    window->model().Event_Activate();
    QTest::qWait(300);

    const QImage shot = window->screen()->grabWindow(window->winId()).toImage();
    QDir().mkpath(QStringLiteral(ONDES_SCREENSHOT_DIR));
    shot.save(QStringLiteral(ONDES_SCREENSHOT_DIR "/document_window.png"));
    ASSERT_FALSE(shot.isNull());

    for (View side : { View::Schematic, View::Board }) {
        CanvasWidget* canvas = window->canvasWidget(side);
        const QRect area(
            canvas->mapTo(window, QPoint(0, 0)) * shot.devicePixelRatio(), canvas->size() * shot.devicePixelRatio());
        ASSERT_TRUE(shot.rect().contains(area)) << (side == View::Schematic ? "schematic" : "board");
        const Canvas_Etendu& view = window->model().canvas(side);
        SCOPED_TRACE(side == View::Schematic ? "schematic" : "board");
        // The page frame's left edge, black across the page's height.
        const QRect frameEdge(area.left() + view.BorneXGauche, area.top() + std::max(view.BorneYHaut, 0) + 1, 1,
            std::min(view.BorneYBas, canvas->height() - 1) - std::max(view.BorneYHaut, 0) - 1);
        EXPECT_GT(pixelsOf(shot, frameEdge, QColor(0, 0, 0)), frameEdge.height() * 9 / 10);
        EXPECT_GT(pixelsOf(shot, area, origin), canvas->width());
        EXPECT_GT(pixelsOf(shot, area, in16Bits(grid)), 100);
        EXPECT_GT(drawnPixels(shot, area), area.width() * area.height() / 50);
    }
    document.MyWindow = nullptr;
    delete window.data();
}

} // namespace

// Takes the X server when there is one; the tests skip themselves otherwise.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    else
        qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
