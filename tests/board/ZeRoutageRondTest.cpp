/*
 * Checks the board circle, which is stored as a box: an origin, a width and a height. Mouse hits
 * and pad contacts are decided on that box and not on the curve. While the oval is drawn, or after
 * a read, the sizes may be negative, and Purger turns the box the right way round or asks for a
 * shape of zero size to be dropped. The remaining tests follow the box through cloning, undo and
 * the file records, where its sizes must stay exactly as stored.
 */
#include "BoardTestState.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutageRond.h"

#include <gtest/gtest.h>

namespace {

struct Box {
    int32_t x, y, width, height;
    bool operator==(const Box&) const = default;
};

// GoogleTest finds this function through the namespace of Box, so it has to stay beside the type;
// without it a failed comparison would print raw bytes.
void PrintTo(const Box& b, std::ostream* os)
{
    *os << "(" << b.x << ", " << b.y << ", " << b.width << " x " << b.height << ")";
}

// Copies the fields untouched, so negative sizes remain visible to the tests.
Box box(const ZeRoutageRond& r)
{
    return { r.X, r.Y, r.Largeur, r.Hauteur };
}

class Rond : public ::testing::Test {
protected:
    BoardTestState state;
    Class_Document doc;
};

TEST_F(Rond, CornersInAnyOrderGiveTheSameBox)
{
    ZeRoutageRond a(30, 50, 10, 20, &doc);
    ZeRoutageRond b(10, 20, 30, 50, &doc);
    // The origin is the smaller x and y, the sizes are the differences: 30 - 10 = 20 and 50 - 20 =
    // 30.
    EXPECT_EQ(box(a), (Box { 10, 20, 20, 30 }));
    EXPECT_EQ(box(b), box(a));
    EXPECT_EQ((std::vector { a.XRMin, a.XRMax, a.YRMin, a.YRMax }), (std::vector { 10, 30, 20, 50 }));
    EXPECT_TRUE(a.Routage);
    EXPECT_FALSE(a.Schema);
    EXPECT_FALSE(a.Plein);
}

TEST_F(Rond, FilledColourDependsOnTheWorkingLayer)
{
    Variables::FormePleine = true;
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    ZeRoutageRond copper(0, 0, 10, 10, &doc);
    EXPECT_TRUE(copper.Plein);
    EXPECT_EQ(copper.Couche_R, CopperLayerNo);
    EXPECT_EQ(copper.Couleur, QColor(0, 0, 0));
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    ZeRoutageRond legend(0, 0, 10, 10, &doc);
    EXPECT_EQ(legend.Couleur, QColor(10, 20, 30));
    EXPECT_EQ(legend.Couleur_actual, QColor(10, 20, 30));
}

struct Hit {
    int32_t x, y;
    bool hits;
};

class RondBox : public Rond, public ::testing::WithParamInterface<Hit> { };

// The borders belong to the box on all sides: 10 and 30 hit in x where 9 and 31 miss. The corner
// (10, 20) hits although the ellipse does not reach it, and the fill makes no difference.
TEST_P(RondBox, TheWholeBoxHitsAndTouches)
{
    for (bool filled : { false, true }) {
        Variables::FormePleine = filled;
        // Constructed inside the loop because the fill is read at construction.
        ZeRoutageRond r(30, 50, 10, 20, &doc);
        const auto [x, y, hits] = GetParam();
        EXPECT_EQ(r.Point_SourisXY(x, y, View::Board), hits);
        EXPECT_EQ(r.Electric_Verif_Point(x, y, View::Board), hits);
        EXPECT_FALSE(r.Point_SourisXY(x, y, View::Schematic));
        EXPECT_FALSE(r.Electric_Verif_Point(x, y, View::Schematic));
    }
}

INSTANTIATE_TEST_SUITE_P(Points, RondBox,
    ::testing::Values(Hit { 10, 20, true }, Hit { 30, 50, true }, Hit { 10, 35, true }, Hit { 20, 35, true },
        Hit { 9, 20, false }, Hit { 31, 50, false }, Hit { 20, 51, false }));

TEST_F(Rond, HitTestFollowsTheLayer)
{
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    ZeRoutageRond r(0, 0, 100, 100, &doc);
    // Changed after construction: the circle stays on copper while the working layer moves away
    // from it.
    doc.RoutageCoucheDeTravail = 3;
    Variables::SelectionCoucheSeulement = true;
    EXPECT_FALSE(r.Point_SourisXY(50, 50, View::Board));
    Variables::SelectionCoucheSeulement = false;
    EXPECT_TRUE(r.Point_SourisXY(50, 50, View::Board));
    doc.Couches[CopperLayerNo].Visible = false;
    EXPECT_FALSE(r.Point_SourisXY(50, 50, View::Board));
}

TEST_F(Rond, ContactsComeFromPadsOnlyWhateverTheFill)
{
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    // Made before the fill setting is switched on, so this one is an outline.
    ZeRoutageRond outline(-100, -100, 100, 100, &doc);
    Variables::FormePleine = true;
    ZeRoutageRond filled(-100, -100, 100, 100, &doc);
    // The centre is 90, 90 from the middle: 8100 + 8100 = 16200 exceeds 100 squared, 10000, so it
    // lies outside the circle but within the box.
    ZeRoutagePastille inBox(90, 90, &doc);
    ZeRoutagePastille outside(101, 0, &doc);
    EXPECT_TRUE(touch(inBox, outline)) << "outside the circle, inside its box";
    EXPECT_TRUE(touch(inBox, filled));
    EXPECT_FALSE(touch(outside, outline));
    // The track runs straight through the middle on the same layer, so only the kind of object
    // explains the missing contact.
    ProbeTrack track(&doc, CopperLayerNo, { { -500, 0 }, { 500, 0 } });
    EXPECT_FALSE(touch(track, filled)) << "a track never touches a circle";
    EXPECT_FALSE(filled.Electric_VerifSegment(-500, 0, 500, 0));
    EXPECT_FALSE(touch(filled, outline));
}

TEST_F(Rond, LegendCircleNeverConducts)
{
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    ZeRoutageRond legend(0, 0, 10, 10, &doc);
    legend.Electric_ExtraireObjet();
    EXPECT_FALSE(legend.Electric);
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    ZeRoutageRond copper(0, 0, 10, 10, &doc);
    copper.Electric_ExtraireObjet();
    EXPECT_TRUE(copper.Electric);
    EXPECT_EQ(doc.Electric_List_Objet_Routage, ElectricList { &copper });
}

// Before the first click, Construire moves the whole box; after AjouterPoint the origin is fixed
// and only the sizes follow the mouse, 300 - 500 = -200 and 100 - 400 = -300. Purger then shifts
// the origin by the negative sizes, to 300 and 100, and renews the bounds. The false it returns
// means the circle is kept.
TEST_F(Rond, OvalToolBoxIsNormalisedAtHandOver)
{
    Variables::FormePleine = true;
    ZeRoutageRond r(0, 0, 10, 10, &doc);
    r.Construire(500, 400, View::Board);
    EXPECT_EQ(box(r), (Box { 500, 400, 10, 10 })) << "the small box follows the mouse";
    r.AjouterPoint(500, 400, -1);
    r.Construire(300, 100, View::Board);
    EXPECT_EQ(box(r), (Box { 500, 400, -200, -300 }));
    EXPECT_FALSE(r.Point_SourisXY(400, 200, View::Board)) << "a box with negative sizes holds no point";
    EXPECT_FALSE(r.Purger());
    EXPECT_EQ(box(r), (Box { 300, 100, 200, 300 }));
    EXPECT_EQ((std::vector { r.XRMin, r.XRMax, r.YRMin, r.YRMax }), (std::vector { 300, 500, 100, 400 }));
    EXPECT_TRUE(r.Point_SourisXY(400, 200, View::Board));
}

// One zero size is enough: first the width is 0 with a height of 50, then the height is 0 with a
// width of -50.
TEST_F(Rond, ZeroSizeIsDropped)
{
    ZeRoutageRond r(0, 0, 10, 10, &doc);
    r.AjouterPoint(0, 0, -1);
    r.Construire(0, 50, View::Board);
    EXPECT_TRUE(r.Purger());
    r.Construire(-50, 0, View::Board);
    EXPECT_TRUE(r.Purger());
}

TEST_F(Rond, CloneIsAnExactCopy)
{
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    ZeRoutageRond r(0, 0, 10, 10, &doc);
    // Set directly, since the constructor would put the corners in order. A clone rebuilt from
    // corners would lose the negative width.
    r.X = 30;
    r.Largeur = -20;
    r.Plein = true;
    r.Couleur = QColor(4, 5, 6);
    auto copy = r.Cloner();
    auto* circle = dynamic_cast<ZeRoutageRond*>(copy.get());
    ASSERT_NE(circle, nullptr);
    EXPECT_EQ(box(*circle), (Box { 30, 0, -20, 10 }));
    EXPECT_TRUE(circle->Plein);
    EXPECT_EQ(circle->Couleur, QColor(4, 5, 6));
    EXPECT_EQ(circle->Couche_R, LegendLayerNo);
    EXPECT_EQ(record(*circle), record(r));
}

// A circle read with a negative width: the purge turns it the right way
// round, and Undo gives back the sizes read.
TEST_F(Rond, UndoOfAPurgeGivesBackTheSizesRead)
{
    ByteReader stream(Octets().tag("R_Rond").i32({ LegendLayerNo }).tag("Non").i32({ 20, -30, 500, 600 }).bytes());
    ZeSuperObjet* read = doc.Objet_Ajouter(doc.Fichier_LireObjet(stream), false);
    ASSERT_NE(read, nullptr);
    // Taken before the purge, as the reference for the undone state.
    const QByteArray stored = record(*read);
    doc.Purger();
    // The record gives height, width, x, y, so the width is -30 and the origin moves to 500 - 30 =
    // 470. The circle is fetched from the document again after each step instead of through the
    // earlier pointer, which might not outlive a purge or an undo.
    ASSERT_EQ(box(static_cast<ZeRoutageRond&>(*doc.Objets.front())), (Box { 470, 600, 30, 20 }));
    doc.Annuler();
    ASSERT_EQ(doc.Objets.size(), 1U);
    EXPECT_EQ(box(static_cast<ZeRoutageRond&>(*doc.Objets.front())), (Box { 500, 600, -30, 20 }));
    EXPECT_EQ(record(*doc.Objets.front()), stored);
}

TEST_F(Rond, RecordsFilledAndOutline)
{
    doc.Correspondance_Couche = { 0, 1, 2 };
    doc.RoutageCoucheDeTravail = LegendLayerNo;
    Variables::FormePleine = true;
    ZeRoutageRond filled(-5, 7, 95, 57, &doc);
    filled.Couleur = QColor(200, 0, 17);
    const QByteArray filledBytes = record(filled);
    // Height comes before width: the corners (-5, 7) and (95, 57) give 50, then 100. The colour is
    // present only after the filled tag.
    EXPECT_EQ(filledBytes,
        Octets().tag("R_Rond").i32({ LegendLayerNo }).tag("Oui").u8({ 200, 0, 17 }).i32({ 50, 100, -5, 7 }).bytes());
    Variables::FormePleine = false;
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    ZeRoutageRond outline(0, 0, 30, 20, &doc);
    const QByteArray outlineBytes = record(outline);
    EXPECT_EQ(outlineBytes, Octets().tag("R_Rond").i32({ CopperLayerNo }).tag("Non").i32({ 20, 30, 0, 0 }).bytes());
    for (const QByteArray& bytes : { filledBytes, outlineBytes }) {
        ByteReader stream(bytes);
        auto read = doc.Fichier_LireObjet(stream);
        ASSERT_NE(read, nullptr);
        EXPECT_TRUE(stream.atEnd());
        EXPECT_EQ(record(*read), bytes);
    }
}

TEST_F(Rond, OlderTagReadsAlikeAndSizesReadAsStored)
{
    const QByteArray body = Octets().i32({ 0 }).tag("Non").i32({ -20, 30, 5, 6 }).bytes();
    ByteReader older(Octets().tag("R_Rond2").raw(body).bytes());
    ByteReader current(Octets().tag("R_Rond").raw(body).bytes());
    auto a = doc.Fichier_LireObjet(older);
    auto b = doc.Fichier_LireObjet(current);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(record(*a), record(*b));
    // Reading does not normalise the box; the negative height stays until a purge.
    EXPECT_EQ(static_cast<ZeRoutageRond&>(*a).Hauteur, -20);
    // Only the exact filled tag counts. Any other text reads as an outline, so the next bytes are
    // taken as the height, not as a colour.
    ByteReader otherFill(Octets().tag("R_Rond").i32({ 0 }).tag("oui?").i32({ 1, 2, 3, 4 }).bytes());
    auto c = doc.Fichier_LireObjet(otherFill);
    ASSERT_NE(c, nullptr);
    EXPECT_FALSE(c->Plein) << "and no colour bytes are read";
    EXPECT_TRUE(otherFill.atEnd());
}

TEST_F(Rond, TruncatedRecordFailsTheRead)
{
    // The record stops after the height and width, with x and y lacking. The read gives no object
    // at all instead of a half-filled circle.
    const QByteArray bytes = Octets().tag("R_Rond").i32({ 0 }).tag("Oui").u8({ 1, 2, 3 }).i32({ 50, 100 }).bytes();
    ByteReader stream(bytes);
    EXPECT_EQ(doc.Fichier_LireObjet(stream), nullptr);
    EXPECT_EQ(state.reported(), "2 : Corrupted file. Call the Police. 0\n");
}

} // namespace
