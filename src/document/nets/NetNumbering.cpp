#include "document/nets/NetNumbering.h"

#include "document/undo/DocumentSauve.h"

#include <QtGlobal>

#include <algorithm>
#include <span>
#include <utility>

NetNumbering::Numbers::Numbers(const std::vector<int32_t>& nets, const std::vector<int32_t>& groups)
    : netNumbers(nets, FirstNet, 1)
    , groupNumbers(groups, FirstGroup, -1)
    , groupOrder(groups)
    , groupAlive(groups.size(), 1)
{
}

NetNumbering::NetNumbering(QList<ObjetPotentiel>& nets, QList<int32_t>& groups)
    : nets(nets)
    , groups(groups)
    , numbers(netNumbersOf(nets), std::vector<int32_t>(groups.cbegin(), groups.cend()))
{
}

std::vector<int32_t> NetNumbering::netNumbersOf(const QList<ObjetPotentiel>& table)
{
    std::vector<int32_t> numbers;
    numbers.reserve(table.size());
    for (const ObjetPotentiel& net : table)
        numbers.push_back(net.Numero_Potentiel);
    return numbers;
}

// The numbers are copied only once they are about to change: an edit that
// changes none (a move, a purge) copies nothing of a big board's tables.
void NetNumbering::snapshotTaken(uint32_t mark)
{
    unchangedSince = mark;
    if (snapshotNumbers)
        snapshotNumbers->first = 0;
}

// The copy goes into the arrays of the last one, which a big board's tables
// would otherwise take afresh from the system at every edit. The tables by
// number take room for what an edit adds before they are copied: grown by
// the edit alone, they would come back small with its Undo and grow again,
// a pass over them and fresh memory, at every edit.
void NetNumbering::change()
{
    if (unchangedSince == 0)
        return;
    for (NumberTable* table : { &numbers.firstEntryOfNet, &numbers.firstGroupPlace })
        table->reserve(table->size() + table->size() / 8 + 64);
    if (snapshotNumbers) {
        snapshotNumbers->second = numbers;
        snapshotNumbers->first = unchangedSince;
    } else {
        snapshotNumbers.emplace(unchangedSince, numbers);
    }
    unchangedSince = 0;
}

void NetNumbering::restored(uint32_t mark)
{
    if (unchangedSince == mark) {
        unchangedSince = 0;
        verify();
    } else if (snapshotNumbers && snapshotNumbers->first == mark) {
        // The numbers of before stay for the next snapshot to copy into.
        std::swap(numbers, snapshotNumbers->second);
        snapshotNumbers->first = 0;
        verify();
    } else {
        unchangedSince = 0;
        takeTables();
    }
}

void NetNumbering::takeTables()
{
    rebuildNetIndex();
    numbers.netNumbers = FreeNumbers(netNumbersOf(nets), FirstNet, 1);
    numbers.groupNumbers = FreeNumbers(std::as_const(groups), FirstGroup, -1);
    takeGroupOrder();
}

// Entries of one number are chained from the first, in table order.
void NetNumbering::rebuildNetIndex()
{
    change();
    const std::span<const ObjetPotentiel> table(nets.constData(), static_cast<size_t>(nets.size()));
    numbers.firstEntryOfNet.clear();
    numbers.firstEntryOfNet.reserve(table.size());
    numbers.nextEntry.assign(table.size(), -1);
    numbers.removed.assign(table.size(), false);
    numbers.removedCount = 0;
    numbers.firstRemoved = SIZE_MAX;
    numbers.someNumberTwice = false;
    for (size_t i = table.size(); i-- > 0;) {
        auto [found, added] = numbers.firstEntryOfNet.tryEmplace(table[i].Numero_Potentiel, static_cast<int32_t>(i));
        if (!added) {
            numbers.nextEntry[i] = *found;
            *found = static_cast<int32_t>(i);
            numbers.someNumberTwice = true;
        }
    }
}

// The nets from the place on moved towards the front. With no number listed
// twice, each is its number's first and only entry, chained to none: those
// alone are filed again, which after a run that merged a few nets of a big
// board costs far less than filing every net.
void NetNumbering::reindexNetsFrom(size_t first)
{
    if (numbers.someNumberTwice) {
        rebuildNetIndex();
        return;
    }
    const std::span<const ObjetPotentiel> table(nets.constData(), static_cast<size_t>(nets.size()));
    for (size_t i = first; i < table.size(); ++i)
        if (int32_t* found = numbers.firstEntryOfNet.find(table[i].Numero_Potentiel))
            *found = static_cast<int32_t>(i);
    numbers.nextEntry.resize(table.size(), -1);
    numbers.removed.resize(table.size());
    std::fill(numbers.removed.begin() + static_cast<std::ptrdiff_t>(std::min(first, table.size())),
        numbers.removed.end(), false);
    numbers.removedCount = 0;
    numbers.firstRemoved = SIZE_MAX;
    verifyNetIndex();
}

int32_t NetNumbering::netIndex(int32_t net) const
{
    const int32_t* found = numbers.firstEntryOfNet.find(net);
    return found == nullptr ? -1 : *found;
}

int32_t NetNumbering::newNetNumber()
{
    change();
    return numbers.netNumbers.take();
}

void NetNumbering::netAdded(int32_t net)
{
    change();
    const auto added = static_cast<int32_t>(nets.size()) - 1;
    numbers.nextEntry.push_back(-1);
    numbers.removed.push_back(false);
    auto [found, isNew] = numbers.firstEntryOfNet.tryEmplace(net, added);
    if (isNew)
        return;
    numbers.someNumberTwice = true;
    int32_t last = *found;
    while (numbers.nextEntry[static_cast<size_t>(last)] >= 0)
        last = numbers.nextEntry[static_cast<size_t>(last)];
    numbers.nextEntry[static_cast<size_t>(last)] = added;
}

void NetNumbering::netRemoved(int32_t net)
{
    change();
    const int32_t* found = numbers.firstEntryOfNet.find(net);
    if (found == nullptr)
        return;
    for (int32_t i = *found; i >= 0; i = numbers.nextEntry[static_cast<size_t>(i)]) {
        nets[i] = ObjetPotentiel(0, QString());
        numbers.removed[static_cast<size_t>(i)] = true;
        ++numbers.removedCount;
        numbers.firstRemoved = std::min(numbers.firstRemoved, static_cast<size_t>(i));
    }
    numbers.firstEntryOfNet.erase(net);
    numbers.netNumbers.release(net);
}

void NetNumbering::compact()
{
    if (numbers.removedCount == 0)
        return;
    change();
    const size_t first = numbers.firstRemoved;
    size_t kept = first;
    for (size_t i = first; i < static_cast<size_t>(nets.size()); ++i)
        if (!numbers.removed[i])
            nets[static_cast<qsizetype>(kept++)] = std::move(nets[static_cast<qsizetype>(i)]);
    nets.erase(nets.begin() + static_cast<qsizetype>(kept), nets.end());
    reindexNetsFrom(first);
}

int32_t NetNumbering::newGroupNumber()
{
    change();
    const int32_t group = numbers.groupNumbers.take();
    groupsChanged = true;
    numbers.groupOrder.push_back(group);
    numbers.groupAlive.push_back(1);
    numbers.nextGroupPlace.push_back(-1);
    fileGroupPlace(group, static_cast<int32_t>(numbers.groupOrder.size() - 1));
    return group;
}

void NetNumbering::groupRemoved(int32_t group)
{
    change();
    const int32_t* first = numbers.firstGroupPlace.find(group);
    if (first == nullptr)
        return;
    groupsChanged = true;
    for (int32_t place = *first; place >= 0; place = numbers.nextGroupPlace[static_cast<size_t>(place)])
        numbers.groupAlive[static_cast<size_t>(place)] = 0;
    numbers.firstGroupPlace.erase(group);
    numbers.groupNumbers.release(group);
}

// Unchanged, the document's list is left alone: the undo snapshot shares it.
void NetNumbering::writeGroups()
{
    if (!groupsChanged)
        return;
    groupsChanged = false;
    std::vector<int32_t> live;
    liveGroups(live);
    groups = QList<int32_t>(live.begin(), live.end());
}

void NetNumbering::forgetGoneGroups()
{
    if (numbers.groupOrder.size() > 2 * static_cast<size_t>(groups.size()) + 64)
        takeGroupOrder();
}

void NetNumbering::liveGroups(std::vector<int32_t>& live) const
{
    const size_t count = numbers.groupOrder.size();
    live.resize(count);
    size_t kept = 0;
    for (size_t i = 0; i < count; ++i) {
        live[kept] = numbers.groupOrder[i];
        kept += numbers.groupAlive[i] != 0 ? 1 : 0;
    }
    live.resize(kept);
}

void NetNumbering::takeGroupOrder()
{
    change();
    numbers.groupOrder.assign(groups.cbegin(), groups.cend());
    numbers.groupAlive.assign(numbers.groupOrder.size(), 1);
    numbers.firstGroupPlace.clear();
    numbers.firstGroupPlace.reserve(numbers.groupOrder.size());
    numbers.nextGroupPlace.assign(numbers.groupOrder.size(), -1);
    for (size_t i = 0; i < numbers.groupOrder.size(); ++i)
        fileGroupPlace(numbers.groupOrder[i], static_cast<int32_t>(i));
}

void NetNumbering::fileGroupPlace(int32_t group, int32_t place)
{
    const auto [first, added] = numbers.firstGroupPlace.tryEmplace(group, place);
    if (added)
        return;
    int32_t last = *first;
    while (numbers.nextGroupPlace[static_cast<size_t>(last)] >= 0)
        last = numbers.nextGroupPlace[static_cast<size_t>(last)];
    numbers.nextGroupPlace[static_cast<size_t>(last)] = place;
}

// The numbers given back are those read afresh from the tables given back.
void NetNumbering::verify() const
{
    if (!DocumentSauve::verificationAsked())
        return;
    std::vector<int32_t> live;
    liveGroups(live);
    if (!std::ranges::equal(live, groups))
        qFatal("The groups given back by an Undo are not those of its group table");
    verifyNetIndex();
}

// Each net of the table is found at its place.
void NetNumbering::verifyNetIndex() const
{
    if (!DocumentSauve::verificationAsked())
        return;
    const std::span<const ObjetPotentiel> table(nets.constData(), static_cast<size_t>(nets.size()));
    bool same = numbers.removedCount == 0 && numbers.firstEntryOfNet.size() <= table.size()
        && numbers.nextEntry.size() == table.size();
    for (size_t i = 0; same && i < table.size(); ++i) {
        int32_t first = netIndex(table[i].Numero_Potentiel);
        while (first >= 0 && static_cast<size_t>(first) < i)
            first = numbers.nextEntry[static_cast<size_t>(first)];
        same = static_cast<size_t>(first) == i;
    }
    if (!same)
        qFatal("The index of the nets table does not find every net at its place");
}
