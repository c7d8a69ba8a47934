// The ratsnest shown while a board is being routed: after every command and
// its Undo, in either view, the lines are those a ratsnest drawn afresh has,
// net by net.

#include "ConnectivityReference.h"
#include "RatsnestMeasure.h"
#include "board/ZeRoutageCourbe.h"
#include "board_generator/BoardCommands.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperCheveu.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

using State = BoardGenerator::State;

::testing::AssertionResult followsTheNets(Class_Document& doc)
{
    const RatsnestMeasure shown = RatsnestMeasure::of(doc.ratsnestLines());
    const RatsnestMeasure fresh = ConnectivityReference::freshRatsnest(doc);
    if (shown == fresh)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown: " << shown.text() << "\nfresh: " << fresh.text();
}

ZeEnsemble& component(Class_Document& doc, size_t rank)
{
    for (const auto& object : doc.Objets)
        if (auto* group = dynamic_cast<ZeEnsemble*>(object.get()); group != nullptr && rank-- == 0)
            return *group;
    throw std::out_of_range("no such component");
}

struct BoardBeingRouted {
    explicit BoardBeingRouted(State state)
    {
        BoardGenerator::Options options;
        options.columns = 10;
        options.rowGroups = 3;
        options.state = state;
        generated = BoardGenerator(options).build();
        VerifDeFond(doc(), true, true, true).Event_Run();
        doc().AjouterFeuille(QStringLiteral("Sheet 2"));
        doc().Electric_Chevelu(true);
    }
    Class_Document& doc() { return *generated.document; }
    BoardGenerator::Board generated;
};

class RatsnestOnABoardBeingRouted : public ::testing::TestWithParam<State> {
protected:
    ~RatsnestOnABoardBeingRouted() override { Variables::VoirChevelu = false; }
    BoardBeingRouted board { GetParam() };
    Class_Document& doc = board.doc();
};

TEST_P(RatsnestOnABoardBeingRouted, EveryCommandAndItsUndoInEitherViewLeaveTheLinesOfAFreshRatsnest)
{
    ASSERT_GT(doc.ratsnestLines().size(), 0u);
    ASSERT_TRUE(followsTheNets(doc));
    for (const View side : { View::Board, View::Schematic }) {
        for (const BoardCommands::Command& command : BoardCommands::all()) {
            const std::string what = command.name + (side == View::Board ? " on the board" : " on the schematic");
            BoardCommands::selectArea(doc, side);
            command.run(doc, side);
            EXPECT_TRUE(followsTheNets(doc)) << what;
            doc.Annuler();
            EXPECT_TRUE(followsTheNets(doc)) << "undo of " << what;
        }
    }
}

// The symbol leaves the wires its pins touched: each pin is a net of its
// own, and the net it left loses a pad; its Undo brings both back.
TEST_P(RatsnestOnABoardBeingRouted, ASymbolMovedOffItsWiresAndItsUndo)
{
    ZeEnsemble& part = component(doc, 13);
    BoardCommands::selectOnly(doc, part);
    BoardCommands::arrowKey(doc, View::Schematic, 4);
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

// A track drawn over a line joins its two groups: the line goes at once,
// and comes back when the track is deleted.
TEST_P(RatsnestOnABoardBeingRouted, ATrackThatCompletesAConnectionTakesItsLineAndItsDeleteGivesItBack)
{
    const auto* line = dynamic_cast<const ZeSuperCheveu*>(doc.ratsnestLines().lines().front());
    ASSERT_NE(line, nullptr);
    const int32_t net = line->Potentiel_L;
    const size_t before = doc.ratsnestLines().linesOf(net).size();
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->Couche_R = BoardCommands::CopperTop;
    track->Epaisseur = { 300, 300 };
    track->X = { line->X1, line->X2 };
    track->Y = { line->Y1, line->Y2 };
    track->LastNmb_Points = 1;
    track->CalcMinMax();
    std::vector<std::unique_ptr<ZeSuperObjet>> drawn;
    drawn.push_back(std::move(track));
    ZeSuperObjet* added = nullptr;
    doc.edit([&] { added = doc.Objets_Ajouter(std::move(drawn)).front(); },
        DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Board));
    EXPECT_EQ(doc.ratsnestLines().linesOf(net).size(), before - 1);
    EXPECT_TRUE(followsTheNets(doc));
    BoardCommands::selectOnly(doc, *added);
    doc.Selection_Supprimer();
    EXPECT_EQ(doc.ratsnestLines().linesOf(net).size(), before);
    EXPECT_TRUE(followsTheNets(doc));
}

TEST_P(RatsnestOnABoardBeingRouted, AComponentDeletedAndUndone)
{
    BoardCommands::selectOnly(doc, component(doc, 21));
    doc.Selection_Supprimer();
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

// Its pads grow over their neighbours: the component's four nets short.
TEST_P(RatsnestOnABoardBeingRouted, APadEnlargedOntoItsNeighbour)
{
    BoardCommands::selectOnly(doc, component(doc, 7));
    doc.edit(
        [&] {
            doc.keepForUndo(doc.ObjetsSelectionnes);
            for (ZeSuperObjet* object : doc.ObjetsSelectionnes) {
                object->ChangerProprietes(3, 4000);
                object->CalcMinMax();
            }
        },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets), Class_Document::EditNets::Selection);
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

TEST_P(RatsnestOnABoardBeingRouted, ASheetAndALayerDeleted)
{
    BoardCommands::selectArea(doc, View::Schematic);
    doc.edit([&] { doc.Selection_Changer_Feuille(1); },
        DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Schematic));
    doc.SupprimerFeuille(1);
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
    // As the layer manager deletes a layer: its objects go to the one before.
    doc.Couches.erase(doc.Couches.begin() + BoardCommands::CopperBottom);
    doc.Couches_Changer(false, BoardCommands::CopperBottom, -1, false);
    EXPECT_TRUE(followsTheNets(doc));
    VerifDeFond(doc, false, true, true).Event_Run();
    EXPECT_TRUE(followsTheNets(doc));
}

TEST_P(RatsnestOnABoardBeingRouted, TheWholeBoardPastedIntoANewDocument)
{
    Class_Document pasted;
    std::vector<std::unique_ptr<ZeSuperObjet>> clones;
    for (const auto& object : doc.Objets) {
        std::unique_ptr<ZeSuperObjet> clone = object->Cloner();
        clone->Changer_Document(&pasted);
        clones.push_back(std::move(clone));
    }
    pasted.edit([&] { pasted.Objets_Ajouter(std::move(clones)); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets));
    EXPECT_GT(pasted.ratsnestLines().size(), 0u);
    EXPECT_TRUE(followsTheNets(pasted));
    pasted.Annuler();
    EXPECT_TRUE(followsTheNets(pasted));
}

TEST_P(RatsnestOnABoardBeingRouted, AWholeCheckWhileTheRatsnestIsShown)
{
    BoardCommands::selectArea(doc, View::Board);
    BoardCommands::arrowKey(doc, View::Board, 3);
    VerifDeFond(doc, true, true, true).Event_Run();
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

INSTANTIATE_TEST_SUITE_P(States, RatsnestOnABoardBeingRouted, ::testing::Values(State::HalfRouted, State::BigNet),
    [](const auto& info) { return info.param == State::HalfRouted ? "HalfRouted" : "BigNet"; });

} // namespace
