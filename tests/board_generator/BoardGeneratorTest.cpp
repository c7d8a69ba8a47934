#include "board_generator/BoardGenerator.h"
#include "CoreTestState.h"
#include "board/ZeRoutageNewTexte.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperCheveu.h"
#include "platform/ByteReader.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace {

struct GeneratedBoard : ::testing::Test {
    ~GeneratedBoard() override { Variables::VoirChevelu = false; }

    CoreTestState core;
    RecordingErrorDisplay errors;
};

// The schematic nets of the links, after a check.
template <class Link> std::set<int32_t> netsOf(const std::vector<Link*>& links)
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

// A new board is finished; the other states are other documents.
TEST_F(GeneratedBoard, EachStateIsADocumentOfItsOwn)
{
    using State = BoardGenerator::State;
    EXPECT_EQ(BoardGenerator::Options().state, State::Finished);
    std::set<QByteArray> documents;
    for (const State state :
        { State::Finished, State::HalfRouted, State::Unrouted, State::BoardFirst, State::BigNet }) {
        const BoardGenerator::Options options { 3, 5, 2, state };
        const QByteArray bytes = BoardGenerator(options).build().document->fileBytes();
        EXPECT_EQ(BoardGenerator(options).build().document->fileBytes(), bytes);
        documents.insert(bytes);
    }
    EXPECT_EQ(documents.size(), 5u);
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

// What a whole check and a fresh ratsnest find on a board in one state,
// from the links, the pads' entries: their nets and copper groups, the nets
// that share a copper group with another, and the nets' flags.
struct Found {
    std::map<int32_t, std::vector<const ZeLien*>> netLinks;
    std::map<int32_t, std::vector<const ZeLien*>> groupLinks;
    std::map<int32_t, int64_t> netLines;
    std::set<int32_t> shorted;
    std::set<int32_t> flaggedShort;
    int64_t finished = 0;
    int64_t lines = 0;
};

Found checkWithRatsnest(Class_Document& doc)
{
    VerifDeFond(doc, true, true, true).Event_Run();
    doc.Electric_Chevelu(true);
    Found found;
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Routage)
        if (const auto* link = dynamic_cast<const ZeLien*>(entry)) {
            found.netLinks[link->Potentiel_L].push_back(link);
            found.groupLinks[link->Potentiel_R].push_back(link);
        }
    for (const auto& [group, links] : found.groupLinks) {
        const std::set<int32_t> nets = netsOf(links);
        if (nets.size() > 1)
            found.shorted.insert(nets.begin(), nets.end());
    }
    doc.ratsnestLines().forEachLine([&found](const ZeSuperObjet& line) { ++found.netLines[line.Potentiel_L]; });
    for (const ObjetPotentiel& net : doc.Electric_Potentiels) {
        if (net.CourtCircuit)
            found.flaggedShort.insert(net.Numero_Potentiel);
        found.finished += net.Finished ? 1 : 0;
    }
    found.lines = static_cast<int64_t>(doc.Objets_Cheveux.size());
    return found;
}

// 40 components in 5 columns and 2 row groups: 160 pads, 40 nets of 4 pins
// (two with a connection unrouted), 31 with the ground net.
struct StateCase {
    BoardGenerator::State state;
    const char* name;
    int64_t nets;
    int64_t copperGroups;
    int64_t shorts; // nets sharing a copper group with another
    int64_t finished;
    int64_t lines;
};

void PrintTo(const StateCase& state, std::ostream* out)
{
    *out << state.name;
}

struct BoardState : GeneratedBoard, ::testing::WithParamInterface<StateCase> {
    BoardState()
        : board(BoardGenerator({ 3, 5, 2, GetParam().state }).build())
    {
    }
    BoardGenerator::Board board;
};

// The counts, the unrouted and the shorted links say what the check finds.
TEST_P(BoardState, TheCheckFindsTheNetsTheCountsSay)
{
    const StateCase& expected = GetParam();
    const BoardGenerator::Counts& n = board.counts;
    const int64_t all = n.components + n.pads + n.links + n.tracks + n.boardTexts + n.boardPolygons + n.boardCircles
        + n.wires + n.junctions + n.schematicTexts + n.schematicShapes;
    EXPECT_EQ(BoardGenerator::countObjects(*board.document), all);
    const Found found = checkWithRatsnest(*board.document);

    EXPECT_EQ(static_cast<int64_t>(board.document->Electric_Potentiels.size()), expected.nets);
    EXPECT_EQ(n.nets, expected.nets);
    EXPECT_EQ(static_cast<int64_t>(found.groupLinks.size()), expected.copperGroups);
    EXPECT_EQ(static_cast<int64_t>(found.shorted.size()), expected.shorts);
    EXPECT_EQ(found.finished, expected.finished);
    EXPECT_EQ(found.lines, expected.lines);
    EXPECT_EQ(n.unroutedConnections, expected.lines);
    EXPECT_EQ(n.unroutedNets, expected.nets - expected.finished);
    const std::set<int32_t> unrouted = netsOf(board.unroutedLinks);
    EXPECT_EQ(static_cast<int64_t>(unrouted.size()), n.unroutedNets);
    for (const ObjetPotentiel& net : board.document->Electric_Potentiels)
        EXPECT_EQ(net.Finished, !unrouted.contains(net.Numero_Potentiel)) << net.Numero_Potentiel;
    if (GetParam().state != BoardGenerator::State::BoardFirst)
        EXPECT_EQ(found.shorted, netsOf(board.shortedLinks));
    // A net's flag is the one the last of its copper groups declared: on the
    // half-routed board the shorted nets also have groups of their own,
    // which clear it.
    if (GetParam().state != BoardGenerator::State::HalfRouted)
        EXPECT_EQ(found.flaggedShort, found.shorted);
    EXPECT_EQ(errors.reported(), "");
}

INSTANTIATE_TEST_SUITE_P(GeneratedBoard, BoardState,
    ::testing::Values(StateCase { BoardGenerator::State::Finished, "Finished", 40, 41, 2, 38, 2 },
        StateCase { BoardGenerator::State::HalfRouted, "HalfRouted", 40, 100, 2, 0, 61 },
        StateCase { BoardGenerator::State::Unrouted, "Unrouted", 40, 160, 0, 0, 120 },
        StateCase { BoardGenerator::State::BoardFirst, "BoardFirst", 160, 41, 159, 160, 0 },
        StateCase { BoardGenerator::State::BigNet, "BigNet", 31, 70, 2, 29, 40 }),
    [](const ::testing::TestParamInfo<StateCase>& info) { return std::string(info.param.name); });

using Unrouted = GeneratedBoard;

TEST_F(Unrouted, EveryNetHasThreeLinesToItsFourPads)
{
    const BoardGenerator::Board board = BoardGenerator({ 3, 5, 2, BoardGenerator::State::Unrouted }).build();
    EXPECT_EQ(board.counts.tracks, 0);
    const Found found = checkWithRatsnest(*board.document);
    ASSERT_EQ(found.netLinks.size(), 40u);
    for (const auto& [net, links] : found.netLinks) {
        EXPECT_EQ(links.size(), 4u) << net;
        EXPECT_EQ(found.netLines.at(net), 3) << net;
    }
}

using BoardFirst = GeneratedBoard;

// Each pin is a net of its own, so each copper group carries as many nets
// as pads.
TEST_F(BoardFirst, EveryPadIsANetOfItsOwn)
{
    const BoardGenerator::Board board = BoardGenerator({ 3, 5, 2, BoardGenerator::State::BoardFirst }).build();
    EXPECT_EQ(board.counts.wires + board.counts.junctions, 0);
    const Found found = checkWithRatsnest(*board.document);
    EXPECT_EQ(found.netLinks.size(), 160u);
    EXPECT_EQ(found.lines, 0);
    std::set<size_t> groupSizes;
    for (const auto& [group, links] : found.groupLinks) {
        groupSizes.insert(links.size());
        EXPECT_EQ(netsOf(links).size(), links.size()) << group;
    }
    // Routed nets of 4 pads, the two the stray track joins, and the pieces
    // of the two unrouted nets.
    EXPECT_TRUE(groupSizes.contains(4));
    EXPECT_TRUE(groupSizes.contains(8));
}

using BigNet = GeneratedBoard;

// Pin 3 of every component on one net across columns and row groups, each of
// its pads a copper group of its own.
TEST_F(BigNet, OneGroundNetHoldsPinThreeOfEveryComponent)
{
    for (const auto& [columns, groups] : { std::pair { 5, 2 }, { 1, 3 }, { 2, 1 } }) {
        const BoardGenerator::Board board
            = BoardGenerator({ 3, columns, groups, BoardGenerator::State::BigNet }).build();
        const Found found = checkWithRatsnest(*board.document);
        const int64_t components = board.counts.components;
        const int32_t ground = board.unroutedLinks.back()->Potentiel_L;
        EXPECT_EQ(static_cast<int64_t>(found.netLinks.at(ground).size()), components) << columns << " x " << groups;
        std::set<int32_t> copperGroups;
        for (const auto& object : board.document->Objets) {
            const auto* component = dynamic_cast<const ZeEnsemble*>(object.get());
            if (component == nullptr)
                continue;
            std::vector<const ZeLien*> pins;
            for (const auto& member : component->SousObjets)
                if (const auto* link = dynamic_cast<const ZeLien*>(member.get()))
                    pins.push_back(link);
            ASSERT_EQ(pins.size(), 4u);
            for (size_t pin = 0; pin < pins.size(); ++pin)
                EXPECT_EQ(pins[pin]->Potentiel_L == ground, pin == 3) << columns << " x " << groups;
            copperGroups.insert(pins[3]->Potentiel_R);
        }
        EXPECT_EQ(static_cast<int64_t>(copperGroups.size()), components);
        EXPECT_EQ(found.netLines.at(ground), components - 1);
        // Pins 0 to 2 keep a net a column and a row group each.
        EXPECT_EQ(static_cast<int64_t>(board.document->Electric_Potentiels.size()), 3 * components / 4 + 1);
        for (const ZeLien* link : board.shortedLinks)
            EXPECT_NE(link->Potentiel_L, ground);
    }
}

} // namespace
