#include "document/nets/GroupNetCounts.h"

#include <algorithm>

GroupNetCounts::Group& GroupNetCounts::groupOf(int32_t group)
{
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

void GroupNetCounts::count(uint32_t place, int32_t group, int32_t net, bool link)
{
    Group& entry = groupOf(group);
    auto [found, added] = pairs.try_emplace(pairKey(group, net));
    Pair* pair = &found.value();
    if (added) {
        pair->place = static_cast<uint32_t>(entry.nets.size());
        entry.nets.push_back(net);
        ++groupsPerNet[net];
    }
    ++pair->members;
    if (!link) {
        ++pair->boardOnlyMembers;
        ++entry.boardOnlyMembers;
    }
    if (net == 0)
        return;
    Best& best = entry.best;
    const uint32_t key = keys->keyAt(place);
    if (after(place, best.any))
        best.any = key;
    if (link && after(place, best.link))
        best.link = key;
}

void GroupNetCounts::uncount(uint32_t place, int32_t group, int32_t net, bool link)
{
    if (Pair* pair = valueIn(pairs, pairKey(group, net)); pair != nullptr) {
        if (!link)
            --pair->boardOnlyMembers;
        if (--pair->members <= 0)
            removePair(group, net, pair->place);
    }
    Group* entry = findGroup(group);
    if (entry == nullptr)
        return;
    if (!link && entry->boardOnlyMembers > 0)
        --entry->boardOnlyMembers;
    Best& best = entry->best;
    if (const uint32_t key = keys->keyAt(place); best.any == key || best.link == key)
        best.stale = true;
}

// The net leaves the group's list: the last one takes its place.
void GroupNetCounts::removePair(int32_t group, int32_t net, uint32_t place)
{
    std::vector<int32_t>& nets = findGroup(group)->nets;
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
    return (entry != nullptr ? entry->boardOnlyMembers : 0) - (pair != nullptr ? pair->boardOnlyMembers : 0);
}

bool GroupNetCounts::uniform(int32_t group, int32_t net) const
{
    const Group* entry = findGroup(group);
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
    std::ranges::sort(found);
    return found;
}

size_t GroupNetCounts::groupsOf(int32_t net) const
{
    const int32_t* groups = valueIn(groupsPerNet, net);
    return groups == nullptr ? 0 : static_cast<size_t>(*groups);
}
