// Component insertion, the object clipboard, automatic placement, the track
// side switch, the net search and the step moves, on real documents.

#include "ToolEngineFixture.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutageRond.h"
#include "core/Variables.h"
#include "document/ClassPage.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/Files.h"
#include "schematic/ZeLogiqueRond.h"

namespace {

void nommerCouches(Class_Document& doc, const QStringList& noms)
{
    doc.Couches.resize(1, doc.Couches.front());
    for (qsizetype i = 0; i < noms.size(); ++i) {
        if (i > 0)
            doc.Couches.push_back(doc.Couches.front());
        doc.Couches[static_cast<size_t>(i)].Nom = noms[i];
        doc.Couches[static_cast<size_t>(i)].Couche_Miroire = static_cast<int32_t>(i);
    }
}

// A board circle: pads lie on every layer, a circle on its own.
std::unique_ptr<ZeRoutageRond> pastille(Class_Document& doc, int32_t x, int32_t y, int32_t couche)
{
    auto pad = std::make_unique<ZeRoutageRond>(x, y, x + 1000, y + 1000, &doc);
    pad->Couche_R = couche;
    pad->Potentiel_R = -4;
    pad->CalcMinMax();
    return pad;
}

void tousLesNumeros(const ZeSuperObjet& object, std::vector<int32_t>& numeros)
{
    numeros.push_back(object.Potentiel_L);
    numeros.push_back(object.Potentiel_R);
    if (const auto* group = dynamic_cast<const ZeEnsemble*>(&object))
        for (const auto& member : group->SousObjets)
            tousLesNumeros(*member, numeros);
}

} // namespace

class InsertionTest : public ToolEngineTest {
public:
    // A component with both views, a board origin away from 0 and a nested
    // group holding a link and fields, written by the program's own writer.
    QString ecrireComposant()
    {
        Class_Document comp;
        nommerCouches(comp, { "Edges", "Top parts", "Top copper", "Bottom copper", "Bottom parts", "Silk" });
        comp.SetOrigine(5000, 3000, false);
        comp.SetOrigine(1000, 2000, true);
        auto rond = std::make_unique<ZeLogiqueRond>(1000, 2000, 9000, 7000, &comp);
        rond->Potentiel_L = 12;
        comp.Objets.push_back(std::move(rond));
        auto interieur = std::make_unique<ZeEnsemble>(&comp);
        auto lien = std::make_unique<ZeLien>(3000, 4000, 6000, 5000, &comp);
        lien->Potentiel_L = 9;
        interieur->SousObjets.push_back(std::move(lien));
        interieur->SousObjets.push_back(pastille(comp, 6000, 5000, 2));
        interieur->Infos << "R1";
        interieur->Descri_Infos << "Reference";
        auto exterieur = std::make_unique<ZeEnsemble>(&comp);
        exterieur->SousObjets.push_back(std::move(interieur));
        exterieur->SousObjets.push_back(pastille(comp, 8000, 5000, 5));
        exterieur->Infos << "10k";
        exterieur->Descri_Infos << "Value";
        exterieur->CalcMinMax();
        comp.Objets.push_back(std::move(exterieur));
        comp.Objets.push_back(pastille(comp, 7000, 3000, 3));
        const QString path = state.data.file(QStringLiteral("Resistor.OND"));
        EXPECT_TRUE(Files::writeAtomically(path, comp.Fichier_Contenu()));
        return path;
    }

    std::vector<ZeSuperObjet*> enAttente()
    {
        std::vector<ZeSuperObjet*> objets;
        for (const auto& object : tool().ObjetsEnAttente)
            objets.push_back(object.get());
        return objets;
    }
};

TEST_F(InsertionTest, LayersMatchByNameNumbersAreClearedAndTheLinkStays)
{
    nommerCouches(doc, { "Edges", "Bottom copper", "TOP COPPER", "Top parts" });
    const QString path = ecrireComposant();
    errors.shown.clear();
    window.AjouterComposant(path);

    ASSERT_TRUE(window.CurrentAction);
    EXPECT_EQ(window.LastComponentPath, path);
    ASSERT_EQ(doc.Couches.size(), 6u);
    EXPECT_EQ(doc.Couches[4].Nom, "Bottom parts");
    EXPECT_EQ(doc.Couches[5].Nom, "Silk");
    EXPECT_EQ(errors.reported(),
        "3 : This Layer must be added in layer list : Bottom parts\n"
        "3 : This Layer must be added in layer list : Silk\n");

    const std::vector<ZeSuperObjet*> objets = enAttente();
    ASSERT_EQ(objets.size(), 3u);
    auto* exterieur = dynamic_cast<ZeEnsemble*>(objets[1]);
    ASSERT_NE(exterieur, nullptr);
    ASSERT_EQ(exterieur->SousObjets.size(), 2u);
    auto* interieur = dynamic_cast<ZeEnsemble*>(exterieur->SousObjets[0].get());
    ASSERT_NE(interieur, nullptr);
    EXPECT_EQ(interieur->Infos, QStringList { "R1" });
    EXPECT_EQ(exterieur->Infos, QStringList { "10k" });
    auto* lien = dynamic_cast<ZeLien*>(interieur->SousObjets[0].get());
    ASSERT_NE(lien, nullptr);
    // Each view's page origin is now at (0, 0).
    EXPECT_EQ(QPoint(lien->XSchem, lien->YSchem), QPoint(2000, 2000));
    EXPECT_EQ(QPoint(lien->XRout, lien->YRout), QPoint(1000, 2000));
    EXPECT_EQ(interieur->SousObjets[1]->Couche_R, 2) << "Top copper";
    EXPECT_EQ(exterieur->SousObjets[1]->Couche_R, 5) << "Silk";
    EXPECT_EQ(objets[2]->Couche_R, 1) << "Bottom copper";
    for (ZeSuperObjet* object : objets) {
        EXPECT_EQ(object->MonDoc, &doc);
        std::vector<int32_t> numeros;
        tousLesNumeros(*object, numeros);
        EXPECT_EQ(numeros, std::vector<int32_t>(numeros.size(), 0));
    }
}

TEST_F(InsertionTest, TheSamePartIsPlacedAgainAndAgain)
{
    globals.set(Variables::RafaleDeModules, true);
    window.Set_Proportion(1000);
    window.AjouterComposant(ecrireComposant());
    for (int32_t i = 0; i < 3; ++i) {
        ASSERT_TRUE(window.CurrentAction) << i;
        click(20000 * (i + 1), 10000);
    }
    window.Action_Preparer(1);
    ASSERT_EQ(doc.Objets.size(), 9u);
    // Every copy is its own: the links of the three placements stay apart.
    std::vector<QPoint> liens;
    for (size_t i = 1; i < doc.Objets.size(); i += 3) {
        auto* exterieur = dynamic_cast<ZeEnsemble*>(doc.Objets[i].get());
        ASSERT_NE(exterieur, nullptr);
        auto* lien = dynamic_cast<ZeLien*>(dynamic_cast<ZeEnsemble&>(*exterieur->SousObjets[0]).SousObjets[0].get());
        liens.push_back({ lien->XSchem, lien->YSchem });
    }
    EXPECT_EQ(liens, (std::vector<QPoint> { { 22000, 12000 }, { 42000, 12000 }, { 62000, 12000 } }));
}

TEST_F(InsertionTest, AFileThatCannotBeOpenedChangesNothing)
{
    window.LastComponentPath = QStringLiteral("/before.OND");
    window.Action_Preparer(201);
    window.AjouterComposant(state.data.file(QStringLiteral("Missing.OND")));
    EXPECT_EQ(window.LastComponentPath, QStringLiteral("/before.OND"));
    ASSERT_TRUE(window.CurrentAction);
    EXPECT_EQ(tool().Code, 201);
    EXPECT_NE(errors.reported().find("2 : Erreur in Opening component file"), std::string::npos) << errors.reported();
}
