#pragma once

#include "document/nets/FreeNumbers.h"
#include "document/nets/NumberTable.h"
#include "document/nets/ObjetPotentiel.h"
#include <QList>

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

// The numbers of a document's nets and copper groups while lookup tables
// serve it: the place of each net in the nets table, the free numbers of
// each sequence, and the order of the groups of the group list. An Undo
// gives the nets table of its snapshot back, and these with it: copied at
// the snapshot's first change, which costs less than reading a big board's
// nets table again.
class NetNumbering {
public:
    NetNumbering(QList<ObjetPotentiel>& nets, QList<int32_t>& groups);

    // Index of the net in the nets table, its first entry; -1.
    int32_t netIndex(int32_t net) const;
    int32_t newNetNumber();
    // The net just appended to the nets table.
    void netAdded(int32_t net);
    // A removed net stays in the nets table, emptied and numbered 0, until
    // compact runs, so that no place moves.
    void netRemoved(int32_t net);
    // Drops the removed nets from the table now.
    void compact();

    int32_t newGroupNumber();
    void groupRemoved(int32_t group);
    // The group list takes the groups alive, in order, when they changed;
    // the places of the groups gone are forgotten once they outnumber the others.
    void writeGroups();
    void forgetGoneGroups();
    // The groups alive, in order, into live.
    void liveGroups(std::vector<int32_t>& live) const;

    // Everything read afresh from the tables.
    void takeTables();
    // The index of the nets table, the order of the group list, alone.
    void rebuildNetIndex();
    void takeGroupOrder();

    // A snapshot for an Undo, with the mark, holds the tables as they stand.
    void snapshotTaken(uint32_t mark);
    // The Undo gave back the tables of the snapshot with the mark.
    void restored(uint32_t mark);

private:
    // The sequences of the numbers given to nets and to groups.
    static constexpr int32_t FirstNet = 1000;
    static constexpr int32_t FirstGroup = -1000;
    struct Numbers {
        Numbers(const std::vector<int32_t>& nets, const std::vector<int32_t>& groups);
        NumberTable firstEntryOfNet { FirstNet, 1 }; // first entry of each net
        std::vector<int32_t> nextEntry; // next entry of the same number; -1
        std::vector<bool> removed;
        size_t removedCount = 0;
        // The first entry removed: a run of a few edits merges nets near the
        // table's end, and a big board's table is not read up to there.
        size_t firstRemoved = SIZE_MAX;
        bool someNumberTwice = false; // in the nets table
        FreeNumbers netNumbers;
        FreeNumbers groupNumbers;
        std::vector<int32_t> groupOrder;
        std::vector<char> groupAlive; // a byte each, read at every edit
        // The places of each group in groupOrder, chained from the first: a
        // group is mostly listed once, and an Undo files every group again.
        NumberTable firstGroupPlace { FirstGroup, -1 };
        std::vector<int32_t> nextGroupPlace; // -1
    };
    static std::vector<int32_t> netNumbersOf(const QList<ObjetPotentiel>& table);
    void reindexNetsFrom(size_t first);
    void fileGroupPlace(int32_t group, int32_t place);
    void verify() const;
    void verifyNetIndex() const;
    // Each change of the numbers first calls change, which copies them for
    // the snapshot then.
    void change();

    QList<ObjetPotentiel>& nets;
    QList<int32_t>& groups;
    Numbers numbers;
    // Groups came or went since the group list was last written.
    bool groupsChanged = false;
    // Those of the snapshot with the mark (0: none, the arrays kept for the next).
    std::optional<std::pair<uint32_t, Numbers>> snapshotNumbers;
    // The mark of the snapshot whose numbers these still are, not copied yet; 0.
    uint32_t unchangedSince = 0;
};
