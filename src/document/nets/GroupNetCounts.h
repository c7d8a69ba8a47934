#pragma once

#include "core/HashMaps.h"
#include "document/ListKeys.h"
#include "objects/EntryKey.h"

#include <cstddef>
#include <cstdint>
#include <vector>

// Counts of the board list's entries by copper group and net: how many
// members of each group have each net (board-only ones apart), how many
// groups each net spans, and the members of each group with a net nearest
// the end of the list, a link and any, from which the group takes its net.
// Members are held by their keys; where they stand in the list is asked of
// the board list's keys.
class GroupNetCounts {
public:
    explicit GroupNetCounts(const ListKeys& boardKeys)
        : keys(&boardKeys)
    {
    }

    void reserve(size_t groups)
    {
        groupAt.reserve(groups);
        groupInfo.reserve(groups);
    }
    // The entry under the key, at the place (a link or board-only), counts,
    // or no longer does, in the group and net.
    void count(EntryKey key, uint32_t place, int32_t group, int32_t net, bool link);
    void uncount(EntryKey key, int32_t group, int32_t net, bool link);
    // A member of the group that keeps having a net changes net.
    void moveNet(int32_t group, int32_t from, int32_t to, bool link);
    // Every member of one group is now of the other.
    void joinGroup(int32_t from, int32_t to);

    // The board-only members of the group without the net.
    int32_t lacking(int32_t group, int32_t net) const;
    // True when every board-only member of the group has the net.
    bool uniform(int32_t group, int32_t net) const;
    // The nets of a group's members, 0 left out, ascending.
    std::vector<int32_t> nets(int32_t group) const;
    // The number of groups (0 among them) of the board members of a net.
    size_t groupsOf(int32_t net) const;

    // The members of a group with a net nearest the end of the board list,
    // a link and any: their keys, none for none.
    struct Best {
        EntryKey link;
        EntryKey any;
        // One of them left or changed since: the group's members are read again.
        bool stale = false;
    };
    Best& best(int32_t group) { return groupOf(group).best; }
    // Whether the entry at the place comes after the one of the key.
    bool after(uint32_t place, EntryKey key) const { return key.isNone() || place > keys->placeOf(key); }

private:
    // What the counts hold of one group, together: a check asks for them
    // in turn, and on a big board each table asked is a wait on the memory.
    struct Group {
        std::vector<int32_t> nets; // distinct
        int32_t boardOnlyMembers = 0;
        Best best;
    };
    struct Pair {
        int32_t members = 0;
        int32_t boardOnlyMembers = 0;
        uint32_t place = 0; // of the net among the group's
    };
    static uint64_t pairKey(int32_t group, int32_t net)
    {
        return (uint64_t { static_cast<uint32_t>(group) } << 32) | static_cast<uint32_t>(net);
    }
    Pair& pairOf(Group& entry, int32_t group, int32_t net);
    // One member of the pair less.
    void dropFromPair(int32_t group, int32_t net, bool link);
    void removePair(int32_t group, int32_t net, uint32_t place);

    const ListKeys* keys;
    tsl::robin_map<uint64_t, Pair, MixedHash> pairs; // of each group and net that has members
    // Where each group's counts are, so that growing the table moves none.
    tsl::robin_map<int32_t, uint32_t> groupAt;
    std::vector<Group> groupInfo;
    Group& groupOf(int32_t group);
    const Group* findGroup(int32_t group) const;
    Group* findGroup(int32_t group)
    {
        return const_cast<Group*>(static_cast<const GroupNetCounts*>(this)->findGroup(group));
    }
    tsl::robin_map<int32_t, int32_t> groupsPerNet; // number of distinct groups
};
