/*
 * Checks what drawing a view leaves in its image layers. The grid tests set the zoom and edges of
 * a board canvas, call DessinerGrille directly and read pixels of the background layer. The view
 * tests go through the window, whose Dessiner takes flags for what to redraw, and look at which
 * layers were painted or left alone. In both, one pixel covers 12700 / zoom document units, so 127
 * at zoom 100, and the expected pixel positions follow from that.
 */
#include "WindowTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageRond.h"
#include "core/Variables.h"

#include <gtest/gtest.h>

namespace {

const QColor fond(255, 255, 255);
const QColor grid(255, 0, 0);
const QColor origin(0, 0, 255);
const QColor frameRect(0, 0, 0);

// A board canvas 400 x 300 pixels with colours that survive 16 bits.
class GridDrawing : public ::testing::Test {
protected:
    GridDrawing()
        : view(window->canvas(View::Board))
    {
        view.Couleur_Fond = fond;
        view.CouleurGrille = grid;
        view.CouleurOrigine = origin;
        view.setSize(400, 300);
    }

    // The edges are the document coordinates shown at the canvas's left and top. At zoom 100 a
    // left edge of -12700 puts the page's own edge 12700 / 127 = 100 pixels into the canvas.
    void show(int32_t zoom, int32_t left, int32_t top)
    {
        view.setZoom(zoom);
        view.setEdges(left, top);
    }

    QColor at(int x, int y) const { return QColor(view.Layers.Graph_fond.pixel(x, y)); }

    // The window must stay declared before the view: members are initialised in this order, and
    // the view's initialiser asks the window for its canvas.
    TestWindow window;
    Canvas_Etendu& view;
};

struct ThresholdCase {
    int32_t step;
    int32_t zoom;
    bool drawn;
};

class GridThreshold : public GridDrawing, public ::testing::WithParamInterface<ThresholdCase> { };

// No grid at 5 pixels or less between lines.
TEST_P(GridThreshold, DrawsTheGridOnlyAbove5Pixels)
{
    const ThresholdCase& c = GetParam();
    show(c.zoom, -12700, -12700);
    view.DessinerGrille(c.step, false);
    EXPECT_EQ(countColour(view.Layers.Graph_fond, grid) > 0, c.drawn);
}

// The spacing is step * zoom / 12700 pixels. A step of 2540 gives exactly 5 at zoom 25, which is
// not enough, and 5.2 at zoom 26; a step of 2000 gives about 4.9 at zoom 31 and 5.04 at zoom 32.
INSTANTIATE_TEST_SUITE_P(Table, GridThreshold,
    ::testing::Values(ThresholdCase { 2540, 25, false }, ThresholdCase { 2540, 26, true },
        ThresholdCase { 2000, 100, true }, ThresholdCase { 2000, 31, false }, ThresholdCase { 2000, 32, true }));

TEST_F(GridDrawing, PageEdgesAreThePixelsOfThePageCorners)
{
    show(100, -12700, -25400);
    view.DessinerGrille(2540, false);
    EXPECT_EQ(view.BorneXGauche, 100);
    EXPECT_EQ(view.BorneYHaut, 200);
    // Integer division drops the part pixel: 297000 / 127 gives 2338, so the right edge is at
    // 2438, and 210000 / 127 gives 1653, so the bottom is at 1853.
    EXPECT_EQ(view.BorneXDroit, 100 + 297000 / 127);
    EXPECT_EQ(view.BorneYBas, 200 + 210000 / 127);
    // The frame covers the first grid line and the origin lines.
    EXPECT_EQ(at(100, 250), frameRect);
    EXPECT_EQ(at(120, 200), frameRect);
    // A step of 2540 is 20 pixels, so the first line clear of the frame is at 100 + 20 = 120.
    EXPECT_EQ(at(120, 250), grid);
    EXPECT_EQ(at(119, 250), fond);
    EXPECT_EQ(at(50, 150), fond);
}

TEST_F(GridDrawing, OriginLinesCrossTheWholeCanvas)
{
    // With its origin at (25400, 12700) and both edges at -12700, the page's origin falls at pixel
    // (38100 / 127, 25400 / 127) = (300, 200). The lines must reach the first and last pixels of
    // the canvas.
    ClassPage page(297000, 210000, 25400, 12700, true, QStringLiteral("P"));
    window.document.SetPage(page, View::Board);
    show(100, -12700, -12700);
    // The last argument leaves the grid out, yet the origin lines are still drawn.
    view.DessinerGrille(2540, false, false);
    EXPECT_EQ(at(0, 200), origin);
    EXPECT_EQ(at(399, 200), origin);
    EXPECT_EQ(at(300, 0), origin);
    EXPECT_EQ(at(300, 299), origin);
    EXPECT_EQ(countColour(view.Layers.Graph_fond, grid), 0);
}

TEST_F(GridDrawing, DotsStartOnTheCanvasAtTheFirstWholeStep)
{
    // Spacing 20 pixels; the page's left edge at pixel -30.
    show(100, 3810, -12700);
    view.DessinerGrille(2540, true);
    EXPECT_EQ(view.BorneXGauche, -30);
    // Counting from -30 in steps of 20 gives -30, -10 and 10, so 10 is the first dot column on the
    // canvas. Rows count from the page's top at pixel 100, and a dot is a single pixel.
    EXPECT_EQ(at(10, 120), grid);
    EXPECT_EQ(at(30, 140), grid);
    EXPECT_EQ(at(0, 120), fond);
    EXPECT_EQ(at(11, 120), fond);
    EXPECT_EQ(at(10, 121), fond);
}

TEST_F(GridDrawing, AFarScrolledPageDrawsNoDotsQuickly)
{
    // At this zoom the page lies some 157 million pixels up and left of the canvas and a step is
    // 200 pixels. Walking there dot by dot would take about 787000 steps each way, so the drawing
    // has to skip what is off the canvas.
    show(1000, 2000000000, 2000000000);
    view.DessinerGrille(2540, true);
    EXPECT_EQ(countColour(view.Layers.Graph_fond, grid), 0);
    EXPECT_EQ(countColour(view.Layers.Graph_fond, fond), 400 * 300);
}

class ViewDrawing : public ::testing::Test {
protected:
    ViewDrawing()
    {
        window.globals.set(Variables::AfficherGrilleRoutage, true);
        auto circle = std::make_unique<ZeRoutageRond>(50000, 50000, 120000, 120000, &window.document);
        // The document takes ownership; the pointer kept here is only for selecting the circle
        // later.
        object = window.document.Objet_Ajouter(std::move(circle), false);
    }

    CanvasLayers& board() { return window->canvas(View::Board).Layers; }

    TestWindow window;
    ZeSuperObjet* object = nullptr;
};

TEST_F(ViewDrawing, ASelectedObjectIsDrawnOnlyInTheOverlay)
{
    ASSERT_NE(object, nullptr);
    window->Dessiner(Redraw::Document | Redraw::Temporary, View::Board);
    EXPECT_GT(countPainted(board().Graph_Doc), 0);
    EXPECT_EQ(countPainted(board().Graph_Temp), 0);
    // Selecting moves the circle from the document layer to the overlay, so a redraw must refresh
    // both layers or the circle would show twice or not at all.
    window.document.Selectionner_InvEtat(object);
    window->Dessiner(Redraw::Document | Redraw::Temporary, View::Board);
    EXPECT_EQ(countPainted(board().Graph_Doc), 0);
    EXPECT_GT(countPainted(board().Graph_Temp), 0);
}

TEST_F(ViewDrawing, AHiddenViewIsNeverDrawn)
{
    // A proportion of 1000 gives the schematic the whole window and hides the board.
    window->Set_Proportion(1000);
    // An image's cache key changes when the image is modified, so an equal key shows that nothing
    // was painted, which comparing pixels could not tell from painting the same picture again.
    const qint64 doc = board().Graph_Doc.cacheKey();
    const int repaints = window.view.repaintsOf(View::Board);
    window->Dessiner(Redraw::All, View::Board);
    EXPECT_EQ(board().Graph_Doc.cacheKey(), doc);
    EXPECT_EQ(window.view.repaintsOf(View::Board), repaints);
}

TEST_F(ViewDrawing, NothingIsDrawnWhileDrawingIsBlocked)
{
    window->setDrawingBlocked(true);
    const qint64 doc = board().Graph_Doc.cacheKey();
    const int repaints = window.view.repaintsOf(View::Board);
    window->Dessiner(Redraw::All, View::Board);
    EXPECT_EQ(board().Graph_Doc.cacheKey(), doc);
    EXPECT_EQ(window.view.repaintsOf(View::Board), repaints);
}

// The page frame follows the view even with the grid hidden.
TEST_F(ViewDrawing, TheBackgroundIsRebuiltWithTheGridHidden)
{
    window.globals.set(Variables::AfficherGrilleRoutage, false);
    Canvas_Etendu& view = window->canvas(View::Board);
    view.Couleur_Fond = QColor(255, 255, 255);
    view.CouleurGrille = QColor(255, 0, 0);
    window->Set_Zoom(100, View::Board, true);
    const int32_t left = view.BorneXGauche;
    // No call to Dessiner follows, so zooming and scrolling must rebuild the background
    // themselves. Scrolling by -12700 at zoom 100 moves the page's edge 100 pixels to the right.
    window->Scroll(-12700, 0, View::Board, true);
    EXPECT_EQ(view.BorneXGauche, left + 100);
    EXPECT_EQ(countColour(board().Graph_fond, view.CouleurGrille), 0);
    EXPECT_FALSE(board().Graph_fond.isNull());
}

TEST_F(ViewDrawing, TheBackdropShowsTheObjectsOverTheBackground)
{
    Canvas_Etendu& view = window->canvas(View::Board);
    view.Couleur_Fond = QColor(255, 255, 255);
    window->Dessiner(Redraw::All, View::Board);
    EXPECT_EQ(view.Backdrop.size(), QSize(view.Width(), view.Height()));
    // Fewer background pixels than the canvas holds means that something was drawn over it.
    EXPECT_LT(countColour(view.Backdrop, view.Couleur_Fond), view.Width() * view.Height());
}

TEST_F(ViewDrawing, TheRubberBandGoesFromThePressToThePointerEitherWay)
{
    window->pointer().EtatSouris = MouseState::ButtonDown;
    window.globals.set(Variables::Color_RectSelect, QColor(0, 200, 0));
    Canvas_Etendu& view = window->canvas(View::Board);
    window->Set_Zoom(100, View::Board, false);
    // Pointer positions are in document units, so canvas pixels are scaled by 127 and offset by
    // the scroll position. The press is at pixel (50, 60) and the pointer at (20, 10), up and to
    // the left of it.
    window->pointer().SourisDwnX = view.ScrollX() + 50 * 127;
    window->pointer().SourisDwnY = view.ScrollY() + 60 * 127;
    window->pointer().SourisX = view.ScrollX() + 20 * 127;
    window->pointer().SourisY = view.ScrollY() + 10 * 127;
    window->Dessiner(Redraw::Temporary, View::Board);
    const QImage& overlay = board().Graph_Temp;
    EXPECT_EQ(QColor(overlay.pixel(20, 10)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(overlay.pixel(50, 60)), QColor(0, 200, 0));
    EXPECT_EQ(QColor(overlay.pixel(35, 10)), QColor(0, 200, 0));
    // Only the outline is painted; the inside stays transparent so that the drawing below shows
    // through.
    EXPECT_EQ(qAlpha(overlay.pixel(35, 35)), 0);
    // While objects are being dragged there is no selection rectangle, and with the circle
    // unselected the overlay stays empty.
    window->pointer().Drag_EnCours = true;
    window->Dessiner(Redraw::Temporary, View::Board);
    EXPECT_EQ(countPainted(board().Graph_Temp), 0);
}

} // namespace
