// A big unnamed net: pin 3 of every component on one ground net. Each check
// of one of its members gives the net a fresh number, so a run that wrote
// that number to every member at each check would cost the square of the
// net (seconds on a big board): a whole check, and a move of one of its
// components, write each entry's numbers a few times at most.

#include "board_generator/BoardCommands.h"
#include "board_generator/BoardGenerator.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"

#include <gtest/gtest.h>

#include <functional>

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

INSTANTIATE_TEST_SUITE_P(Views, BigUnnamedNetComponent, ::testing::Values(View::Schematic, View::Board),
    [](const auto& info) { return info.param == View::Schematic ? "Schematic" : "Board"; });

} // namespace
