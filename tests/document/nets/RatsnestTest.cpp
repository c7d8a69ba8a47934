/*
 * Checks the ratsnest lines drawn between the copper groups of a net, on a few links at known
 * points so that each line's ends can be worked out by hand. The fixture builds the links, the
 * tests change their groups where needed, then ask for the lines of the whole document or of one
 * net and read them back from the document. Further tests call the nearest-pair search directly
 * and follow the showing, hiding and replacing of lines.
 */
#include "ConnectivityDoubles.h"

#include "core/Variables.h"
#include "objects/ZeSuperCheveu.h"

#include <gtest/gtest.h>

namespace {

struct Ratsnest : ::testing::Test {
    // The flag is static and outlives the test; left set, it would carry over into the next one.
    ~Ratsnest() override { Variables::VoirChevelu = false; }

    // Links of one net, each alone in its copper group.
    std::vector<Terminal*> linkList(std::vector<std::pair<int32_t, int32_t>> points)
    {
        // Every link is given this one pin, which is what puts them all on the same net without
        // joining them in copper.
        Terminal& pin = c.wireItem();
        std::vector<Terminal*> links;
        for (auto [x, y] : points)
            links.push_back(&c.add(Terminal::Lien, {&pin}, {}, QString(), x, y));
        return links;
    }
    // The index and the cast are unchecked, so a test asserts the number of lines before it reads
    // one.
    const ZeSuperCheveu& lineText(size_t i) const { return static_cast<const ZeSuperCheveu&>(*c.doc.Objets_Cheveux.lines()[i]); }
    std::vector<int32_t> ends(size_t i) const
    {
        return {lineText(i).X1, lineText(i).Y1, lineText(i).X2, lineText(i).Y2};
    }

    Circuit c;
};

using Ends = std::vector<int32_t>;

TEST_F(Ratsnest, ThreeGroupsGetTwoLinesNearestFirst)
{
    auto links = linkList({{0, 0}, {100, 0}, {1000, 0}});
    c.doc.Electric_Chevelu(true);
    ASSERT_EQ(c.doc.Objets_Cheveux.size(), 2u);
    // Grown from the link nearest the end of the board list.
    EXPECT_EQ(ends(0), (Ends{1000, 0, 100, 0}));
    // From x = 1000 the link at 100 is 900 away and the one at 0 is 1000 away, so 100 is joined
    // first. The link at 0 is then nearer to 100 than to 1000, so the second line starts from
    // there.
    EXPECT_EQ(ends(1), (Ends{100, 0, 0, 0}));
    EXPECT_EQ(lineText(0).PCB_Pot1, links[2]->Potentiel_R);
    EXPECT_EQ(lineText(0).PCB_Pot2, links[1]->Potentiel_R);
    EXPECT_EQ(lineText(0).Potentiel_L, links[0]->Potentiel_L);
    EXPECT_TRUE(Variables::VoirChevelu);
}

TEST_F(Ratsnest, LinksOfOneGroupOrAFinishedNetGetNoLine)
{
    auto links = linkList({{0, 0}, {100, 0}});
    c.copper({links[0], links[1]});
    c.doc.Electric_Chevelu(true);
    EXPECT_TRUE(c.doc.Objets_Cheveux.empty());
    c.doc.Electric_Chevelu_PotL(links[0]->Potentiel_L, false);
    EXPECT_TRUE(c.doc.Objets_Cheveux.empty());
}

TEST_F(Ratsnest, GroupZeroIsAGroupOfItsOwn)
{
    auto links = linkList({{0, 0}, {100, 0}, {300, 0}});
    // The groups are overwritten by hand after the links are built. Two links in group 0 and one
    // outside make two groups, hence one line, and it ends at x = 100, which is 200 away, rather
    // than at 0, which is 300 away.
    links[0]->Potentiel_R = 0;
    links[1]->Potentiel_R = 0;
    c.doc.Electric_Chevelu_PotL(links[0]->Potentiel_L, false);
    ASSERT_EQ(c.doc.Objets_Cheveux.size(), 1u);
    EXPECT_EQ(ends(0), (Ends{300, 0, 100, 0}));
    EXPECT_EQ(lineText(0).PCB_Pot2, 0);
}

TEST_F(Ratsnest, EqualDistancesKeepTheFirstPairAndDistancesAreSinglePrecision)
{
    auto links = linkList({{0, 0}, {0, 10}, {10, 0}, {4096, 1}, {4096, 0}});
    // Equal: the first remaining link wins.
    EXPECT_EQ(c.doc.Electric_Che_ChercheCourt({links[0]}, {links[1], links[2]}), links[1]->Potentiel_R);
    // 4096² + 1 and 4096² are one single-precision value.
    EXPECT_EQ(c.doc.Electric_Che_ChercheCourt({links[0]}, {links[3], links[4]}), links[3]->Potentiel_R);
    EXPECT_EQ(c.doc.Electric_Che_ChercheCourt({}, {links[3]}), -1);
    // The two successful searches each added a line; the one with no connected link returned -1
    // and added none.
    EXPECT_EQ(c.doc.Objets_Cheveux.size(), 2u);
}

TEST_F(Ratsnest, HidingEmptiesTheLinesAndRedrawsTheBoard)
{
    ViewsWindow window;
    linkList({{0, 0}, {100, 0}});
    c.doc.MyWindow = &window;
    c.doc.Electric_Chevelu(true);
    EXPECT_EQ(c.doc.Objets_Cheveux.size(), 1u);
    c.doc.Electric_Chevelu(false);
    EXPECT_TRUE(c.doc.Objets_Cheveux.empty());
    EXPECT_FALSE(Variables::VoirChevelu);
    // One redraw for showing the lines and one for hiding them.
    EXPECT_EQ(window.redraws, 2);
    // The window is local to this test while the document lives on in the fixture, so the pointer
    // must be cleared before the window goes.
    c.doc.MyWindow = nullptr;
}

TEST_F(Ratsnest, PurgeReplacesTheLinesOfOneNet)
{
    auto links = linkList({{0, 0}, {100, 0}});
    c.doc.Electric_Chevelu(true);
    // The net already has its line from the call above; were it not removed first, the count would
    // be 2.
    c.doc.Electric_Chevelu_PotL(links[0]->Potentiel_L, true);
    EXPECT_EQ(c.doc.Objets_Cheveux.size(), 1u);
}

} // namespace
