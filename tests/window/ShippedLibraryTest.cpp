// Every component of the shipped starter library, placed into a new document
// through component insertion: its pins stay linked to its pads, each pin on
// a net and a copper group of its own, and its fields come along.

#include "ToolEngineFixture.h"

#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/Files.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueTexte.h"

#include <set>

namespace {

const QString libraryFolder = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/Lib/");

struct Shipped {
    const char* path; // in the library
    size_t pins;
};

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
    { "ICs/SOIC-8.OND", 8 },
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
    for (const auto& member : group.SousObjets) {
        found.push_back(member.get());
        if (const auto* nested = dynamic_cast<const ZeEnsemble*>(member.get()))
            members(*nested, found);
    }
}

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
        const Couche* layer = copper != nullptr ? doc.layerAt(copper->Couche_R) : nullptr;
        if (dynamic_cast<ZeRoutagePastille*>(object) != nullptr
            || (copper != nullptr && copper->Plein && layer != nullptr && layer->Type == Couche::TypeCuivre))
            found.push_back(object);
    }
    return found;
}

bool hasText(const std::vector<ZeSuperObjet*>& objects, const QString& field, const QString& value)
{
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
        window.Curseurs = &cursor;
    }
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
        NewDocument fresh(cursor);
        Class_Document& target = fresh.doc;
        Window_Document& docWindow = fresh.window;
        globals.set(Variables::CurrentDocument, &target);
        const size_t layers = target.Couches.size();
        errors.shown.clear();

        // The board view hidden: one click on the schematic places both views.
        docWindow.Set_Proportion(1000);
        docWindow.AjouterComposant(libraryFolder + QString::fromUtf8(part.path));
        ASSERT_TRUE(docWindow.Tools.CurrentAction);
        docWindow.Deplacer_Pointeur(clickX, clickY);
        docWindow.Action_suivante(clickX, clickY);
        EXPECT_FALSE(docWindow.Tools.CurrentAction);
        EXPECT_EQ(errors.reported(), "");
        EXPECT_EQ(target.Couches.size(), layers) << "its layers are those of a new document";
        ASSERT_EQ(target.Objets.size(), 1u);
        auto* group = dynamic_cast<ZeEnsemble*>(target.Objets[0].get());
        ASSERT_NE(group, nullptr);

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
        VerifDeFond(target, true, true, true).Event_Run();
        const std::vector<ZeLien*> links = ofKind<ZeLien>(objects);
        const std::vector<ZeSuperObjet*> pads = lands(objects, target);
        ASSERT_EQ(links.size(), part.pins);
        ASSERT_EQ(pads.size(), part.pins);
        std::vector<const ZeLogiqueCourbe*> pinLines;
        for (const ZeLogiqueCourbe* drawn : ofKind<ZeLogiqueCourbe>(objects))
            if (!drawn->isWire() && drawn->pointCount() == 2)
                pinLines.push_back(drawn);
        std::set<int32_t> nets;
        std::set<int32_t> copperGroups;
        std::set<ZeSuperObjet*> linkedPads;
        bool pinOneAtTheClick = false;
        for (ZeLien* link : links) {
            // Its schematic end is the free end of a pin line, on the grid.
            EXPECT_EQ((link->XSchem - clickX) % 1270, 0);
            EXPECT_EQ((link->YSchem - clickY) % 1270, 0);
            pinOneAtTheClick = pinOneAtTheClick || (link->XSchem == clickX && link->YSchem == clickY);
            const bool onPin = std::any_of(pinLines.begin(), pinLines.end(),
                [&](const ZeLogiqueCourbe* pin) { return pin->X[0] == link->XSchem && pin->Y[0] == link->YSchem; });
            EXPECT_TRUE(onPin) << link->XSchem << ", " << link->YSchem;
            // Its board end lies on one pad, whose copper group it shares.
            std::vector<ZeSuperObjet*> under;
            for (ZeSuperObjet* pad : pads)
                if (pad->Electric_Verif_Point(link->XRout, link->YRout, false))
                    under.push_back(pad);
            ASSERT_EQ(under.size(), 1u) << link->XRout << ", " << link->YRout;
            linkedPads.insert(under.front());
            EXPECT_NE(link->Potentiel_R, 0);
            EXPECT_EQ(under.front()->Potentiel_R, link->Potentiel_R);
            nets.insert(link->Potentiel_L);
            copperGroups.insert(link->Potentiel_R);
        }
        EXPECT_TRUE(pinOneAtTheClick) << "the part's origin is the end of a pin";
        EXPECT_EQ(linkedPads.size(), part.pins) << "one pin per pad";
        EXPECT_EQ(nets.size(), part.pins) << "no two pins on one net";
        EXPECT_EQ(copperGroups.size(), part.pins) << "no two pads touch";
        EXPECT_EQ(nets.count(0), 0u);
        for (const ZeRoutagePastille* pad : ofKind<ZeRoutagePastille>(objects)) {
            EXPECT_GE(pad->DiametreTrou, 800);
            EXPECT_LE(pad->DiametreTrou, 1000);
            EXPECT_GE(std::min(pad->Largeur, pad->Hauteur), pad->DiametreTrou + 400) << "a copper ring";
        }
    }
}
