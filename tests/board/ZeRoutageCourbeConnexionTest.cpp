#include "RecordingSizesPalette.h"
#include "TrackTestSupport.h"

#include "ports/PropertiesDialog.h"

#include <QStringList>

namespace {

// Stands in for the dialog by installing itself as the current one and writing each call to log as
// a line of text. The destructor installs null, so the previous dialog does not come back and two
// of these must not overlap in one test.
class RecordingPropertiesDialog : public PropertiesDialog {
public:
    RecordingPropertiesDialog() { PropertiesDialog::install(this); }
    ~RecordingPropertiesDialog() override { PropertiesDialog::install(nullptr); }
    void setChecked(const QString& box, bool on) override { log << QStringLiteral("%1 %2").arg(box).arg(on); }
    void setFieldText(const QString& field, const QString& text) override
    {
        log << QStringLiteral("%1 = %2").arg(field, text);
    }
    void Groupes_Enable(int32_t page, bool component, bool tracks, bool pads, bool text, bool schematicTextSize,
        bool boardTextSize) override
    {
        // The six flags are written without separators, in parameter order: "Groupes_Enable 3
        // 010000" is page 3 with tracks alone enabled.
        log << QStringLiteral("Groupes_Enable %1 %2%3%4%5%6%7")
                   .arg(page)
                   .arg(component)
                   .arg(tracks)
                   .arg(pads)
                   .arg(text)
                   .arg(schematicTextSize)
                   .arg(boardTextSize);
    }
    QStringList log;
};

// --- Registration and contact ---

TEST_F(TrackTest, RegistersOnCopperAndEdgesButNotOnLegend)
{
    auto edge = track(EdgeLayer, { { 0, 0, 1 }, { 1, 0, 1 } });
    auto legend = track(LegendLayer, { { 0, 0, 1 }, { 1, 0, 1 } });
    auto copper = track(CopperBottom, { { 0, 0, 1 }, { 1, 0, 1 } });
    // Set beforehand so that the false expected below shows the call clearing the flag, not a
    // default left alone.
    legend->Electric = true;
    for (auto* t : { edge.get(), legend.get(), copper.get() })
        t->Electric_ExtraireObjet();
    // The list keeps the order of the calls, edge before copper.
    EXPECT_EQ(doc.Electric_List_Objet_Routage, (ElectricList { edge.get(), copper.get() }));
    EXPECT_TRUE(edge->Electric);
    EXPECT_FALSE(legend->Electric);
    EXPECT_TRUE(copper->Electric);
}

struct ContactCase {
    const char* name;
    int32_t layerA;
    Vertices a;
    int32_t layerB;
    Vertices b;
    bool touch;
};

// Runs one contact check for each ContactCase; the tracks are fresh each time, so no case depends
// on another.
class TrackContact : public TrackTest, public ::testing::WithParamInterface<ContactCase> { };

// The document asks both ways; the answer must not depend on the order.
TEST_P(TrackContact, CentreLinesTouchOrNot)
{
    auto a = track(GetParam().layerA, GetParam().a);
    auto b = track(GetParam().layerB, GetParam().b);
    const bool touch = a->Electric_Touche_R(*b) || b->Electric_Touche_R(*a);
    EXPECT_EQ(touch, GetParam().touch);
    // The operands are swapped because || stops at the first true. Where no contact is expected,
    // both directions must answer false.
    EXPECT_EQ(b->Electric_Touche_R(*a) || a->Electric_Touche_R(*b), GetParam().touch);
}

// The base pair for the contact cases: a level line on y = 0 from x = 0 to 10000, and a plumb one
// that cuts it at (5000, 0).
const Vertices Horizontal { { 0, 0, 500 }, { 10000, 0, 500 } };
const Vertices Crossing { { 5000, -5000, 500 }, { 5000, 5000, 500 } };

// Widths never decide a case. In ParallelWideButApart the lines are 100 apart and each reaches 250
// to either side, so the copper overlaps, yet no contact is expected. An end at y = 0 touches and
// one at y = 1 does not. A track of one vertex has no segment to offer and touches nothing, even
// when that vertex lies on the other line.
INSTANTIATE_TEST_SUITE_P(Cases, TrackContact,
    ::testing::Values(ContactCase { "CrossingSameLayer", CopperTop, Horizontal, CopperTop, Crossing, true },
        ContactCase { "CrossingOtherCopperLayer", CopperTop, Horizontal, CopperBottom, Crossing, false },
        ContactCase { "EdgeLayerTouchesEveryLayer", EdgeLayer, Horizontal, CopperBottom, Crossing, true },
        ContactCase { "ThinCrossingWide", CopperTop, { { 0, 0, 1 }, { 10000, 0, 1 } }, CopperTop,
            { { 5000, -5000, 5000 }, { 5000, 5000, 5000 } }, true },
        ContactCase {
            "ParallelWideButApart", CopperTop, Horizontal, CopperTop, { { 0, 100, 500 }, { 10000, 100, 500 } }, false },
        ContactCase {
            "EndOnCentreLine", CopperTop, Horizontal, CopperTop, { { 5000, 0, 500 }, { 5000, 5000, 500 } }, true },
        ContactCase {
            "EndOneMicrometreOff", CopperTop, Horizontal, CopperTop, { { 5000, 1, 500 }, { 5000, 5000, 500 } }, false },
        ContactCase {
            "SharedVertex", CopperTop, Horizontal, CopperTop, { { 10000, 0, 500 }, { 10000, 5000, 500 } }, true },
        ContactCase {
            "CollinearOverlap", CopperTop, Horizontal, CopperTop, { { 5000, 0, 500 }, { 15000, 0, 500 } }, true },
        ContactCase {
            "CollinearApart", CopperTop, Horizontal, CopperTop, { { 10001, 0, 500 }, { 15000, 0, 500 } }, false },
        ContactCase { "LaterSegmentCrosses", CopperTop,
            { { 0, 0, 1 }, { 0, 9000, 1 }, { 20000, 9000, 1 }, { 20000, -9000, 1 } }, CopperTop,
            { { 15000, -5000, 1 }, { 25000, -5000, 1 } }, true },
        ContactCase { "SingleVertexOnTheLine", CopperTop, Horizontal, CopperTop, { { 5000, 0, 500 } }, false }),
    [](const auto& info) { return std::string(info.param.name); });

// A track trivially meets its own centre line, so the contact test has to exclude the object
// itself.
TEST_F(TrackTest, NeverTouchesItself)
{
    auto t = track(CopperTop, Horizontal);
    EXPECT_FALSE(t->Electric_Touche_R(*t));
}

// A pad asks with its centre (the point test).
TEST_F(TrackTest, PointTestFindsVerticesAndCentreLineInTheBoardViewOnly)
{
    // The second leg is tested as well as the first. One micrometre off the line is a miss
    // although the width of 800 would cover 400 to each side.
    auto t = track(CopperTop, { { 0, 0, 800 }, { 10000, 0, 800 }, { 10000, 10000, 800 } });
    EXPECT_TRUE(t->Electric_Verif_Point(0, 0, View::Board));
    EXPECT_TRUE(t->Electric_Verif_Point(10000, 4000, View::Board));
    EXPECT_TRUE(t->Electric_Verif_Point(3000, 0, View::Board));
    EXPECT_FALSE(t->Electric_Verif_Point(3000, 1, View::Board));
    EXPECT_FALSE(t->Electric_Verif_Point(3000, 0, View::Schematic));
}

// --- Mouse ---

TEST_F(TrackTest, HitTestOnTheCentreLineOfAVisibleLayer)
{
    // The same exact centre line rule as for contact: (4000, 1) misses a track 2000 wide.
    auto t = track(CopperBottom, { { 0, 0, 2000 }, { 10000, 0, 2000 }, { 10000, 10000, 2000 } });
    EXPECT_TRUE(t->Point_SourisXY(10000, 10000, View::Board));
    EXPECT_TRUE(t->Point_SourisXY(4000, 0, View::Board));
    EXPECT_FALSE(t->Point_SourisXY(4000, 1, View::Board));
    EXPECT_FALSE(t->Point_SourisXY(4000, 0, View::Schematic));

    // On a hidden layer neither a vertex nor a point along a segment can be hit.
    doc.Couches[CopperBottom].Visible = false;
    EXPECT_FALSE(t->Point_SourisXY(10000, 10000, View::Board));
    EXPECT_FALSE(t->Point_SourisXY(4000, 0, View::Board));
    doc.Couches[CopperBottom].Visible = true;

    // With this setting on, a visible track still can't be hit unless its layer is the working
    // layer.
    Variables::SelectionCoucheSeulement = true;
    doc.RoutageCoucheDeTravail = CopperTop;
    EXPECT_FALSE(t->Point_SourisXY(4000, 0, View::Board));
    doc.RoutageCoucheDeTravail = CopperBottom;
    EXPECT_TRUE(t->Point_SourisXY(4000, 0, View::Board));
}

// --- Pipette and properties ---

TEST_F(TrackTest, PipetteCopiesTheWidthOfTheFirstSegmentThroughThePoint)
{
    RecordingSizesPalette palette;
    // A segment's width is stored with its end vertex, so the first segment is 300 wide and the
    // 999 of the start vertex is not reported. (5000, 0) lies on both segments and the first one
    // wins; (5000, 2000) is on the second alone and gives 500. (5000, -1) is on neither and logs
    // nothing, hence three pairs of entries for four calls.
    auto t = track(CopperTop, { { 0, 0, 999 }, { 5000, 0, 300 }, { 5000, 5000, 500 } });
    doc.Couches[CopperTop].Visible = false; // neither view nor visibility matters
    t->Get_Properties(5000, 0, View::Schematic);
    t->Get_Properties(0, 0, View::Board);
    t->Get_Properties(5000, 2000, View::Board);
    t->Get_Properties(5000, -1, View::Board);
    EXPECT_EQ(palette.log,
        (QStringList { "PageEp page 1", QString::fromUtf8("RouteEpaisseur(2) 300 µm"), "PageEp page 1",
            QString::fromUtf8("RouteEpaisseur(2) 300 µm"), "PageEp page 1",
            QString::fromUtf8("RouteEpaisseur(2) 500 µm") }));
}

// The dialog gets the width of vertex 0, here 250 and not the 400 of the segment's end, which is
// the value the pipette would take.
TEST_F(TrackTest, PropertiesDialogShowsTheStartWidthOfACopperTrack)
{
    RecordingPropertiesDialog dialog;
    auto t = track(CopperTop, { { 0, 0, 250 }, { 5000, 0, 400 } });
    t->GetProperties_Fenetre_ObjProp();
    EXPECT_EQ(dialog.log,
        (QStringList { "ChangePistes 1", QString::fromUtf8("Pistes_Thisckness = 250 µm"), "CaseHauteurPast 1",
            "CaseLargeurPast 1", "CaseTrouPast 1", "Groupes_Enable 3 010000" }));

    dialog.log.clear();
    Variables::MesuresEnPouces = true;
    // 254 µm is exactly 10 mil, at 25.4 µm to the mil, so no rounding enters the expected text.
    t->Epaisseur[0] = 254;
    t->GetProperties_Fenetre_ObjProp();
    EXPECT_EQ(dialog.log.value(1), "Pistes_Thisckness = 10mil");

    dialog.log.clear();
    // A legend track and a copper track without vertices both leave the dialog untouched.
    track(LegendLayer, { { 0, 0, 250 }, { 5000, 0, 400 } })->GetProperties_Fenetre_ObjProp();
    track(CopperTop)->GetProperties_Fenetre_ObjProp();
    EXPECT_TRUE(dialog.log.isEmpty());
}

// One call of ChangerProprietes with the widths expected after it; the track starts with 100, 200
// and 300, so a partial change would show.
struct WidthEdit {
    const char* name;
    int32_t layer, code, value;
    std::vector<int32_t> after;
};

class TrackWidthEdit : public TrackTest, public ::testing::WithParamInterface<WidthEdit> { };

TEST_P(TrackWidthEdit, SetsEveryWidthForTheCodeOfItsLayer)
{
    auto t = track(GetParam().layer, { { 0, 0, 100 }, { 5000, 0, 200 }, { 5000, 5000, 300 } });
    t->ChangerProprietes(GetParam().code, GetParam().value);
    EXPECT_EQ(t->Epaisseur, GetParam().after);
}

const std::vector<int32_t> Unchanged { 100, 200, 300 };

// The layer decides which code applies: 1 on copper, 5 on the legend and edge layers, and the
// wrong one leaves the widths alone. Zero is refused for code 1 but accepted for code 5.
INSTANTIATE_TEST_SUITE_P(Cases, TrackWidthEdit,
    ::testing::Values(WidthEdit { "TrackCode1", CopperTop, 1, 400, { 400, 400, 400 } },
        WidthEdit { "TrackCode1Zero", CopperTop, 1, 0, Unchanged },
        WidthEdit { "TrackCode5", CopperTop, 5, 400, Unchanged },
        WidthEdit { "LineCode5Zero", LegendLayer, 5, 0, { 0, 0, 0 } },
        WidthEdit { "EdgeLineCode5", EdgeLayer, 5, 150, { 150, 150, 150 } },
        WidthEdit { "LineCode1", LegendLayer, 1, 400, Unchanged },
        WidthEdit { "PadHeightCode", CopperTop, 2, 400, Unchanged },
        WidthEdit { "OutlineCode6", CopperTop, 6, 400, Unchanged }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TrackTest, WidthEditRecolours)
{
    auto t = track(CopperTop, Horizontal);
    // The colours must differ at the start, or the last check would pass without any recolouring.
    ASSERT_NE(Variables::Color_SelectedObjets, t->Couleur_actual);
    t->IsSelected = true;
    t->ChangerProprietes(1, 700);
    EXPECT_EQ(t->Couleur_actual, Variables::Color_SelectedObjets);
}

} // namespace
