/*
 * Keeps net renames of a run aside as merges of identities, and writes the resulting numbers once
 * when the object is destroyed. An identity stands for a net whatever its current number: named
 * finds it by that number, ofHeld by the number entries still store, and givenFrom by the place of
 * an entry that was given a net. During the run netOf and netAt resolve an entry's net through
 * these, since the stored value may be out of date. The destructor then writes the entries and
 * last carries nets onto the board.
 */
#include "document/nets/NetRenames.h"

#include "core/View.h"
#include "document/Class_Document.h"
#include "document/nets/NetTables.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <utility>

namespace {

// One instance at a time may be in use, and only when the tables' values are reliable in both
// views and there are no relays.
bool runAllows(const Class_Document& document)
{
    const NetTables* tables = document.netTablesInUse;
    return document.netRenamesInUse == nullptr && tables != nullptr
        && (document.TotalVerif || tables->groupZeroDeferred()) && tables->valuesReliable(View::Schematic)
        && tables->valuesReliable(View::Board) && tables->relays().empty();
}

} // namespace

NetRenames::NetRenames(Class_Document& document, size_t firstPlace)
{
    // When refused, document stays unset and the destructor writes nothing.
    if (!runAllows(document))
        return;
    this->document = &document;
    tables = document.netTablesInUse;
    first = std::min(firstPlace, document.Electric_List_Objet_Schema.size());
    givenFrom.assign(document.Electric_List_Objet_Schema.size() - first, None);
    document.netRenamesInUse = this;
}

NetRenames::~NetRenames()
{
    if (document == nullptr)
        return;
    // Cleared first, so the document no longer points here while writeBack renames through it.
    document->netRenamesInUse = nullptr;
    writeBack();
}

int32_t NetRenames::root(int32_t identity)
{
    int32_t top = identity;
    while (identities[top].parent != top)
        top = identities[top].parent;
    // Points each identity passed straight at the top: the chain 3 to 2 to 1 becomes 3 to 1 and 2
    // to 1, and later searches take one step.
    while (identities[identity].parent != top)
        identity = std::exchange(identities[identity].parent, top);
    return top;
}

int32_t NetRenames::netAt(size_t place, int32_t held)
{
    // A net given in the run comes before the held number, which the entry keeps until the
    // write-back.
    if (place >= first && place - first < givenFrom.size() && givenFrom[place - first] != None)
        return identities[root(givenFrom[place - first])].number;
    if (held == 0)
        return 0;
    const auto found = ofHeld.find(held);
    return found == ofHeld.end() ? held : identities[root(found->second)].number;
}

int32_t NetRenames::netOf(const ZeSuperObjet& entry)
{
    const int32_t place = tables->schematicPlace(entry);
    return place < 0 ? entry.Potentiel_L : netAt(static_cast<size_t>(place), entry.Potentiel_L);
}

// A number named by no identity yet is the one the entries holding it
// still have, unless those entries were renumbered already.
int32_t NetRenames::identityOf(int32_t net)
{
    if (const auto found = named.find(net); found != named.end())
        return root(found->second);
    const auto identity = static_cast<int32_t>(identities.size());
    identities.push_back({ identity, net, 0, 0 });
    named[net] = identity;
    // Keeps an existing link: after 1005 was renamed 1003, a new net 1005 gets its own identity,
    // while entries still holding the old 1005 go on reading as 1003.
    ofHeld.try_emplace(net, identity);
    return identity;
}

void NetRenames::give(ZeSuperObjet& entry, int32_t net)
{
    const int32_t place = tables->schematicPlace(entry);
    if (place < 0) {
        tables->setNet(entry, net);
        return;
    }
    int32_t& slot = givenAt(static_cast<size_t>(place));
    // A place is listed once, however often its entry is given a net; the last one given stands.
    if (slot == None)
        given.push_back(static_cast<uint32_t>(place));
    slot = identityOf(net);
    ++identities[slot].size;
}

int32_t& NetRenames::givenAt(size_t place)
{
    if (place < first) {
        // With first at 90, place 85 puts 5 empty slots in front and moves first to 85, so earlier
        // slots still match their places. Growth ends references returned before.
        givenFrom.insert(givenFrom.begin(), first - place, None);
        first = place;
    }
    if (place - first >= givenFrom.size())
        givenFrom.resize(place - first + 1, None);
    return givenFrom[place - first];
}

void NetRenames::rename(int32_t oldNet, int32_t newNet)
{
    if (oldNet == newNet)
        return;
    int32_t from = identityOf(oldNet);
    int32_t to = identityOf(newNet);
    named.erase(oldNet);
    if (from == to)
        return;
    // The larger tree stays on top to keep searches short, whichever number survives. The number
    // is therefore set below: if 1005 with size 8 becomes 1003 with size 2, the identity of 1005
    // stays on top, numbered 1003, with size 10.
    if (identities[from].size > identities[to].size)
        std::swap(from, to);
    identities[from].parent = to;
    identities[to].size += identities[from].size;
    identities[to].carried = std::max(identities[to].carried, identities[from].carried);
    identities[to].number = newNet;
    named[newNet] = to;
}

void NetRenames::carryOntoBoard(int32_t net)
{
    if (net != 0)
        identities[identityOf(net)].carried = ++carries;
}

// The entries that still hold a number from before the run first: a
// number whose entries all go to one net that no other such number's
// entries hold is renamed as a whole, as the tables rename it fastest; the
// entries of the others are found before any is written. Then those the
// run gave a net, which may have held one too.
void NetRenames::writeBack()
{
    std::vector<std::pair<ZeSuperObjet*, int32_t>> writes;
    std::vector<std::pair<int32_t, int32_t>> wholeRenames;
    for (const auto& [held, identity] : ofHeld) {
        const int32_t top = root(identity);
        const int32_t net = identities[top].number;
        if (net == held)
            continue;
        const auto holding = ofHeld.find(net);
        // If 1003 became 1001 and then 1005 became 1003, entries holding 1003 end apart from those
        // holding 1005. Renaming 1005 as a whole would mix them, so its holders are collected one
        // by one.
        if (holding == ofHeld.end() || root(holding->second) == top)
            wholeRenames.emplace_back(held, net);
        else
            collectHolders(held, net, writes);
    }
    for (const auto& [held, net] : wholeRenames)
        document->Electric_Potentiel_Changer_L(held, net);
    // Added after the collected holders, so that for an entry in both the net it was given is
    // written last.
    for (const uint32_t place : given)
        writes.emplace_back(document->Electric_List_Objet_Schema[place], identities[root(givenAt(place))].number);
    for (const auto& [entry, net] : writes)
        if (entry->Potentiel_L != net)
            tables->setNet(*entry, net);
    carryOnce();
}

void NetRenames::collectHolders(int32_t held, int32_t net, std::vector<std::pair<ZeSuperObjet*, int32_t>>& writes)
{
    for (const uint32_t place : tables->schematicNetMembers(held))
        writes.emplace_back(document->Electric_List_Objet_Schema[place], net);
    for (const uint32_t place : tables->boardNetMembers(held))
        writes.emplace_back(document->Electric_List_Objet_Routage[place], net);
}

void NetRenames::carryOnce()
{
    std::vector<std::pair<uint64_t, int32_t>> nets;
    for (size_t i = 0; i < identities.size(); ++i)
        if (identities[i].parent == static_cast<int32_t>(i) && identities[i].carried != 0)
            nets.emplace_back(identities[i].carried, identities[i].number);
    // Ordered by each net's latest carry: carrying 1003, 1007, then 1003 again gives 1007 first
    // and 1003 once, after it.
    std::ranges::sort(nets);
    for (const auto& [when, net] : nets)
        document->Electric_FindPL_ReplacePR(net);
}
