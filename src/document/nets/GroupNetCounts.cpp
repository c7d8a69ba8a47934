/*
 * Keeps running counts of board entries by group and net, so that questions about a group are
 * answered without reading its members. Entries come in through count and leave through uncount,
 * while moveNet and joinGroup shift what is already counted. Three tables must agree: the pairs,
 * each group's list of distinct nets, and the number of groups per net. A pair exists while it has
 * members, and pairOf and removePair update all three together.
 */
#include "document/nets/GroupNetCounts.h"

#include <algorithm>
#include <utility>

GroupNetCounts::Group& GroupNetCounts::groupOf(int32_t group)
{
    // The next free slot is proposed as the index; a group already known keeps its own.
    auto [found, added] = groupAt.try_emplace(group, static_cast<uint32_t>(groupInfo.size()));
    if (added)
        groupInfo.emplace_back();
    return groupInfo[found->second];
}

const GroupNetCounts::Group* GroupNetCounts::findGroup(int32_t group) const
{
    const uint32_t* at = valueIn(groupAt, group);
    return at != nullptr ? &groupInfo[*at] : nullptr;
}

GroupNetCounts::Pair& GroupNetCounts::pairOf(Group& entry, int32_t group, int32_t net)
{
    auto [found, added] = pairs.try_emplace(pairKey(group, net));
    if (added) {
        // The pair remembers where its net stands in the list, so that removePair needs no search.
        found.value().place = static_cast<uint32_t>(entry.nets.size());
        entry.nets.push_back(net);
        ++groupsPerNet[net];
    }
    return found.value();
}

void GroupNetCounts::count(EntryKey key, uint32_t place, int32_t group, int32_t net, bool link)
{
    Group& entry = groupOf(group);
    Pair& pair = pairOf(entry, group, net);
    ++pair.members;
    if (!link) {
        ++pair.boardOnlyMembers;
        ++entry.boardOnlyMembers;
    }
    // Members without a net are counted, but a group cannot take its net from them.
    if (net == 0)
        return;
    Best& best = entry.best;
    if (after(place, best.any))
        best.any = key;
    if (link && after(place, best.link))
        best.link = key;
}

void GroupNetCounts::uncount(EntryKey key, int32_t group, int32_t net, bool link)
{
    dropFromPair(group, net, link);
    Group* entry = findGroup(group);
    if (entry == nullptr)
        return;
    if (!link && entry->boardOnlyMembers > 0)
        --entry->boardOnlyMembers;
    Best& best = entry->best;
    // The next best member is unknown without reading the group, so the old key stays and is only
    // marked stale.
    if (best.any == key || best.link == key)
        best.stale = true;
}

void GroupNetCounts::dropFromPair(int32_t group, int32_t net, bool link)
{
    if (Pair* pair = valueIn(pairs, pairKey(group, net)); pair != nullptr) {
        if (!link)
            --pair->boardOnlyMembers;
        if (--pair->members <= 0)
            removePair(group, net, pair->place);
    }
}

void GroupNetCounts::moveNet(int32_t group, int32_t from, int32_t to, bool link)
{
    if (from == to)
        return;
    // The group's own board-only total is left alone, since the member stays in the group.
    dropFromPair(group, from, link);
    Pair& pair = pairOf(groupOf(group), group, to);
    ++pair.members;
    if (!link)
        ++pair.boardOnlyMembers;
}

// The counts of each net move over whole, and the best members of the two
// groups are compared: the members need not be read.
void GroupNetCounts::joinGroup(int32_t from, int32_t to)
{
    Group* source = findGroup(from);
    if (from == to || source == nullptr)
        return;
    // Emptied before groupOf, which may grow groupInfo and leave source dangling.
    const Group moved = std::exchange(*source, Group {});
    Group& target = groupOf(to);
    for (const int32_t net : moved.nets) {
        // A copy, because the erase and the insertion below change the table.
        const Pair pair = *valueIn(pairs, pairKey(from, net));
        pairs.erase(pairKey(from, net));
        // One group less for the net, which pairOf adds back if the target lacked it: a net in
        // both groups goes from 2 to 1, one in the source alone ends at 1 again.
        if (int32_t* groups = valueIn(groupsPerNet, net); --*groups <= 0)
            groupsPerNet.erase(net);
        Pair& joined = pairOf(target, to, net);
        joined.members += pair.members;
        joined.boardOnlyMembers += pair.boardOnlyMembers;
    }
    target.boardOnlyMembers += moved.boardOnlyMembers;
    Best& best = target.best;
    best.stale = best.stale || moved.best.stale;
    if (!moved.best.any.isNone() && after(keys->placeOf(moved.best.any), best.any))
        best.any = moved.best.any;
    if (!moved.best.link.isNone() && after(keys->placeOf(moved.best.link), best.link))
        best.link = moved.best.link;
}

// The net leaves the group's list: the last one takes its place.
void GroupNetCounts::removePair(int32_t group, int32_t net, uint32_t place)
{
    std::vector<int32_t>& nets = findGroup(group)->nets;
    // Removing the first of nets 5, 7, 9 leaves 9, 7, and the pair of 9 gets place 0. When the net
    // is itself the last, its own pair is rewritten, so the erase must come after.
    const int32_t moved = nets.back();
    nets[place] = moved;
    valueIn(pairs, pairKey(group, moved))->place = place;
    nets.pop_back();
    pairs.erase(pairKey(group, net));
    if (int32_t* groups = valueIn(groupsPerNet, net); groups != nullptr && --*groups <= 0)
        groupsPerNet.erase(net);
}

int32_t GroupNetCounts::lacking(int32_t group, int32_t net) const
{
    const Group* entry = findGroup(group);
    const Pair* pair = valueIn(pairs, pairKey(group, net));
    // With 5 board-only members, 3 of them on the net, the answer is 2; without such a pair it is
    // 5.
    return (entry != nullptr ? entry->boardOnlyMembers : 0) - (pair != nullptr ? pair->boardOnlyMembers : 0);
}

bool GroupNetCounts::uniform(int32_t group, int32_t net) const
{
    const Group* entry = findGroup(group);
    // An unknown group, or one made of links alone, has no member that could differ.
    if (entry == nullptr || entry->boardOnlyMembers == 0)
        return true;
    const Pair* pair = valueIn(pairs, pairKey(group, net));
    return pair != nullptr && pair->boardOnlyMembers == entry->boardOnlyMembers;
}

std::vector<int32_t> GroupNetCounts::nets(int32_t group) const
{
    std::vector<int32_t> found;
    if (const Group* entry = findGroup(group); entry != nullptr)
        for (const int32_t net : entry->nets)
            if (net != 0)
                found.push_back(net);
    // Removals reorder the stored list, so the order is made here.
    std::ranges::sort(found);
    return found;
}

size_t GroupNetCounts::groupsOf(int32_t net) const
{
    const int32_t* groups = valueIn(groupsPerNet, net);
    return groups == nullptr ? 0 : static_cast<size_t>(*groups);
}
