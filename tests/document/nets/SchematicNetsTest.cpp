/*
 * Checks how schematic wires get their net numbers as they are added, touch one another, carry
 * names or are moved apart. Most tests add wires one by one and compare the numbers they end up
 * with, along with the table of nets left in the document. The order of the additions matters,
 * because each number expected depends on those still in use at that moment.
 */
#include "ConnectivityDoubles.h"

#include <gtest/gtest.h>

namespace {

using Numbers = std::vector<int32_t>;

TEST(SchematicNets, NumbersFromThousandReusingTheLowestFree)
{
    Circuit c;
    Terminal& first = c.wireItem();
    Terminal& second = c.wireItem();
    EXPECT_EQ(first.Potentiel_L, 1000);
    EXPECT_EQ(second.Potentiel_L, 1001);
    // Touching a single unnamed net gives a fresh number; the old one goes.
    Terminal& third = c.wireItem({ &first });
    // The fresh number is chosen while 1000 and 1001 are both still in use, hence 1002. Only then
    // does 1000 go, which leaves it free for the wire added last.
    EXPECT_EQ(third.Potentiel_L, 1002);
    EXPECT_EQ(first.Potentiel_L, 1002);
    EXPECT_EQ(c.numeros(), (Numbers { 1001, 1002 }));
    EXPECT_EQ(c.wireItem().Potentiel_L, 1000);
}

TEST(SchematicNets, JoiningUnnamedNetsGivesAFreshNet)
{
    Circuit c;
    Terminal& a = c.wireItem();
    Terminal& b = c.wireItem();
    Terminal& join = c.wireItem({ &a, &b });
    // As above, 1000 and 1001 are still taken when the joined net gets its number, and both
    // disappear afterwards.
    EXPECT_EQ(join.Potentiel_L, 1002);
    EXPECT_EQ(a.Potentiel_L, 1002);
    EXPECT_EQ(b.Potentiel_L, 1002);
    EXPECT_EQ(c.numeros(), (Numbers { 1002 }));
}

TEST(SchematicNets, ANamedNetWinsAndKeepsItsNameFirst)
{
    Circuit c;
    c.wireItem(); // 1000, kept apart
    Terminal& unnamed = c.wireItem(); // 1001
    Terminal& nodeA = c.wireItem({}, "A");
    Terminal& nodeB = c.wireItem({}, "B");
    const int32_t netA = nodeA.Potentiel_L;
    const int32_t netB = nodeB.Potentiel_L;
    // The unnamed wire is listed first and has a lower number than either named net, yet the net
    // of A wins: a name counts before order or number. Between the two names, A comes before B in
    // the list.
    Terminal& join = c.wireItem({ &unnamed, &nodeA, &nodeB });
    EXPECT_EQ(join.Potentiel_L, netA);
    EXPECT_EQ(unnamed.Potentiel_L, netA);
    EXPECT_EQ(nodeB.Potentiel_L, netA);
    EXPECT_EQ(c.net(netA)->Names, (QStringList { "A", "B" }));
    // The name B now leads to the net that absorbed it, and the lookup ignores case.
    EXPECT_EQ(c.doc.Electric_Potentiels_TrouverNum("b"), netA);
    EXPECT_EQ(c.net(netB), nullptr);
    EXPECT_EQ(c.net(1001), nullptr);
    EXPECT_EQ(c.doc.Electric_Potentiels_TrouverNom(netA), "A");
}

TEST(SchematicNets, ANamedObjectTouchingNothingJoinsTheNetOfItsName)
{
    Circuit c;
    Terminal& elsewhere = c.wireItem({}, "VCC");
    // No touching wire is given, so the name alone links the two, again whatever its case.
    Terminal& node = c.wireItem({}, "vcc");
    EXPECT_EQ(node.Potentiel_L, elsewhere.Potentiel_L);
    EXPECT_EQ(c.numeros().size(), 1u);
}

TEST(SchematicNets, NamesLookupsAndMergesThatDoNothing)
{
    Circuit c;
    c.doc.Electric_Potentiels.emplace_back(1004, QString());
    EXPECT_EQ(c.doc.Electric_Potentiels_TrouverNom(1004), QStringLiteral("\u25CA 1004"));
    EXPECT_EQ(c.doc.Electric_Potentiels_TrouverNom(7), "");
    EXPECT_FALSE(c.doc.Electric_Potentiels[0].TrouverNom(""));
    EXPECT_EQ(c.doc.Electric_Potentiels_TrouverNum(""), -1);
    // Merging a net with itself, with 0 or with a number that is not in the table must leave the
    // table as it was.
    c.doc.Electric_Potentiel_Fusionner(1004, 1004);
    c.doc.Electric_Potentiel_Fusionner(1004, 0);
    c.doc.Electric_Potentiel_Fusionner(1004, 1234);
    EXPECT_EQ(c.numeros(), (Numbers { 1004 }));
}

TEST(SchematicNets, RecomputingTheSelectionReexaminesTheWholeNet)
{
    Circuit c;
    Terminal& w1 = c.wireItem();
    Terminal& w2 = c.wireItem({ &w1 });
    Terminal& w3 = c.wireItem({ &w2 });
    Terminal& w4 = c.wireItem({ &w3 });
    ASSERT_EQ(w1.Potentiel_L, w4.Potentiel_L);
    // w2 is moved away: it no longer touches w1 or w3.
    w2.touchesLeft.clear();
    // Each wire lists the earlier one it touches, so parting w2 from both neighbours means
    // clearing its own list and that of w3. The link from w4 to w3 stays.
    w3.touchesLeft.clear();
    w2.Selectionner();
    c.doc.ObjetsSelectionnes.push_back(&w2);
    // Only w2 is selected, yet w1, w3 and w4 must be sorted out as well, since they shared its
    // net.
    c.doc.Electric_Potentiel_Selection_L();
    EXPECT_EQ(w3.Potentiel_L, w4.Potentiel_L);
    EXPECT_NE(w1.Potentiel_L, w2.Potentiel_L);
    EXPECT_NE(w1.Potentiel_L, w3.Potentiel_L);
    EXPECT_NE(w2.Potentiel_L, w3.Potentiel_L);
    // The chain falls into three nets: w1 alone, w2 alone, and w3 with w4.
    EXPECT_EQ(c.numeros().size(), 3u);
    EXPECT_FALSE(c.doc.TotalVerif);
}

} // namespace
