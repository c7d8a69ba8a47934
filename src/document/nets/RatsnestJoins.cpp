/*
 * Chooses which links to join so that all groups become connected, one join fewer than there are
 * groups. Both methods grow a connected set from the first link's group: they take the shortest
 * pair between that set and the remaining links, then bring in the whole group of the link
 * reached. Short inputs measure every pair, while longer ones measure only links at the same point
 * or at neighbouring points of a triangulation. Ties are settled in the same order in both, by
 * place in the connected set and then by link index.
 */
#include "document/nets/RatsnestJoins.h"

#include <boost/polygon/voronoi.hpp>

#include <algorithm>
#include <limits>
#include <numeric>
#include <queue>

namespace {

constexpr uint32_t None = std::numeric_limits<uint32_t>::max();

// Comparing with the first link is enough, as any second group must differ from it. An empty span
// gives false without reading links[0].
bool twoGroupsOrMore(std::span<const RatsnestLink> links)
{
    return std::ranges::any_of(links, [&links](const RatsnestLink& link) { return link.group != links[0].group; });
}

// Lists of numbers by a key: the members of each key in one array.
struct Buckets {
    // The run of key k goes from start[k] up to but not including start[k + 1], hence the extra
    // entry for the last key.
    std::vector<uint32_t> start; // of each key's run; one more at the end
    std::vector<uint32_t> members;
    std::span<const uint32_t> of(uint32_t key) const
    {
        return { members.data() + start[key], members.data() + start[key + 1] };
    }
};

// The distinct points of the links, and the links at each.
struct Sites {
    std::vector<uint32_t> siteOf; // of each link
    Buckets links;
    std::vector<boost::polygon::point_data<int32_t>> points;
};

// Sorting by coordinates puts links at one point side by side. Links at (5,5), (1,1), (5,5) sort
// as 1, 0, 2, giving two points, starts 0, 1, 3 and siteOf 1, 0, 1.
Sites sitesOf(std::span<const RatsnestLink> links)
{
    std::vector<uint32_t> order(links.size());
    std::iota(order.begin(), order.end(), 0U);
    std::ranges::sort(order, [&links](uint32_t a, uint32_t b) {
        return std::tie(links[a].x, links[a].y, a) < std::tie(links[b].x, links[b].y, b);
    });
    Sites sites;
    sites.siteOf.resize(links.size());
    for (size_t k = 0; k < order.size(); ++k) {
        const RatsnestLink& link = links[order[k]];
        if (k == 0 || link.x != links[order[k - 1]].x || link.y != links[order[k - 1]].y) {
            sites.points.emplace_back(link.x, link.y);
            sites.links.start.push_back(static_cast<uint32_t>(k));
        }
        sites.siteOf[order[k]] = static_cast<uint32_t>(sites.points.size() - 1);
    }
    sites.links.start.push_back(static_cast<uint32_t>(order.size()));
    sites.links.members = std::move(order);
    return sites;
}

// The sites whose cells share an edge: the triangulation's neighbours.
Buckets neighboursOf(const Sites& sites)
{
    // Cells name their point by its index in the input, which is therefore the site number. The
    // points must be distinct, since repeated ones would share a single cell.
    boost::polygon::voronoi_diagram<double> diagram;
    boost::polygon::construct_voronoi(sites.points.begin(), sites.points.end(), &diagram);
    // Each edge comes with its twin, which gives the other direction.
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    pairs.reserve(diagram.edges().size());
    for (const auto& edge : diagram.edges())
        pairs.emplace_back(static_cast<uint32_t>(edge.cell()->source_index()),
            static_cast<uint32_t>(edge.twin()->cell()->source_index()));
    std::ranges::sort(pairs);
    pairs.erase(std::unique(pairs.begin(), pairs.end()), pairs.end());
    Buckets neighbours;
    // Counts go one slot further so that the running sum turns them into starts. Pairs (0,1),
    // (1,0), (1,2), (2,1) count as 0, 1, 2, 1 and sum to 0, 1, 3, 4; the pairs being sorted, their
    // second halves are already the members in order.
    neighbours.start.assign(sites.points.size() + 1, 0);
    for (const auto& [from, to] : pairs)
        ++neighbours.start[from + 1];
    std::partial_sum(neighbours.start.begin(), neighbours.start.end(), neighbours.start.begin());
    neighbours.members.reserve(pairs.size());
    for (const auto& [from, to] : pairs)
        neighbours.members.push_back(to);
    return neighbours;
}

// The links of each group, from the last to the first: the order in which
// they join the connected ones. Keys are the groups' ranks.
Buckets groupsOf(std::span<const RatsnestLink> links, std::vector<uint32_t>& rankOf)
{
    std::vector<uint32_t> order(links.size());
    std::iota(order.begin(), order.end(), 0U);
    // Groups 7, 3, 7 sort the links as 1, 2, 0, with starts 0, 1, 3 and rankOf 1, 0, 1.
    std::ranges::sort(order, [&links](uint32_t a, uint32_t b) {
        return links[a].group != links[b].group ? links[a].group < links[b].group : a > b;
    });
    Buckets groups;
    rankOf.resize(links.size());
    for (size_t k = 0; k < order.size(); ++k) {
        if (k == 0 || links[order[k]].group != links[order[k - 1]].group)
            groups.start.push_back(static_cast<uint32_t>(k));
        rankOf[order[k]] = static_cast<uint32_t>(groups.start.size() - 1);
    }
    groups.start.push_back(static_cast<uint32_t>(order.size()));
    groups.members = std::move(order);
    return groups;
}

// A pair that may be joined next; the smallest distance, then the first
// connected link, then the first remaining one comes first.
struct Candidate {
    float distance;
    uint32_t connectedPlace;
    uint32_t remaining;
    uint32_t connected;
    // Reversed comparison for std::greater, which makes the priority queue give its smallest
    // candidate first.
    bool operator>(const Candidate& other) const
    {
        return std::tie(distance, connectedPlace, remaining)
            > std::tie(other.distance, other.connectedPlace, other.remaining);
    }
};

} // namespace

std::vector<RatsnestJoins::Join> RatsnestJoins::of(std::span<const RatsnestLink> links)
{
    return links.size() < TriangulatedFrom ? byEveryPair(links) : byTriangulation(links);
}

std::vector<RatsnestJoins::Join> RatsnestJoins::byEveryPair(std::span<const RatsnestLink> links)
{
    std::vector<Join> joins;
    if (links.empty() || !twoGroupsOrMore(links))
        return joins;
    // Each remaining link keeps its closest connected link: only the links
    // just connected are measured at each step.
    struct Nearest {
        float distance = 1e30f;
        int64_t connected = -1;
    };
    std::vector<uint32_t> remaining(links.size());
    std::iota(remaining.begin(), remaining.end(), 0U);
    std::vector<Nearest> nearby(links.size());
    std::vector<uint32_t> connected;
    int32_t group = links[0].group;
    do {
        const size_t measured = connected.size();
        // Walking backwards gives the group's links their places from last to first, the order
        // groupsOf reproduces for the other method.
        for (size_t i = remaining.size(); i-- > 0;)
            if (links[remaining[i]].group == group)
                connected.push_back(remaining[i]);
        // Both arrays are compacted together, so nearby[j] keeps describing remaining[j], and
        // remaining stays ascending for the ties.
        size_t kept = 0;
        for (size_t j = 0; j < remaining.size(); ++j) {
            if (links[remaining[j]].group != group) {
                remaining[kept] = remaining[j];
                nearby[kept++] = nearby[j];
            }
        }
        remaining.resize(kept);
        nearby.resize(kept);
        if (remaining.empty())
            break;
        for (size_t k = measured; k < connected.size(); ++k) {
            for (size_t j = 0; j < remaining.size(); ++j) {
                const float d = squaredDistance(links[connected[k]], links[remaining[j]]);
                // Strictly less, so that among equal distances the link connected earliest stays.
                if (d < nearby[j].distance)
                    nearby[j] = { d, static_cast<int64_t>(k) };
            }
        }
        size_t bestB = 0;
        Nearest best;
        for (size_t j = 0; j < remaining.size(); ++j) {
            const Nearest& p = nearby[j];
            if (p.connected >= 0
                && (best.connected < 0 || p.distance < best.distance
                    || (p.distance == best.distance && p.connected < best.connected))) {
                best = p;
                bestB = j;
            }
        }
        // When no distance under the starting 1e30 was found, the first connected link is joined
        // to the first remaining one, so each round still removes a group and the loop ends.
        joins.emplace_back(connected[best.connected < 0 ? 0 : static_cast<size_t>(best.connected)], remaining[bestB]);
        group = links[remaining[bestB]].group;
    } while (remaining.size() >= 2);
    return joins;
}

// A shortest pair between the connected links and the rest lies at one point or along a
// triangulation edge, so the other pairs need no measuring.
std::vector<RatsnestJoins::Join> RatsnestJoins::byTriangulation(std::span<const RatsnestLink> links)
{
    std::vector<Join> joins;
    if (links.empty() || !twoGroupsOrMore(links))
        return joins;
    const Sites sites = sitesOf(links);
    const Buckets neighbours = neighboursOf(sites);
    std::vector<uint32_t> rankOf;
    const Buckets groups = groupsOf(links, rankOf);
    std::vector<uint32_t> placeOf(links.size(), None); // among the connected links
    uint32_t connectedCount = 0;
    std::priority_queue<Candidate, std::vector<Candidate>, std::greater<>> candidates;
    // Links at one point have no edge between them, which is why connect also offers each link's
    // own site.
    const auto offer = [&](uint32_t from, uint32_t site) {
        for (const uint32_t to : sites.links.of(site))
            if (placeOf[to] == None)
                candidates.push({ squaredDistance(links[from], links[to]), placeOf[from], to, from });
    };
    const auto connect = [&](uint32_t group) {
        const std::span<const uint32_t> members = groups.of(group);
        // The whole group gets its places before any offer; otherwise its own members would be
        // queued as links still to join.
        for (const uint32_t link : members)
            placeOf[link] = connectedCount++;
        for (const uint32_t link : members) {
            offer(link, sites.siteOf[link]);
            for (const uint32_t site : neighbours.of(sites.siteOf[link]))
                offer(link, site);
        }
    };
    connect(rankOf[0]);
    // The starts hold one entry more than there are groups, and the first group is already
    // connected: three groups give four starts and two joins to make.
    for (size_t left = groups.start.size() - 2; left > 0 && !candidates.empty();) {
        const Candidate next = candidates.top();
        candidates.pop();
        // A link can be queued from several connected ones; once its group has joined, the
        // candidates left over for it are dropped here.
        if (placeOf[next.remaining] != None)
            continue;
        joins.emplace_back(next.connected, next.remaining);
        connect(rankOf[next.remaining]);
        --left;
    }
    return joins;
}
