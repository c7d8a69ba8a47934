/*
 * Tests the schematic node, a single point on a sheet that can give its net a name. The tests
 * follow it through both record forms, cloning, naming, hits, drawing and printing. On screen its
 * disc keeps one pixel size at the zooms tried, while on paper its size is given in schematic
 * units.
 */
#include "schematic/ZeLogiqueNoeud.h"
#include "SchemaTestState.h"

using Noeud = SchemaTest;

TEST_F(Noeud, RecordAndOlderRecord)
{
    doc.FeuilleEnCours = 3;
    ZeLogiqueNoeud node(1000, 2000, &doc);
    EXPECT_EQ(node.Couleur_actual, QColor(0, 0, 255));
    const QByteArray bytes = record(node);
    // A node is one point, so no vertex count is stored, just the sheet and the position.
    EXPECT_EQ(bytes, QByteArray(Octets().str("L_Noeud2").i32(3).i32(1000).i32(2000)));
    auto back = reread<ZeLogiqueNoeud>(bytes, QStringLiteral("L_Noeud2"));
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(back->Couche_L, 3);
    EXPECT_EQ(back->XLMin, 1000);
    EXPECT_EQ(back->YLMax, 2000);
    EXPECT_EQ(back->Couleur, QColor(0, 0, 255));

    // The older form holds no sheet: 0 is expected although sheet 3 is still the current one.
    auto old = reread<ZeLogiqueNoeud>(Octets().str("L_Noeud").i32(1000).i32(2000), QStringLiteral("L_Noeud"), 1);
    EXPECT_TRUE(stream->atEnd());
    EXPECT_EQ(old->Couche_L, 0);
    EXPECT_EQ(record(*old), QByteArray(Octets().str("L_Noeud2").i32(0).i32(1000).i32(2000)));
}

TEST_F(Noeud, CloneKeepsSheetButNotItsNetName)
{
    ZeLogiqueNoeud node(5, 6, &doc);
    node.Couche_L = 2;
    node.Set_Info(QStringLiteral("#VRef"), QStringLiteral("GND"));
    auto copy = node.Cloner();
    auto* clone = dynamic_cast<ZeLogiqueNoeud*>(copy.get());
    ASSERT_NE(clone, nullptr);
    EXPECT_EQ(clone->Couche_L, 2);
    EXPECT_EQ(clone->X, 5);
    EXPECT_TRUE(clone->Nom_Potentiel.isEmpty());
}

TEST_F(Noeud, FieldsNameTheNet)
{
    ZeLogiqueNoeud node(0, 0, &doc);
    // The field's name matches in small or capital letters, another field such as Value changes
    // nothing, and an empty pair clears the name.
    node.Set_Info(QStringLiteral("#vref"), QStringLiteral("A"));
    node.Set_Info(QStringLiteral("Value"), QStringLiteral("10k"));
    EXPECT_EQ(node.Electric_Nommer_Potentiel(), QStringLiteral("A"));
    node.Set_Info(QStringLiteral("#VRef"), QStringLiteral("B"));
    EXPECT_EQ(node.Electric_Nommer_Potentiel(), QStringLiteral("B"));
    node.Set_Info(QString(), QString());
    EXPECT_TRUE(node.Electric_Nommer_Potentiel().isEmpty());
}

TEST_F(Noeud, HitOnlyOnItsPointAndSheet)
{
    ZeLogiqueNoeud node(0, 0, &doc); // the node tool carries it to its place
    node.Translater(100, 200, View::Schematic);
    EXPECT_TRUE(node.Point_SourisXY(100, 200, View::Schematic));
    EXPECT_FALSE(node.Point_SourisXY(101, 200, View::Schematic));
    doc.FeuilleEnCours = 1;
    EXPECT_FALSE(node.Point_SourisXY(100, 200, View::Schematic));
}

class NoeudZoom : public SchemaTest, public ::testing::WithParamInterface<int32_t> { };

TEST_P(NoeudZoom, DrawnNinePixelsWideAtEveryZoom)
{
    view.Zoom = GetParam();
    // At zoom 25 the node lies at 25400, exactly the fixture's right and bottom edge, where it
    // would not be drawn; the wider view keeps it inside at each zoom.
    view.WinXMax = view.WinYMax = 100000000;
    // Rounded up: at zoom 400 the exact place is 1587.5, and 1587 would fall just short of pixel
    // 50, while 1588 lies in it.
    const int32_t at = (50 * 12700 + GetParam() - 1) / GetParam(); // pixel 50 at this zoom
    ZeLogiqueNoeud node(at, at, &doc);
    node.Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(QColor(0, 0, 255)), 69); // the 9 x 9 disc
    EXPECT_EQ(pixel(46, 50), QColor(0, 0, 255));
    EXPECT_EQ(pixel(54, 50), QColor(0, 0, 255));
    EXPECT_EQ(pixel(45, 50), QColor(Qt::white));
    EXPECT_EQ(pixel(55, 50), QColor(Qt::white));
}

INSTANTIATE_TEST_SUITE_P(Zooms, NoeudZoom, ::testing::Values(25, 100, 400));

TEST_F(Noeud, DrawnOnlyStrictlyInsideTheView)
{
    // x = 0 equals WinXMin, and a point on the edge counts as outside; one unit further in, the
    // node is drawn.
    ZeLogiqueNoeud node(0, 1270, &doc);
    node.Tracer(view, View::Schematic);
    EXPECT_EQ(countPixels(QColor(0, 0, 255)), 0);
    node.Translater(1, 0, View::Schematic);
    node.Tracer(view, View::Schematic);
    EXPECT_GT(countPixels(QColor(0, 0, 255)), 0);
}

TEST_F(Noeud, PrintsADiscTwoMillimetresAcross)
{
    QImage page(100, 100, QImage::Format_RGB32);
    page.fill(Qt::white);
    ZeLogiqueNoeud node(2000, 2000, &doc);
    {
        Graphics g(&page);
        node.Imprimer(0, g, View::Schematic);
    }
    EXPECT_EQ(page.pixelColor(40, 40), QColor(0, 0, 0));
    // The disc is 2000 units or 40 dots across and centred on dot 40, so it reaches about 20 dots
    // to each side: 21 is inside, 19 and 60 are not.
    EXPECT_EQ(page.pixelColor(21, 40), QColor(0, 0, 0));
    EXPECT_EQ(page.pixelColor(19, 40), QColor(Qt::white));
    EXPECT_EQ(page.pixelColor(60, 40), QColor(Qt::white));
}
