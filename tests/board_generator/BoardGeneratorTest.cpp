#include "board_generator/BoardGenerator.h"
#include "CoreTestState.h"
#include "board/ZeRoutageNewTexte.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

struct GeneratedBoard : ::testing::Test {
    CoreTestState core;
    RecordingErrorDisplay errors;
};

// The schematic nets of the links, after a check.
std::set<int32_t> netsOf(const std::vector<ZeLien*>& links)
{
    std::set<int32_t> nets;
    for (const ZeLien* link : links)
        nets.insert(link->Potentiel_L);
    return nets;
}

// The board texts of a list, group members at every depth included.
void boardTexts(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, std::vector<const ZeRoutageNewTexte*>& texts)
{
    for (const auto& object : objects) {
        if (const auto* text = dynamic_cast<const ZeRoutageNewTexte*>(object.get()))
            texts.push_back(text);
        else if (const auto* group = dynamic_cast<const ZeEnsemble*>(object.get()))
            boardTexts(group->SousObjets, texts);
    }
}

TEST_F(GeneratedBoard, HasTheSizeOfAUsersBoard)
{
    const BoardGenerator::Board board = BoardGenerator().build();
    const BoardGenerator::Counts& n = board.counts;
    EXPECT_EQ(n.pads, 2000);
    EXPECT_EQ(n.tracks, 8000);
    EXPECT_EQ(n.nets, 500);
    EXPECT_EQ(n.components, 500);
    EXPECT_EQ(n.links, 2000);
    EXPECT_EQ(n.unroutedNets, 25);
    EXPECT_EQ(n.wires, 2500);
    EXPECT_EQ(n.junctions, 1000);
    EXPECT_EQ(board.shortedLinks.size(), 2u);
    EXPECT_EQ(board.unroutedLinks.size(), 25u);
    // Every object is of one of the kinds counted; the free ones are the
    // edge, the logo, four holes and three texts.
    const int64_t all = n.components + n.pads + n.links + n.tracks + n.boardTexts + n.boardPolygons + n.boardCircles
        + n.wires + n.junctions + n.schematicTexts + n.schematicShapes;
    EXPECT_EQ(BoardGenerator::countObjects(*board.document), all);
    EXPECT_EQ(board.document->Objets.size(), static_cast<size_t>(n.components + n.tracks + n.wires + n.junctions + 9));
    // Texts at the default sizes, not the zero of settings never read:
    // points would make the Gerber and drawing figures meaningless.
    std::vector<const ZeRoutageNewTexte*> texts;
    boardTexts(board.document->Objets, texts);
    ASSERT_EQ(static_cast<int64_t>(texts.size()), n.boardTexts);
    for (const ZeRoutageNewTexte* text : texts) {
        EXPECT_EQ(text->Hauteur, 2000);
        EXPECT_EQ(text->Largeur, 1000);
        EXPECT_EQ(text->Epaisseur, 100);
    }
    EXPECT_EQ(errors.reported(), "");
}

TEST_F(GeneratedBoard, TheSameSeedGivesTheSameDocument)
{
    const BoardGenerator::Options small { 7, 5, 1 };
    const QByteArray first = BoardGenerator(small).build().document->fileBytes();
    EXPECT_EQ(BoardGenerator(small).build().document->fileBytes(), first);
    EXPECT_NE(BoardGenerator({ 8, 5, 1 }).build().document->fileBytes(), first);
}

TEST_F(GeneratedBoard, ASaveAndLoadKeepsEveryObject)
{
    const BoardGenerator::Board board = BoardGenerator().build();
    const QByteArray bytes = board.document->fileBytes();
    Class_Document loaded;
    ByteReader stream(bytes);
    stream.readString(); // the format header, which the opener reads
    ASSERT_TRUE(loaded.Fichier_LireComplet(stream, false)) << errors.reported();
    EXPECT_EQ(BoardGenerator::countObjects(loaded), BoardGenerator::countObjects(*board.document));
    EXPECT_EQ(loaded.fileBytes(), bytes);
}

TEST_F(GeneratedBoard, TheWholeCheckFindsTheShortAndTheUnroutedNets)
{
    const BoardGenerator::Board board = BoardGenerator().build();
    Class_Document& doc = *board.document;
    VerifDeFond(doc, true, true, true).Event_Run();

    ASSERT_EQ(static_cast<int64_t>(doc.Electric_Potentiels.size()), board.counts.nets);
    const std::set<int32_t> shorted = netsOf(board.shortedLinks);
    const std::set<int32_t> unrouted = netsOf(board.unroutedLinks);
    ASSERT_EQ(shorted.size(), 2u);
    ASSERT_EQ(static_cast<int64_t>(unrouted.size()), board.counts.unroutedNets);
    for (const ObjetPotentiel& net : doc.Electric_Potentiels) {
        EXPECT_EQ(net.CourtCircuit, shorted.contains(net.Numero_Potentiel)) << net.Numero_Potentiel;
        EXPECT_EQ(net.Finished, !unrouted.contains(net.Numero_Potentiel)) << net.Numero_Potentiel;
    }
    // One missing connection a net: one ratsnest line each.
    doc.Electric_Chevelu(true);
    EXPECT_EQ(static_cast<int64_t>(doc.Objets_Cheveux.size()), board.counts.unroutedNets);
    Variables::VoirChevelu = false;
}

} // namespace
