/*
 * Checks ZeLien, an object that joins one schematic point to one board point, each with its own
 * box, colour and sheet or layer. Most calls name a view and touch that view's point alone, which
 * the tables of transforms and hits verify case by case. The fixture fixes the working layer, the
 * layer correspondence and the static flag that shows links, on which the results depend. Drawing
 * is checked by counting pixels in a small image, and records are written to bytes and read back
 * through the document, the shorter older form included.
 */
#include "GroupKinds.h"
#include "SettingsGuard.h"

#include "CoreTestState.h"
#include "PixelCount.h"

#include <QImage>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace {

class ZeLienTest : public ::testing::Test {
protected:
    ZeLienTest()
    {
        Variables::VoirLesLiens = true;
        doc.RoutageCoucheDeTravail = 2;
        // An identity table: a record's layer i comes back as layer i unless a test replaces the
        // table.
        for (int32_t i = 0; i <= doc.lastLayerIndex(); ++i)
            doc.Correspondance_Couche.push_back(i);
    }
    ~ZeLienTest() override { Variables::VoirLesLiens = savedShowLinks; }

    CoreTestState state;
    // Collects the reported errors as text, so a failed read can be checked by its message.
    RecordingErrorDisplay errors;
    SettingsGuard settings;
    Class_Document doc;
    // Initialised before the constructor's body raises the flag, so it holds the value found on
    // entry, which the destructor puts back.
    bool savedShowLinks = Variables::VoirLesLiens;
};

using Points = std::array<int32_t, 4>; // XSchem, YSchem, XRout, YRout

// Both points in one array, so a single comparison also shows that the point of the other view
// stayed where it was.
Points points(const ZeLien& link)
{
    return { link.XSchem, link.YSchem, link.XRout, link.YRout };
}

// --- Construction ---

TEST_F(ZeLienTest, NewLinkStandsOnTheWorkingCopperLayerAndTheCurrentSheet)
{
    doc.FeuilleEnCours = 1;
    ZeLien link(10, 20, 30, 40, &doc);
    EXPECT_EQ(points(link), (Points { 10, 20, 30, 40 }));
    EXPECT_TRUE(link.Schema && link.Routage);
    EXPECT_EQ(link.Couche_R, 2);
    EXPECT_EQ(link.Couche_L, 1);
    EXPECT_EQ(link.Couleur, QColor(0, 0, 255));
    // Each box is a single point: its minimum and maximum are equal, at the link's position in
    // that view.
    EXPECT_EQ((std::array { link.XLMin, link.XLMax, link.YLMin, link.YLMax }), (std::array { 10, 10, 20, 20 }));
    EXPECT_EQ((std::array { link.XRMin, link.XRMax, link.YRMin, link.YRMax }), (std::array { 30, 30, 40, 40 }));
}

TEST_F(ZeLienTest, OffCopperItTakesTheFirstCopperLayerOrStaysWhenThereIsNone)
{
    // Layer 4 is not copper, so the link goes to 2, the first copper layer. Each step below takes
    // one copper layer away: first 3 is chosen, then none is left and the link stays on the
    // working layer 4.
    doc.RoutageCoucheDeTravail = 4;
    EXPECT_EQ(ZeLien(0, 0, 0, 0, &doc).Couche_R, 2);
    doc.Couches[2].Type = Couche::TypeComposants;
    EXPECT_EQ(ZeLien(0, 0, 0, 0, &doc).Couche_R, 3);
    doc.Couches[3].Type = Couche::TypeBords;
    EXPECT_EQ(ZeLien(0, 0, 0, 0, &doc).Couche_R, 4);
}

TEST_F(ZeLienTest, CopyKeepsItsSourcesSheetAndLayer)
{
    ZeLien link(1, 2, 3, 4, &doc);
    // Layer 3 and sheet 5 differ from what a new link would get from the document, so a copy that
    // kept the constructor's choice would show.
    link.Couche_R = 3;
    link.Couche_L = 5;
    link.Selectionner();
    doc.RoutageCoucheDeTravail = 2;
    auto copy = link.Cloner();
    auto& c = dynamic_cast<ZeLien&>(*copy);
    EXPECT_EQ(points(c), (Points { 1, 2, 3, 4 }));
    EXPECT_EQ(c.Couche_R, 3);
    EXPECT_EQ(c.Couche_L, 5);
    EXPECT_FALSE(c.IsSelected);
}

// --- Per-view transforms ---

struct TransformCase {
    // Serves as the test's name, so it takes only letters and digits and must not repeat.
    const char* name;
    std::function<void(ZeLien&)> apply;
    Points expected;
    // True where the call updates the box itself. Rotation and mirror leave the old box in place.
    bool boxFollows;
};

class Transform : public ZeLienTest, public ::testing::WithParamInterface<TransformCase> { };

TEST_P(Transform, MovesOnlyThePointOfTheNamedView)
{
    ZeLien link(1000, 0, 1000, 0, &doc);
    GetParam().apply(link);
    EXPECT_EQ(points(link), GetParam().expected);
    // Comparing the maxima is enough, since each case expected to update the box changes at least
    // one of them.
    const bool boxMoved = link.XLMax != 1000 || link.YLMax != 0 || link.XRMax != 1000 || link.YRMax != 0;
    EXPECT_EQ(boxMoved, GetParam().boxFollows);
}

// Mirroring X about 100 gives 2 * 100 - 1000 = -800, and mirroring Y about 50 gives 2 * 50 - 0 =
// 100. Scale factors are in thousandths about a fixed point: X becomes 1000 * 1.5 = 1500, and Y,
// with the centre at 10, becomes 10 + (0 - 10) * 2 = -10.
INSTANTIATE_TEST_SUITE_P(Cases, Transform,
    ::testing::Values(TransformCase { "TranslateSchematic", [](ZeLien& l) { l.Translater(5, -7, View::Schematic); },
                          { 1005, -7, 1000, 0 }, true },
        TransformCase {
            "TranslateBoard", [](ZeLien& l) { l.Translater(5, -7, View::Board); }, { 1000, 0, 1005, -7 }, true },
        TransformCase { "RotateBoardQuarterTurn", [](ZeLien& l) { l.Tourner(0, 0, 90, View::Board); },
            { 1000, 0, 0, 1000 }, false },
        TransformCase {
            "RotateSchematic", [](ZeLien& l) { l.Tourner(0, 0, 180, View::Schematic); }, { -1000, 0, 1000, 0 }, false },
        TransformCase { "MirrorSchematicX", [](ZeLien& l) { l.Miroir(100, 0, true, View::Schematic); },
            { -800, 0, 1000, 0 }, false },
        TransformCase {
            "MirrorBoardY", [](ZeLien& l) { l.Miroir(0, 50, false, View::Board); }, { 1000, 0, 1000, 100 }, false },
        TransformCase {
            "ScaleUnchanged", [](ZeLien& l) { l.Zoomer(1000, 1000, 7, 7, View::Board); }, { 1000, 0, 1000, 0 }, false },
        TransformCase {
            "ScaleBoard", [](ZeLien& l) { l.Zoomer(1500, 2000, 0, 10, View::Board); }, { 1000, 0, 1500, -10 }, true },
        TransformCase {
            "RubberBandSchematic", [](ZeLien& l) { l.Construire(3, 4, View::Schematic); }, { 3, 4, 1000, 0 }, true }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ZeLienTest, ScalingBeyondThirtyTwoBitProductsIsExact)
{
    ZeLien link(0, 0, 2000000000, -2000000000, &doc);
    link.Zoomer(999, 1000, 0, 0, View::Board);
    // The product 2000000000 * 999 is about 2 * 10^12, far beyond 32 bits, though the result fits
    // after the division by 1000. The factor 1000 leaves Y unchanged.
    EXPECT_EQ(link.XRout, 1998000000);
    EXPECT_EQ(link.YRout, -2000000000);
}

TEST_F(ZeLienTest, BoardMirrorTakesTheMirrorLayerSchematicMirrorKeepsTheSheet)
{
    ZeLien link(0, 0, 0, 0, &doc);
    link.Couche_L = 3;
    link.Miroir(0, 0, true, View::Schematic);
    EXPECT_EQ(link.Couche_R, 2);
    EXPECT_EQ(link.Couche_L, 3);
    link.Miroir(0, 0, true, View::Board);
    // Turning the board over carries the link from layer 2 to layer 3, and the marker takes the
    // new layer's colour in the same call.
    EXPECT_EQ(link.Couche_R, 3);
    EXPECT_EQ(link.Couleur_Actual_R, doc.Couches[3].Couleur);
}

// --- Hit test ---

struct HitCase {
    const char* name;
    bool showLinks, schematic;
    // The link's own sheet is compared with the sheet on show. The layer is the link's, while the
    // working layer stays at the fixture's 2.
    int32_t x, y, sheet, currentSheet, layer;
    bool workingLayerOnly, hit;
};

class Hit : public ZeLienTest, public ::testing::WithParamInterface<HitCase> { };

TEST_P(Hit, OnlyTheExactPointOfTheShownSheetOrUsableLayer)
{
    const HitCase& c = GetParam();
    Variables::VoirLesLiens = c.showLinks;
    Variables::SelectionCoucheSeulement = c.workingLayerOnly;
    doc.FeuilleEnCours = c.currentSheet;
    ZeLien link(100, 200, 300, 400, &doc);
    // Set after construction, because the constructor takes the sheet and the layer from the
    // document.
    link.Couche_L = c.sheet;
    link.Couche_R = c.layer;
    EXPECT_EQ(link.Point_SourisXY(c.x, c.y, c.schematic ? View::Schematic : View::Board), c.hit);
}

// Sheet 0 gets no special treatment here: it is hit only while sheet 0 is shown. This differs from
// the contact tests further down, where sheet 0 agrees with the others tried.
INSTANTIATE_TEST_SUITE_P(Cases, Hit,
    ::testing::Values(HitCase { "SchematicPoint", true, true, 100, 200, 1, 1, 2, false, true },
        HitCase { "OneMicrometreOff", true, true, 101, 200, 1, 1, 2, false, false },
        HitCase { "BoardPointInSchematic", true, true, 300, 400, 1, 1, 2, false, false },
        HitCase { "OtherSheet", true, true, 100, 200, 1, 2, 2, false, false },
        HitCase { "SheetZeroWhileSheetTwoShows", true, true, 100, 200, 0, 2, 2, false, false },
        HitCase { "SheetZeroShown", true, true, 100, 200, 0, 0, 2, false, true },
        HitCase { "LinksHidden", false, true, 100, 200, 1, 1, 2, false, false },
        HitCase { "BoardPoint", true, false, 300, 400, 0, 0, 3, false, true },
        HitCase { "BoardOtherLayerWorkingLayerOnly", true, false, 300, 400, 0, 0, 3, true, false },
        HitCase { "BoardWorkingLayerOnly", true, false, 300, 400, 0, 0, 2, true, true },
        HitCase { "BoardHidden", false, false, 300, 400, 0, 0, 2, false, false }),
    [](const auto& info) { return std::string(info.param.name); });

// --- Colours and drawing ---

TEST_F(ZeLienTest, MarkerColoursFollowTheFirstRuleThatApplies)
{
    ZeLien link(0, 0, 0, 0, &doc);
    EXPECT_EQ(link.Couleur_Actual_R, doc.Couches[2].Couleur);
    EXPECT_EQ(link.Couleur_Actual_L, QColor(0, 0, 255));
    // Only the schematic net matches the one to show, yet both markers take its colour. Fields
    // written directly need SetGoodColor, whereas selecting and highlighting refresh the colours
    // themselves.
    link.Potentiel_L = 4;
    doc.Potentiel_a_Montrer = 4;
    link.SetGoodColor();
    EXPECT_EQ(link.Couleur_Actual_R, Variables::Color_SelectedPotential);
    EXPECT_EQ(link.Couleur_Actual_L, Variables::Color_SelectedPotential);
    link.Selectionner();
    EXPECT_EQ(link.Couleur_Actual_L, Variables::Color_SelectedObjets);
    // The link is still selected and still on the shown net, so highlighting outranks selection,
    // which outranks the net, which outranks the layer's colour.
    link.Hightlight(true);
    EXPECT_EQ(link.Couleur_Actual_R, Variables::Color_LightedObjets);
}

// Draws markers into a white image of 40 by 40 pixels, where coordinate 1270 falls on pixel 10.
// Layer 2 is made visible because the fixture's links stand on it.
class LinkDrawing : public ZeLienTest {
protected:
    LinkDrawing()
    {
        image.fill(Qt::white);
        canvas.WinXMax = 100000;
        canvas.WinYMax = 100000;
        canvas.ActualPicture = &graphics;
        doc.Couches[2].Visible = true;
    }
    int pixelsOf(const QColor& colour)
    {
        // Painting ends before the pixels are read, so a test does its drawing before the first
        // count.
        graphics.end();
        return pixelCount(image, colour);
    }
    bool at(int x, int y, const QColor& colour) const { return image.pixel(x, y) == colour.rgb(); }

    // Declared before the graphics that draw on it, so it is built first and destroyed last.
    QImage image { 40, 40, QImage::Format_RGB32 };
    Graphics graphics { &image };
    ViewState canvas;
};

TEST_F(LinkDrawing, BoardMarkerIsAnEightPixelOutlineInTheLayerColour)
{
    ZeLien link(2540, 2540, 1270, 1270, &doc); // board point at pixel (10, 10)
    const QColor colour = doc.Couches[2].Couleur;
    link.Tracer(canvas, View::Board);
    // The square runs from pixel 6 to 13, 8 on a side, so its outline has 4 * 8 - 4 = 28 pixels.
    EXPECT_EQ(pixelsOf(colour), 28);
    EXPECT_TRUE(at(6, 6, colour));
    EXPECT_TRUE(at(13, 13, colour));
    EXPECT_FALSE(at(14, 14, colour));
    EXPECT_FALSE(at(10, 10, colour)) << "drawn, not filled";
}

TEST_F(LinkDrawing, SchematicMarkerIsANinePixelOutlineInBlue)
{
    ZeLien link(1270, 1270, 0, 0, &doc);
    link.Tracer(canvas, View::Schematic);
    const QColor blue(0, 0, 255);
    // From pixel 6 to 14 the side is 9 pixels, and the outline 4 * 9 - 4 = 32.
    EXPECT_EQ(pixelsOf(blue), 32);
    EXPECT_TRUE(at(6, 6, blue));
    EXPECT_TRUE(at(14, 14, blue));
}

TEST_F(LinkDrawing, NothingOnTheBorderOrWhileLinksAreHidden)
{
    ZeLien onBorder(1270, 1270, 1270, 1270, &doc);
    // The window now starts exactly at the link's X, and a point on the edge counts as outside.
    canvas.WinXMin = 1270;
    onBorder.Tracer(canvas, View::Schematic);
    onBorder.Tracer(canvas, View::Board);
    // The point is well inside the window again, so only the hidden links flag can keep the image
    // blank: 40 * 40 = 1600 white pixels.
    canvas.WinXMin = 0;
    Variables::VoirLesLiens = false;
    onBorder.Tracer(canvas, View::Schematic);
    onBorder.Tracer(canvas, View::Board);
    EXPECT_EQ(pixelsOf(Qt::white), 1600);
}

// --- Snapping ---

TEST_F(ZeLienTest, SnapsToThePointOfTheAskedViewAndGivesItBack)
{
    doc.FeuilleEnCours = 1;
    ZeLien link(100, 0, 0, 300, &doc);
    EXPECT_EQ(link.Attirance_Proximite(100, 40, View::Schematic), 40);
    int32_t x = 0;
    int32_t y = 0;
    // Returns the point of the view used by the last accepted query, so the two calls belong
    // together and in this order.
    link.Attirance_RecupXY(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(100, 0));
    EXPECT_EQ(link.Attirance_Proximite(0, 0, View::Board), 300);
    link.Attirance_RecupXY(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 300));

    // Off the working layer 2, the board point is refused until snapping to all layers is turned
    // on.
    link.Couche_R = 3;
    EXPECT_EQ(link.Attirance_Proximite(0, 0, View::Board), ZeSuperObjet::NoTarget);
    link.Attirance_RecupXY(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 300)) << "a refused query keeps the last side";
    Variables::Attirance_ToutesCouches = true;
    EXPECT_EQ(link.Attirance_Proximite(0, 0, View::Board), 300);
    link.Couche_L = 0;
    EXPECT_EQ(link.Attirance_Proximite(100, 0, View::Schematic), ZeSuperObjet::NoTarget)
        << "sheet 0 snaps only while shown";
    Variables::VoirLesLiens = false;
    EXPECT_EQ(link.Attirance_Proximite(0, 0, View::Board), 300) << "hidden links still snap";
}

// --- Connectivity ---

TEST_F(ZeLienTest, PointAndSegmentQueriesAreExact)
{
    ZeLien link(5, 6, 100, 100, &doc);
    EXPECT_TRUE(link.Electric_Verif_Point(5, 6, View::Schematic));
    EXPECT_FALSE(link.Electric_Verif_Point(100, 100, View::Schematic));
    EXPECT_TRUE(link.Electric_Verif_Point(100, 100, View::Board));
    // The segment is compared with the board point (100, 100). The third segment runs through
    // (100, 101), just beside it, and the last one has the right direction but stops at (99, 99).
    EXPECT_TRUE(link.Electric_VerifSegment(100, 100, 500, 500)) << "at an end";
    EXPECT_TRUE(link.Electric_VerifSegment(0, 0, 200, 200)) << "inside";
    EXPECT_FALSE(link.Electric_VerifSegment(0, 1, 200, 201)) << "beside";
    EXPECT_FALSE(link.Electric_VerifSegment(0, 0, 99, 99)) << "short of it";
}

TEST_F(ZeLienTest, ContactsNeedAgreeingSheetsOrLayersAndNeverTheLinkItself)
{
    // Both links have the same coordinates, so only their identity, sheet or layer can make the
    // answers differ.
    ZeLien a(5, 6, 100, 100, &doc);
    ZeLien b(5, 6, 100, 100, &doc);
    EXPECT_FALSE(a.Electric_Touche_L(a));
    EXPECT_FALSE(a.Electric_Touche_R(a));
    a.Couche_L = 1;
    b.Couche_L = 2;
    EXPECT_FALSE(a.Electric_Touche_L(b));
    // Sheet 0 agrees with sheet 1, and further down layer 0 agrees with layer 2, while two
    // different non-zero numbers do not touch.
    b.Couche_L = 0;
    EXPECT_TRUE(a.Electric_Touche_L(b));
    a.Couche_R = 2;
    b.Couche_R = 3;
    EXPECT_FALSE(a.Electric_Touche_R(b));
    b.Couche_R = 0;
    EXPECT_TRUE(a.Electric_Touche_R(b));
    ZeLien aside(5, 7, 100, 101, &doc);
    EXPECT_FALSE(a.Electric_Touche_L(aside)) << "one micrometre away";
    EXPECT_FALSE(a.Electric_Touche_R(aside));
}

TEST_F(ZeLienTest, ExtractionEntersTheBoardListThenTheSchematicList)
{
    ZeLien link(0, 0, 0, 0, &doc);
    // One call enters the same link in both lists, since it has a point in each view.
    link.Electric_ExtraireObjet();
    EXPECT_TRUE(link.Electric);
    EXPECT_EQ(doc.Electric_List_Objet_Routage, ElectricList { &link });
    EXPECT_EQ(doc.Electric_List_Objet_Schema, ElectricList { &link });
}

// --- Records ---

TEST_F(ZeLienTest, CurrentRecordIsThirtyThreeBytesAndReadsBack)
{
    doc.FeuilleEnCours = 2;
    ZeLien link(-1, 0x01020304, 7, 8, &doc);
    link.Couche_R = 3;
    ByteWriter w;
    link.Enregistrer(w);
    EXPECT_EQ(w.size(), ZeLien::TailleEnregistrement);
    // A tag of 9 bytes and six 32-bit numbers, high byte first, make 33 bytes. The numbers are
    // layer, sheet, board X, schematic X, board Y and schematic Y, so the two views alternate.
    EXPECT_EQ(w.bytes().toHex(),
        QByteArray("084c525f4c69656e32"
                   "00000003"
                   "00000002"
                   "00000007"
                   "ffffffff"
                   "00000008"
                   "01020304"));

    // Entry 3 now holds 4, so the layer 3 in the record is read as layer 4.
    doc.Correspondance_Couche = { 0, 1, 2, 4, 3 };
    ByteReader reader(w.bytes());
    auto object = doc.Fichier_LireObjet(reader);
    ASSERT_NE(object, nullptr);
    auto& read = dynamic_cast<ZeLien&>(*object);
    EXPECT_EQ(points(read), (Points { -1, 0x01020304, 7, 8 }));
    EXPECT_EQ(read.Couche_R, 4) << "mapped through the layer correspondence";
    EXPECT_EQ(read.Couche_L, 2);
    EXPECT_TRUE(read.Schema && read.Routage);
    EXPECT_EQ(read.Couleur, QColor(0, 0, 255));
    EXPECT_EQ(read.XRMax, 7);
    // The read must use up exactly the record, or an object following it would start at the wrong
    // byte.
    EXPECT_TRUE(reader.atEnd());
}

TEST_F(ZeLienTest, OlderRecordOfTwentyEightBytesGivesSheetZero)
{
    const QByteArray old = QByteArray::fromHex("074c525f4c69656e"
                                               "00000002"
                                               "00000064"
                                               "00000065"
                                               "00000066"
                                               "00000067");
    ASSERT_EQ(old.size(), ZeLien::TailleAncienEnregistrement);
    // A current sheet other than 0 shows that the sheet of an old record does not come from the
    // document.
    doc.FeuilleEnCours = 3;
    ByteReader reader(old);
    auto object = doc.Fichier_LireObjet(reader);
    ASSERT_NE(object, nullptr);
    auto& read = dynamic_cast<ZeLien&>(*object);
    // The older form has the same alternation but no sheet: after layer 2 come board X 100,
    // schematic X 101, board Y 102 and schematic Y 103.
    EXPECT_EQ(points(read), (Points { 101, 103, 100, 102 }));
    EXPECT_EQ(read.Couche_L, 0);
    EXPECT_EQ(read.Couche_R, 2);
    ByteWriter again;
    read.Enregistrer(again);
    // Saving again writes the current form. The first 17 bytes are the longer tag, the layer and
    // the added sheet, here 0.
    EXPECT_EQ(again.bytes().left(17).toHex(),
        QByteArray("084c525f4c69656e32"
                   "00000002"
                   "00000000"));
}

TEST_F(ZeLienTest, TruncatedRecordFailsTheRead)
{
    ZeLien link(1, 2, 3, 4, &doc);
    ByteWriter w;
    link.Enregistrer(w);
    // One byte short, so the last coordinate cannot be read whole; the result is null rather than
    // a half-filled link.
    ByteReader reader(w.bytes().left(ZeLien::TailleEnregistrement - 1));
    EXPECT_EQ(doc.Fichier_LireObjet(reader), nullptr);
    // The pattern has to match the whole text, so this also checks that a single error was
    // reported.
    EXPECT_THAT(errors.reported(), ::testing::MatchesRegex("2 : Corrupted file\\. Call the Police\\. [0-9]*\n"));
}

} // namespace
