// Component insertion, the object clipboard, automatic placement, the track
// side switch, the net search and the step moves, on real documents.

#include "ToolEngineFixture.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutageRond.h"
#include "core/ClassPage.h"
#include "core/Variables.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/Files.h"
#include "platform/Keyboard.h"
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
        EXPECT_TRUE(Files::writeAtomically(path, comp.fileBytes()));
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

// The report names the component's file and says why.
TEST_F(InsertionTest, AFileThatCannotBeOpenedOrReadChangesNothing)
{
    QByteArray whole;
    ASSERT_TRUE(Files::readAll(ecrireComposant(), whole));
    state.data.write(QStringLiteral("Damaged.OND"), whole.left(whole.size() - 10));
    const struct {
        const char* name;
        const char* report; // the path follows
        const char* reason; // the byte follows for a damaged file
    } cases[] = {
        { "Missing.OND", "Erreur in Opening component file\u00A0! ", " : No such file or directory" },
        { "Damaged.OND", "Error in reading file. ", " : Corrupted file. Call the Police. " },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = state.data.file(QString::fromLatin1(c.name));
        window.LastComponentPath = QStringLiteral("/before.OND");
        window.Action_Preparer(201);
        errors.shown.clear();
        window.AjouterComposant(path);
        EXPECT_EQ(window.LastComponentPath, QStringLiteral("/before.OND"));
        ASSERT_TRUE(window.CurrentAction);
        EXPECT_EQ(tool().Code, 201);
        ASSERT_FALSE(errors.shown.empty());
        EXPECT_TRUE(
            errors.shown.back().first.startsWith(QString::fromUtf8(c.report) + path + QString::fromUtf8(c.reason)))
            << errors.reported();
    }
}

// The clipboard outlives the document copied from; each paste is its own.
class ClipboardTest : public InsertionTest {
public:
    ClipboardTest() { Variables::ObjetsCopier.clear(); }
    ~ClipboardTest() override { Variables::ObjetsCopier.clear(); }

    void copierPuisFermer()
    {
        auto source = std::make_unique<Class_Document>();
        Window_Document fenetre { *source };
        source->MyWindow = &fenetre;
        source->Objets.push_back(std::make_unique<ZeLogiqueRond>(5000, 9000, 8000, 12000, source.get()));
        source->Objets.push_back(std::make_unique<ZeLogiqueRond>(7000, 3000, 9000, 4000, source.get()));
        source->Objets.push_back(pastille(*source, 4000, 6000, 4));
        for (const auto& object : source->Objets)
            object->CalcMinMax();
        source->Selectionner_Tout(true, true);
        fenetre.Selection_Copier();
        source->MyWindow = nullptr;
    }
};

TEST_F(ClipboardTest, CopyLaysEachViewAtTheOriginAndSurvivesTheSourceClosing)
{
    copierPuisFermer();
    const auto& copie = Variables::ObjetsCopier;
    ASSERT_EQ(copie.size(), 3u);
    EXPECT_EQ(QRect(QPoint(copie[0]->XLMin, copie[0]->YLMin), QPoint(copie[0]->XLMax, copie[0]->YLMax)),
        QRect(QPoint(0, 6000), QPoint(3000, 9000)));
    EXPECT_EQ(QPoint(copie[1]->XLMin, copie[1]->YLMin), QPoint(2000, 0));
    EXPECT_EQ(QPoint(copie[2]->XRMin, copie[2]->YRMin), QPoint(0, 0));
    for (const auto& clone : copie)
        EXPECT_EQ(clone->MonDoc, nullptr);
}

TEST_F(ClipboardTest, PasteIntoADocumentWithFewerLayersTwice)
{
    copierPuisFermer();
    nommerCouches(doc, { "Edges", "Top parts", "Top copper" });
    window.Action_Preparer(101);
    window.Action_Preparer(1);
    for (int32_t fois = 0; fois < 2; ++fois) {
        window.Objets_Coller();
        ASSERT_TRUE(window.CurrentAction);
        EXPECT_EQ(window.DerniereAction, 101) << "Space brings back the tool used before";
        EXPECT_EQ(tool().ObjetsEnAttente.size(), 3u);
        // Nothing is schematic-only here, so the board view must take the part too.
        window.Set_Proportion(1000);
        click(10000, 10000);
        window.Action_Preparer(1);
    }
    ASSERT_EQ(doc.Objets.size(), 6u);
    EXPECT_EQ(Variables::ObjetsCopier.size(), 3u);
    for (const auto& object : doc.Objets) {
        EXPECT_EQ(object->MonDoc, &doc);
        if (object->Schema)
            EXPECT_EQ(object->Couche_L, 1) << "the current sheet";
        else
            EXPECT_EQ(object->Couche_R, 2) << "a layer the target lacks becomes its last";
    }
    EXPECT_NE(doc.Objets[0].get(), doc.Objets[3].get());
}

TEST_F(ClipboardTest, CopyWithNothingSelectedEmptiesTheClipboardAndPasteDoesNothing)
{
    copierPuisFermer();
    window.Selection_Copier();
    EXPECT_TRUE(Variables::ObjetsCopier.empty());
    window.Action_Preparer(201);
    window.Objets_Coller();
    ASSERT_TRUE(window.CurrentAction);
    EXPECT_EQ(tool().Code, 201);
}

TEST_F(InsertionTest, VSwitchesTheTrackSideOnlyDuringTheTrackTool)
{
    doc.Couches[3].Couche_Miroire = 2;
    window.Action_Preparer(201);
    click(1000, 1000);
    click(3000, 1000);
    move(5000, 1000);
    window.ChangerCotePiste();

    ASSERT_EQ(doc.Objets.size(), 2u);
    auto* via = dynamic_cast<ZeRoutagePastille*>(doc.Objets[1].get());
    ASSERT_NE(via, nullptr);
    EXPECT_EQ(QPoint((via->XRMin + via->XRMax) / 2, (via->YRMin + via->YRMax) / 2), QPoint(5000, 1000));
    doc.Objets[0]->CalcMinMax();
    EXPECT_GE(doc.Objets[0]->XRMax, 5000) << "the track ends at the pointer";
    EXPECT_EQ(doc.RoutageCoucheDeTravail, 2);
    ASSERT_TRUE(window.CurrentAction);
    EXPECT_EQ(tool().Code, 201);
    EXPECT_EQ(tool().NextAction, 1) << "the new track has its first point";
    doc.Annuler();
    EXPECT_TRUE(doc.Objets.empty()) << "one undo takes the track and the via";
}

TEST_F(InsertionTest, VDuringAPasteOrADelayedActionDoesNothing)
{
    const std::function<void()> armer[] = {
        [&] {
            window.Action_Preparer(201);
            window.Action_Preparer(1);
            Variables::ObjetsCopier.push_back(std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, nullptr));
            window.Objets_Coller();
            Variables::ObjetsCopier.clear();
        },
        [&] { window.Action_Preparer(230); },
    };
    for (const auto& arme : armer) {
        arme();
        ASSERT_TRUE(window.CurrentAction);
        const ActionClass* avant = window.CurrentAction.get();
        const int32_t couche = doc.RoutageCoucheDeTravail;
        window.ChangerCotePiste();
        EXPECT_EQ(window.CurrentAction.get(), avant);
        EXPECT_TRUE(doc.Objets.empty());
        EXPECT_EQ(doc.RoutageCoucheDeTravail, couche);
        window.Action_Preparer(1);
    }
}

TEST_F(InsertionTest, NetSearchByMarkerAndByName)
{
    doc.Electric_Potentiels.emplace_back(1007, QString());
    doc.Electric_Potentiels.emplace_back(12, QStringLiteral("VCC"));
    doc.Electric_Potentiels.emplace_back(13, QStringLiteral("VCC"));
    const std::pair<QString, int32_t> cas[] = {
        { QStringLiteral("\u25CA 1007"), 1007 },
        { QStringLiteral("VCC"), 12 },
        { QStringLiteral("GND"), -1 },
    };
    for (const auto& [texte, net] : cas) {
        window.ChercherPotentiel(texte);
        EXPECT_EQ(doc.Potentiel_a_Montrer, net) << texte.toStdString();
    }
    errors.shown.clear();
    window.ChercherPotentiel(QStringLiteral("\u25CA x"));
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    EXPECT_EQ(errors.reported(), "3 : No defined electric level !\n");
}

TEST_F(InsertionTest, AHandleLookupThatFindsNothingClearsTheLastOne)
{
    doc.Objets.push_back(pastille(doc, 10000, 10000, 2));
    doc.Selectionner_Tout(false, true);
    window.SourisX2 = 10000;
    window.SourisY2 = 10000;
    ASSERT_TRUE(window.Selection_GetCliqued_Poignee(false));
    ASSERT_NE(window.Poignee_Tempo, nullptr);
    EXPECT_EQ(QPoint(window.Poignee_Tempo->X, window.Poignee_Tempo->Y), QPoint(10000, 10000));
    window.SourisX2 = 50000;
    EXPECT_FALSE(window.Selection_GetCliqued_Poignee(false));
    EXPECT_EQ(window.Poignee_Tempo, nullptr);
}

TEST_F(InsertionTest, ArrowKeysMoveByAStepOrAFractionOfIt)
{
    globals.set(Variables::NmbPasTranslation, 3);
    window.Swap(false);
    window.canvas(false).setUnite_Pas(2000);
    // Nothing selected: nothing changes, and Undo still takes back the edit
    // before, the pad's placing.
    doc.Annuler_Sauver();
    doc.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(10000, 10000, &doc), true);
    window.Selection_Translater_pas_unique(1, 0);
    EXPECT_FALSE(doc.Modifie);
    doc.Annuler();
    EXPECT_EQ(doc.NmbOBJTot(), 0);

    doc.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(10000, 10000, &doc), true);
    doc.Selectionner_Tout(false, true);
    const QPoint depart(doc.Objets[0]->XRMin, doc.Objets[0]->YRMin);
    const struct {
        int32_t kx, ky;
        bool shift;
        QPoint attendu;
    } cas[] = {
        { 1, 0, false, { 2000, 0 } },
        { 1, 0, true, { 2666, 0 } },
        { -1, 0, true, { 2000, 0 } },
        { 0, 1, false, { 2000, 2000 } },
    };
    for (const auto& c : cas) {
        Keyboard::setKeyDown(Keyboard::Shift, c.shift);
        window.Selection_Translater_pas_unique(c.kx, c.ky);
        EXPECT_EQ(QPoint(doc.Objets[0]->XRMin, doc.Objets[0]->YRMin) - depart, c.attendu);
    }
    Keyboard::reset();
    EXPECT_TRUE(doc.Modifie);
    // Each move took its own snapshot: Undo takes back the last one only.
    doc.Annuler();
    EXPECT_EQ(QPoint(doc.Objets[0]->XRMin, doc.Objets[0]->YRMin) - depart, QPoint(2000, 0));
}

// Twenty parts of different sizes placed by themselves in each view: rows
// wrap at the page width and no two boxes overlap.
TEST_F(InsertionTest, AutomaticPlacementOfTwentyPartsWrapsWithoutOverlap)
{
    globals.set(Variables::EcartAutoPlace, 2540);
    for (const bool side : { true, false }) {
        SCOPED_TRACE(side);
        doc.Objets.clear();
        doc.ObjetsSelectionnes.clear();
        const ClassPage* page = window.canvas(side).MaPage;
        ASSERT_NE(page, nullptr);
        const int32_t largeur = page->SizeH;
        std::vector<QRect> boites;
        for (int32_t i = 0; i < 20; ++i) {
            const int32_t w = largeur / 7 + 1000 * i;
            const int32_t h = 5000 + 3000 * (i % 4);
            std::vector<std::unique_ptr<ZeSuperObjet>> objets;
            if (side)
                objets.push_back(std::make_unique<ZeLogiqueRond>(-3000, -2000, w - 3000, h - 2000, &doc));
            else
                objets.push_back(pastille(doc, 0, 0, 2));
            if (!side) {
                auto& rond = dynamic_cast<ZeRoutageRond&>(*objets.back());
                rond.Translater(-3000, -2000, false);
                objets.push_back(std::make_unique<ZeRoutageRond>(-3000, -2000, w - 3000, h - 2000, &doc));
            }
            for (const auto& object : objets)
                object->CalcMinMax();
            const int32_t suivantX = side ? doc.X_NextComp_SCH : doc.X_NextComp_PCB;
            window.Placer_Composant_Auto(objets, side);
            const ZeSuperObjet& grand = *objets.back();
            const QRect boite = side
                ? QRect(QPoint(grand.XLMin, grand.YLMin), QPoint(grand.XLMax - 1, grand.YLMax - 1))
                : QRect(QPoint(grand.XRMin, grand.YRMin), QPoint(grand.XRMax - 1, grand.YRMax - 1));
            EXPECT_EQ(boite.left(), suivantX);
            EXPECT_LE(boite.left(), largeur) << "a part starts on the page";
            for (const QRect& autre : boites)
                EXPECT_FALSE(boite.intersects(autre)) << i;
            boites.push_back(boite);
            for (auto& object : objets)
                doc.Objet_Ajouter(std::move(object), false);
        }
        EXPECT_GT(side ? doc.Y_NextComp_SCH : doc.Y_NextComp_PCB, 30000) << "several rows";
    }
}
