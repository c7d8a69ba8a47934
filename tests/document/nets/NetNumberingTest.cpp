#include "document/nets/NetNumbering.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Tables {
    QList<ObjetPotentiel> nets { { 1000, {} }, { 1002, {} }, { 1003, {} } };
    QList<int32_t> groups { -1000, -1002 };
    NetNumbering numbering { nets, groups };

    Tables()
    {
        numbering.rebuildNetIndex();
        numbering.takeGroupOrder();
    }
    int32_t addNet()
    {
        const int32_t net = numbering.newNetNumber();
        nets.emplace_back(net, QString());
        numbering.netAdded(net);
        return net;
    }
};

// Numbers come lowest free first; a net removed stays in the table, numbered
// 0, until the table is compacted, and the index finds every net after.
TEST(NetNumbering, NetsTakeTheLowestFreeNumberAndKeepTheirPlacesUntilCompacted)
{
    Tables t;
    EXPECT_EQ(t.addNet(), 1001);
    EXPECT_EQ(t.addNet(), 1004);
    EXPECT_EQ(t.numbering.netIndex(1002), 1);
    t.numbering.netRemoved(1002);
    EXPECT_EQ(t.nets.size(), 5u);
    EXPECT_EQ(t.nets[1].Numero_Potentiel, 0);
    EXPECT_EQ(t.numbering.netIndex(1002), -1);
    EXPECT_EQ(t.numbering.netIndex(1004), 4);
    t.numbering.compact();
    EXPECT_EQ(t.nets.size(), 4u);
    for (const int32_t net : { 1000, 1003, 1001, 1004 })
        EXPECT_EQ(t.nets[static_cast<size_t>(t.numbering.netIndex(net))].Numero_Potentiel, net);
    EXPECT_EQ(t.numbering.newNetNumber(), 1002);
}

TEST(NetNumbering, GroupsLeaveTheGroupListInOrderWhenWritten)
{
    Tables t;
    EXPECT_EQ(t.numbering.newGroupNumber(), -1001);
    t.numbering.groupRemoved(-1000);
    EXPECT_EQ(t.groups, (QList<int32_t> { -1000, -1002 })) << "written when asked";
    t.numbering.writeGroups();
    EXPECT_EQ(t.groups, (QList<int32_t> { -1002, -1001 }));
    EXPECT_EQ(t.numbering.newGroupNumber(), -1000);
}

// The numbers of a snapshot come back with its tables, whether the edit
// changed them (they were copied at the first change) or not.
TEST(NetNumbering, AnUndoGivesBackTheNumbersOfItsSnapshot)
{
    Tables t;
    const QList<ObjetPotentiel> nets = t.nets;
    const QList<int32_t> groups = t.groups;
    t.numbering.snapshotTaken(7);
    t.numbering.restored(7);
    EXPECT_EQ(t.numbering.netIndex(1003), 2) << "unchanged";

    t.numbering.snapshotTaken(8);
    t.addNet();
    t.numbering.netRemoved(1000);
    t.numbering.compact();
    t.numbering.newGroupNumber();
    t.numbering.writeGroups();
    t.nets = nets;
    t.groups = groups;
    t.numbering.restored(8);
    EXPECT_EQ(t.numbering.netIndex(1000), 0);
    EXPECT_EQ(t.numbering.netIndex(1003), 2);
    EXPECT_EQ(t.numbering.newNetNumber(), 1001);
    EXPECT_EQ(t.numbering.newGroupNumber(), -1001);
}

} // namespace
