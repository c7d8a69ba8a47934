// A big unnamed net: pin 3 of every component on one ground net. Each check
// of one of its members gives the net a fresh number, so a run that wrote
// that number to every member at each check would cost the square of the
// net (seconds on a big board): a whole check, and a move of one of its
// components, write each entry's numbers a few times at most; so do the
// commands on an area of them that check its members again.

#include "board_generator/BoardCommands.h"
#include "board_generator/BoardGenerator.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

namespace {

class BigUnnamedNet : public ::testing::Test {
protected:
    // 500 components, so 500 ground pins and their wires.
    BoardGenerator::Board generated = BoardGenerator({ 1, 25, 5, BoardGenerator::State::BigNet }).build();
    Class_Document& doc = *generated.document;

    uint64_t entries() const { return doc.Electric_List_Objet_Schema.size() + doc.Electric_List_Objet_Routage.size(); }
    uint64_t writesOf(const std::function<void()>& edit)
    {
        const uint64_t before = doc.numbersWritten;
        edit();
        return doc.numbersWritten - before;
    }
    void wholeCheck() { VerifDeFond(doc, true, true, true).Event_Run(); }
};

TEST_F(BigUnnamedNet, AWholeCheckWritesEachEntryItsNumbersAFewTimesAtMost)
{
    wholeCheck();
    EXPECT_LE(writesOf([this] { wholeCheck(); }), 4 * entries());
}

class BigUnnamedNetComponent : public BigUnnamedNet, public ::testing::WithParamInterface<View> { };

// Its nets recomputed, the ground net's members are checked one by one.
TEST_P(BigUnnamedNetComponent, AMoveOfOneOfItsComponentsWritesEachEntryItsNumbersAFewTimesAtMost)
{
    wholeCheck();
    BoardCommands::selectOnly(doc, BoardCommands::component(doc, 250));
    EXPECT_LE(writesOf([this] { BoardCommands::arrowKey(doc, GetParam(), 1); }), 4 * entries());
}

// The commands on the area, which holds some of its components, and their
// Undo: the moves recompute the nets they change in one run of checks, a
// delete and a group check again in one run the members they leave without
// a number. A duplicate and an ungroup add objects, each checked alone
// between the board checks of the others.
TEST_P(BigUnnamedNetComponent, ACommandThatChecksTheNetAgainWritesEachEntryItsNumbersAFewTimesAtMost)
{
    const std::set<std::string> addingObjects = { "duplicate", "ungroup" };
    wholeCheck();
    doc.AjouterFeuille(QStringLiteral("Sheet 2"));
    for (const BoardCommands::Command& command : BoardCommands::all()) {
        if (addingObjects.contains(command.name))
            continue;
        BoardCommands::selectArea(doc, GetParam());
        EXPECT_LE(writesOf([&] { command.run(doc, GetParam()); }), 4 * entries()) << command.name;
        EXPECT_LE(writesOf([this] { doc.Annuler(); }), 4 * entries()) << "undo of " << command.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Views, BigUnnamedNetComponent, ::testing::Values(View::Schematic, View::Board),
    [](const auto& info) { return info.param == View::Schematic ? "Schematic" : "Board"; });

} // namespace
