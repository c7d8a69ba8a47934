// The ratsnest shown while a board is being routed: after every command and
// its Undo, in either view, the lines are those a ratsnest drawn afresh has,
// net by net.

#include "ConnectivityReference.h"
#include "RatsnestMeasure.h"
#include "board_generator/BoardCommands.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeSuperCheveu.h"

#include <gtest/gtest.h>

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

// A symbol moved off its wires, a track drawn and deleted, a component
// deleted, pads grown over their neighbours, a sheet and a layer deleted, a
// whole check, and the Undos between them.
TEST_P(RatsnestOnABoardBeingRouted, WhatADesignerDoesBetweenTheCommandsLeavesTheLinesOfAFreshRatsnest)
{
    for (const BoardCommands::Command& step : BoardCommands::routingSteps()) {
        step.run(doc, View::Board);
        EXPECT_TRUE(followsTheNets(doc)) << step.name;
    }
}

// A track drawn over a line joins its two groups: the line goes at once,
// and comes back when the track is deleted.
TEST_P(RatsnestOnABoardBeingRouted, ATrackThatCompletesAConnectionTakesItsLineAndItsDeleteGivesItBack)
{
    const auto* line = dynamic_cast<const ZeSuperCheveu*>(doc.ratsnestLines().lines().front());
    ASSERT_NE(line, nullptr);
    const int32_t net = line->Potentiel_L;
    const size_t before = doc.ratsnestLines().linesOf(net).size();
    ZeSuperObjet& track = BoardCommands::drawTrack(doc, line->X1, line->Y1, line->X2, line->Y2);
    EXPECT_EQ(doc.ratsnestLines().linesOf(net).size(), before - 1);
    BoardCommands::selectOnly(doc, track);
    doc.Selection_Supprimer();
    EXPECT_EQ(doc.ratsnestLines().linesOf(net).size(), before);
}

TEST_P(RatsnestOnABoardBeingRouted, TheWholeBoardPastedIntoANewDocument)
{
    Class_Document pasted;
    BoardCommands::pasteInto(pasted, doc);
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
