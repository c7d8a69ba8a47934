#include "document/nets/GroupNetCounts.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Board entries: a link or board-only, a group and a net.
struct Entry {
    bool link;
    int32_t group;
    int32_t net;
};

struct CountedList {
    ListKeys keys;
    GroupNetCounts counts { keys };
    std::vector<Entry> entries;

    void append(Entry entry)
    {
        const auto place = static_cast<uint32_t>(entries.size());
        keys.assign(place);
        counts.count(place, entry.group, entry.net, entry.link);
        entries.push_back(entry);
    }
    void setNet(uint32_t place, int32_t net)
    {
        Entry& entry = entries[place];
        counts.uncount(place, entry.group, entry.net, entry.link);
        entry.net = net;
        counts.count(place, entry.group, entry.net, entry.link);
    }
    int32_t bestNet(int32_t group)
    {
        const GroupNetCounts::Best& best = counts.best(group);
        const uint32_t chosen = best.link != PlaceMap::Gone ? best.link : best.any;
        return chosen == PlaceMap::Gone ? 0 : entries[counts.placeOf(chosen)].net;
    }
};

TEST(GroupNetCounts, CountsTellWhatTheBoardOnlyMembersLackAndWhichGroupsANetSpans)
{
    CountedList list;
    list.append({ true, -1000, 1000 });
    list.append({ false, -1000, 1000 });
    list.append({ false, -1000, 0 });
    list.append({ true, -1001, 1001 });
    list.append({ false, -1001, 1000 });
    EXPECT_EQ(list.counts.lacking(-1000, 1000), 1);
    EXPECT_FALSE(list.counts.uniform(-1000, 1000));
    EXPECT_EQ(list.counts.nets(-1000), (std::vector<int32_t> { 1000 }));
    EXPECT_EQ(list.counts.nets(-1001), (std::vector<int32_t> { 1000, 1001 }));
    EXPECT_EQ(list.counts.groupsOf(1000), 2u);
    EXPECT_EQ(list.counts.groupsOf(1001), 1u);

    list.setNet(2, 1000);
    list.setNet(4, 1001);
    EXPECT_TRUE(list.counts.uniform(-1000, 1000));
    EXPECT_EQ(list.counts.lacking(-1000, 1000), 0);
    EXPECT_EQ(list.counts.groupsOf(1000), 1u);
    EXPECT_EQ(list.counts.nets(-1001), (std::vector<int32_t> { 1001 }));
    // A group of links alone gives no board-only member anything to lack.
    EXPECT_TRUE(list.counts.uniform(-1002, 1000));
}

// The group's net comes from the link nearest the end of the list, else
// from any member nearest the end; a member that changes marks it stale.
TEST(GroupNetCounts, TheBestMembersAreTheLastLinkThenTheLastMemberWithANet)
{
    CountedList list;
    list.append({ false, -1000, 1003 });
    list.append({ true, -1000, 1001 });
    list.append({ false, -1000, 1002 });
    EXPECT_EQ(list.bestNet(-1000), 1001);
    list.append({ true, -1000, 1004 });
    EXPECT_EQ(list.bestNet(-1000), 1004);
    list.append({ false, -1001, 1002 });
    list.append({ false, -1001, 0 });
    EXPECT_EQ(list.bestNet(-1001), 1002);
    EXPECT_FALSE(list.counts.best(-1000).stale);
    list.setNet(3, 1005);
    EXPECT_TRUE(list.counts.best(-1000).stale);
}

} // namespace
