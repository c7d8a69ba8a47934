#include "objects/GerberLayerLists.h"
#include "GerberTestSupport.h"
#include "PoliceTrait.h"
#include "board/Polices.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "core/Variables.h"
#include "objects/ZeEnsemble.h"

#include <gtest/gtest.h>

namespace {

class GerberObjectsTest : public ::testing::Test {
protected:
    PoliceTrait textFont;

    void texte(int32_t layer, bool mirrored)
    {
        board.doc.RoutageCoucheDeTravail = layer;
        auto& text = board.add(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AA"), 3000, 4000, &board.doc));
        text.Inverse = mirrored;
        text.Definir_Rectangle_Cara();
    }
    template <class Kind> Kind& memberItem(ZeEnsemble& group, std::unique_ptr<Kind> member)
    {
        Kind& placed = *member;
        group.SousObjets.push_back(std::move(member));
        return placed;
    }
    // A track on layer 2 and a nested group of a pad on layer 0 and a circle
    // on layer 3.
    void groupItem()
    {
        auto group = std::make_unique<ZeEnsemble>(&board.doc);
        auto& track = memberItem(*group, std::make_unique<ZeRoutageCourbe>(&board.doc));
        track.X = { 0, 7000 };
        track.Y = { 500, 500 };
        track.Epaisseur = { 350, 350 };
        track.Couche_R = 2;
        auto& nested = memberItem(*group, std::make_unique<ZeEnsemble>(&board.doc));
        auto& pad = memberItem(nested, std::make_unique<ZeRoutagePastille>(2000, 2000, &board.doc));
        pad.Largeur = pad.Hauteur = 1200;
        pad.DiametreTrou = 500;
        auto& circle = memberItem(nested, std::make_unique<ZeRoutageRond>(0, 0, 900, 900, &board.doc));
        circle.Largeur = circle.Hauteur = 900;
        circle.Couche_R = 3;
        group->CalcMinMax();
        board.add(std::move(group));
    }
    // What the objects of the list write, from a fresh table and selection.
    QString perList(const GerberLayerLists& lists, int32_t layer)
    {
        ApertureTable::Instance().Vider();
        QByteArray text;
        for (ZeSuperObjet* object : lists.Objets(layer))
            object->Exporter_Gerber(text, layer);
        return QString::fromLatin1(text);
    }
    // What every object of the document writes in one walk, from a fresh table.
    QString perDocument(int32_t layer)
    {
        ApertureTable::Instance().Vider();
        QByteArray text;
        for (const auto& object : board.doc.Objets)
            object->Exporter_Gerber(text, layer);
        return QString::fromLatin1(text);
    }

    GerberDocument board;
};

// Every kind that writes, alone and in nested groups, on one layer, on layer
// 0 (written on every layer), mirrored to another layer, and beyond the
// document's layers: each layer's list writes, in the same order, what the
// walk of the whole document writes.
TEST_F(GerberObjectsTest, EachLayersListWritesWhatTheWholeDocumentWrites)
{
    board.padItem(1000, 1000, 1600, 1600, 800);
    board.padItem(9000, 1000, 1600, 900, 700, 2);
    board.trackItem({ { 0, 0, 300 }, { 5000, 0, 300 }, { 5000, 3000, 500 } }, 3);
    board.trackItem({ { 0, 1000, 500 }, { 5000, 1000, 500 } }, 0);
    board.trackItem({ { 0, 9000, 250 }, { 5000, 9000, 250 } }, 9);
    board.polygonItem({ { 0, 0 }, { 4000, 0 }, { 4000, 4000 } }, true, 0, 4);
    board.polygonItem({ { 0, 0 }, { 3000, 0 }, { 0, 3000 } }, false, 200, 0);
    board.roundItem(2000, 2000, 1500, 1000, false, 1);
    board.roundItem(6000, 2000, 1500, 1500, true, 0);
    auto shape = std::make_unique<ZeRoutagePolygone>(-500, -500, 500, 500, &board.doc);
    shape->Couche_R = 3;
    board.add(std::make_unique<ZeRoutagePastilleEtendue>(5000, 5000, 600, std::move(shape), &board.doc));
    texte(1, false);
    texte(2, true);
    texte(0, false);
    groupItem();
    ASSERT_EQ(board.doc.layerAt(2)->Couche_Miroire, 3);

    const GerberLayerLists lists(board.doc.Objets, static_cast<int32_t>(board.doc.Couches.size()));
    for (int32_t layer = GerberLayerLists::Trous; layer <= board.doc.lastLayerIndex(); ++layer) {
        const QString plain = perDocument(layer);
        EXPECT_FALSE(plain.isEmpty()) << layer;
        EXPECT_EQ(perList(lists, layer), plain) << "layer " << layer;
    }
    EXPECT_TRUE(lists.Objets(board.doc.lastLayerIndex() + 1).empty());
    EXPECT_TRUE(lists.Objets(GerberLayerLists::Trous - 1).empty());
}

} // namespace
