#include "document/nets/GroupZeroDeferral.h"

#include <gtest/gtest.h>

#include <map>

namespace {

struct Marks {
    std::map<int32_t, bool> shorted;
    GroupZeroDeferral deferral { [this](int32_t net, bool mark) { shorted[net] = mark; } };
};

// Each hand-out marks the nets of the links it reaches at once; those of
// group 0's links take, when the deferral ends, the mark of the last
// hand-out to group 0 since they came into it.
TEST(GroupZeroDeferral, TheLinksOfGroupZeroTakeTheMarkOfTheLastHandOutWhenItEnds)
{
    Marks marks;
    marks.deferral.start();
    marks.deferral.linkEnters(1000);
    marks.deferral.giveOut(1001, { 1002 });
    EXPECT_TRUE(marks.shorted.at(1002)) << "two nets among group 0's links and the group's";
    EXPECT_FALSE(marks.shorted.contains(1000)) << "deferred";
    marks.deferral.giveOut(1003, {});
    EXPECT_EQ(marks.deferral.end(), 1003);
    EXPECT_FALSE(marks.shorted.at(1000)) << "the last hand-out found one net only";
    EXPECT_FALSE(marks.deferral.active());
}

// Nets renamed while deferred carry their links, and the net group 0 takes.
TEST(GroupZeroDeferral, RenamedNetsCarryTheirLinksAndTheNetHandedOut)
{
    Marks marks;
    marks.deferral.start();
    EXPECT_EQ(marks.deferral.end(), std::nullopt) << "nothing handed out";
    marks.deferral.start();
    marks.deferral.linkEnters(1000);
    marks.deferral.linkEnters(1000);
    marks.deferral.giveOut(1005, { 1006 });
    marks.deferral.netRenamed(1005, 1007);
    marks.deferral.netRenamed(1000, 1008);
    marks.deferral.linkLeaves(1008);
    EXPECT_FALSE(marks.shorted.contains(1008)) << "a link of the net is still there";
    EXPECT_EQ(marks.deferral.end(), 1007);
    EXPECT_TRUE(marks.shorted.at(1000)) << "marked as it was renamed";
    EXPECT_FALSE(marks.shorted.contains(1008)) << "no hand-out since it came";
}

} // namespace
