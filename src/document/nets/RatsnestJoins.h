#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

// One link of a net as its ratsnest sees it: its board point and its copper
// group.
struct RatsnestLink {
    int32_t x = 0;
    int32_t y = 0;
    int32_t group = 0;
};

// The ratsnest lines of one net: which links they join, given the net's
// links with the link nearest the end of the board list first. The groups
// are joined greedily, growing one connected set from the first link's group:
// each line joins the closest pair between a connected link and a remaining
// one, measured in single precision, the first connected link then the first
// remaining one winning among equal distances. A net whose links lie in k
// groups gets k - 1 lines.
class RatsnestJoins {
public:
    // A line, as the places in the links of its connected end and of its
    // remaining end, in the order the lines are made.
    using Join = std::pair<uint32_t, uint32_t>;

    // From this many links, only the pairs of neighbouring points are
    // measured (byTriangulation); below, every pair.
    static constexpr size_t TriangulatedFrom = 96;

    static std::vector<Join> of(std::span<const RatsnestLink> links);
    // Every connected link measured against every remaining one: the cost
    // grows with the square of the links.
    static std::vector<Join> byEveryPair(std::span<const RatsnestLink> links);
    // The closest pair between two groups is a pair of neighbours in the
    // points' triangulation: only those are measured, the cost growing as the
    // links do. Where single precision rounds two distances less than a
    // ten-millionth apart the other way, the other of the two pairs may be
    // joined; the lines' count and length are the same.
    static std::vector<Join> byTriangulation(std::span<const RatsnestLink> links);

    static float squaredDistance(const RatsnestLink& a, const RatsnestLink& b)
    {
        const auto dx = static_cast<float>(static_cast<int64_t>(a.x) - b.x);
        const auto dy = static_cast<float>(static_cast<int64_t>(a.y) - b.y);
        return dx * dx + dy * dy;
    }
};
