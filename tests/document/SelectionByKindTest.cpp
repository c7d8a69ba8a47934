/*
 * Checks that Selectionner_Type toggles the objects of one kind under a point, the kind being
 * given by a text key. A shared base builds a document of sixteen named objects that all reach (0,
 * 0), and a map from object to name turns the selection into a list of names in selection order.
 * The parameterized test runs each key twice, to select and then to deselect; the others cover
 * what must stay untouched: other kinds, distant points, unknown keys, hidden layers and other
 * sheets.
 */
#include "SelectionSupport.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Layers of a new document: 0 edges and pins, 1 legend, 2 copper.
constexpr int32_t LegendLayer = 1;
constexpr int32_t CopperLayer = 2;

// One object of every kind, each under the point (0, 0) of its views: a
// graphic line and a wire crossing there, a track on copper and a line on
// the legend layer, a pad and a custom-shaped pad, a link at (0, 0) in both
// views.
class KindsDocument {
protected:
    // The order of the calls matters: where a key finds two objects, the tests expect them in the
    // order they were added, as with pad before custompad.
    KindsDocument()
    {
        doc.RoutageCoucheDeTravail = CopperLayer;
        // The last argument is the style: with 0 the curve answers to the key L_line, with 1 to
        // L_wire.
        add("line", curve(-1000, 0, 1000, 0, 0));
        add("wire", curve(0, -1000, 0, 1000, 1));
        add("knot", std::make_unique<ZeLogiqueNoeud>(0, 0, &doc));
        // Runs diagonally to (1000, 1000), so the tested point lies halfway along it and not at an
        // end.
        auto bus = std::make_unique<ZeLogiqueBus>(-1000, -1000, QStringLiteral("D"), &doc);
        bus->AjouterPoint(1000, 1000, -1);
        add("bus", std::move(bus));
        add("iobus", std::make_unique<ZeLogiqueIOBus>(0, 0, QStringLiteral("D0"), -1, &doc));
        add("oval", std::make_unique<ZeLogiqueRond>(-1000, -1000, 1000, 1000, &doc));
        auto polygon = std::make_unique<ZeLogiquePolygone>(false, &doc);
        for (const auto& [x, y] : { std::pair { 0, 0 }, std::pair { 1000, 0 }, std::pair { 0, 1000 } })
            polygon->AjouterPoint(x, y, -1);
        add("polygon", std::move(polygon));
        add("text", std::make_unique<ZeLogiqueTexte>(QStringLiteral("T"), 10, 0, 0, &doc));
        add("link", std::make_unique<ZeLien>(0, 0, 0, 0, &doc));
        add("track", trackItem(CopperLayer));
        add("boardline", trackItem(LegendLayer));
        add("pad", std::make_unique<ZeRoutagePastille>(0, 0, &doc));
        add("custompad",
            std::make_unique<ZeRoutagePastilleEtendue>(
                0, 0, 700, std::make_unique<ZeRoutagePolygone>(0, 0, 1000, 1000, &doc), &doc));
        add("boardoval", std::make_unique<ZeRoutageRond>(-1000, -1000, 1000, 1000, &doc));
        add("boardpolygon", std::make_unique<ZeRoutagePolygone>(0, 0, 1000, 1000, &doc));
        add("boardtext", std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AB"), 0, 0, &doc));
    }

    std::unique_ptr<ZeSuperObjet> curve(int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t style)
    {
        auto made = std::make_unique<ZeLogiqueCourbe>(x1, y1, style, &doc);
        made->AjouterPoint(x2, y2, -1);
        return made;
    }
    // The layer alone decides the kind here: the same two-point object is found by R_road on
    // copper and by R_line on the legend layer.
    std::unique_ptr<ZeSuperObjet> trackItem(int32_t layer)
    {
        auto made = std::make_unique<ZeRoutageCourbe>(&doc);
        made->Couche_R = layer;
        made->AjouterPoint(-1000, 0, -1);
        made->AjouterPoint(1000, 0, -1);
        return made;
    }
    // The document takes ownership, and the pointer it returns becomes the key in the map. A
    // failed ASSERT leaves this function only, so the constructor goes on with one name fewer.
    void add(const std::string& name, std::unique_ptr<ZeSuperObjet> object)
    {
        ZeSuperObjet* kept = doc.Objet_Ajouter(std::move(object), true);
        ASSERT_NE(kept, nullptr) << name;
        names[kept] = name;
    }
    // Searches by name in a map keyed by object, which is fine for so few entries; a misspelt name
    // throws and so fails the test.
    ZeSuperObjet& object(const std::string& name)
    {
        for (const auto& [object, n] : names) {
            if (n == name)
                return *object;
        }
        throw std::out_of_range(name);
    }
    // Keeps the order of the document's selection, so the tests check that order too. An object
    // that was not added through add() makes at() throw.
    std::vector<std::string> selected() const
    {
        std::vector<std::string> list;
        for (ZeSuperObjet* object : doc.ObjetsSelectionnes)
            list.push_back(names.at(object));
        return list;
    }

    // The guards stand before the document so that they are built before it and destroyed after
    // it.
    CoreTestState core;
    SelectionSettingsGuard settings;
    DocumentGlobalsGuard globals;
    Class_Document doc;
    std::map<ZeSuperObjet*, std::string> names;
};

using Names = std::vector<std::string>;

struct KindCase {
    const char* key;
    Names toggled;
};

// GoogleTest finds this function by argument-dependent lookup and then prints the key for a
// failing case instead of raw bytes.
void PrintTo(const KindCase& c, std::ostream* os)
{
    *os << c.key;
}

// The document comes from a base that is not a fixture itself, so this parameterized class and the
// plain one below can both use it.
class SelectionByKind : public KindsDocument, public ::testing::TestWithParam<KindCase> { };

TEST_P(SelectionByKind, TogglesTheObjectsOfThatKindUnderThePoint)
{
    const KindCase& c = GetParam();
    // Stops here if an add in the constructor failed; otherwise a missing object could pass for
    // one that was not found.
    ASSERT_EQ(names.size(), 16u);
    EXPECT_TRUE(doc.Selectionner_Type(0, 0, QString::fromLatin1(c.key)));
    EXPECT_EQ(selected(), c.toggled);
    EXPECT_TRUE(marksAgree(doc));
    // The same call again takes the objects back out. It still returns true, because the result
    // tells whether something was toggled, not whether something is selected.
    EXPECT_TRUE(doc.Selectionner_Type(0, 0, QString::fromLatin1(c.key))) << "a deselection counts";
    EXPECT_TRUE(selected().empty());
    EXPECT_TRUE(marksAgree(doc));
}

// The keys in the order they are compared, some in another letter case.
INSTANTIATE_TEST_SUITE_P(Keys, SelectionByKind,
    ::testing::Values(KindCase { "L_line", { "line" } }, KindCase { "l_WIRE", { "wire" } },
        KindCase { "L_knot", { "knot" } }, KindCase { "L_BUS", { "bus" } }, KindCase { "L_bus i/o", { "iobus" } },
        KindCase { "L_oval", { "oval" } }, KindCase { "L_polygon", { "polygon" } }, KindCase { "L_text", { "text" } },
        KindCase { "L_link", { "link" } }, KindCase { "R_road", { "track" } },
        KindCase { "R_PIN", { "pad", "custompad" } }, KindCase { "R_line", { "boardline" } },
        KindCase { "R_oval", { "boardoval" } }, KindCase { "R_polygon", { "boardpolygon" } },
        KindCase { "r_text", { "boardtext" } }, KindCase { "R_link", { "link" } }));

class SelectionByKindRules : public KindsDocument, public ::testing::Test { };

TEST_F(SelectionByKindRules, OtherObjectsKeepTheirState)
{
    // With bus and track selected first, the wire joins at the end; toggling the bus then takes it
    // out of the front and leaves the other two in order.
    doc.Selectionner_InvEtat(&object("bus"));
    doc.Selectionner_InvEtat(&object("track"));
    EXPECT_TRUE(doc.Selectionner_Type(0, 0, QStringLiteral("L_wire")));
    EXPECT_EQ(selected(), (Names { "bus", "track", "wire" }));
    EXPECT_TRUE(doc.Selectionner_Type(0, 0, QStringLiteral("L_BUS")));
    EXPECT_EQ(selected(), (Names { "track", "wire" }));
}

TEST_F(SelectionByKindRules, NothingAwayFromThePointOrForAnUnknownKey)
{
    EXPECT_FALSE(doc.Selectionner_Type(50000, 50000, QStringLiteral("L_wire")));
    EXPECT_FALSE(doc.Selectionner_Type(0, 0, QStringLiteral("Select wire")));
    // A view prefix with no kind behind it matches nothing.
    EXPECT_FALSE(doc.Selectionner_Type(0, 0, QStringLiteral("L_")));
    EXPECT_TRUE(selected().empty());

    auto& wire = static_cast<ZeObjt_MultiPts&>(object("wire"));
    doc.Selectionner_InvEtat(&wire);
    // The handles are built here with false; the count checked below is what Selectionner_Type
    // leaves behind although its key matches nothing.
    wire.ConstruirePoignees(false);
    EXPECT_FALSE(doc.Selectionner_Type(0, 0, QStringLiteral("R_nothing")));
    EXPECT_EQ(wire.Poignees.size(), 3u) << "the handles are rebuilt all the same";
}

TEST_F(SelectionByKindRules, HiddenLayersAreNeverToggled)
{
    doc.Couches[CopperLayer].Visible = false;
    EXPECT_FALSE(doc.Selectionner_Type(0, 0, QStringLiteral("R_road")));
    // With copper hidden, the link cannot be toggled by its board key either.
    EXPECT_FALSE(doc.Selectionner_Type(0, 0, QStringLiteral("R_link")));

    doc.Couches[LegendLayer].Visible = false;
    doc.Couches[CopperLayer].Visible = true;
    EXPECT_TRUE(doc.Selectionner_Type(0, 0, QStringLiteral("R_pin"))) << "only layer 0 counts for pads";
    EXPECT_EQ(selected(), (Names { "pad", "custompad" }));

    // Without this, the pads would still be selected from the call before, and the empty selection
    // expected at the end could not be told from a deselection.
    doc.Selection_Desselectionner();
    doc.Couches[0].Visible = false;
    EXPECT_FALSE(doc.Selectionner_Type(0, 0, QStringLiteral("R_pin")));
    EXPECT_TRUE(selected().empty());
}

TEST_F(SelectionByKindRules, SchematicKindsOnTheCurrentSheetOnly)
{
    // The new sheet has number 1 and becomes the current one, while the objects stay on sheet 0.
    doc.AjouterFeuille(QStringLiteral("2"));
    doc.FeuilleEnCours = 1;
    for (const char* key : { "L_line", "L_wire", "L_knot", "L_text", "L_link" })
        EXPECT_FALSE(doc.Selectionner_Type(0, 0, QString::fromLatin1(key))) << key << " on sheet 0";
    EXPECT_TRUE(selected().empty());
}

TEST_F(SelectionByKindRules, TwoWiresUnderThePointBothToggle)
{
    // Runs diagonally through (0, 0), where it crosses the vertical wire of the shared document.
    add("wire2", curve(-1000, -1000, 1000, 1000, 1));
    EXPECT_TRUE(doc.Selectionner_Type(0, 0, QStringLiteral("L_wire")));
    EXPECT_EQ(selected(), (Names { "wire", "wire2" }));
}

} // namespace
