#include "document/nets/RatsnestJoins.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

using Links = std::vector<RatsnestLink>;
using Joins = std::vector<RatsnestJoins::Join>;

// The joins as the rule states them: at each step every pair of a connected
// link and a remaining one is measured, the remaining list shrinking in place.
Joins plainJoins(const Links& links)
{
    std::vector<uint32_t> remaining;
    std::set<int32_t> groups;
    for (uint32_t i = 0; i < links.size(); ++i) {
        remaining.push_back(i);
        groups.insert(links[i].group);
    }
    Joins joins;
    if (groups.size() < 2)
        return joins;
    std::vector<uint32_t> connected;
    int32_t group = links[0].group;
    do {
        for (size_t i = remaining.size(); i-- > 0;) {
            if (links[remaining[i]].group == group) {
                connected.push_back(remaining[i]);
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        if (remaining.empty())
            break;
        float best = 1e30f;
        RatsnestJoins::Join pair { connected.front(), remaining.front() };
        for (const uint32_t a : connected)
            for (const uint32_t b : remaining)
                if (const float d = RatsnestJoins::squaredDistance(links[a], links[b]); d < best) {
                    best = d;
                    pair = { a, b };
                }
        joins.push_back(pair);
        group = links[pair.second].group;
    } while (remaining.size() >= 2);
    return joins;
}

double length(const Links& links, const Joins& joins)
{
    double total = 0;
    for (const auto& [a, b] : joins)
        total += std::hypot(double(links[a].x) - links[b].x, double(links[a].y) - links[b].y);
    return total;
}

// Every group reached once: the lines make a tree over the groups.
bool joinsEveryGroup(const Links& links, const Joins& joins)
{
    std::set<int32_t> reached;
    if (!links.empty())
        reached.insert(links[0].group);
    for (const auto& [a, b] : joins)
        if (!reached.contains(links[a].group) || !reached.insert(links[b].group).second)
            return false;
    std::set<int32_t> groups;
    for (const RatsnestLink& link : links)
        groups.insert(link.group);
    return reached.size() == groups.size() || joins.empty();
}

struct Layout {
    std::string name;
    int32_t links;
    int32_t groups;
    int32_t across; // the points lie on a grid of so many steps across and down
    int32_t down;
    int32_t step;
    // Squared distances below 2^24 are exact in single precision: equal
    // distances are equal there too, and the very same pairs are joined.
    bool exact() const
    {
        const double reach = double(std::max(across, down) - 1) * step;
        return 2 * reach * reach < 16777216.0;
    }
};

Links randomLinks(const Layout& layout, uint32_t seed)
{
    std::mt19937 random(seed);
    Links links;
    for (int32_t i = 0; i < layout.links; ++i)
        links.push_back({ static_cast<int32_t>(random() % layout.across) * layout.step,
            static_cast<int32_t>(random() % layout.down) * layout.step,
            -1000 - static_cast<int32_t>(random() % layout.groups) });
    return links;
}

class RatsnestJoinsOnRandomNets : public ::testing::TestWithParam<Layout> { };

// On a coarse grid many distances are equal and many points coincide: the
// order among equal distances decides, and must be the rule's.
TEST_P(RatsnestJoinsOnRandomNets, EveryPairAndTheTriangulationJoinAsTheRuleDoes)
{
    const Layout& layout = GetParam();
    for (uint32_t seed = 1; seed <= 20; ++seed) {
        const Links links = randomLinks(layout, seed);
        const Joins plain = plainJoins(links);
        ASSERT_EQ(RatsnestJoins::byEveryPair(links), plain) << layout.name << ", seed " << seed;
        const Joins triangulated = RatsnestJoins::byTriangulation(links);
        EXPECT_TRUE(joinsEveryGroup(links, triangulated)) << layout.name << ", seed " << seed;
        ASSERT_EQ(triangulated.size(), plain.size()) << layout.name << ", seed " << seed;
        EXPECT_NEAR(length(links, triangulated), length(links, plain), 1e-6 * (1 + length(links, plain)))
            << layout.name << ", seed " << seed;
        if (layout.exact())
            EXPECT_EQ(triangulated, plain) << layout.name << ", seed " << seed;
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, RatsnestJoinsOnRandomNets,
    ::testing::Values(Layout { "each link its own group", 60, 1000000, 100000, 100000, 1 },
        Layout { "few groups, many links", 80, 4, 1000, 1000, 7 }, Layout { "coinciding points", 120, 30, 6, 6, 100 },
        Layout { "small grid", 150, 100, 40, 40, 50 }, Layout { "a line of points", 50, 50, 200, 1, 10 },
        Layout { "wide board", 200, 150, 4096, 4096, 1000 }),
    [](const auto& info) {
        std::string name = info.param.name;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(RatsnestJoins, LinksOfOneGroupGetNoLineAndKGroupsGetKMinusOne)
{
    EXPECT_TRUE(RatsnestJoins::of({}).empty());
    EXPECT_TRUE(RatsnestJoins::of(Links { { 0, 0, 5 }, { 10, 0, 5 } }).empty());
    const Links three { { 0, 0, 1 }, { 100, 0, 2 }, { 1000, 0, 3 } };
    EXPECT_EQ(RatsnestJoins::of(three), (Joins { { 0, 1 }, { 1, 2 } }));
    // Group 0 is a group like any other.
    EXPECT_EQ(RatsnestJoins::of(Links { { 0, 0, 0 }, { 0, 5, 0 }, { 9, 0, 1 } }).size(), 1u);
}

// A ground net of a big board: thousands of pads, each a group, on a grid
// with equal distances everywhere.
TEST(RatsnestJoins, ABigNetIsJoinedByTheTriangulationAsByEveryPair)
{
    Links links;
    for (int32_t row = 0; row < 40; ++row)
        for (int32_t column = 0; column < 50; ++column)
            links.push_back({ 20000 + column * 15240, 20000 + row * 10160, -1000 - row * 50 - column });
    const Joins joins = RatsnestJoins::of(links);
    EXPECT_EQ(joins, RatsnestJoins::byEveryPair(links));
    EXPECT_EQ(joins.size(), links.size() - 1);
}

} // namespace
