/*
 * Prints board objects into the picture of BoardPicture, at 10 pixels a millimetre unless a test
 * changes it, and checks ink, pen and layer. Most tests call Imprimer on one object for one layer
 * pass; the first goes through the document's IO_ImprimerPage, where the pass of layer 0 follows
 * that of the chosen layer and so puts pads and holes on top. Tables supply the cases for colours
 * and for pen widths. Tests change the print settings directly and rely on BoardPicture to restore
 * them, and the last ones check when a text lays itself out.
 */
#include "BoardPicture.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/View.h"

#include <QPoint>

#include <initializer_list>
#include <utility>

namespace {

// At 10 printer pixels a millimetre one pixel is 100 µm.
constexpr int32_t pp(int32_t n)
{
    return n * 100;
}

const QColor Noir(0, 0, 0);
// Unlike black and the layer colours, so a probe tells which of the three was used as ink.
const QColor Propre(10, 20, 30); // an object's own colour
const QColor PadColour(200, 0, 0);

constexpr auto trackItem = &trackInPixels<100>;

// SetGoodColor is left out here: the object keeps a colour that differs from its layer's, which
// the ink cases need.
std::unique_ptr<ZeRoutagePolygone> squareOf(Class_Document& doc, int32_t layer, bool filled, int32_t width)
{
    auto polygon = std::make_unique<ZeRoutagePolygone>(pp(20), pp(20), pp(40), pp(40), &doc);
    polygon->Couche_R = layer;
    polygon->Plein = filled;
    polygon->Epaisseur = width;
    polygon->Couleur = Propre;
    return polygon;
}

std::unique_ptr<ZeRoutagePastille> padItem(Class_Document& doc)
{
    auto pad = std::make_unique<ZeRoutagePastille>(pp(50), pp(50), &doc);
    // Around (50, 50) the body covers pixels 35 to 64 and the hole 45 to 54, so a probe at x = 38
    // hits the body and one at 50 the hole.
    pad->Largeur = pad->Hauteur = pp(30);
    pad->DiametreTrou = pp(10);
    pad->Couleur = PadColour;
    return pad;
}

class BoardPrint : public BoardPicture {
protected:
    // One pass for one object. What belongs to a different layer must leave the picture untouched.
    void print(ZeSuperObjet& object, int32_t layer) { object.Imprimer(layer, *port, View::Board); }
    // What the layer print does: the layer, then layer 0 over it.
    void printLayer(int32_t layer)
    {
        doc.IO_ImprimerPage(layer, *port, View::Board);
        // The order matters: a pad printed before the tracks would have its hole covered by them.
        doc.IO_ImprimerPage(0, *port, View::Board);
    }
};

TEST_F(BoardPrint, PadsAndHolesLieOverTheTracksOfTheLayer)
{
    Variables::ImprimeEnCouleur = true;
    doc.Objets.push_back(padItem(doc)); // first in the list, yet on top
    doc.Objets.push_back(trackItem(doc, CopperLayerNo, pp(10), { { 10, 50 }, { 90, 50 } }));
    printLayer(CopperLayerNo);
    EXPECT_EQ(at(20, 50), CopperColour);
    // The track also runs through this pixel, so the pad's colour here shows that it was printed
    // later despite coming first in the list.
    EXPECT_EQ(at(38, 50), PadColour);
    EXPECT_EQ(at(50, 50), Blanc);

    clear();
    // The pad appears again because the layer 0 pass accompanies every layer.
    printLayer(BottomCopperLayer);
    EXPECT_EQ(at(20, 50), Fond); // the track is on another layer
    EXPECT_EQ(at(38, 50), PadColour);
    EXPECT_EQ(at(50, 50), Blanc);
}

// --- Colours ---

using Fabrique = std::unique_ptr<ZeSuperObjet> (*)(Class_Document&);

// One object, one pass and one pixel to look at. The probe must lie on the part whose ink is in
// question, since nothing else is compared.
struct InkCase {
    const char* name;
    Fabrique make;
    int32_t layer; // the pass printed
    bool colour; // ImprimeEnCouleur
    QPoint probe;
    QColor expected;
};

class BoardPrintColour : public BoardPrint, public ::testing::WithParamInterface<InkCase> { };

TEST_P(BoardPrintColour, InkOfTheObject)
{
    const InkCase& ink = GetParam();
    Variables::ImprimeEnCouleur = ink.colour;
    std::unique_ptr<ZeSuperObjet> object = ink.make(doc);
    print(*object, ink.layer);
    EXPECT_EQ(at(ink.probe.x(), ink.probe.y()), ink.expected);
}

std::unique_ptr<ZeSuperObjet> copperTrack(Class_Document& d)
{
    return trackItem(d, CopperLayerNo, pp(2), { { 20, 50 }, { 60, 50 } });
}
std::unique_ptr<ZeSuperObjet> legendOutline(Class_Document& d)
{
    return squareOf(d, LegendLayerNo, false, pp(2));
}
// A negative width goes with the filled squares, so the probe in the middle sees the fill alone.
std::unique_ptr<ZeSuperObjet> legendSurface(Class_Document& d)
{
    return squareOf(d, LegendLayerNo, true, -1);
}
std::unique_ptr<ZeSuperObjet> copperSurface(Class_Document& d)
{
    return squareOf(d, CopperLayerNo, true, -1);
}
// Placed on the second copper layer, so that its colour cannot be mistaken for that of the first.
std::unique_ptr<ZeSuperObjet> copperRound(Class_Document& d)
{
    auto circle = std::make_unique<ZeRoutageRond>(pp(20), pp(20), pp(40), pp(40), &d);
    circle->Couche_R = BottomCopperLayer;
    circle->Plein = true;
    circle->Couleur = Propre;
    return circle;
}
std::unique_ptr<ZeSuperObjet> redPad(Class_Document& d)
{
    return padItem(d);
}

// Black print turns tracks, outlines, surfaces and circles black, but never a pad or its hole. In
// colour they take the layer's colour, except a surface off copper, which keeps its own. The
// outline is probed at row 19 because its 2-pixel pen moves it up by one from 20.
const InkCase Encres[] = {
    { "TrackBlack", copperTrack, CopperLayerNo, false, { 40, 50 }, Noir },
    { "TrackInItsLayerColour", copperTrack, CopperLayerNo, true, { 40, 50 }, CopperColour },
    { "OutlineBlack", legendOutline, LegendLayerNo, false, { 30, 19 }, Noir },
    { "OutlineInItsLayerColour", legendOutline, LegendLayerNo, true, { 30, 19 }, LegendColour },
    { "FilledOffCopperBlack", legendSurface, LegendLayerNo, false, { 30, 30 }, Noir },
    { "FilledOffCopperKeepsItsOwnColour", legendSurface, LegendLayerNo, true, { 30, 30 }, Propre },
    { "FilledOnCopperInItsLayerColour", copperSurface, CopperLayerNo, true, { 30, 30 }, CopperColour },
    { "CircleBlack", copperRound, BottomCopperLayer, false, { 30, 30 }, Noir },
    { "CircleInItsLayerColour", copperRound, BottomCopperLayer, true, { 30, 30 }, BottomCopperColour },
    { "PadBodyInItsOwnColourInBlackPrint", redPad, 0, false, { 38, 50 }, PadColour },
    { "PadBodyInItsOwnColourInColourPrint", redPad, 0, true, { 38, 50 }, PadColour },
    { "HoleWhiteInBlackPrint", redPad, 0, false, { 50, 50 }, Blanc },
    { "HoleWhiteInColourPrint", redPad, 0, true, { 50, 50 }, Blanc },
};

INSTANTIATE_TEST_SUITE_P(Board, BoardPrintColour, ::testing::ValuesIn(Encres),
    [](const auto& info) { return std::string(info.param.name); });

// --- Pens ---

struct Plume {
    const char* name;
    Fabrique make;
    int32_t layer;
    // The least pen width in printer pixels, which a thinner stroke is raised to.
    int32_t thinnest; // IMP_PointMin
    // An empty QRect stands for a pass that prints nothing: drawnBox returns the same when no
    // pixel differs from the ground.
    QRect expected;
};

class BoardPrintPen : public BoardPrint, public ::testing::WithParamInterface<Plume> { };

TEST_P(BoardPrintPen, LandsOnItsPixels)
{
    const Plume& pen = GetParam();
    // Set before printing, since the pen is worked out from it during the print.
    Variables::IMP_PointMin = pen.thinnest;
    std::unique_ptr<ZeSuperObjet> object = pen.make(doc);
    print(*object, pen.layer);
    EXPECT_EQ(drawnBox(), pen.expected);
}

// The 30 µm track would be 0.3 pixel wide. With a minimum of 1 it prints one row; with 3 the pen
// hangs 1 pixel up and left, giving columns 19 to 61 and rows 49 to 51.
const Plume Plumes[] = {
    // A 5-pixel pen hangs from 2 pixels up and left of each end.
    { "TrackPenOfFivePixels",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            return trackItem(d, CopperLayerNo, pp(5), { { 20, 50 }, { 60, 50 } });
        },
        CopperLayerNo, 1, QRect(18, 48, 45, 5) },
    { "TrackThinnerThanAPixel",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            return trackItem(d, CopperLayerNo, 30, { { 20, 50 }, { 60, 50 } });
        },
        CopperLayerNo, 1, QRect(20, 50, 41, 1) },
    { "TrackThinnerThanTheThinnestPen",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            return trackItem(d, CopperLayerNo, 30, { { 20, 50 }, { 60, 50 } });
        },
        CopperLayerNo, 3, QRect(19, 49, 43, 3) },
    { "TrackOfOnePointPrintsNothing",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            // A single point makes no segment, so even a wide pen leaves no dot.
            return trackItem(d, CopperLayerNo, pp(5), { { 20, 50 } });
        },
        CopperLayerNo, 1, QRect() },
    { "TrackOfAnotherLayerPrintsNothing",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> {
            return trackItem(d, CopperLayerNo, pp(5), { { 20, 50 }, { 60, 50 } });
        },
        0, 1, QRect() },
    // An outline moves by the integer half pen: 1 pixel for 3.
    { "PolygonOutlineOfThreePixels",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return squareOf(d, LegendLayerNo, false, pp(3)); },
        LegendLayerNo, 1, QRect(19, 19, 23, 23) },
    { "PolygonHairline",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return squareOf(d, LegendLayerNo, false, 0); },
        LegendLayerNo, 1, QRect(20, 20, 21, 21) },
    { "FilledPolygonIsNotShifted",
        [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return squareOf(d, LegendLayerNo, true, -1); },
        LegendLayerNo, 3, QRect(20, 20, 20, 20) },
    { "PadOnlyInThePassOfLayerZero", [](Class_Document& d) -> std::unique_ptr<ZeSuperObjet> { return padItem(d); },
        CopperLayerNo, 1, QRect() },
};

INSTANTIATE_TEST_SUITE_P(
    Board, BoardPrintPen, ::testing::ValuesIn(Plumes), [](const auto& info) { return std::string(info.param.name); });

TEST_F(BoardPrint, CircleOutlineIsOnePixelAtEveryResolution)
{
    // If the circle obeyed this minimum, each crossing would be 4 pixels wide and the count below
    // would exceed 2.
    Variables::IMP_PointMin = 4; // the circle's pen is not a stroke's
    for (int32_t resolution : { 10, 40 }) {
        clear();
        // The fixture's guard already holds this setting, so the value left by the last round does
        // not reach other tests.
        Variables::PrintR_Res = resolution;
        ZeRoutageRond circle(pp(2), pp(2), pp(22), pp(22), &doc);
        print(circle, circle.Couche_R);
        // The centre lies at 12 pixels for resolution 10 and at 48 for 40, where the circle spans
        // 8 to 88 and still fits the picture.
        const int middle = 12 * resolution / 10;
        int row = 0;
        for (int x = 0; x < Taille; ++x)
            row += at(x, middle) != Fond ? 1 : 0;
        EXPECT_EQ(row, 2) << "resolution " << resolution;
    }
}

TEST_F(BoardPrint, CustomPadShapeByItsLayerHoleWithLayerZero)
{
    auto shape = std::make_unique<ZeRoutagePolygone>(-pp(10), -pp(10), pp(10), pp(10), &doc);
    shape->Couche_R = CopperLayerNo;
    shape->Plein = true;
    ZeRoutagePastilleEtendue pad(pp(50), pp(50), pp(6), std::move(shape), &doc);
    print(pad, CopperLayerNo);
    EXPECT_EQ(drawnBox(), QRect(40, 40, 20, 20));
    // The centre is still black: the copper pass prints the shape whole, without its hole.
    EXPECT_EQ(at(50, 50), Noir);

    clear();
    print(pad, 0);
    // The picture was cleared in between, so this box is the hole alone, 6 pixels around 50.
    // Together the two passes make the finished pad.
    EXPECT_EQ(drawnBox(), QRect(47, 47, 6, 6));
    EXPECT_EQ(at(50, 50), Blanc);
}

TEST_F(BoardPrint, TextLaysItselfOutAndPrintsInItsLayersPass)
{
    Variables::Texte_Hauteur = pp(20);
    Variables::Texte_Largeur = pp(5);
    Variables::Texte_EpaisseurT = 1;
    // A new text lies on the document's working layer, so this has to be set before the text is
    // built.
    doc.RoutageCoucheDeTravail = BottomCopperLayer;
    ZeRoutageNewTexte text(QStringLiteral("A"), pp(50), pp(50), &doc);
    ASSERT_TRUE(text.characters().empty());
    Polices::define('A', stickGlyph());

    print(text, CopperLayerNo);
    EXPECT_EQ(text.characters().size(), 1u); // laid out, though not on this layer
    // Being laid out and being printed are separate: the text has its glyph now, yet this pass
    // leaves no ink.
    EXPECT_TRUE(drawnBox().isEmpty());

    print(text, BottomCopperLayer);
    // The 20-pixel height scales the stroke to 8 pixels above the centre and 6 below, rows 42 to
    // 56.
    EXPECT_EQ(drawnBox(), QRect(50, 42, 1, 15)); // the glyph's stroke, never the box
}

// Pages are printed on several threads at once: a text the print laid out
// beforehand, even to no glyphs at all, must not lay itself out again there.
TEST_F(BoardPrint, ATextLaidOutToNoGlyphsIsNotLaidOutAgainWhenPrinted)
{
    // An empty text, blanks, and a letter whose glyph is missing since the fixture cleared the
    // fonts: three ways to end up with no glyphs.
    for (const QString& content : { QString(), QStringLiteral("   "), QStringLiteral("A") }) {
        SCOPED_TRACE(content.toStdString());
        ZeRoutageNewTexte text(content, pp(50), pp(50), &doc);
        // Plays the part of the print's preparation, which has to come before the printing.
        text.layOutIfChanged();
        ASSERT_NE(text.boxRect(), nullptr);
        text.boxRect()->Couleur = QColor(1, 2, 3); // a new layout would build a new box
        print(text, CopperLayerNo);
        // The box is fetched afresh, so a replaced one would show up by its different colour.
        EXPECT_EQ(text.boxRect()->Couleur, QColor(1, 2, 3));
    }
}

} // namespace
