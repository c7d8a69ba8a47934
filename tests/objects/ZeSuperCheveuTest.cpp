/*
 * Checks the straight line drawn between two points on the board: the values it keeps, the colour
 * it picks, the pixels it paints and when it is skipped. The constructor takes two group numbers,
 * two ends, a net and the document, and already sets box and colour. Later changes to the document
 * reach the colour only through SetGoodColor(), while Tracer() looks at the visibility of layer 0
 * and the visible rectangle when called.
 */
#include "GroupKinds.h"
#include "SettingsGuard.h"

#include "CoreTestState.h"
#include "PixelCount.h"
#include "objects/ZeSuperCheveu.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

// Gives the line a colour of its own that can be counted. savedColour is initialised before the
// constructor body changes the static colour, and the destructor puts it back for later tests.
class ZeSuperCheveuTest : public ::testing::Test {
protected:
    ZeSuperCheveuTest()
    {
        Variables::Color_Cheveu = QColor(250, 200, 0);
        image.fill(Qt::white);
        canvas.WinXMax = 100000;
        canvas.WinYMax = 100000;
        canvas.ActualPicture = &graphics;
        doc.Couches[0].Visible = true;
    }
    ~ZeSuperCheveuTest() override { Variables::Color_Cheveu = savedColour; }

    int pixelsOf(const QColor& colour)
    {
        graphics.end();
        return pixelCount(image, colour);
    }

    CoreTestState state;
    SettingsGuard settings;
    Class_Document doc;
    QColor savedColour = Variables::Color_Cheveu;
    QImage image { 40, 40, QImage::Format_RGB32 };
    Graphics graphics { &image };
    ViewState canvas;
};

TEST_F(ZeSuperCheveuTest, KeepsItsEndsGroupsAndNetWithABoardBoxOnly)
{
    ZeSuperCheveu line(7, 9, 0, 0, 1000, -500, 12, &doc);
    EXPECT_EQ((std::array { line.X1, line.Y1, line.X2, line.Y2 }), (std::array { 0, 0, 1000, -500 }));
    EXPECT_EQ(line.PCB_Pot1, 7);
    EXPECT_EQ(line.PCB_Pot2, 9);
    EXPECT_EQ(line.Potentiel_L, 12);
    EXPECT_TRUE(line.Routage);
    EXPECT_FALSE(line.Schema);
    EXPECT_TRUE(line.Plein);
    EXPECT_EQ(line.Couche_R, 0);
    // The second end has the smaller y, so the box has to sort the ends: y runs from -500 to 0.
    EXPECT_EQ((std::array { line.XRMin, line.XRMax, line.YRMin, line.YRMax }), (std::array { 0, 1000, -500, 0 }));
    EXPECT_EQ(line.XLMax, 0);
    EXPECT_EQ(line.Cloner(), nullptr) << "never copied";
}

TEST_F(ZeSuperCheveuTest, ColourIsTheRatsnestColourTheShownNetsOrLayerZerosWhenCopper)
{
    ZeSuperCheveu line(1, 2, 0, 0, 10, 10, 5, &doc);
    EXPECT_EQ(line.Couleur_actual, QColor(250, 200, 0));
    // The shown net matches the line's net 5, and its colour replaces the default. Without a
    // match, a copper layer 0 gives its own colour.
    doc.Potentiel_a_Montrer = 5;
    line.SetGoodColor();
    EXPECT_EQ(line.Couleur_actual, Variables::Color_SelectedPotential);
    doc.Potentiel_a_Montrer = -1;
    doc.Couches[0].Type = Couche::TypeCuivre;
    line.SetGoodColor();
    EXPECT_EQ(line.Couleur_actual, doc.Couches[0].Couleur);
}

TEST_F(ZeSuperCheveuTest, DrawsATwoPixelLineBetweenItsEnds)
{
    ZeSuperCheveu line(1, 2, 1270, 1270, 3810, 1270, 5, &doc); // pixels (10, 10) to (30, 10)
    line.Tracer(canvas, View::Board);
    const QColor colour(250, 200, 0);
    // Columns 10 to 30 over rows 10 and 11 make 42 pixels, and the line's end adds two more in
    // column 31. Nothing is added before column 10.
    EXPECT_EQ(pixelsOf(colour), 21 * 2 + 2);
    EXPECT_EQ(image.pixel(10, 11), colour.rgb());
    EXPECT_EQ(image.pixel(31, 10), colour.rgb());
    EXPECT_NE(image.pixel(9, 10), colour.rgb());
}

struct CheveuCullCase {
    const char* name;
    View side;
    bool layerZeroVisible;
    int32_t xMin, xMax, yMin, yMax;
    bool drawn;
};

class CheveuCulling : public ZeSuperCheveuTest, public ::testing::WithParamInterface<CheveuCullCase> { };

TEST_P(CheveuCulling, DrawnOnlyOnTheVisibleBoardWhenTheBoxOverlapsStrictly)
{
    const CheveuCullCase& c = GetParam();
    doc.Couches[0].Visible = c.layerZeroVisible;
    canvas.WinXMin = c.xMin;
    canvas.WinXMax = c.xMax;
    canvas.WinYMin = c.yMin;
    canvas.WinYMax = c.yMax;
    ZeSuperCheveu line(1, 2, 0, 0, 2540, 2540, 5, &doc); // box 0..2540 both ways
    line.Tracer(canvas, c.side);
    // The image has 40 * 40 = 1600 pixels, all white at first, so fewer white ones mean that
    // something was drawn.
    EXPECT_EQ(pixelsOf(Qt::white) < 1600, c.drawn);
}

// Only the box is compared with the visible rectangle. In EndsOutsideBoxOverlaps the diagonal
// passes above y 1500 where x is visible, outside 0 to 1000, yet it is drawn because the boxes
// overlap. In TouchesTheEdge both meet at 2540 only, which does not count.
INSTANTIATE_TEST_SUITE_P(Cases, CheveuCulling,
    ::testing::Values(CheveuCullCase { "Inside", View::Board, true, -5000, 5000, -5000, 5000, true },
        CheveuCullCase { "EndsOutsideBoxOverlaps", View::Board, true, 1500, 1600, 0, 1000, true },
        CheveuCullCase { "TouchesTheEdge", View::Board, true, 2540, 5000, 0, 5000, false },
        CheveuCullCase { "LayerZeroHidden", View::Board, false, -5000, 5000, -5000, 5000, false },
        CheveuCullCase { "SchematicView", View::Schematic, true, -5000, 5000, -5000, 5000, false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
