/*
 * Checks which schematic objects count as electrically connected and how a bus entry names its
 * net. Cases build objects with add() and wire(), which the fixture owns, and ask pairs about
 * contact through touch(). Contact depends on position and sheet and can be asked straight away;
 * extract() is needed first where a case reads the document's electric lists, or a net name that
 * is looked up through them.
 */
#include "SchemaTestState.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

// The connectivity seen from the net computation: every object registers
// itself, then each pair of listed objects is asked both ways.
class Contacts : public SchemaTest {
protected:
    // Passes the document as the last constructor argument, after the caller's own. The reference
    // stays good as more objects are added, because the vector moves the pointers and not the
    // objects.
    template <class Kind, class... Args> Kind& add(int32_t sheet, Args&&... args)
    {
        auto object = std::make_unique<Kind>(std::forward<Args>(args)..., &doc);
        object->Couche_L = sheet;
        Kind& ref = *object;
        owned.push_back(std::move(object));
        return ref;
    }
    // Needs at least one vertex, which goes to the constructor; the others are added in order.
    // Style 0 makes a graphic line that takes no part in nets.
    ZeLogiqueCourbe& wire(int32_t sheet, SchemaTest::Points vertices, int32_t style = 1)
    {
        auto& w = add<ZeLogiqueCourbe>(sheet, vertices[0].first, vertices[0].second, style);
        for (size_t i = 1; i < vertices.size(); ++i)
            w.AjouterPoint(vertices[i].first, vertices[i].second, -1);
        return w;
    }
    void extract()
    {
        // Objects only add themselves, so the lists are emptied for a second extraction not to
        // repeat them.
        doc.Electric_List_Objet_Schema.clear();
        doc.Electric_List_Bus.clear();
        for (auto it = owned.rbegin(); it != owned.rend(); ++it)
            (*it)->Electric_ExtraireObjet();
    }
    // One object's answer may be false where the other's is true, so a pair is in contact when
    // either says so.
    static bool touch(ZeSuperObjet& a, ZeSuperObjet& b) { return a.Electric_Touche_L(b) || b.Electric_Touche_L(a); }

    // Belongs to the derived fixture, so the objects go before the base's document, to which they
    // hold a pointer.
    std::vector<std::unique_ptr<ZeSuperObjet>> owned;
};

TEST_F(Contacts, RegistrationOfEachKind)
{
    auto& w = wire(0, { { 0, 0 }, { 10, 0 } });
    auto& line = wire(0, { { 0, 0 }, { 10, 0 } }, 0);
    auto& node = add<ZeLogiqueNoeud>(0, 0, 0);
    auto& bus = add<ZeLogiqueBus>(0, 0, 0, QStringLiteral("D"));
    auto& entry = add<ZeLogiqueIOBus>(0, 0, 0, QStringLiteral("1"), 1);
    add<ZeLogiqueTexte>(0, QStringLiteral("t"), 10, 0, 0);
    add<ZeLogiquePolygone>(0, false);
    add<ZeLogiqueRond>(0, 0, 0, 10, 10);
    extract();
    // Reverse drawing order, as the full extraction runs.
    EXPECT_EQ(doc.Electric_List_Objet_Schema, (ElectricList { &entry, &node, &w }));
    // A bus is kept in its own list and is not marked Electric. The graphic line, text, polygon
    // and round appear in neither list.
    EXPECT_EQ(doc.Electric_List_Bus, (ElectricList { &bus }));
    EXPECT_TRUE(w.Electric);
    EXPECT_FALSE(line.Electric);
    EXPECT_FALSE(bus.Electric);
    EXPECT_TRUE(entry.Electric);
}

TEST_F(Contacts, WireAndWire)
{
    auto& a = wire(0, { { 0, 0 }, { 10000, 0 } });
    // Meets the first wire at (5000, 0), which is a vertex of neither.
    auto& crossing = wire(0, { { 5000, -5000 }, { 5000, 5000 } });
    auto& endOnSegment = wire(0, { { 3000, 0 }, { 3000, 5000 } });
    auto& sharedEnd = wire(0, { { 10000, 0 }, { 10000, 9000 } });
    auto& line = wire(0, { { 0, 0 }, { 0, 5000 } }, 0);
    extract();
    EXPECT_FALSE(touch(a, crossing)); // crossing between vertices
    EXPECT_TRUE(touch(a, endOnSegment));
    // A wire asks with its own vertices. Neither (0, 0) nor (10000, 0) lies on the other wire, but
    // that wire's end (3000, 0) lies on this one.
    EXPECT_TRUE(a.Electric_Touche_L(endOnSegment) == false && endOnSegment.Electric_Touche_L(a));
    EXPECT_TRUE(touch(a, sharedEnd));
    EXPECT_FALSE(a.Electric_Touche_L(a));
    // The line starts on the wire's vertex (0, 0), so its style alone prevents the contact.
    EXPECT_FALSE(line.Electric_Touche_L(a)); // a graphic line never touches
}

TEST_F(Contacts, WireAndNode)
{
    auto& w = wire(0, { { 0, 0 }, { 10000, 0 } });
    auto& onSegment = add<ZeLogiqueNoeud>(0, 5000, 0);
    // One unit off the wire is enough to miss it; there is no tolerance.
    auto& beside = add<ZeLogiqueNoeud>(0, 5000, 1);
    auto& twin = add<ZeLogiqueNoeud>(0, 5000, 0);
    EXPECT_TRUE(touch(w, onSegment));
    EXPECT_TRUE(onSegment.Electric_Touche_L(w));
    EXPECT_FALSE(touch(w, beside));
    EXPECT_TRUE(touch(onSegment, twin));
    EXPECT_FALSE(onSegment.Electric_Touche_L(onSegment));
}

struct SheetCase {
    int32_t first, second;
    bool touch;
};

class ContactsSheets : public Contacts, public ::testing::WithParamInterface<SheetCase> { };

TEST_P(ContactsSheets, SameSheetOrEitherOnSheetZero)
{
    // Node and second wire both sit on this wire's end (10000, 0), so the sheets alone decide the
    // result.
    auto& w = wire(GetParam().first, { { 0, 0 }, { 10000, 0 } });
    auto& node = add<ZeLogiqueNoeud>(GetParam().second, 10000, 0);
    auto& other = wire(GetParam().second, { { 10000, 0 }, { 10000, 5000 } });
    EXPECT_EQ(touch(w, node), GetParam().touch);
    EXPECT_EQ(touch(w, other), GetParam().touch);
}

INSTANTIATE_TEST_SUITE_P(Cases, ContactsSheets,
    ::testing::Values(SheetCase { 1, 1, true }, SheetCase { 1, 2, false }, SheetCase { 3, 0, true },
        SheetCase { 0, 2, true }, SheetCase { 3, 2, false }));

TEST_F(Contacts, BusEntryConnectsAtItsTwoEndsOnly)
{
    auto& entry = add<ZeLogiqueIOBus>(0, 10000, 20000, QStringLiteral("3"), 1); // B = (12000, 22000)
    auto& atA = wire(0, { { 0, 20000 }, { 10000, 20000 } });
    auto& atB = wire(0, { { 12000, 22000 }, { 12000, 30000 } });
    // Starts at (11000, 21000), halfway between the entry's two ends, where it must not connect.
    auto& middle = wire(0, { { 11000, 21000 }, { 11000, 30000 } });
    auto& passing = wire(0, { { 12000, 0 }, { 12000, 22000 } });
    auto& nodeB = add<ZeLogiqueNoeud>(0, 12000, 22000);
    auto& otherSheet = wire(1, { { 12000, 22000 }, { 20000, 22000 } });
    auto& otherEntry = add<ZeLogiqueIOBus>(0, 12000, 22000, QStringLiteral("4"), 1);
    entry.Couche_L = 2;
    atA.Couche_L = 1;
    otherSheet.Couche_L = 3;
    // Sheets 2 and 1 keep them apart although the wire ends exactly on the entry's first end; on
    // the same sheet they connect.
    EXPECT_FALSE(touch(entry, atA));
    atA.Couche_L = 2;
    EXPECT_TRUE(touch(entry, atA));
    entry.Couche_L = 0;
    EXPECT_TRUE(touch(entry, atB));
    EXPECT_FALSE(touch(entry, middle));
    EXPECT_TRUE(touch(entry, passing));
    EXPECT_TRUE(touch(entry, nodeB));
    EXPECT_TRUE(touch(entry, otherSheet)); // the entry is on sheet 0
    EXPECT_FALSE(touch(entry, otherEntry)); // entries never touch directly
    // The point is the entry's own first end, yet it is refused for the board view.
    EXPECT_FALSE(entry.Electric_Verif_Point(10000, 20000, View::Board));
}

TEST_F(Contacts, EntryNamesItsNetAfterTheFirstBusItTouches)
{
    // This bus runs along y = 22000 and the next along x = 12000, so both pass through the entry's
    // second end (12000, 22000) and only the list order can decide between them.
    auto& data = add<ZeLogiqueBus>(0, 0, 22000, QStringLiteral("DATA"));
    data.AjouterPoint(20000, 22000, -1);
    auto& addr = add<ZeLogiqueBus>(0, 12000, 0, QStringLiteral("ADDR"));
    addr.AjouterPoint(12000, 40000, -1);
    auto& entry = add<ZeLogiqueIOBus>(0, 10000, 20000, QStringLiteral("3"), 1);
    // Shifted by one unit, its second end is (12001, 22001) and misses both buses, which leaves
    // the name empty.
    auto& away = add<ZeLogiqueIOBus>(0, 10001, 20001, QStringLiteral("3"), 1);
    entry.Couche_L = 3; // sheets of bus and entry are not compared
    extract();
    // Extraction ran last to first, so ADDR stands first in the bus list.
    EXPECT_EQ(entry.Electric_Nommer_Potentiel(), QStringLiteral("ADDR-3"));
    EXPECT_TRUE(away.Electric_Nommer_Potentiel().isEmpty());
    // The reversed list changes the name although nothing has moved.
    doc.Electric_List_Bus = { &data, &addr };
    EXPECT_EQ(entry.Electric_Nommer_Potentiel(), QStringLiteral("DATA-3"));
    // Relabelling the bus leaves its name and so the net names.
    data.Chercher_Texte(QStringLiteral("DATA"), true, false, QStringLiteral("BUS"));
    EXPECT_EQ(data.ObjTexte->Texte, QStringLiteral("BUS"));
    EXPECT_EQ(entry.Electric_Nommer_Potentiel(), QStringLiteral("DATA-3"));
}
