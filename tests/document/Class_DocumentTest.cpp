#include "document/Class_Document.h"
#include "document/DocumentWindow.h"
#include "objects/ZeSuperObjet.h"

#include "CoreTestState.h"

#include <gtest/gtest.h>

namespace {

class FakeWindow : public DocumentWindow {
public:
    int32_t Get_PasGrille(bool side) const override { return side ? 500 : 635; }
    void activer_Document() override { ++activations; }
    int activations = 0;
};

class Recoloured : public ZeSuperObjet {
public:
    explicit Recoloured(Class_Document* document)
        : ZeSuperObjet(document)
    {
    }
    void SetGoodColor() override { ++recolours; }
    int recolours = 0;
};

TEST(Class_Document, NewDocumentHasOneSheetAndTheFiveLayers)
{
    const Class_Document doc;
    EXPECT_EQ(doc.ListeFeuilles, QStringList { "Sheet 1" });
    EXPECT_EQ(doc.FeuilleEnCours, 0);
    EXPECT_EQ(doc.RoutageCoucheDeTravail, 0);
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    EXPECT_FALSE(doc.Modifie);
    EXPECT_EQ(doc.MyWindow, nullptr);
    struct Expected {
        const char* name;
        QColor colour;
        int32_t type, mirror;
    };
    const Expected expected[]
        = { { "Edges and pins", QColor(0, 0, 0), 0, 0 }, { "Components on components side", QColor(0, 0, 255), 1, 4 },
              { "Copper on components side", QColor(136, 255, 0), 2, 3 },
              { "Copper on copper side", QColor(0, 136, 0), 2, 2 },
              { "Components on copper side", QColor(153, 153, 255), 1, 1 } };
    ASSERT_EQ(doc.Couches.size(), 5u);
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(doc.Couches[i].Nom, expected[i].name);
        EXPECT_EQ(doc.Couches[i].Couleur, expected[i].colour);
        EXPECT_EQ(doc.Couches[i].Type, expected[i].type);
        EXPECT_EQ(doc.Couches[i].Couche_Miroire, expected[i].mirror);
        EXPECT_TRUE(doc.Couches[i].Visible);
    }
}

TEST(Class_Document, LayerAccessIsBoundsChecked)
{
    const Class_Document doc;
    EXPECT_EQ(doc.layerAt(4), &doc.Couches[4]);
    EXPECT_EQ(doc.layerAt(5), nullptr);
    EXPECT_EQ(doc.layerAt(-1), nullptr);
    EXPECT_EQ(doc.lastLayerIndex(), 4);
}

TEST(Class_Document, GridStepComesFromTheWindowOrTheViewDefault)
{
    Class_Document doc;
    EXPECT_EQ(doc.gridStep(true), 2000);
    EXPECT_EQ(doc.gridStep(false), 2540);
    FakeWindow window;
    doc.MyWindow = &window;
    EXPECT_EQ(doc.gridStep(true), 500);
    EXPECT_EQ(doc.gridStep(false), 635);
}

TEST(Class_Document, ShowingANetRecoloursEverythingAndActivatesTheWindow)
{
    Class_Document doc;
    FakeWindow window;
    doc.MyWindow = &window;
    doc.Objets.push_back(std::make_unique<Recoloured>(&doc));
    doc.Objets_Cheveux.push_back(std::make_unique<Recoloured>(&doc));
    doc.Chercher_Potentiel(1004);
    EXPECT_EQ(doc.Potentiel_a_Montrer, 1004);
    EXPECT_EQ(static_cast<Recoloured&>(*doc.Objets[0]).recolours, 1);
    EXPECT_EQ(static_cast<Recoloured&>(*doc.Objets_Cheveux[0]).recolours, 1);
    EXPECT_EQ(window.activations, 1);
}

TEST(Class_Document, NetZeroIsRefused)
{
    Class_Document doc;
    doc.Objets.push_back(std::make_unique<Recoloured>(&doc));
    RecordingErrorDisplay errors;
    doc.Chercher_Potentiel(0);
    const std::string reported = errors.reported();
    EXPECT_NE(reported.find("3 : No defined electric level !"), std::string::npos) << reported;
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    EXPECT_EQ(static_cast<Recoloured&>(*doc.Objets[0]).recolours, 0);
}

TEST(Class_Document, StoredLayerMapping)
{
    Class_Document doc;
    doc.Correspondance_Couche = { 0, 3, 1 };
    EXPECT_EQ(doc.storedLayerIndex(1), 3);
    EXPECT_EQ(doc.storedLayerIndex(2), 1);
    doc.Correspondance_Couche.clear();
    EXPECT_EQ(doc.storedLayerIndex(0), 0);
    RecordingErrorDisplay errors;
    EXPECT_EQ(doc.storedLayerIndex(-4), 0);
    EXPECT_EQ(doc.storedLayerIndex(9), 0);
    doc.resetReadReports();
    EXPECT_EQ(doc.storedLayerIndex(8), 0);
    const std::string reported = errors.reported();
    EXPECT_NE(reported.find("Police.-4"), std::string::npos) << reported;
    EXPECT_EQ(reported.find("Police.9"), std::string::npos) << reported;
    EXPECT_NE(reported.find("Police.8"), std::string::npos) << reported;
}

} // namespace
