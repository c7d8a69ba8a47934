/*
 * Drives a Class_Document through clicks, rectangles, whole views, inversion and layers, and
 * checks which objects end up selected and in what order. The fixture's add() hands the document a
 * box-shaped double carrying a number; a selection call then runs, and selected() turns
 * ObjetsSelectionnes back into those numbers. Order is part of the check: objects taken by one
 * call stand in drawing order, and a later call appends to what is there. Many tests end with
 * marksAgree, which compares the list with the IsSelected marks.
 */
#include "SelectionSupport.h"
#include "core/View.h"

#include "board/ZeRoutagePastille.h"
#include "platform/Keyboard.h"
#include "schematic/ZeLogiqueRond.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Box {
    int32_t x1, y1, x2, y2;
};

// Hit anywhere in its box of the view asked; the same box in both views.
// Shows whether it was last asked for handles. Named by the red of Couleur.
class Cible : public ZeSuperObjet {
public:
    Cible(Class_Document* doc, int id, bool schema, bool onBoard, Box box)
        : ZeSuperObjet(doc)
    {
        // The number lives in the red channel, so it has to stay within 0 to 255 for id() to read
        // it back.
        Couleur = QColor(id, 0, 0);
        Schema = schema;
        Routage = onBoard;
        XLMin = XRMin = box.x1;
        YLMin = YRMin = box.y1;
        XLMax = XRMax = box.x2;
        YLMax = YRMax = box.y2;
    }
    int id() const { return Couleur.red(); }
    void ConstruirePoignees(bool show) override { handles = show; }

    bool handles = false;

protected:
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override
    {
        // Edges count as hits. Schema and Routage are not consulted, so a board-only object
        // answers yes to a schematic point inside its box; a test that expects it to be left out
        // relies on the caller for that.
        return side == View::Schematic ? x >= XLMin && x <= XLMax && y >= YLMin && y <= YLMax
                                       : x >= XRMin && x <= XRMax && y >= YRMin && y <= YRMax;
    }
};

constexpr View Schematic = View::Schematic;
constexpr View Board = View::Board;

class SelectionFixture {
protected:
    Cible& add(int id, bool schema, bool onBoard, Box box = { 0, 0, 10, 10 })
    {
        auto object = std::make_unique<Cible>(&doc, id, schema, onBoard, box);
        return static_cast<Cible&>(*doc.Objet_Ajouter(std::move(object), false));
    }
    std::vector<int> selected() const
    {
        std::vector<int> ids;
        // The cast holds only when every selected object came from add(). A test with real kinds
        // has to count with NmbOBJSel() instead.
        for (ZeSuperObjet* object : doc.ObjetsSelectionnes)
            ids.push_back(static_cast<Cible*>(object)->id());
        return ids;
    }

    // The order matters: doc comes last, so it is built after the guards and destroyed before they
    // put the globals back.
    CoreTestState core;
    SelectionSettingsGuard settings;
    DocumentGlobalsGuard globals;
    Class_Document doc;
};

class Selection : public SelectionFixture, public ::testing::Test { };

using Ids = std::vector<int>;

TEST_F(Selection, PlainClickAddsEveryUnselectedObjectHitInDrawingOrder)
{
    Cible& a = add(1, true, true, { 0, 0, 10, 10 });
    Cible& b = add(2, true, true, { 5, 5, 15, 15 });
    Cible& c = add(3, true, true, { 100, 100, 110, 110 });
    add(4, false, true, { 0, 0, 10, 10 });

    EXPECT_TRUE(doc.Selectionner_XY(7, 7, Schematic));
    EXPECT_EQ(selected(), (Ids { 1, 2 })) << "the board-only object is not hit in the schematic";
    EXPECT_FALSE(a.handles || b.handles) << "two selected objects show no handles";
    EXPECT_TRUE(doc.Selectionner_XY(7, 7, Schematic));
    EXPECT_EQ(selected(), (Ids { 1, 2 })) << "nothing is removed or listed twice";
    // The result says whether anything is selected after the click, not whether something was hit:
    // objects 1 and 2 remain, so it is true, while the same click on an empty selection below
    // gives false.
    EXPECT_TRUE(doc.Selectionner_XY(50, 50, Schematic)) << "an empty spot keeps a selection";
    EXPECT_TRUE(marksAgree(doc));

    doc.Selection_Desselectionner();
    EXPECT_FALSE(doc.Selectionner_XY(50, 50, Schematic));
    EXPECT_TRUE(doc.Selectionner_XY(105, 105, Board));
    EXPECT_EQ(selected(), (Ids { 3 }));
    EXPECT_TRUE(c.handles) << "a single selected object shows its handles";
    EXPECT_TRUE(marksAgree(doc));
}

TEST_F(Selection, ShiftClickTogglesEveryObjectHit)
{
    Cible& a = add(1, true, false, { 0, 0, 10, 10 });
    add(2, true, false, { 5, 5, 15, 15 });
    doc.Selectionner_InvEtat(&a);
    Keyboard::setKeyDown(Keyboard::Shift, true);

    EXPECT_TRUE(doc.Selectionner_XY(7, 7, Schematic));
    EXPECT_EQ(selected(), (Ids { 2 })) << "the overlapping pair swaps";
    EXPECT_TRUE(doc.Selectionner_XY(50, 50, Schematic));
    EXPECT_EQ(selected(), (Ids { 2 })) << "an empty spot changes nothing";
    // (12, 12) is inside box 2 only, since box 1 ends at 10. Toggling object 2 off empties the
    // selection, hence false although an object was hit.
    EXPECT_FALSE(doc.Selectionner_XY(12, 12, Schematic));
    EXPECT_TRUE(selected().empty());
    EXPECT_FALSE(doc.HasSelection());
    EXPECT_EQ(doc.NmbOBJSel(), 0);
    EXPECT_TRUE(marksAgree(doc));
}

TEST_F(Selection, ShiftClickInNetDisplayModeAddsAndShowsTheNet)
{
    Cible& a = add(1, true, false, { 0, 0, 10, 10 });
    Cible& b = add(2, true, false, { 5, 5, 15, 15 });
    b.Potentiel_L = 1000;
    doc.Selectionner_InvEtat(&a);
    Keyboard::setKeyDown(Keyboard::Shift, true);
    // With this setting on, Shift no longer toggles: object 1 is hit and stays selected, where the
    // Shift click in the test above drops it.
    Variables::MontrerPotentiel = true;

    EXPECT_TRUE(doc.Selectionner_XY(7, 7, Schematic));
    EXPECT_EQ(selected(), (Ids { 1, 2 }));
    EXPECT_EQ(doc.Potentiel_a_Montrer, 1000);
}

TEST_F(Selection, ClickQueriesDoNotChangeTheSelection)
{
    Cible& a = add(1, true, true, { 0, 0, 10, 10 });
    add(2, true, true, { 20, 20, 30, 30 });
    doc.Selectionner_InvEtat(&a);

    // Selection_Cliquer asks about selected objects only, HasObjectAt about any object. (25, 25)
    // is inside unselected object 2, so the first says no and the second yes; (15, 15) falls
    // between the boxes.
    EXPECT_TRUE(doc.Selection_Cliquer(5, 5, Board));
    EXPECT_FALSE(doc.Selection_Cliquer(25, 25, Board)) << "object 2 is not selected";
    EXPECT_TRUE(doc.HasObjectAt(25, 25, Schematic));
    EXPECT_FALSE(doc.HasObjectAt(15, 15, Schematic));
    EXPECT_EQ(selected(), (Ids { 1 }));
    EXPECT_EQ(doc.NmbOBJTot(), 2);
    EXPECT_EQ(doc.NmbOBJSel(), 1);
    EXPECT_TRUE(doc.HasSelection());
}

TEST_F(Selection, HighlightsAreClearedOnEveryObject)
{
    Cible& a = add(1, true, false);
    Cible& b = add(2, false, true);
    a.Hightlight(true);
    b.Hightlight(true);
    doc.Hightlight_off();
    EXPECT_FALSE(a.HightLighted);
    EXPECT_FALSE(b.HightLighted);
    EXPECT_EQ(a.Couleur_actual, a.Couleur);
}

// --- Rectangle selection ---

struct ZoneCase {
    // Both x values come first, then both y values, as Selectionner_Zone takes them; Box is
    // ordered x1, y1, x2, y2.
    int32_t x1, x2, y1, y2;
    bool taken;
};

void PrintTo(const ZoneCase& c, std::ostream* os)
{
    *os << "x " << c.x1 << ", " << c.x2 << " y " << c.y1 << ", " << c.y2;
}

class Zone : public SelectionFixture, public ::testing::TestWithParam<std::tuple<ZoneCase, View>> { };

TEST_P(Zone, TakesTheBoxesInsideTheRectangleEdgesIncluded)
{
    const auto& [zone, side] = GetParam();
    add(1, true, true, { 100, 100, 200, 200 });
    doc.Selectionner_Zone(zone.x1, zone.x2, zone.y1, zone.y2, side);
    EXPECT_EQ(selected(), zone.taken ? Ids { 1 } : Ids {});
}

// Nine rectangles in two views give eighteen tests. The box runs from 100 to 200 both ways:
// corners may come in any order, but a side one unit short loses the object, as with 101 on the
// left. The last case is short and reversed: y 199, 100 means 100 to 199, which misses the edge at
// 200.
INSTANTIATE_TEST_SUITE_P(Corners, Zone,
    ::testing::Combine(::testing::Values(ZoneCase { 100, 200, 100, 200, true }, ZoneCase { 200, 100, 200, 100, true },
                           ZoneCase { 200, 100, 100, 200, true }, ZoneCase { 100, 200, 200, 100, true },
                           ZoneCase { -5000, 5000, -5000, 5000, true }, ZoneCase { 101, 200, 100, 200, false },
                           ZoneCase { 100, 199, 100, 200, false }, ZoneCase { 100, 200, 101, 200, false },
                           ZoneCase { 200, 100, 199, 100, false }),
        ::testing::Values(View::Schematic, View::Board)));

TEST_F(Selection, ZoneOfZeroWidthTakesAnObjectOfZeroWidthThere)
{
    // The zone runs from x 50 to 50. Object 1 lies wholly on that line; object 2 reaches 51, and
    // overlapping the zone is not enough.
    add(1, true, false, { 50, 0, 50, 10 });
    add(2, true, false, { 50, 0, 51, 10 });
    doc.Selectionner_Zone(50, 50, -10, 20, Schematic);
    EXPECT_EQ(selected(), (Ids { 1 }));
}

TEST_F(Selection, ZoneOnTheSchematicTakesTheCurrentSheetOnly)
{
    doc.AjouterFeuille(QStringLiteral("2"));
    add(1, true, false).Couche_L = 0;
    add(2, true, false).Couche_L = 1;
    add(3, false, true);
    doc.FeuilleEnCours = 1;
    doc.Selectionner_Zone(-100, 100, -100, 100, Schematic);
    EXPECT_EQ(selected(), (Ids { 2 })) << "sheet 0 is shown on every sheet but is not taken";

    doc.Selection_Desselectionner();
    doc.FeuilleEnCours = 0;
    doc.Selectionner_Zone(-100, 100, -100, 100, Schematic);
    doc.Selectionner_Zone(-100, 100, -100, 100, Schematic);
    EXPECT_EQ(selected(), (Ids { 1 }));
    EXPECT_TRUE(marksAgree(doc));
}

TEST_F(Selection, ZoneOnTheBoardFollowsTheWorkingLayerSetting)
{
    add(1, false, true).Couche_R = 0;
    add(2, false, true).Couche_R = 2;
    doc.Couches[2].Visible = false;

    doc.Selectionner_Zone(-100, 100, -100, 100, Board);
    EXPECT_EQ(selected(), (Ids { 1, 2 })) << "hidden layers too";

    Variables::SelectionCoucheSeulement = true;
    // Layer 2 is still hidden, and object 2 is taken all the same once that is the working layer:
    // visibility plays no part with the setting on or off.
    for (const auto& [working, expected] : { std::pair { 2, Ids { 2 } }, std::pair { 0, Ids { 1 } } }) {
        doc.Selection_Desselectionner();
        doc.RoutageCoucheDeTravail = working;
        doc.Selectionner_Zone(-100, 100, -100, 100, Board);
        EXPECT_EQ(selected(), expected) << "working layer " << working;
    }
}

// The rubber band reads the boxes from indexes that follow the edits: an
// object moved again after a rubber band, in one edit or over several, is
// taken where it went and no longer where it was.
TEST_F(Selection, ZoneTakesAnObjectWhereEachMoveLeftIt)
{
    for (const View side : { Schematic, Board }) {
        // Destroys the object of the previous pass. That pass ended with a probe expected to find
        // nothing, so the selection list should hold no pointer to it by now.
        doc.Objets.clear();
        ZeSuperObjet* object = side == View::Schematic
            ? doc.Objet_Ajouter(std::make_unique<ZeLogiqueRond>(0, 0, 100, 100, &doc), false)
            : doc.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(50, 50, &doc), false);
        // Looks 2000 to each side of x. The object goes 5000 further each time, so the old and new
        // windows do not overlap: for x = 5000 they are -2000 to 2000 and 3000 to 7000.
        const auto takenAround = [&](int32_t x) {
            doc.Selection_Desselectionner();
            doc.Selectionner_Zone(x - 2000, x + 2000, -2000, 2000, side);
            return doc.NmbOBJSel() == 1;
        };
        ASSERT_TRUE(takenAround(0)) << (side == View::Schematic ? "schematic" : "board");
        for (const int32_t x : { 5000, 10000, 15000 }) {
            // Selectionner_InvEtat toggles, and the probe at 0 leaves the object selected. Without
            // clearing first, the call would drop the object and the translations would have
            // nothing to move.
            doc.Selection_Desselectionner();
            doc.Selectionner_InvEtat(object);
            doc.Selection_Translater(2000, 0, side);
            doc.Selection_Translater(3000, 0, side);
            EXPECT_TRUE(takenAround(x)) << (side == View::Schematic ? "schematic" : "board") << " moved to " << x;
            EXPECT_FALSE(takenAround(x - 5000))
                << (side == View::Schematic ? "schematic" : "board") << " moved from " << x - 5000;
        }
    }
}

// --- Whole views, inversion, sheets and layers ---

TEST_F(Selection, SelectAllTakesEverySheetOfTheNamedViews)
{
    doc.AjouterFeuille(QStringLiteral("2"));
    add(1, true, false).Couche_L = 1;
    add(2, false, true);
    add(3, true, true); // a group belongs to both views
    add(4, true, false).Couche_L = 0;

    doc.Selectionner_Tout(true, false);
    EXPECT_EQ(selected(), (Ids { 1, 3, 4 }));
    doc.Selectionner_Tout(true, true);
    // Object 2 is second in drawing order but comes last, because 1, 3 and 4 keep their places and
    // only new objects are appended.
    EXPECT_EQ(selected(), (Ids { 1, 3, 4, 2 })) << "an object already selected is not listed twice";
    EXPECT_TRUE(marksAgree(doc));

    doc.Selection_Desselectionner();
    doc.Selectionner_Tout(false, true);
    EXPECT_EQ(selected(), (Ids { 2, 3 }));
}

TEST_F(Selection, ReverseTwiceRestoresTheViewsSelectionInDrawingOrder)
{
    Cible& s1 = add(1, true, false);
    add(2, true, false);
    Cible& s3 = add(3, true, false);
    add(4, true, true);
    Cible& b = add(5, false, true);
    // Selected in the order 3, 5, 1, so the final 1, 3 shows drawing order and not a remembered
    // list.
    doc.Selectionner_InvEtat(&s3);
    doc.Selectionner_InvEtat(&b);
    doc.Selectionner_InvEtat(&s1);

    doc.Selectionner_Inverser(Schematic);
    EXPECT_EQ(selected(), (Ids { 2, 4 }));
    EXPECT_FALSE(b.IsSelected) << "the board object left the list and its mark went with it";
    EXPECT_TRUE(marksAgree(doc));

    doc.Selectionner_Inverser(Schematic);
    EXPECT_EQ(selected(), (Ids { 1, 3 }));
    EXPECT_TRUE(marksAgree(doc));
}

struct LayerCase {
    const char* name;
    // In the cases below, -2 means the current sheet or the working layer, depending on the view,
    // -1 goes with visibleLayers, and 0 names sheet 0 directly.
    int32_t index;
    bool visibleLayers;
    View side;
    int32_t currentSheet;
    int32_t workingLayer;
    Ids expected;
};

void PrintTo(const LayerCase& c, std::ostream* os)
{
    *os << c.name;
}

class SelectLayer : public SelectionFixture, public ::testing::TestWithParam<LayerCase> { };

TEST_P(SelectLayer, TakesTheObjectsOfOneSheetOrLayer)
{
    const LayerCase& c = GetParam();
    doc.AjouterFeuille(QStringLiteral("2"));
    add(1, true, false).Couche_L = 0;
    add(2, true, false).Couche_L = 1;
    add(3, false, true).Couche_R = 0;
    add(4, false, true).Couche_R = 2;
    add(5, false, true).Couche_R = 3;
    Cible& group = add(6, true, true);
    group.Couche_L = 1;
    group.Couche_R = 2;
    // Hiding layer 3 takes object 5 out of VisibleLayers, yet HiddenWorkingLayer still expects it:
    // a working layer is taken whether shown or not.
    doc.Couches[3].Visible = false;
    doc.FeuilleEnCours = c.currentSheet;
    doc.RoutageCoucheDeTravail = c.workingLayer;

    doc.Selectionner_Couche(c.index, c.visibleLayers, c.side);
    EXPECT_EQ(selected(), c.expected);
    EXPECT_TRUE(marksAgree(doc));
}

// Object 6 is in both views, on sheet 1 and layer 2, so it appears in cases of either side. Asking
// for visible layers on the schematic takes nothing, even with objects on the current sheet. The
// names become test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(Cases, SelectLayer,
    ::testing::Values(LayerCase { "CurrentSheet", -2, false, View::Schematic, 1, 0, { 2, 6 } },
        LayerCase { "CurrentSheetZero", -2, false, View::Schematic, 0, 0, { 1 } },
        LayerCase { "SheetZeroByIndex", 0, false, View::Schematic, 1, 0, { 1 } },
        LayerCase { "WorkingLayer", -2, false, View::Board, 0, 2, { 4, 6 } },
        LayerCase { "HiddenWorkingLayer", -2, false, View::Board, 0, 3, { 5 } },
        LayerCase { "VisibleLayers", -1, true, View::Board, 0, 2, { 3, 4, 6 } },
        LayerCase { "VisibleLayersOnTheSchematic", -1, true, View::Schematic, 1, 2, {} }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
