// Every component of the shipped starter library, placed into a new document
// through component insertion: its pins stay linked to its pads, each pin on
// a net and a copper group of its own, and its fields come along.

#include "ToolEngineFixture.h"
#include "core/View.h"

#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/Files.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <set>

namespace {

// The closing slash matters: categories and part paths are appended directly.
const QString libraryFolder = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/Lib/");

struct Shipped {
    const char* path; // in the library
    size_t pins;
    // Whether every pad lies on the board's default grid; a footprint whose
    // pitch is finer has only pad 1 there.
    bool padsOnGrid = true;
};

// The table is both the exact list of files expected in the library and the input of the placement
// tests, so a part added to the folder needs a row here. Only SOIC-8 clears padsOnGrid.
const Shipped shipped[] = {
    { "Connectors/Pin header 1x02.OND", 2 },
    { "Connectors/Pin header 1x03.OND", 3 },
    { "Connectors/Pin header 1x04.OND", 4 },
    { "Connectors/Pin header 1x05.OND", 5 },
    { "Connectors/Pin header 1x06.OND", 6 },
    { "Connectors/Pin header 1x07.OND", 7 },
    { "Connectors/Pin header 1x08.OND", 8 },
    { "Connectors/Pin header 1x09.OND", 9 },
    { "Connectors/Pin header 1x10.OND", 10 },
    { "ICs/DIP-14.OND", 14 },
    { "ICs/DIP-16.OND", 16 },
    { "ICs/DIP-8.OND", 8 },
    { "ICs/SOIC-8.OND", 8, false },
    { "Passives/Ceramic capacitor.OND", 2 },
    { "Passives/Electrolytic capacitor.OND", 2 },
    { "Passives/Resistor.OND", 2 },
    { "Semiconductors/Diode.OND", 2 },
    { "Semiconductors/LED.OND", 2 },
    { "Semiconductors/NPN transistor.OND", 3 },
    { "Semiconductors/PNP transistor.OND", 3 },
};

// The members of a group at every depth.
void members(const ZeEnsemble& group, std::vector<ZeSuperObjet*>& found)
{
    // A nested group is itself listed, followed by its own members. The pointers are borrowed and
    // last only as long as the group that owns the objects.
    for (const auto& member : group.SousObjets) {
        found.push_back(member.get());
        if (const auto* nested = dynamic_cast<const ZeEnsemble*>(member.get()))
            members(*nested, found);
    }
}

// The cast also accepts classes derived from Kind. The order of the input is kept, so front() of
// the result is the first such object in the group.
template <class Kind> std::vector<Kind*> ofKind(const std::vector<ZeSuperObjet*>& objects)
{
    std::vector<Kind*> found;
    for (ZeSuperObjet* object : objects)
        if (auto* kind = dynamic_cast<Kind*>(object))
            found.push_back(kind);
    return found;
}

// A drilled pad, or a filled copper land of a surface-mount part.
std::vector<ZeSuperObjet*> lands(const std::vector<ZeSuperObjet*>& objects, const Class_Document& doc)
{
    std::vector<ZeSuperObjet*> found;
    for (ZeSuperObjet* object : objects) {
        const auto* copper = dynamic_cast<const ZeRoutagePolygone*>(object);
        // The layer is looked up only for a polygon and may come back null, so both pointers are
        // tested before use. An object that meets either condition is added once.
        const Couche* layer = copper != nullptr ? doc.layerAt(copper->Couche_R) : nullptr;
        if (dynamic_cast<ZeRoutagePastille*>(object) != nullptr
            || (copper != nullptr && copper->Plein && layer != nullptr && layer->Type == Couche::TypeCuivre))
            found.push_back(object);
    }
    return found;
}

bool hasText(const std::vector<ZeSuperObjet*>& objects, const QString& field, const QString& value)
{
    // Field name and value must be found on the same text; two texts that each match one half do
    // not count.
    for (const ZeLogiqueTexte* text : ofKind<ZeLogiqueTexte>(objects))
        if (text->Texte == field && text->TexteAEcrire == value)
            return true;
    return false;
}

// A new document with its window model, unlinked before either goes.
struct NewDocument {
    explicit NewDocument(CursorSink& cursor)
    {
        doc.MyWindow = &window;
        window.setCursorSink(&cursor);
    }
    // This body runs before the members are destroyed, so the document has dropped its pointer by
    // the time the window goes. The window is declared after the document it refers to and
    // therefore goes first.
    ~NewDocument() { doc.MyWindow = nullptr; }

    Class_Document doc;
    Window_Document window { doc };
};

} // namespace

class ShippedLibraryTest : public ToolEngineTest { };

TEST_F(ShippedLibraryTest, TheLibraryHoldsEachCategoryAndNothingElse)
{
    std::set<QString> expected;
    for (const Shipped& part : shipped)
        expected.insert(QString::fromUtf8(part.path));
    // Found names are rebuilt as category/name to match the table's paths. Comparing whole sets
    // catches a missing file as well as an extra one. Names that start with a dot, such as hidden
    // files, are left out.
    std::set<QString> found;
    for (const QString& category : Files::listFolder(libraryFolder))
        for (const QString& name : Files::listFolder(libraryFolder + category))
            if (!name.startsWith(u'.'))
                found.insert(category + u'/' + name);
    EXPECT_EQ(found, expected);
}

TEST_F(ShippedLibraryTest, EachPartIsPlacedWithItsPinsLinkedToItsPadsAndItsFields)
{
    const int32_t clickX = 50800;
    const int32_t clickY = 25400;
    for (const Shipped& part : shipped) {
        SCOPED_TRACE(part.path);
        // Each part gets its own document, so the object count, layers and nets checked below come
        // from that part alone.
        NewDocument fresh(cursor);
        Class_Document& target = fresh.doc;
        Window_Document& docWindow = fresh.window;
        globals.set(Variables::CurrentDocument, &target);
        const size_t layers = target.Couches.size();
        // Messages recorded for an earlier part would otherwise be blamed on this one.
        errors.shown.clear();

        // The board view hidden: one click on the schematic places both views.
        docWindow.Set_Proportion(1000);
        docWindow.AjouterComposant(libraryFolder + QString::fromUtf8(part.path));
        ASSERT_TRUE(docWindow.tools().CurrentAction);
        docWindow.Deplacer_Pointeur(clickX, clickY);
        docWindow.Action_suivante(clickX, clickY);
        EXPECT_FALSE(docWindow.tools().CurrentAction);
        EXPECT_EQ(errors.reported(), "");
        EXPECT_EQ(target.Couches.size(), layers) << "its layers are those of a new document";
        ASSERT_EQ(target.Objets.size(), 1u);
        auto* group = dynamic_cast<ZeEnsemble*>(target.Objets[0].get());
        ASSERT_NE(group, nullptr);

        // This assertion is fatal because Infos[0] and Infos[1] are read next and need both fields
        // to be there.
        ASSERT_EQ(group->Descri_Infos, (QStringList { "Ref", "Value" }));
        EXPECT_TRUE(group->Infos[0].endsWith(QStringLiteral("#?"))) << group->Infos[0].toStdString();
        EXPECT_FALSE(group->Infos[1].isEmpty());
        std::vector<ZeSuperObjet*> objects;
        members(*group, objects);
        EXPECT_TRUE(hasText(objects, QStringLiteral("Ref"), group->Infos[0]));
        EXPECT_TRUE(hasText(objects, QStringLiteral("Value"), group->Infos[1]));
        EXPECT_FALSE(ofKind<ZeRoutageNewTexte>(objects).empty()) << "the legend shows the reference";

        // A hidden view is not checked: both shown for the whole check.
        docWindow.Set_Proportion(500);
        // The check has to run before the loop over the links, which compares the net and copper
        // group numbers held in Potentiel_L and Potentiel_R.
        VerifDeFond(target, true, true, true).Event_Run();
        const std::vector<ZeLien*> links = ofKind<ZeLien>(objects);
        // Taken through lands() rather than as drilled pads only, so that a surface-mount part
        // also yields one land for each pin.
        const std::vector<ZeSuperObjet*> pads = lands(objects, target);
        ASSERT_EQ(links.size(), part.pins);
        ASSERT_EQ(pads.size(), part.pins);
        std::vector<const ZeLogiqueCourbe*> pinLines;
        // A pin line is a two-point line that is not a wire; lines with more points are left out.
        for (const ZeLogiqueCourbe* drawn : ofKind<ZeLogiqueCourbe>(objects))
            if (!drawn->isWire() && drawn->pointCount() == 2)
                pinLines.push_back(drawn);
        std::set<int32_t> nets;
        std::set<int32_t> copperGroups;
        std::set<ZeSuperObjet*> linkedPads;
        bool pinOneAtTheClick = false;
        for (ZeLien* link : links) {
            // Its schematic end is the free end of a pin line, on the grid.
            EXPECT_EQ((link->XSchem - clickX) % ViewState::PasSchemaDefaut, 0);
            EXPECT_EQ((link->YSchem - clickY) % ViewState::PasSchemaDefaut, 0);
            pinOneAtTheClick = pinOneAtTheClick || (link->XSchem == clickX && link->YSchem == clickY);
            const bool onPin = std::any_of(pinLines.begin(), pinLines.end(),
                [&](const ZeLogiqueCourbe* pin) { return pin->X[0] == link->XSchem && pin->Y[0] == link->YSchem; });
            EXPECT_TRUE(onPin) << link->XSchem << ", " << link->YSchem;
            // Its board end lies on one pad, whose copper group it shares.
            std::vector<ZeSuperObjet*> under;
            // All pads are tried so that the count tells the cases apart: none means the link
            // misses the copper, two means that pads overlap.
            for (ZeSuperObjet* pad : pads)
                if (pad->Electric_Verif_Point(link->XRout, link->YRout, View::Board))
                    under.push_back(pad);
            ASSERT_EQ(under.size(), 1u) << link->XRout << ", " << link->YRout;
            linkedPads.insert(under.front());
            // Zero is ruled out first, because a link and a pad that both held 0 would pass the
            // equality below without sharing a real group.
            EXPECT_NE(link->Potentiel_R, 0);
            EXPECT_EQ(under.front()->Potentiel_R, link->Potentiel_R);
            nets.insert(link->Potentiel_L);
            copperGroups.insert(link->Potentiel_R);
        }
        EXPECT_TRUE(pinOneAtTheClick) << "the part's origin is the end of a pin";
        // The sets drop duplicates, so a size equal to the pin count proves the values distinct.
        // For DIP-8, eight links must give eight pads, eight nets and eight groups; two pins on
        // one net would leave seven.
        EXPECT_EQ(linkedPads.size(), part.pins) << "one pin per pad";
        EXPECT_EQ(nets.size(), part.pins) << "no two pins on one net";
        EXPECT_EQ(copperGroups.size(), part.pins) << "no two pads touch";
        // A single pin on net 0 would still count as distinct above, so 0 is excluded separately.
        EXPECT_EQ(nets.count(0), 0u);
        for (const ZeRoutagePastille* pad : ofKind<ZeRoutagePastille>(objects)) {
            EXPECT_GE(pad->DiametreTrou, 800);
            EXPECT_LE(pad->DiametreTrou, 1000);
            // The narrower side must exceed the hole by 400, so a hole of 800 needs at least 1200,
            // which leaves 200 on each side when the hole is centred. A part without drilled pads
            // skips this loop.
            EXPECT_GE(std::min(pad->Largeur, pad->Hauteur), pad->DiametreTrou + 400) << "a copper ring";
        }
    }
}

namespace {

// The step must not be zero. Negative coordinates work too, as an exact multiple leaves remainder
// 0 whatever its sign.
bool onGrid(int32_t x, int32_t y, int32_t step)
{
    return x % step == 0 && y % step == 0;
}

// The grid points of the member's box where a click hits the member.
std::vector<QPoint> gridHits(ZeSuperObjet& member, int32_t step)
{
    std::vector<QPoint> hits;
    // Dividing and multiplying back rounds toward zero onto the grid. With a step of 100, a left
    // edge of 250 starts at 200, just outside the box, and -250 starts at -200, the first grid
    // point inside. No grid point of the box is missed either way, and Point_SourisXY decides on
    // each one. The step must be positive for the loops to end.
    for (int32_t x = member.XLMin / step * step; x <= member.XLMax; x += step)
        for (int32_t y = member.YLMin / step * step; y <= member.YLMax; y += step)
            if (member.Point_SourisXY(x, y, View::Schematic))
                hits.emplace_back(x, y);
    return hits;
}

} // namespace

// Placed with the default grids and a click on a grid point of each view,
// every part has each pin end on the schematic grid, where a wire meets it,
// its pads on the board grid where its pitch allows, and a body whose
// outline answers a click on the grid with the whole part.
TEST_F(ShippedLibraryTest, EachPartLiesOnTheDefaultGridsAndItsBodyAnswersAClick)
{
    constexpr int32_t schematicGrid = ViewState::PasSchemaDefaut;
    constexpr int32_t boardGrid = ViewState::PasRoutageDefaut;
    // Both clicks are multiples of their grid, so an end found off the grid is due to the part and
    // not to where it was placed.
    const QPoint schematicClick(25 * schematicGrid, 13 * schematicGrid);
    const QPoint boardClick(20 * boardGrid, 10 * boardGrid);
    for (const Shipped& part : shipped) {
        SCOPED_TRACE(part.path);
        NewDocument fresh(cursor);
        Class_Document& target = fresh.doc;
        Window_Document& docWindow = fresh.window;
        globals.set(Variables::CurrentDocument, &target);
        // With both views shown, placement takes one click in each. The schematic is made active
        // first, which fixes the order of the two clicks below.
        docWindow.Set_Proportion(500);
        docWindow.Swap(View::Schematic);
        docWindow.AjouterComposant(libraryFolder + QString::fromUtf8(part.path));
        for (const QPoint& at : { schematicClick, boardClick }) {
            // The tool must still be in hand before each click; a part that finished after the
            // schematic click would fail here on the second round.
            ASSERT_TRUE(docWindow.tools().CurrentAction);
            docWindow.Deplacer_Pointeur(at.x(), at.y());
            docWindow.Action_suivante(at.x(), at.y());
        }
        ASSERT_FALSE(docWindow.tools().CurrentAction);
        ASSERT_EQ(target.Objets.size(), 1u);
        auto* group = dynamic_cast<ZeEnsemble*>(target.Objets[0].get());
        ASSERT_NE(group, nullptr);
        std::vector<ZeSuperObjet*> objects;
        members(*group, objects);

        const std::vector<ZeLien*> links = ofKind<ZeLien>(objects);
        ASSERT_EQ(links.size(), part.pins);
        std::set<std::pair<int32_t, int32_t>> pinEnds;
        for (const ZeLien* link : links) {
            EXPECT_TRUE(onGrid(link->XSchem, link->YSchem, schematicGrid)) << link->XSchem << ", " << link->YSchem;
            pinEnds.emplace(link->XSchem, link->YSchem);
        }
        const std::vector<ZeRoutagePastille*> pads = ofKind<ZeRoutagePastille>(objects);
        // The first link found in the group is taken as pin 1. It exists because the link count
        // was just matched to the pin count, which is at least 2.
        const ZeLien& first = *links.front();
        EXPECT_TRUE(onGrid(first.XRout, first.YRout, boardGrid)) << "pad 1 at " << first.XRout << ", " << first.YRout;
        // With a finer pitch only the first pad was tested above. Otherwise each pin must have a
        // drilled pad centred on the grid.
        if (part.padsOnGrid) {
            ASSERT_EQ(pads.size(), part.pins);
            for (const ZeRoutagePastille* pad : pads)
                EXPECT_TRUE(onGrid(pad->X, pad->Y, boardGrid)) << pad->X << ", " << pad->Y;
        }

        // The body: its outlines, and the lines drawn beside the pin lines
        // (a capacitor's plates).
        std::vector<ZeSuperObjet*> body;
        for (ZeSuperObjet* member : objects) {
            const auto* polygon = dynamic_cast<const ZeLogiquePolygone*>(member);
            const auto* drawn = dynamic_cast<const ZeLogiqueCourbe*>(member);
            // An unfilled polygon or a round counts as an outline; filled polygons are left out.
            const bool outline
                = (polygon != nullptr && !polygon->Plein) || dynamic_cast<ZeLogiqueRond*>(member) != nullptr;
            // A line belongs to the body only if neither of its ends is a pin end, which keeps the
            // pin lines out.
            const bool line = drawn != nullptr && drawn->pointCount() == 2
                && !pinEnds.contains({ drawn->X[0], drawn->Y[0] }) && !pinEnds.contains({ drawn->X[1], drawn->Y[1] });
            if (outline || line)
                body.push_back(member);
        }
        ASSERT_FALSE(body.empty()) << "no body drawn";
        bool answered = false;
        for (ZeSuperObjet* member : body) {
            std::vector<QPoint> hits = gridHits(*member, schematicGrid);
            // Pin ends are dropped because a click there could hit the pin and would prove nothing
            // about the body.
            std::erase_if(hits, [&](const QPoint& p) { return pinEnds.contains({ p.x(), p.y() }); });
            const bool outline = dynamic_cast<ZeLogiqueCourbe*>(member) == nullptr;
            // Reads as: an outline must have a hit. A plain line may lie between grid points and
            // is then skipped, provided some other member of the body answers.
            EXPECT_TRUE(!outline || !hits.empty()) << "an outline of the body that no click on the grid meets";
            if (hits.empty())
                continue;
            answered = true;
            // Without this, the group would still be selected from the previous member's click and
            // the check below would pass by itself.
            target.Selection_Desselectionner();
            EXPECT_TRUE(docWindow.Selectionner_XY(hits.front().x(), hits.front().y(), View::Schematic));
            // The click hits one member, but it is the whole group that must become selected.
            EXPECT_TRUE(group->IsSelected) << "a click at " << hits.front().x() << ", " << hits.front().y();
        }
        EXPECT_TRUE(answered) << "no part of the body answers a click on the grid";
    }
}
