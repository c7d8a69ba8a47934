// Ungrouping. The members stay the objects they were, so while the
// electrical lists are as a rebuild left them, maybe followed by the entries
// of the groups made since, the rebuild that follows the removal of the
// emptied groups is had by moving entries instead of visiting every object:
// a rebuild lists the objects from the last, so the members, now last, come
// first, and the others keep their order without the groups' entries.
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"

#include <algorithm>

namespace {

using List = std::vector<ZeSuperObjet*>;

// Where the block stands, whole, among the first entries of the list.
std::optional<size_t> placeOf(const List& list, size_t end, const List& block)
{
    if (block.empty())
        return 0;
    const auto last = list.begin() + static_cast<std::ptrdiff_t>(end);
    const auto first = std::find(list.begin(), last, block.front());
    if (last - first < static_cast<std::ptrdiff_t>(block.size()) || !std::equal(block.begin(), block.end(), first))
        return std::nullopt;
    return static_cast<size_t>(first - list.begin());
}

// The first entries of the list without the blocks (place, length), which
// do not overlap.
List without(const List& list, size_t end, std::vector<std::pair<size_t, size_t>> blocks)
{
    std::ranges::sort(blocks);
    List kept;
    kept.reserve(end);
    size_t next = 0;
    for (const auto& [place, length] : blocks) {
        kept.insert(kept.end(), list.begin() + static_cast<std::ptrdiff_t>(next),
            list.begin() + static_cast<std::ptrdiff_t>(place));
        next = place + length;
    }
    kept.insert(
        kept.end(), list.begin() + static_cast<std::ptrdiff_t>(next), list.begin() + static_cast<std::ptrdiff_t>(end));
    return kept;
}

using Lists = std::array<List*, 3>;
using Entries = std::array<List, 3>;
using Blocks = std::array<std::vector<std::pair<size_t, size_t>>, 3>; // (place, length)

// The lists grew by the members' entries alone, in their order.
bool grewByAlone(const Lists& lists, const std::array<size_t, 3>& sizesBefore, const Entries& appended)
{
    for (size_t k = 0; k < lists.size(); ++k)
        if (lists[k]->size() != sizesBefore[k] + appended[k].size()
            || !std::equal(appended[k].begin(), appended[k].end(),
                lists[k]->begin() + static_cast<std::ptrdiff_t>(sizesBefore[k])))
            return false;
    return true;
}

// Where each group's entries stood together, its members' (from the first
// member of each group to the next group's) in their order; none when one
// group's do not.
std::optional<Blocks> groupBlocks(const Lists& lists, const std::array<size_t, 3>& sizesBefore,
    const std::vector<Entries>& members, const std::vector<size_t>& firstMembers)
{
    Blocks blocks;
    for (size_t g = 0; g < firstMembers.size(); ++g) {
        const size_t end = g + 1 < firstMembers.size() ? firstMembers[g + 1] - firstMembers[0] : members.size();
        for (size_t k = 0; k < lists.size(); ++k) {
            List block;
            for (size_t m = firstMembers[g] - firstMembers[0]; m < end; ++m)
                block.insert(block.end(), members[m][k].begin(), members[m][k].end());
            const std::optional<size_t> place = placeOf(*lists[k], sizesBefore[k], block);
            if (!place)
                return std::nullopt;
            blocks[k].emplace_back(*place, block.size());
        }
    }
    return blocks;
}

// The places the Undo gives each group's entries back at: as a rebuild
// orders them, the groups appended since the last rebuild (those entries
// after its sizes) first, from the last, ahead of the others.
std::vector<std::array<size_t, 3>> placesForUndo(const Blocks& blocks, const std::array<size_t, 3>& sizesBefore,
    const std::array<size_t, 3>& rebuiltSizes, const std::vector<size_t>& appendedGroups)
{
    std::vector<std::array<size_t, 3>> places(blocks[0].size());
    for (size_t g = 0; g < places.size(); ++g)
        for (size_t k = 0; k < blocks.size(); ++k)
            places[g][k] = blocks[k][g].first + sizesBefore[k] - rebuiltSizes[k];
    std::array<size_t, 3> ahead {};
    for (auto g = appendedGroups.rbegin(); g != appendedGroups.rend(); ++g)
        for (size_t k = 0; k < blocks.size(); ++k) {
            places[*g][k] = ahead[k];
            ahead[k] += blocks[k][*g].second;
        }
    return places;
}

// The entries after the rebuild's are all those of the groups.
bool blocksHoldTheRest(
    const Blocks& blocks, const std::array<size_t, 3>& sizesBefore, const std::array<size_t, 3>& rebuiltSizes)
{
    for (size_t k = 0; k < blocks.size(); ++k) {
        size_t after = 0;
        for (const auto& [place, length] : blocks[k])
            if (place >= rebuiltSizes[k])
                after += length;
        if (after != sizesBefore[k] - rebuiltSizes[k])
            return false;
    }
    return true;
}

} // namespace

void Class_Document::Selection_Dissocier()
{
    Annuler_Sauver();
    const std::optional<size_t> firstAppended = firstAppendedSinceRebuild();
    const std::array<size_t, 3> sizesBefore = electricListSizes();
    std::vector<Dissolved> groups;
    for (size_t i = 0; i < ObjetsSelectionnes.size();) {
        ZeSuperObjet* entry = ObjetsSelectionnes[i];
        if (dynamic_cast<ZeEnsemble*>(entry) == nullptr) {
            entry->Desselectionner();
            ObjetsSelectionnes.erase(ObjetsSelectionnes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        keepForUndo(*entry);
        groups.push_back({ entry, Objets.size() });
        entry->Dissocier();
        ++i;
    }
    if (!firstAppended || groups.empty() || !removeDissolvedGroups(groups, sizesBefore, *firstAppended))
        handToUndo(removeSelection());
    purgeObjects(true);

    modified = true;
    MethodesGlobales::Message(QString::number(groups.size())
        + LANGAGE::Langue(QStringLiteral(" Groups dissociated."), QStringLiteral("document")));
}

bool Class_Document::removeDissolvedGroups(
    const std::vector<Dissolved>& groups, const std::array<size_t, 3>& sizesBefore, size_t firstAppended)
{
    // Nothing rebuilt the lists while the members came back, and the objects
    // appended since the last rebuild are groups dissolved now: which, in
    // their order.
    if (firstAppendedSinceRebuild() != firstAppended)
        return false;
    std::vector<size_t> appendedGroups;
    for (size_t i = firstAppended; i < groups.front().firstMember; ++i) {
        const auto dissolved = std::ranges::find(groups, Objets[i].get(), &Dissolved::group);
        if (dissolved == groups.end())
            return false;
        appendedGroups.push_back(static_cast<size_t>(dissolved - groups.begin()));
    }
    const ElectricLists lists = electricLists();
    const size_t first = groups.front().firstMember;
    std::vector<Entries> members;
    members.reserve(Objets.size() - first);
    for (size_t i = first; i < Objets.size(); ++i)
        members.push_back(entriesOf(*Objets[i]));
    Entries appended;
    for (const Entries& entries : members)
        for (size_t k = 0; k < lists.size(); ++k)
            appended[k].insert(appended[k].end(), entries[k].begin(), entries[k].end());
    std::vector<size_t> firstMembers;
    for (const Dissolved& dissolved : groups)
        firstMembers.push_back(dissolved.firstMember);
    if (!grewByAlone(lists, sizesBefore, appended))
        return false;
    const std::optional<Blocks> blocks = groupBlocks(lists, sizesBefore, members, firstMembers);
    if (!blocks || !blocksHoldTheRest(*blocks, sizesBefore, rebuiltLists->sizes))
        return false;
    DocumentSauve::UngroupedLists moved;
    moved.places = placesForUndo(*blocks, sizesBefore, rebuiltLists->sizes, appendedGroups);
    for (size_t k = 0; k < lists.size(); ++k) {
        List rebuilt;
        rebuilt.reserve(lists[k]->size());
        for (auto entries = members.rbegin(); entries != members.rend(); ++entries)
            rebuilt.insert(rebuilt.end(), (*entries)[k].begin(), (*entries)[k].end());
        const List others = without(*lists[k], sizesBefore[k], (*blocks)[k]);
        rebuilt.insert(rebuilt.end(), others.begin(), others.end());
        *lists[k] = std::move(rebuilt);
        moved.front[k] = appended[k].size();
    }
    forgetNetTablesLater();
    ++listRebuilds;
    listedObjects = Objets.size();
    noteListsRebuilt();
    for (const Dissolved& dissolved : groups) {
        const auto place
            = std::ranges::find_if(Objets, [&](const auto& object) { return object.get() == dissolved.group; });
        if (dissolved.group == AttiranceLastObj)
            AttiranceLastObj = nullptr;
        if (DocSauve != nullptr)
            DocSauve->takeRemovedAt(static_cast<size_t>(place - Objets.begin()), std::move(*place));
        Objets.erase(place);
    }
    boxChanged();
    verifyListsAsRebuilt();
    checkOrphansLeftBefore();
    ObjetsSelectionnes.clear();
    if (DocSauve != nullptr) {
        moved.rebuilds = listRebuilds;
        DocSauve->ungroupedLists = std::move(moved);
    }
    return true;
}

// The ungroup cleared no number and its members have theirs, so only an
// entry left without one before can need a check: none when the document
// knows it, which spares reading every entry of a big board. Without one
// now, there was none before, as the Undo will find.
void Class_Document::checkOrphansLeftBefore()
{
    const bool known = orphansNone;
    if (known && !DocumentSauve::verificationAsked())
        return;
    connectivity->checkOrphans(*this);
    if (known && !orphansNone)
        qFatal("An entry without a net was left by an edit that did not say so");
    if (orphansNone && DocSauve != nullptr)
        DocSauve->orphansNone = true;
}
