/*
 * Follows an ellipse through the drawing tool, its record, Undo, the transforms, the screen and
 * the printer. It is held as a corner X, Y with a width and height that may be negative while the
 * pointer is up or left of the first corner. Purger turns such a box the right way round and also
 * tells whether the object is to be dropped. Tests that look at the raw sizes must therefore do so
 * before the purge.
 */
#include "schematic/ZeLogiqueRond.h"
#include "SchemaTestState.h"

using Rond = SchemaTest;

namespace {

// The oval tool: a 10 µm box at the origin, the corner following the
// pointer, the first click, then the pointer moves.
std::unique_ptr<ZeLogiqueRond> tool(Class_Document& doc, SchemaTest::Points moves)
{
    auto oval = std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, &doc);
    // Before the click, a move carries the whole 10 µm box along; after AjouterPoint has fixed the
    // corner, a move changes the size instead. The order of these two calls matters, and moves
    // must hold at least one position.
    oval->Construire(moves[0].first, moves[0].second, View::Schematic);
    oval->AjouterPoint(moves[0].first, moves[0].second, -1);
    for (size_t i = 1; i < moves.size(); ++i)
        oval->Construire(moves[i].first, moves[i].second, View::Schematic);
    return oval;
}

} // namespace

TEST_F(Rond, ToolSequenceGivesTheBox)
{
    Variables::FormePleine = true;
    Variables::Forme_Couleur = QColor(0, 0, 255);
    auto oval = tool(doc, { { 10000, 10000 }, { 25000, 12000 }, { 30000, 20000 } });
    EXPECT_FALSE(oval->Purger());
    EXPECT_EQ(oval->X, 10000);
    EXPECT_EQ(oval->Y, 10000);
    // The size is the last pointer position less the clicked corner: 30000 - 10000 = 20000 wide.
    // The stop at (25000, 12000) leaves nothing behind.
    EXPECT_EQ(oval->Largeur, 20000);
    EXPECT_EQ(oval->Hauteur, 10000);
    EXPECT_EQ(oval->XLMax, 30000);
    EXPECT_EQ(oval->YLMax, 20000);
    EXPECT_TRUE(oval->Plein);
    EXPECT_EQ(oval->Couleur, QColor(0, 0, 255));
}

TEST_F(Rond, DrawnUpOrLeftIsNormalisedAtHandOver)
{
    auto oval = tool(doc, { { 30000, 20000 }, { 10000, 5000 } });
    // The width is still signed here: 10000 - 30000 = -20000. The purge then moves the corner by
    // the negative sizes, to (10000, 5000), and makes the sizes positive, so the area covered
    // stays the same.
    EXPECT_EQ(oval->Largeur, -20000);
    EXPECT_FALSE(oval->Purger());
    EXPECT_EQ(oval->X, 10000);
    EXPECT_EQ(oval->Y, 5000);
    EXPECT_EQ(oval->Largeur, 20000);
    EXPECT_EQ(oval->Hauteur, 15000);
    EXPECT_EQ(oval->XLMin, 10000);
    EXPECT_EQ(oval->YLMax, 20000);
    EXPECT_TRUE(oval->Point_SourisXY(12000, 6000, View::Schematic));
}

TEST_F(Rond, ClicksWithoutMoveKeepTenMicrometresAndAFlatOneIsDropped)
{
    auto still = tool(doc, { { 500, 600 } });
    EXPECT_FALSE(still->Purger());
    EXPECT_EQ(still->Largeur, 10);
    EXPECT_EQ(still->X, 500);
    // The pointer moved along y only, so the width is 500 - 500 = 0 and the height 8400. One size
    // of zero is enough to drop the ellipse, whereas the 10 µm box above is kept.
    auto flat = tool(doc, { { 500, 600 }, { 500, 9000 } });
    EXPECT_TRUE(flat->Purger());
}

TEST_F(Rond, RecordFilledAndOlderRecord)
{
    doc.FeuilleEnCours = 1;
    // The arguments are two opposite corners, not a corner and a size: 30000 - 10000 gives the
    // width of 20000. The record stores the sizes, height before width, then the corner.
    ZeLogiqueRond oval(10000, 10000, 30000, 20000, &doc);
    oval.Plein = true;
    oval.Couleur = QColor(0, 0, 255);
    const QByteArray bytes = record(oval);
    EXPECT_EQ(bytes,
        QByteArray(
            Octets().str("L_Rond2").i32(1).str("Oui").raw({ 0, 0, 0xFF }).i32(10000).i32(20000).i32(10000).i32(10000)));
    auto back = reread<ZeLogiqueRond>(bytes, QStringLiteral("L_Rond2"));
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(record(*back), bytes);
    EXPECT_EQ(back->Couleur_actual, QColor(0, 0, 255));

    // The older record has no sheet, so the ellipse lands on sheet 0 even though the document
    // shows sheet 1.
    auto old = reread<ZeLogiqueRond>(
        Octets().str("L_Rond").str("Non").i32(5000).i32(8000).i32(100).i32(200), QStringLiteral("L_Rond"), 1);
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(old->Couche_L, 0);
    EXPECT_FALSE(old->Plein);
    EXPECT_EQ(old->Couleur, QColor(0, 0, 0));
    EXPECT_EQ(old->Hauteur, 5000);
    EXPECT_EQ(old->Largeur, 8000);
    EXPECT_EQ(old->X, 100);
    EXPECT_EQ(old->Y, 200);
}

TEST_F(Rond, HitTakesTheWholeBoxOnTheShownSheet)
{
    ZeLogiqueRond oval(0, 0, 1000, 500, &doc);
    EXPECT_TRUE(oval.Point_SourisXY(0, 0, View::Schematic)); // a corner, outside the ellipse
    EXPECT_TRUE(oval.Point_SourisXY(1000, 500, View::Schematic));
    // The limits belong to the box: x = 1000 is a hit and 1001 is not.
    EXPECT_FALSE(oval.Point_SourisXY(1001, 500, View::Schematic));
    doc.FeuilleEnCours = 3;
    EXPECT_FALSE(oval.Point_SourisXY(500, 250, View::Schematic));
}

TEST_F(Rond, CloneIsAnExactCopy)
{
    ZeLogiqueRond oval(0, 0, 10, 10, &doc);
    oval.X = 5000;
    // A negative width must come through the copy as it is, since cloning does not normalise.
    // XY_fixee is the exception among the fields set here: the copy starts without it.
    oval.Largeur = -2000;
    oval.Hauteur = 300;
    oval.Plein = true;
    oval.Couleur = QColor(1, 2, 3);
    oval.Couche_L = 2;
    oval.XY_fixee = true;
    auto copy = oval.Cloner();
    auto& clone = dynamic_cast<ZeLogiqueRond&>(*copy);
    EXPECT_EQ(clone.X, 5000);
    EXPECT_EQ(clone.Largeur, -2000);
    EXPECT_EQ(clone.Couleur, QColor(1, 2, 3));
    EXPECT_TRUE(clone.Plein);
    EXPECT_EQ(clone.Couche_L, 2);
    EXPECT_FALSE(clone.XY_fixee);
    EXPECT_EQ(record(clone), record(oval));
}

// An ellipse read with a negative width: the purge turns it the right way
// round, and Undo gives back the sizes read.
TEST_F(Rond, UndoOfAPurgeGivesBackTheSizesRead)
{
    const QByteArray bytes = Octets().str("L_Rond2").i32(0).str("Non").i32(200).i32(-3000).i32(5000).i32(6000);
    // The pointer is released only to be wrapped again as the base type for the document, which
    // owns the object from then on. The checks below fetch it from doc.Objets, as Undo may put
    // another object in its place.
    ZeLogiqueRond* oval = reread<ZeLogiqueRond>(bytes, QStringLiteral("L_Rond2")).release();
    doc.Objet_Ajouter(std::unique_ptr<ZeSuperObjet>(oval), false);
    doc.Purger();
    ASSERT_EQ(doc.Objets.size(), 1U);
    EXPECT_EQ(static_cast<ZeLogiqueRond&>(*doc.Objets.front()).Largeur, 3000);
    doc.Annuler();
    ASSERT_EQ(doc.Objets.size(), 1U);
    const auto& back = static_cast<ZeLogiqueRond&>(*doc.Objets.front());
    EXPECT_EQ(back.X, 5000);
    EXPECT_EQ(back.Largeur, -3000);
    EXPECT_EQ(record(*doc.Objets.front()), bytes);
}

TEST_F(Rond, TransformsKeepItAxisAligned)
{
    ZeLogiqueRond oval(1000, 0, 5000, 2000, &doc);
    // A quarter turn takes (x, y) to (-y, x): the corners (1000, 0) and (5000, 2000) become (0,
    // 1000) and (-2000, 5000). Width and height swap, and the corner is the new minimum (-2000,
    // 1000).
    oval.Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(oval.Largeur, 2000);
    EXPECT_EQ(oval.Hauteur, 4000);
    EXPECT_EQ(oval.X, -2000);
    EXPECT_EQ(oval.Y, 1000);
    oval.Miroir(0, 0, true, View::Schematic);
    EXPECT_EQ(oval.X, 0);
    // The factors are in thousandths, so 500 halves: the lower limit goes from 5000 to 2500.
    oval.Zoomer(500, 500, 0, 0, View::Schematic);
    EXPECT_EQ(oval.Largeur, 1000);
    EXPECT_EQ(oval.YLMax, 2500);
}

TEST_F(Rond, WidthIsConvertedOnItsOwn)
{
    ZeLogiqueRond oval(100, 0, 1100, 1270, &doc);
    view.WinYMin = -1;
    oval.Tracer(view, View::Schematic);
    // 1000 µm is 7 pixels from pixel 0, although 1100 µm is pixel 8.
    EXPECT_EQ(pixel(0, 5), QColor(0, 0, 0));
    EXPECT_EQ(pixel(6, 5), QColor(0, 0, 0));
    // At 127 µm per pixel, 1000 µm gives 7 pixels, 0 to 6. Taking the difference of the two
    // converted edges would give 8 and blacken this pixel as well.
    EXPECT_EQ(pixel(7, 5), QColor(Qt::white));
    EXPECT_EQ(pixel(3, 5), QColor(Qt::white)); // an outline
    clearPicture();
    oval.Plein = true;
    oval.Tracer(view, View::Schematic);
    EXPECT_EQ(pixel(3, 5), QColor(0, 0, 0));
}

TEST_F(Rond, PrintsInItsOwnColourEvenWithoutColourPrinting)
{
    ZeLogiqueRond oval(0, 0, 5000, 5000, &doc);
    oval.Plein = true;
    oval.Couleur = QColor(255, 0, 0);
    QImage page(200, 200, QImage::Format_RGB32);
    page.fill(Qt::white);
    {
        Graphics g(&page);
        oval.Imprimer(0, g, View::Schematic);
        oval.Couche_L = 1;
        // The shift puts the second ellipse round pixel (150, 50), clear of the first one, so a
        // white pixel there shows that the wrong sheet was skipped.
        oval.Translater(5000, 0, View::Schematic);
        oval.Imprimer(3, g, View::Schematic); // another sheet: not printed
    }
    EXPECT_EQ(page.pixelColor(50, 50), QColor(255, 0, 0));
    EXPECT_EQ(page.pixelColor(150, 50), QColor(Qt::white));
}
