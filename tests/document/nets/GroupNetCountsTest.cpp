#include "document/nets/GroupNetCounts.h"

#include <gtest/gtest.h>

#include <utility>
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
        counts.count(keys.assign(place), place, entry.group, entry.net, entry.link);
        entries.push_back(entry);
    }
    void setNet(uint32_t place, int32_t net)
    {
        Entry& entry = entries[place];
        counts.uncount(keys.keyAt(place), entry.group, entry.net, entry.link);
        entry.net = net;
        counts.count(keys.keyAt(place), place, entry.group, entry.net, entry.link);
    }
    int32_t bestNet(int32_t group)
    {
        const GroupNetCounts::Best& best = counts.best(group);
        const EntryKey chosen = best.link.isNone() ? best.any : best.link;
        return chosen.isNone() ? 0 : entries[keys.placeOf(chosen)].net;
    }
    // The net of the group's last link with one, else of its last member with one.
    int32_t lastNet(int32_t group) const
    {
        int32_t any = 0;
        for (size_t place = entries.size(); place-- > 0;) {
            const Entry& entry = entries[place];
            if (entry.group != group || entry.net == 0)
                continue;
            if (entry.link)
                return entry.net;
            any = any == 0 ? entry.net : any;
        }
        return any;
    }
    // Every member of one group goes to the other one at a time.
    void moveMembers(int32_t from, int32_t to)
    {
        for (uint32_t place = 0; place < entries.size(); ++place) {
            Entry& entry = entries[place];
            if (entry.group != from)
                continue;
            counts.uncount(keys.keyAt(place), entry.group, entry.net, entry.link);
            entry.group = to;
            counts.count(keys.keyAt(place), place, entry.group, entry.net, entry.link);
        }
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

// A group joined to another as a whole, and a net of its members renamed,
// give the counts of their members moved one at a time; the best members
// are those the list gives, unless marked stale.
class GroupJoin : public testing::TestWithParam<std::pair<int32_t, int32_t>> { };

TEST_P(GroupJoin, CountsAsItsMembersMovedOneAtATime)
{
    const auto [from, to] = GetParam();
    CountedList joined;
    CountedList moved;
    for (CountedList* list : { &joined, &moved })
        for (const Entry& entry :
            std::vector<Entry> { { false, -1001, 1000 }, { true, -1000, 1001 }, { false, -1000, 0 },
                { true, -1001, 1002 }, { false, -1002, 1002 }, { false, -1001, 0 }, { false, -1000, 1000 } })
            list->append(entry);
    joined.counts.joinGroup(from, to);
    for (Entry& entry : joined.entries)
        entry.group = entry.group == from ? to : entry.group;
    moved.moveMembers(from, to);
    const std::vector<int32_t> groups { -1000, -1001, -1002, -1003 };
    const std::vector<int32_t> nets { 0, 1000, 1001, 1002, 1003 };
    const auto agree = [&](const char* step) {
        for (const int32_t group : groups) {
            EXPECT_EQ(joined.counts.nets(group), moved.counts.nets(group)) << step << ", group " << group;
            if (!joined.counts.best(group).stale)
                EXPECT_EQ(joined.bestNet(group), joined.lastNet(group)) << step << ", group " << group;
            for (const int32_t net : nets) {
                EXPECT_EQ(joined.counts.lacking(group, net), moved.counts.lacking(group, net)) << step;
                EXPECT_EQ(joined.counts.uniform(group, net), moved.counts.uniform(group, net)) << step;
            }
        }
        for (const int32_t net : nets)
            EXPECT_EQ(joined.counts.groupsOf(net), moved.counts.groupsOf(net)) << step << ", net " << net;
    };
    agree("joined");
    // Net 1002 renamed 1003 member by member in one, and as the tables do in the other.
    for (uint32_t place = 0; place < joined.entries.size(); ++place) {
        Entry& entry = joined.entries[place];
        if (entry.net == 1002) {
            joined.counts.moveNet(entry.group, 1002, 1003, entry.link);
            entry.net = 1003;
        }
        if (moved.entries[place].net == 1002)
            moved.setNet(place, 1003);
    }
    agree("renamed");
}

INSTANTIATE_TEST_SUITE_P(Groups, GroupJoin,
    testing::Values(std::pair { -1001, -1000 }, std::pair { -1000, -1001 }, std::pair { -1001, -1003 },
        std::pair { -1003, -1000 }, std::pair { -1002, -1001 }, std::pair { -1002, -1003 }));

} // namespace
