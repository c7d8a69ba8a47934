/*
 * Tests the plain rectangular board pad: its default size, bounding box, hit tests,
 * transformations, snapping, electrical contacts and stored record. A pad takes its size from the
 * global Variables when it is made, and Get_Properties writes a clicked pad's sizes back there,
 * which is how the next pad comes to resemble it. The box is kept apart from the sizes and has to
 * be recomputed after a direct change. Contacts depend on the pad's centre and on an octagon
 * inside the rectangle, so they can differ from what the mouse hits.
 */
#include "BoardBox.h"
#include "BoardTestState.h"
#include "RecordingSizesPalette.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"

#include <gtest/gtest.h>

namespace {

// Fixture that keeps the pads it makes. They are declared after doc and so are destroyed before
// the document they point to.
class Pastille : public ::testing::Test {
protected:
    // Sets the sizes directly and then calls CalcMinMax, without which the box would still be that
    // of the default size. The reference stays valid when further pads are added, because the
    // vector holds pointers and not the pads themselves.
    ZeRoutagePastille& pad(int32_t x, int32_t y, int32_t width, int32_t height)
    {
        auto& p = pads.emplace_back(std::make_unique<ZeRoutagePastille>(x, y, &doc));
        p->Largeur = width;
        p->Hauteur = height;
        p->CalcMinMax();
        return *p;
    }

    BoardTestState state;
    Class_Document doc;
    std::vector<std::unique_ptr<ZeRoutagePastille>> pads;
};

TEST_F(Pastille, NewPadTakesTheDefaultSize)
{
    ZeRoutagePastille p(10000, 5000, &doc);
    EXPECT_EQ(p.Largeur, 2000);
    EXPECT_EQ(p.Hauteur, 2000);
    EXPECT_EQ(p.DiametreTrou, 700);
    EXPECT_EQ(box(p), (Box { 9000, 11000, 4000, 6000 }));
    EXPECT_TRUE(p.Routage);
    EXPECT_FALSE(p.Schema);
    EXPECT_EQ(p.Couche_R, 0);
    EXPECT_EQ(p.Couleur_actual, doc.Couches[0].Couleur);
}

TEST_F(Pastille, OddSizesDropTheHalfMicrometreOfTheBox)
{
    // Half of 1001 is 500.5 and half of 3 is 1.5; the box truncates them to 500 and 1.
    ZeRoutagePastille& p = pad(0, 0, 1001, 3);
    EXPECT_EQ(box(p), (Box { -500, 500, -1, 1 }));
    // The point test keeps the half micrometre.
    EXPECT_TRUE(p.Electric_Verif_Point(500, 1, View::Board));
    EXPECT_FALSE(p.Electric_Verif_Point(501, 0, View::Board));
}

TEST_F(Pastille, PropertyCodesSetSizesAndIgnoreZero)
{
    ZeRoutagePastille p(0, 0, &doc);
    // Code 2 sets the height, 3 the width and 4 the hole, while 5 changes none of them. A zero is
    // ignored, so the height keeps its 2000.
    p.ChangerProprietes(2, 0);
    EXPECT_EQ(p.Hauteur, 2000);
    p.ChangerProprietes(2, 1500);
    EXPECT_EQ(p.Hauteur, 1500);
    EXPECT_EQ(box(p), (Box { -1000, 1000, -1000, 1000 })) << "the box waits for the next CalcMinMax";
    p.ChangerProprietes(3, 900);
    p.ChangerProprietes(4, 300);
    p.ChangerProprietes(5, 77);
    EXPECT_EQ(p.Largeur, 900);
    EXPECT_EQ(p.DiametreTrou, 300);
    EXPECT_EQ(p.Hauteur, 1500);
}

TEST_F(Pastille, ZeroSizeIsPurged)
{
    EXPECT_FALSE(pad(0, 0, 10, 10).Purger());
    EXPECT_TRUE(pad(0, 0, 0, 10).Purger());
    EXPECT_TRUE(pad(0, 0, 10, 0).Purger());
}

TEST_F(Pastille, HitTestUsesTheRectangleEdgesIncluded)
{
    ZeRoutagePastille p(0, 0, &doc);
    // The default pad reaches 1000 each way, so these points lie exactly on corners and edges, and
    // one micrometre further out misses.
    for (auto [x, y] : { std::pair { 1000, 1000 }, { -1000, 0 }, { 0, -1000 }, { 1000, -1000 } }) {
        EXPECT_TRUE(p.Electric_Verif_Point(x, y, View::Board)) << x << "," << y;
        EXPECT_TRUE(p.Point_SourisXY(x, y, View::Board)) << x << "," << y;
    }
    EXPECT_FALSE(p.Point_SourisXY(1001, 0, View::Board));
    EXPECT_FALSE(p.Point_SourisXY(0, 0, View::Schematic));
    EXPECT_FALSE(p.Electric_Verif_Point(0, 0, View::Schematic));
}

TEST_F(Pastille, HitTestFollowsLayerZero)
{
    ZeRoutagePastille p(0, 0, &doc);
    // With selection limited to the working layer, the pad answers the mouse only while that layer
    // is 0, its own.
    Variables::SelectionCoucheSeulement = true;
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    EXPECT_FALSE(p.Point_SourisXY(0, 0, View::Board));
    doc.RoutageCoucheDeTravail = 0;
    EXPECT_TRUE(p.Point_SourisXY(0, 0, View::Board));
    doc.Couches[0].Visible = false;
    EXPECT_FALSE(p.Point_SourisXY(0, 0, View::Board));
    EXPECT_TRUE(p.Electric_Verif_Point(0, 0, View::Board)) << "contacts ignore layers";
}

// An angle in degrees and the centre and size expected after the turn about (0, 0).
struct Turn {
    int32_t degrees, x, y, width, height;
};

class PastilleTurn : public Pastille, public ::testing::WithParamInterface<Turn> { };

TEST_P(PastilleTurn, TurnsTheCentreAndLaysAQuarterTurnOnItsSide)
{
    ZeRoutagePastille& p = pad(1000, 0, 3000, 1000);
    p.Tourner(0, 0, GetParam().degrees, View::Board);
    EXPECT_EQ(p.X, GetParam().x);
    EXPECT_EQ(p.Y, GetParam().y);
    EXPECT_EQ(p.Largeur, GetParam().width);
    EXPECT_EQ(p.Hauteur, GetParam().height);
    // The box must follow the new size: after 90 degrees the width is 1000, so the left edge lies
    // at 0 - 500 = -500.
    EXPECT_EQ(p.XRMin, GetParam().x - GetParam().width / 2);
}

// The pad starts at (1000, 0) with 3000 x 1000. Width and height are exchanged for 90, 270 and -90
// degrees. At 45 degrees only the centre turns, to 1000 * 0.7071 = 707 on both axes, and the
// rectangle keeps its size.
INSTANTIATE_TEST_SUITE_P(Angles, PastilleTurn,
    ::testing::Values(Turn { 90, 0, 1000, 1000, 3000 }, Turn { 270, 0, -1000, 1000, 3000 },
        Turn { -90, 0, -1000, 1000, 3000 }, Turn { 180, -1000, 0, 3000, 1000 }, Turn { 45, 707, 707, 3000, 1000 }));

TEST_F(Pastille, TurnMirrorAndScaleIgnoreTheSchematicView)
{
    ZeRoutagePastille& p = pad(1000, 1000, 2000, 1000);
    p.DiametreTrou = 800;
    p.Tourner(0, 0, 90, View::Schematic);
    p.Miroir(0, 0, true, View::Schematic);
    p.Zoomer(2000, 1000, 0, 0, View::Schematic);
    p.Translater(5, 5, View::Schematic);
    EXPECT_EQ(p.X, 1000);
    EXPECT_EQ(p.Y, 1000);
    EXPECT_EQ(p.Largeur, 2000);
    EXPECT_EQ(p.DiametreTrou, 800);
}

TEST_F(Pastille, MirrorMovesTheCentreOnly)
{
    ZeRoutagePastille& p = pad(1000, 0, 3000, 1000);
    // Mirroring about x = 500 maps x to 1000 - x, so the centre goes from 1000 to 0. With false
    // the axis is y = 300 and y goes from 0 to 600. The pad stays on layer 0.
    p.Miroir(500, 0, true, View::Board);
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
    p.Miroir(0, 300, false, View::Board);
    EXPECT_EQ(p.Y, 600);
    EXPECT_EQ(p.Largeur, 3000);
    EXPECT_EQ(p.Couche_R, 0);
    EXPECT_EQ(box(p), (Box { -1500, 1500, 100, 1100 }));
}

TEST_F(Pastille, ScalingMovesTheCentreAndTheHoleFollowsTheMeanFactor)
{
    ZeRoutagePastille& p = pad(1000, 1000, 2000, 1000);
    p.DiametreTrou = 800;
    // Factors are in thousandths and apply to each axis, here 2 in x and 1 in y. The hole stays
    // round, so it takes their mean: 800 * 1.5 = 1200.
    p.Zoomer(2000, 1000, 0, 0, View::Board);
    EXPECT_EQ(p.X, 2000);
    EXPECT_EQ(p.Y, 1000);
    EXPECT_EQ(p.Largeur, 4000);
    EXPECT_EQ(p.Hauteur, 1000);
    EXPECT_EQ(p.DiametreTrou, 1200);
    EXPECT_EQ(box(p), (Box { 0, 4000, 500, 1500 }));
}

TEST_F(Pastille, SnapsToItsCentreWhileItsLayerShows)
{
    ZeRoutagePastille p(1000, 1000, &doc);
    // The distance to the centre, from offsets of 300 and 400.
    EXPECT_EQ(p.Attirance_Proximite(1300, 1400, View::Board), 500);
    EXPECT_EQ(p.Attirance_Proximite(1001, 1001, View::Board), 1) << "1.414 truncated";
    EXPECT_EQ(p.Attirance_Proximite(1300, 1400, View::Schematic), ZeSuperObjet::NoTarget);
    int32_t x = 5;
    int32_t y = 6;
    p.Attirance_RecupXY(x, y);
    EXPECT_EQ(std::pair(x, y), std::pair(1000, 1000));
    doc.Couches[0].Visible = false;
    EXPECT_EQ(p.Attirance_Proximite(1300, 1400, View::Board), ZeSuperObjet::NoTarget);
}

TEST_F(Pastille, PipetteMakesTheNextPadLikeThisOne)
{
    // The palette is passed to no call here yet records what the pad sends, so it has to exist
    // before Get_Properties runs.
    RecordingSizesPalette palette;
    ZeRoutagePastille& p = pad(0, 0, 1500, 2500);
    p.DiametreTrou = 900;
    p.Get_Properties(5000, 0, View::Board);
    EXPECT_EQ(Variables::PastilleLargeur, 2000) << "a miss changes nothing";
    EXPECT_TRUE(palette.log.isEmpty());
    // Inside the pad, which reaches 750 in x and 1250 in y from its centre. The sizes go to the
    // palette and also into the defaults for new pads.
    p.Get_Properties(700, 1200, View::Board);
    EXPECT_EQ(palette.log,
        (QStringList { "PageEp page 0", QString::fromUtf8("PastilleLargeurTXT(0) 1500 µm"),
            QString::fromUtf8("HauteurPastilleTXT(0) 2500 µm"), QString::fromUtf8("TrouPastilleTXT(0) 900 µm") }));
    EXPECT_EQ(Variables::PastilleLargeur, 1500);
    EXPECT_EQ(Variables::PastilleHauteur, 2500);
    EXPECT_EQ(Variables::PastilleTrou, 900);
    ZeRoutagePastille next(0, 0, &doc);
    EXPECT_EQ(next.Largeur, 1500);
}

TEST_F(Pastille, TwoPadsTouchWhenACentreLiesInTheOther)
{
    ZeRoutagePastille a(0, 0, &doc);
    // Both pads reach 1000 from their centres and overlap between x = 800 and 1000, but the
    // centres are 1800 apart. At a distance of 1000 the centre lies on the other's edge, which
    // counts.
    ZeRoutagePastille far(1800, 0, &doc);
    ZeRoutagePastille near(1000, 0, &doc);
    EXPECT_FALSE(touch(a, far)) << "the rectangles overlap but hold no centre";
    EXPECT_TRUE(touch(a, near));
    EXPECT_FALSE(a.Electric_Touche_R(a));
}

// One segment against the default pad at (0, 0), with the reason shown when the result differs.
struct Segment {
    int32_t x1, y1, x2, y2;
    bool touches;
    const char* why;
};

class PastilleOctagon : public Pastille, public ::testing::WithParamInterface<Segment> { };

TEST_P(PastilleOctagon, SegmentTestUsesTheOctagon)
{
    ZeRoutagePastille p(0, 0, &doc);
    const Segment& s = GetParam();
    EXPECT_EQ(p.Electric_VerifSegment(s.x1, s.y1, s.x2, s.y2), s.touches) << s.why;
}

// The test looks for a crossing of the octagon's edges, so a segment wholly inside gives false.
// For the cut corner compare x - y: the rectangle's corner has 2000 and the octagon's corner
// (1000, -750) has 1750. The segment that stays at 1900 cuts only the rectangle, the one running
// from 2200 to 1600 crosses the octagon.
INSTANTIATE_TEST_SUITE_P(Segments, PastilleOctagon,
    ::testing::Values(Segment { -200, -200, 300, 100, false, "wholly inside" },
        Segment { -5000, 0, 0, 0, true, "from outside to the centre" },
        Segment { 850, -1050, 1050, -850, false, "cuts the rectangle's corner only" },
        Segment { 1100, -1100, 800, -800, true, "crosses the cut corner" },
        Segment { 1000, -750, 3000, -750, true, "ends on a corner of the octagon" },
        Segment { -3000, 1000, 3000, 1000, true, "runs along the bottom edge" },
        Segment { -3000, 1001, 3000, 1001, false, "passes just below" }));

TEST_F(Pastille, ContactWithATrack)
{
    ZeRoutagePastille p(0, 0, &doc);
    ProbeTrack throughCentre(&doc, CopperLayerNo, { { -5000, 0 }, { 5000, 0 } });
    ProbeTrack endsInside(&doc, CopperLayerNo, { { -5000, 500 }, { -500, 500 } });
    // At x = 0 this track passes at y = -200, so it misses the centre, and both its ends are
    // inside the octagon.
    ProbeTrack wholeInside(&doc, CopperLayerNo, { { -300, -300 }, { 300, -100 } });
    ProbeTrack cornerOnly(&doc, 3, { { 850, -1050 }, { 1050, -850 } });
    EXPECT_TRUE(touch(p, throughCentre));
    EXPECT_TRUE(touch(p, endsInside));
    EXPECT_FALSE(touch(p, wholeInside)) << "the centre is off the track and no edge is crossed";
    EXPECT_FALSE(touch(p, cornerOnly));
}

TEST_F(Pastille, ContactWithShapesGoesThroughTheCentre)
{
    Variables::FormePleine = true;
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    ZeRoutagePolygone filled(-5000, -5000, 5000, 5000, &doc);
    ZeRoutageRond circle(-100, -100, 100, 100, &doc);
    // Fill is taken over when a shape is built, so the two shapes above stay filled and the two
    // below are outlines.
    Variables::FormePleine = false;
    ZeRoutagePolygone outline(-5000, -5000, 5000, 5000, &doc);
    ZeRoutageRond outlineCircle(-100, -100, 100, 100, &doc);
    ZeRoutagePastille p(0, 0, &doc);
    // This centre lies on the right edge of the outline, which is why it touches while the pad at
    // (0, 0), 5000 away from each edge, does not.
    ZeRoutagePastille onEdge(5000, 0, &doc);
    EXPECT_TRUE(touch(p, filled));
    EXPECT_FALSE(touch(p, outline));
    EXPECT_TRUE(touch(onEdge, outline));
    EXPECT_TRUE(touch(p, circle));
    EXPECT_TRUE(touch(p, outlineCircle));
    EXPECT_FALSE(touch(onEdge, circle));
}

TEST_F(Pastille, ExtractionEntersThePad)
{
    ZeRoutagePastille p(0, 0, &doc);
    p.Electric_ExtraireObjet();
    EXPECT_TRUE(p.Electric);
    // A plain pad enters only itself, with no inner shape beside it.
    EXPECT_EQ(doc.Electric_List_Objet_Routage, ElectricList { &p });
}

TEST_F(Pastille, RecordIs35BytesAndReadsBack)
{
    ZeRoutagePastille& p = pad(-1, 70000, 3000, 1500);
    p.DiametreTrou = 650;
    p.Type = 4;
    p.Angle = -9;
    const QByteArray bytes = record(p);
    // The height comes before the width. The field values all differ and two are negative, so an
    // exchanged field or a lost sign shows. The tag takes 7 bytes and the seven integers 28, which
    // makes 35.
    EXPECT_EQ(bytes, Octets().tag("R_Past").i32({ 1500, 3000, 650, -1, 70000, 4, -9 }).bytes());
    EXPECT_EQ(bytes.size(), 35);
    ByteReader stream(bytes);
    auto read = doc.Fichier_LireObjet(stream);
    auto* back = dynamic_cast<ZeRoutagePastille*>(read.get());
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(stream.atEnd());
    EXPECT_EQ(record(*back), bytes);
    EXPECT_EQ(box(*back), box(p));
    EXPECT_TRUE(back->Routage);
    EXPECT_FALSE(back->Schema);
}

TEST_F(Pastille, CloneKeepsTypeAndAngle)
{
    ZeRoutagePastille& p = pad(10, 20, 3000, 1500);
    p.DiametreTrou = 650;
    p.Type = 4;
    p.Angle = 7;
    // Selection belongs to the original alone: the copy has the same record but starts unselected.
    p.Selectionner();
    auto copy = p.Cloner();
    EXPECT_EQ(record(*copy), record(p));
    EXPECT_FALSE(copy->IsSelected);
    EXPECT_EQ(box(*copy), box(p));
}

} // namespace
