/*
 * Draws board objects with Tracer into the small offscreen picture of BoardPicture and checks
 * which pixels changed and in what colour. BoardView fills a ViewState with zoom, scroll origin
 * and visible rectangle; a test adjusts that view, builds an object, traces it and reads the
 * result back through at, boxOf or drawnBox. Two tables feed parameterised tests, one for figures
 * and their pens, the other for culling at the edges of the view. The remaining tests cover hidden
 * layers, text, handles, and the separate canvas images that receive the unselected objects and
 * the selection.
 */
#include "BoardPicture.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "document/drawing/CanvasLayers.h"
#include "objects/ViewState.h"

#include <initializer_list>
#include <utility>

namespace {

// At zoom 100 one view pixel is 127 µm.
constexpr int32_t px(int32_t n)
{
    return n * 127;
}

// Points are in view pixels, but the width stays in micrometres, so a 5-pixel pen is passed as
// px(5).
constexpr auto trackItem = &trackInPixels<127>;

// The corners are in pixels, the width in micrometres. The layer is set before SetGoodColor, as in
// trackInPixels, so that the colour follows the layer.
std::unique_ptr<ZeRoutagePolygone> squareOf(
    Class_Document& doc, int32_t layer, int32_t from, int32_t to, bool filled, int32_t width)
{
    auto polygon = std::make_unique<ZeRoutagePolygone>(px(from), px(from), px(to), px(to), &doc);
    polygon->Couche_R = layer;
    polygon->Plein = filled;
    polygon->Epaisseur = width;
    polygon->SetGoodColor();
    return polygon;
}

// Everything here is in micrometres. The constructor takes only the centre, so CalcMinMax has to
// come after the sizes for the box to match them; the culling tests depend on that box.
std::unique_ptr<ZeRoutagePastille> padItem(Class_Document& doc, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto pad = std::make_unique<ZeRoutagePastille>(x, y, &doc);
    pad->Largeur = w;
    pad->Hauteur = h;
    pad->DiametreTrou = px(6);
    pad->CalcMinMax();
    return pad;
}

class BoardView : public BoardPicture {
protected:
    BoardView()
    {
        view.side = View::Board;
        // The view only borrows the picture: port belongs to BoardPicture, whose constructor has
        // already made it.
        view.ActualPicture = port.get();
        look(100, 0);
    }

    // The whole picture at that zoom from that scroll origin.
    void look(int32_t zoom, int32_t scroll)
    {
        view.Zoom = zoom;
        // Scroll origin and window start coincide here. The culling tests later move the window
        // alone, which leaves the pixel positions unchanged.
        view.ScrollX = view.ScrollY = view.WinXMin = view.WinYMin = scroll;
        // A view pixel covers 12700 / zoom micrometres, so the window spans the 100 pixels of the
        // picture: 12700 µm at zoom 100, 6350 at zoom 200.
        view.WinXMax = view.WinYMax = scroll + Taille * 12700 / zoom;
    }

    ViewState view;
};

// --- Figures, pens and their offsets ---

using Fabrique = std::unique_ptr<ZeSuperObjet> (*)(Class_Document&);

struct Figure {
    // Becomes the suffix of the test's name, so it must be unique in its table and hold only
    // letters, digits and underscores.
    const char* name;
    // A plain function pointer, so the lambdas of the table can capture nothing. The document
    // arrives as an argument because the table exists before any fixture does.
    Fabrique make;
    int32_t zoom;
    int32_t scroll;
    QRect expected; // every pixel drawn
};

class BoardFigure : public BoardView, public ::testing::WithParamInterface<Figure> { };

TEST_P(BoardFigure, LandsOnItsPixels)
{
    const Figure& figure = GetParam();
    look(figure.zoom, figure.scroll);
    std::unique_ptr<ZeSuperObjet> object = figure.make(doc);
    object->Tracer(view, View::Board);
    // Any pixel that differs from the ground counts, so a single stray one widens the box and
    // fails the case.
    EXPECT_EQ(drawnBox(), figure.expected);
}

// A horizontal track from pixel (20, 50) to (60, 50) with width w.
std::unique_ptr<ZeSuperObjet> wideTrack(Class_Document& doc, int32_t w)
{
    return trackItem(doc, CopperLayerNo, w, { { 20, 50 }, { 60, 50 } });
}

// A stroke covers both its ends: 20 to 60 is 41 pixels, and a pen of w pixels adds w - 1. Five
// pixels thus give a width of 45, from 18 to 62. The zoomed track would run on to the right, but
// the picture stops at pixel 99, hence 85.
const Figure Figures[] = {
    // A 5-pixel pen hangs from 2 pixels up and left of each end.
    { "TrackPenOfFivePixels", [](Class_Document& d) { return wideTrack(d, px(5)); }, 100, 0, QRect(18, 48, 45, 5) },
    { "TrackPenOfTwoPixels", [](Class_Document& d) { return wideTrack(d, px(2)); }, 100, 0, QRect(19, 49, 42, 2) },
    { "TrackThinnerThanAPixel", [](Class_Document& d) { return wideTrack(d, 10); }, 100, 0, QRect(20, 50, 41, 1) },
    { "TrackOfWidthZero", [](Class_Document& d) { return wideTrack(d, 0); }, 100, 0, QRect(20, 50, 41, 1) },
    // Zoom 200 from (10, 10): the ends land on (20, 80) and (100, 80), the pen is 10 pixels.
    { "TrackZoomedAndScrolled", [](Class_Document& d) { return wideTrack(d, px(5)); }, 200, px(10),
        QRect(15, 75, 85, 10) },
    // An outline of 3 pixels is moved trunc(p − 1.5): from 20 to 18.
    { "PolygonOutlineOfThreePixels",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            // The far corner goes from 40 to 38, so a side has 21 pixels and the pen adds 2, which
            // makes 23. The hairline below is moved as a 1-pixel pen: 19.5 is cut to 19.
            return squareOf(d, LegendLayerNo, 20, 40, false, px(3));
        },
        100, 0, QRect(18, 18, 23, 23) },
    { "PolygonHairline",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return squareOf(d, LegendLayerNo, 20, 40, false, 0); },
        100, 0, QRect(19, 19, 21, 21) },
    { "PolygonOfNegativeWidthIsAnUnshiftedHairline",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return squareOf(d, LegendLayerNo, 20, 40, false, -7); },
        100, 0, QRect(20, 20, 21, 21) },
    { "FilledPolygonIsNotShifted",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return squareOf(d, CopperLayerNo, 20, 40, true, -1); },
        100, 0, QRect(20, 20, 20, 20) },
    { "CircleInItsFrame",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            // The outline stays inside the frame, from 20 to 59 across, without the extra far
            // pixel that a polygon outline has.
            return std::make_unique<ZeRoutageRond>(px(20), px(20), px(60), px(40), &d);
        },
        100, 0, QRect(20, 20, 40, 20) },
    // Type and Angle play no part: an axis-aligned ellipse, the hole inside it.
    { "PadIsAnAxisAlignedEllipse",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            // The 6-pixel hole is smaller than the 10-pixel height, so it cannot widen the box
            // that is compared.
            auto pad = padItem(d, px(50), px(50), px(20), px(10));
            pad->Type = 1;
            pad->Angle = 45;
            return pad;
        },
        100, 0, QRect(40, 45, 20, 10) },
};

INSTANTIATE_TEST_SUITE_P(
    Board, BoardFigure, ::testing::ValuesIn(Figures), [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardView, TrackSegmentsKeepTheirOwnWidths)
{
    auto track = trackItem(doc, CopperLayerNo, px(1), { { 20, 20 }, { 60, 20 }, { 60, 60 } });
    // There is one width per point, and a segment takes that of its end point: entry 2 rules the
    // segment from (60, 20) to (60, 60).
    track->Epaisseur[2] = px(4);
    track->Tracer(view, View::Board);
    EXPECT_EQ(at(40, 20), CopperColour);
    EXPECT_EQ(at(40, 21), Fond); // the first segment is one pixel wide
    EXPECT_EQ(boxOf(CopperColour), QRect(20, 18, 42, 44)); // the second four, from 2 up and left
}

TEST_F(BoardView, PadBodyInItsColourAndAWhiteHole)
{
    auto pad = padItem(doc, px(50), px(50), px(20), px(20));
    pad->Tracer(view, View::Board);
    EXPECT_EQ(drawnBox(), QRect(40, 40, 20, 20)); // equal sizes: a circle
    // Row 42 lies in the ring between the edge of the body at 40 and the edge of the hole at 47.
    EXPECT_EQ(at(50, 42), EdgeColour);
    EXPECT_EQ(boxOf(Blanc), QRect(47, 47, 6, 6));
}

TEST_F(BoardView, CustomPadDrawsItsShapeThenTheHole)
{
    // The shape is given relative to the pad's centre: -10 to 10 around 50 lands on pixels 40 to
    // 59. The pad then takes ownership of it.
    auto shape = std::make_unique<ZeRoutagePolygone>(-px(10), -px(10), px(10), px(10), &doc);
    shape->Couche_R = CopperLayerNo;
    shape->Plein = true;
    shape->SetGoodColor();
    ZeRoutagePastilleEtendue pad(px(50), px(50), px(6), std::move(shape), &doc);
    pad.SetGoodColor();
    pad.Tracer(view, View::Board);
    EXPECT_EQ(boxOf(CopperColour), QRect(40, 40, 20, 20));
    EXPECT_EQ(boxOf(Blanc), QRect(47, 47, 6, 6));
}

TEST_F(BoardView, CircleOutlineIsOnePixelAtEveryZoom)
{
    for (int32_t zoom : { 100, 400 }) {
        clear();
        look(zoom, 0);
        ZeRoutageRond circle(px(5), px(5), px(20), px(20), &doc);
        circle.Tracer(view, View::Board);
        int row = 0;
        // The row through the centre: 12 at zoom 100 (12.5 cut), 50 at zoom 400, where the circle
        // spans 20 to 80.
        const int middle = (5 + 20) * zoom / 200;
        for (int x = 0; x < Taille; ++x)
            row += at(x, middle) != Fond ? 1 : 0;
        // One pixel for the left side and one for the right. A pen that grew with the zoom would
        // give more at 400.
        EXPECT_EQ(row, 2) << "zoom " << zoom;
    }
}

TEST_F(BoardView, HiddenLayerDrawsNothingNotEvenHandles)
{
    auto track = trackItem(doc, CopperLayerNo, px(1), { { 20, 20 }, { 60, 20 } });
    track->Selectionner();
    // Handles are built on purpose: without them the test could not tell whether a hidden layer
    // suppresses them too.
    track->ConstruirePoignees(true);
    auto pad = padItem(doc, px(50), px(50), px(10), px(10));
    doc.Couches[CopperLayerNo].Visible = false;
    doc.Couches[EdgesLayerNo].Visible = false; // every pad lies on layer 0
    track->Tracer(view, View::Board);
    pad->Tracer(view, View::Board);
    EXPECT_TRUE(drawnBox().isEmpty());
}

// --- Culling ---

struct Bord {
    const char* name;
    int32_t x, y; // pad centre in µm; the visible rectangle is (20, 20) to (60, 60) pixels
    bool drawn;
};

class BoardCulling : public BoardView, public ::testing::WithParamInterface<Bord> { };

// The pad is 10 pixels square; its box is drawn only when it overlaps the
// visible rectangle, every comparison strict.
TEST_P(BoardCulling, PadAtTheEdgeOfTheVisibleRectangle)
{
    // Only the window shrinks; the scroll stays 0 and the picture still reaches from 0 to 99. A
    // pad just outside the window would therefore still leave pixels if it were traced, so an
    // empty picture proves culling and not clipping.
    view.WinXMin = view.WinYMin = px(20);
    view.WinXMax = view.WinYMax = px(60);
    auto pad = padItem(doc, GetParam().x, GetParam().y, px(10), px(10));
    pad->Tracer(view, View::Board);
    EXPECT_EQ(!drawnBox().isEmpty(), GetParam().drawn);
}

// Half a pad is 635 µm. Centred at px(15) = 1905 its right edge is 2540, exactly px(20), and it is
// skipped; one micrometre further it overlaps and is drawn.
const Bord Bords[] = {
    { "TouchingLeft", px(15), px(40), false },
    { "OverlappingLeft", px(15) + 1, px(40), true },
    { "TouchingRight", px(65), px(40), false },
    { "OverlappingRight", px(65) - 1, px(40), true },
    { "TouchingTop", px(40), px(15), false },
    { "OverlappingTop", px(40), px(15) + 1, true },
    { "TouchingBottom", px(40), px(65), false },
    { "OverlappingBottom", px(40), px(65) - 1, true },
};

INSTANTIATE_TEST_SUITE_P(
    Board, BoardCulling, ::testing::ValuesIn(Bords), [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardView, TrackSegmentsOutsideTheViewAreSkipped)
{
    // Each segment is judged by itself, and one that is kept is drawn whole: the segment from 45
    // to 80 colours pixel 60 although the view ends at 50.
    view.WinXMax = px(50);
    auto track = trackItem(doc, CopperLayerNo, px(1), { { 20, 20 }, { 45, 20 }, { 45, 40 }, { 80, 40 }, { 80, 80 } });
    track->Tracer(view, View::Board);
    EXPECT_EQ(at(60, 40), CopperColour); // crosses the edge
    EXPECT_EQ(at(80, 60), Fond); // wholly right of the view
}

TEST_F(BoardView, WideStrokeReachingIntoTheViewIsDrawn)
{
    // The centre line is 3 pixels below the view, its 10-pixel stroke is not.
    view.WinYMax = px(50);
    // The pen hangs 5 pixels above row 53, so it covers rows 48 to 57 and enters the view with two
    // of them.
    auto track = trackItem(doc, CopperLayerNo, px(10), { { 20, 53 }, { 60, 53 } });
    track->Tracer(view, View::Board);
    EXPECT_EQ(boxOf(CopperColour), QRect(15, 48, 50, 10));
}

// --- Text ---

class BoardTextView : public BoardView {
protected:
    BoardTextView()
    {
        // These sizes are read by new texts, so a test must build its text after this. The guard
        // in BoardPicture puts them back.
        Variables::Texte_Hauteur = px(20);
        Variables::Texte_Largeur = px(5);
        Variables::Texte_EpaisseurT = 1;
        doc.RoutageCoucheDeTravail = CopperLayerNo;
    }
};

TEST_F(BoardTextView, SmallTextShowsItsBoxFromFivePixelsItsStrokes)
{
    Polices::define('A', stickGlyph());
    ZeRoutageNewTexte text(QStringLiteral("A"), px(50), px(50), &doc);
    // Four pixels is one below the limit in the test's name. The glyph is already defined, so the
    // box appears because of the size and not for lack of strokes.
    text.ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, px(4));
    text.Tracer(view, View::Board);
    EXPECT_EQ(boxOf(CopperColour), QRect(48, 40, 4, 20)); // the filled box

    clear();
    text.ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, px(5));
    text.Tracer(view, View::Board);
    // At a height of 20 pixels the glyph's 4 mm up and 3 mm down become 8 and 6 pixels: rows 42 to
    // 56, which are 15.
    EXPECT_EQ(boxOf(CopperColour), QRect(50, 42, 1, 15)); // the one stroke
}

TEST_F(BoardTextView, TextWithoutGlyphsLaysItselfOutAndShowsThem)
{
    ZeRoutageNewTexte text(QStringLiteral("A"), px(50), px(50), &doc);
    // The glyph is defined only after the text exists, so whatever appears must come from the
    // layout that Tracer triggers.
    ASSERT_TRUE(text.characters().empty());
    Polices::define('A', stickGlyph());
    text.Tracer(view, View::Board);
    EXPECT_EQ(text.characters().size(), 1u);
    EXPECT_EQ(boxOf(CopperColour), QRect(50, 42, 1, 15));
}

TEST_F(BoardTextView, TurnedTextIsCulledByItsTurnedExtent)
{
    Polices::define('A', stickGlyph());
    // Eight slots of 5 pixels: 40 pixels long, upright once turned.
    ZeRoutageNewTexte text(QStringLiteral("AAAAAAAA"), px(50), px(50), &doc);
    text.ChangerProprietes(ZeRoutageNewTexte::CodeHauteur, px(10));
    // Unturned, the 10-pixel text covers about rows 45 to 55. Turned around its centre it reaches
    // from 30 to 70, and so crosses the limit at 35.
    view.WinYMax = px(35); // above the unturned text, across the turned one
    text.Tracer(view, View::Board);
    EXPECT_TRUE(drawnBox().isEmpty());
    text.Tourner(px(50), px(50), 90, View::Board);
    text.Tracer(view, View::Board);
    EXPECT_FALSE(boxOf(CopperColour).isEmpty());
}

// --- The document's layers and the handles ---

TEST_F(BoardView, SelectedObjectGoesOnTheTopLayerWithItsHandles)
{
    auto owned = trackItem(doc, CopperLayerNo, px(1), { { 20, 20 }, { 60, 20 }, { 60, 60 } });
    // Kept because the document takes ownership on the next line and the selection needs the
    // object's address.
    ZeSuperObjet* track = owned.get();
    doc.Objets.push_back(std::move(owned));
    doc.Selectionner_InvEtat(track);
    CanvasLayers canvas(View::Board, Taille, Taille);
    canvas.View = view;

    // Both passes run, so the transparent pixel in Graph_Doc shows that the first one left the
    // selected track out.
    doc.Dessiner_Objets(canvas);
    doc.Dessiner_selection(canvas);
    const auto colour = [&](const QImage& picture, int x, int y) { return picture.pixelColor(x, y); };
    EXPECT_EQ(colour(canvas.Graph_Doc, 40, 20).alpha(), 0); // not among the unselected objects
    // A point inside the bend, clear of track and handles: the selection image must stay
    // transparent there.
    EXPECT_EQ(colour(canvas.Graph_Temp, 40, 30).alpha(), 0);
    // A 9-pixel square at every vertex and at the middle of every segment.
    for (const auto& [x, y] : { std::pair { 20, 20 }, { 60, 20 }, { 60, 60 }, { 40, 20 }, { 60, 40 } }) {
        for (const auto& [dx, dy] : { std::pair { -4, -4 }, { 4, -4 }, { -4, 4 }, { 4, 4 } })
            EXPECT_EQ(colour(canvas.Graph_Temp, x + dx, y + dy), Selection) << x << ", " << y;
        // One pixel beyond the handle's corner. This diagonal is chosen because the track, going
        // right and then down, never passes there.
        EXPECT_EQ(colour(canvas.Graph_Temp, x - 5, y + 5).alpha(), 0) << x << ", " << y;
    }
}

TEST_F(BoardView, CircleHandlesAtCornersAndMiddles)
{
    ZeRoutageRond circle(px(20), px(20), px(60), px(60), &doc);
    circle.ConstruirePoignees(true);
    circle.Tracer(view, View::Board);
    for (const auto& [x, y] :
        { std::pair { 20, 20 }, { 60, 20 }, { 60, 60 }, { 20, 60 }, { 40, 20 }, { 60, 40 }, { 40, 60 }, { 20, 40 } }) {
        for (const auto& [dx, dy] : { std::pair { -4, -4 }, { 4, -4 }, { -4, 4 }, { 4, 4 } })
            EXPECT_EQ(at(x + dx, y + dy), Selection) << x << ", " << y;
    }
    // The outermost handles reach 4 pixels past the frame: 16 to 64, which is 49.
    EXPECT_EQ(boxOf(Selection), QRect(16, 16, 49, 49));
}

} // namespace
