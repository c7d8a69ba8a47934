#include "ConnectivityDoubles.h"

#include <gtest/gtest.h>

namespace {

using Numbers = QList<int32_t>;

TEST(CopperGroups, NumbersFromMinusThousandReusingTheClosestFree)
{
    Circuit c;
    Terminal& a = c.copper();
    Terminal& b = c.copper();
    EXPECT_EQ(a.Potentiel_R, -1000);
    EXPECT_EQ(b.Potentiel_R, -1001);
    // Joining keeps the group of the member first in the board list: -1001 goes.
    Terminal& join = c.copper({ &b, &a });
    EXPECT_EQ(join.Potentiel_R, -1000);
    EXPECT_EQ(b.Potentiel_R, -1000);
    EXPECT_EQ(c.doc.Electric_Groupes_Pistes, (Numbers { -1000 }));
    EXPECT_EQ(c.copper().Potentiel_R, -1001);
}

TEST(CopperGroups, MergesIntoTheGroupFirstInTheBoardList)
{
    Circuit c;
    auto& list = c.doc.Electric_List_Objet_Routage;
    Terminal& g2 = c.copper();
    Terminal& g0 = c.copper();
    Terminal& g5 = c.copper();
    c.doc.Electric_Groupes_Pistes = { -1000, -1001, -1002, -1005 };
    g2.Potentiel_R = -1002;
    g0.Potentiel_R = -1000;
    g5.Potentiel_R = -1005;
    ASSERT_EQ(list.size(), 3u);
    Terminal& join = c.copper({ &g2, &g0, &g5 });
    for (Terminal* piece : { &join, &g0, &g5 })
        EXPECT_EQ(piece->Potentiel_R, -1002);
    EXPECT_EQ(c.doc.Electric_Groupes_Pistes, (Numbers { -1001, -1002 }));
}

TEST(CopperGroups, LinksOfTwoNetsInOneGroupAreAShortCircuit)
{
    Circuit c;
    Terminal& l1 = c.add(Terminal::Lien);
    Terminal& l2 = c.add(Terminal::Lien);
    ASSERT_EQ(l1.Potentiel_L, 1000);
    ASSERT_EQ(l2.Potentiel_L, 1001);
    Terminal& track = c.copper({ &l1, &l2 });
    EXPECT_EQ(l1.Potentiel_R, track.Potentiel_R);
    EXPECT_EQ(l2.Potentiel_R, track.Potentiel_R);
    EXPECT_TRUE(c.net(1000)->CourtCircuit);
    EXPECT_TRUE(c.net(1001)->CourtCircuit);
    // The link nearest the end of the board list gives the track its net.
    EXPECT_EQ(track.Potentiel_L, 1001);
    EXPECT_EQ(l1.Potentiel_L, 1000);
    // Only the net handed out is declared again: the other keeps the flag
    // it had, and with a single link it has no ratsnest line either.
    EXPECT_TRUE(c.net(1001)->Finished);
    EXPECT_FALSE(c.net(1000)->Finished);
    c.doc.Electric_Chevelu(true);
    EXPECT_TRUE(c.doc.Objets_Cheveux.empty());
    c.doc.Electric_Chevelu(false);
}

TEST(CopperGroups, ANetIsFinishedOnceItsBoardObjectsShareOneGroup)
{
    Circuit c;
    Terminal& pin = c.wireItem();
    Terminal& l1 = c.add(Terminal::Lien, { &pin });
    Terminal& l2 = c.add(Terminal::Lien, { &pin });
    ASSERT_EQ(l1.Potentiel_L, l2.Potentiel_L);
    const int32_t net = l1.Potentiel_L;
    ASSERT_NE(l1.Potentiel_R, l2.Potentiel_R);
    c.doc.Electric_DeclarerFini(net);
    EXPECT_FALSE(c.net(net)->Finished);
    Terminal& track = c.copper({ &l1, &l2 });
    EXPECT_TRUE(c.net(net)->Finished);
    EXPECT_FALSE(c.net(net)->CourtCircuit);
    EXPECT_EQ(track.Potentiel_L, net);
}

TEST(CopperGroups, CarryingANetReachesMembersOfTheLinksGroupZero)
{
    Circuit c;
    ViewsWindow window;
    window.onBoard = false;
    c.doc.MyWindow = &window;
    Terminal& track = c.copper();
    Terminal& link = c.add(Terminal::Lien);
    EXPECT_EQ(link.Potentiel_R, 0);
    EXPECT_EQ(track.Potentiel_L, link.Potentiel_L);
    c.doc.MyWindow = nullptr;
}

// A board object with a stale net, nearer the end of the list than the link,
// used to give the whole group its stale net.
TEST(CopperGroups, AGroupTakesItsNetFromALinkBeforeAnyOtherMember)
{
    Circuit c;
    Terminal& link = c.add(Terminal::Lien);
    Terminal& stale = c.copper();
    stale.Potentiel_L = 4321;
    Terminal& track = c.copper({ &link, &stale });
    EXPECT_EQ(track.Potentiel_L, link.Potentiel_L);
    EXPECT_EQ(stale.Potentiel_L, link.Potentiel_L);
}

// A link that keeps its net but loses its group in a delete used to be
// left with group 0.
TEST(CopperGroups, ADeleteChecksAgainEveryBoardEntryWithoutGroup)
{
    Circuit c;
    Terminal& l1 = c.add(Terminal::Lien);
    Terminal& l2 = c.add(Terminal::Lien);
    Terminal& track = c.copper({ &l1, &l2 });
    Terminal& pad = c.copper({ &l1 });
    l2.Selectionner();
    c.doc.ObjetsSelectionnes.push_back(&l2);
    c.doc.Selection_Supprimer();
    EXPECT_NE(l1.Potentiel_R, 0);
    EXPECT_EQ(track.Potentiel_R, l1.Potentiel_R);
    EXPECT_EQ(pad.Potentiel_R, l1.Potentiel_R);
    EXPECT_EQ(track.Potentiel_L, l1.Potentiel_L);
}

TEST(CopperGroups, RecomputingTheSelectionSplitsAGroup)
{
    Circuit c;
    Terminal& a = c.copper();
    Terminal& bridge = c.copper({ &a });
    Terminal& b = c.copper({ &bridge });
    ASSERT_EQ(a.Potentiel_R, b.Potentiel_R);
    bridge.touchesRight.clear();
    b.touchesRight.clear();
    bridge.Selectionner();
    c.doc.ObjetsSelectionnes.push_back(&bridge);
    c.doc.Electric_Potentiel_Selection_R();
    EXPECT_NE(a.Potentiel_R, 0);
    EXPECT_NE(a.Potentiel_R, b.Potentiel_R);
    EXPECT_NE(bridge.Potentiel_R, b.Potentiel_R);
    EXPECT_EQ(c.doc.Electric_Groupes_Pistes.size(), 3u);
    EXPECT_FALSE(c.doc.TotalVerif);
}

} // namespace
