// Ungrouping. The members stay the objects they were, so while the
// electrical lists are as a rebuild left them, maybe followed by the entries
// of the groups made since, the rebuild that follows the removal of the
// emptied groups is had by moving entries instead of visiting every object:
// a rebuild lists the objects from the last, so the members, now last, come
// first, and the others keep their order without the groups' entries.
#include "core/AddressFilter.h"
#include "core/HashMaps.h"
#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/PlaceMap.h"
#include "document/Class_Document.h"
#include "document/ObjectEntries.h"
#include "document/nets/EntryParts.h"
#include "document/nets/NetTables.h"
#include "objects/ZeEnsemble.h"

#include <algorithm>
#include <span>

namespace {

using List = ElectricList;

constexpr std::array<int64_t, 2> NotNoted { -1, -1 };

// The places of the blocks (place, length) among the first entries of a
// list, and of every entry after them, ascending.
std::vector<uint32_t> leavingPlaces(std::vector<std::pair<size_t, size_t>> blocks, size_t end, size_t size)
{
    std::ranges::sort(blocks);
    std::vector<uint32_t> places;
    for (const auto& [place, length] : blocks)
        for (size_t i = place; i < place + length; ++i)
            places.push_back(static_cast<uint32_t>(i));
    for (size_t i = end; i < size; ++i)
        places.push_back(static_cast<uint32_t>(i));
    return places;
}

using Lists = std::array<List*, 3>;
using Blocks = std::array<std::vector<std::pair<size_t, size_t>>, 3>; // (place, length)
using Entries = std::span<ZeSuperObjet* const>;

// The lists grew by the members' entries alone, in their order.
bool grewByAlone(const Lists& lists, const std::array<size_t, 3>& sizesBefore, const ObjectEntries& members)
{
    for (size_t k = 0; k < lists.size(); ++k)
        if (lists[k]->size() != sizesBefore[k] + members.all(k).size()
            || !std::equal(members.all(k).begin(), members.all(k).end(),
                lists[k]->begin() + static_cast<std::ptrdiff_t>(sizesBefore[k])))
            return false;
    return true;
}

// The list holds the entries from the place on, among its first end.
bool holdsAt(const List& list, size_t end, int64_t place, Entries entries)
{
    return place >= 0 && static_cast<size_t>(place) <= end && entries.size() <= end - static_cast<size_t>(place)
        && std::ranges::equal(entries, std::span(list).subspan(static_cast<size_t>(place), entries.size()));
}

// Where each group's entries stood together, its members' (from the first
// member of each group to the next group's) in their order; none when one
// group's do not. Each group is first looked for where its first entry was
// noted (schematic, board; -1); the list is read, once whatever the number
// of groups, only when some group is not there.
std::optional<Blocks> groupBlocks(const Lists& lists, const std::array<size_t, 3>& sizesBefore,
    const ObjectEntries& members, const std::vector<size_t>& firstMembers,
    const std::vector<std::array<int64_t, 2>>& noted)
{
    Blocks blocks;
    const auto entriesOf = [&](size_t g, size_t k) {
        const size_t end = g + 1 < firstMembers.size() ? firstMembers[g + 1] - firstMembers[0] : members.objects();
        return members.ofRange(firstMembers[g] - firstMembers[0], end, k);
    };
    for (size_t k = 0; k < lists.size(); ++k) {
        const List& list = *lists[k];
        AddressMap<size_t> groupOfFirst;
        AddressFilter firsts;
        std::vector<bool> placed(firstMembers.size(), false);
        for (size_t g = 0; g < firstMembers.size(); ++g) {
            const Entries entries = entriesOf(g, k);
            const int64_t place = k < noted[g].size() ? noted[g][k] : -1;
            placed[g] = entries.empty() || holdsAt(list, sizesBefore[k], place, entries);
            blocks[k].emplace_back(placed[g] && !entries.empty() ? static_cast<size_t>(place) : 0, entries.size());
            if (placed[g])
                continue;
            if (!groupOfFirst.try_emplace(reinterpret_cast<uintptr_t>(entries[0]), g).second)
                return std::nullopt;
            firsts.note(entries[0]);
        }
        size_t found = 0;
        for (size_t i = 0; i < sizesBefore[k] && found < groupOfFirst.size(); ++i) {
            if (!firsts.mayHold(list[i]))
                continue;
            const size_t* g = valueIn(groupOfFirst, reinterpret_cast<uintptr_t>(list[i]));
            if (g == nullptr || placed[*g] || !holdsAt(list, sizesBefore[k], static_cast<int64_t>(i), entriesOf(*g, k)))
                continue;
            blocks[k][*g].first = i;
            placed[*g] = true;
            ++found;
        }
        if (found != groupOfFirst.size())
            return std::nullopt;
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

// The list loses the entries at the places leaving and takes the members'
// at its front (coming), from the last member's, as a rebuild lists them.
void moveMembersToFront(List& list, const std::vector<uint32_t>& leaving, const std::vector<uint32_t>& coming,
    const ObjectEntries& members, size_t k)
{
    const PlaceMap::Renumbering moves = PlaceMap::renumbering(list.size(), leaving, coming);
    PlaceMap::follow(list, moves.runs, moves.size, nullptr, moves.first);
    size_t next = 0;
    for (size_t m = members.objects(); m-- > 0;)
        for (ZeSuperObjet* entry : members.of(m, k))
            list[next++] = entry;
}

} // namespace

void Class_Document::Selection_Dissocier()
{
    size_t dissolved = 0;
    edit([&] { dissolved = dissolveSelectedGroups(); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Selection | DocumentChange::Nets));
    MethodesGlobales::Message(QString::number(dissolved)
        + LANGAGE::Langue(QStringLiteral(" Groups dissociated."), QStringLiteral("document")));
}

size_t Class_Document::dissolveSelectedGroups()
{
    const std::optional<size_t> firstAppended = firstAppendedSinceRebuild();
    const std::array<size_t, 3> sizesBefore = electricListSizes();
    // Noted before any group lets its members in, while the tables are current.
    std::vector<std::array<int64_t, 2>> noted;
    for (ZeSuperObjet* entry : ObjetsSelectionnes)
        noted.push_back(dynamic_cast<ZeEnsemble*>(entry) != nullptr ? firstEntryNoted(*entry) : NotNoted);
    std::vector<Dissolved> groups;
    for (size_t i = 0, seen = 0; i < ObjetsSelectionnes.size(); ++seen) {
        ZeSuperObjet* entry = ObjetsSelectionnes[i];
        if (dynamic_cast<ZeEnsemble*>(entry) == nullptr) {
            entry->Desselectionner();
            ObjetsSelectionnes.erase(ObjetsSelectionnes.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        keepForUndo(*entry);
        groups.push_back({ entry, Objets.size(), seen < noted.size() ? noted[seen] : NotNoted });
        entry->Dissocier();
        ++i;
    }
    if (!firstAppended || groups.empty() || !removeDissolvedGroups(groups, sizesBefore, *firstAppended))
        handToUndo(removeSelection());
    purgeObjects(true);
    return groups.size();
}

// With no entry listed twice, the group's first part found at the place it
// noted is its first entry there (what groupBlocks checks).
std::array<int64_t, 2> Class_Document::firstEntryNoted(ZeSuperObjet& group) const
{
    std::array<int64_t, 2> places = NotNoted;
    const NetTables* tables = keptTables.get();
    if (tables == nullptr || !tables->current())
        return places;
    const bool schematic = tables->valuesReliable(View::Schematic);
    const bool board = tables->valuesReliable(View::Board);
    anyEntryPart(group, [&](ZeSuperObjet& part) {
        if (places[0] < 0 && schematic)
            places[0] = tables->schematicPlace(part);
        if (places[1] < 0 && board)
            places[1] = tables->boardPlace(part);
        return (places[0] >= 0 || !schematic) && (places[1] >= 0 || !board);
    });
    return places;
}

// What the ungroup finds before it changes anything.
struct Class_Document::UngroupPlan {
    // The kept tables when current, taken before the members' entries are
    // read: reading them may move the lists in memory, which the tables
    // would take for another list.
    NetTables* tables = nullptr;
    ElectricLists lists {};
    ObjectEntries members;
    Blocks blocks;
    // The groups' places in Objets, from the last, and their ranks.
    std::vector<std::pair<size_t, size_t>> places;
    std::vector<std::array<size_t, 3>> undoPlaces; // by rank
};

bool Class_Document::removeDissolvedGroups(
    const std::vector<Dissolved>& groups, const std::array<size_t, 3>& sizesBefore, size_t firstAppended)
{
    const std::optional<UngroupPlan> plan = planUngroup(groups, sizesBefore, firstAppended);
    if (!plan)
        return false;
    // The Undo puts the groups back in one pass.
    DocumentSauve::UngroupedLists moved;
    for (const auto& [place, rank] : plan->places)
        moved.places.push_back(plan->undoPlaces[rank]);
    moved.front = putMembersFirst(*plan, sizesBefore);
    ++listRebuilds;
    removeDissolvedAt(plan->places);
    noteListsRebuilt();
    boxChanged();
    verifyElectricLists(true);
    checkOrphansLeftBefore();
    ObjetsSelectionnes.clear();
    if (DocSauve != nullptr) {
        moved.rebuilds = listRebuilds;
        DocSauve->ungroupedLists = std::move(moved);
    }
    return true;
}

std::optional<Class_Document::UngroupPlan> Class_Document::planUngroup(
    const std::vector<Dissolved>& groups, const std::array<size_t, 3>& sizesBefore, size_t firstAppended)
{
    const std::optional<std::vector<size_t>> appendedGroups = groupsAppendedSince(groups, firstAppended);
    if (!appendedGroups)
        return std::nullopt;
    UngroupPlan plan;
    plan.tables = keptTables != nullptr && keptTables->current() ? keptTables.get() : nullptr;
    plan.lists = electricLists();
    for (size_t i = groups.front().firstMember; i < Objets.size(); ++i)
        entriesOf(*Objets[i], plan.members);
    if (!grewByAlone(plan.lists, sizesBefore, plan.members))
        return std::nullopt;
    // The selection holds the groups alone, in their order.
    plan.places = selectedPlaces();
    if (!findGroupBlocks(plan, sizesBefore, groups) || !blocksHoldTheRest(plan.blocks, sizesBefore, rebuiltLists->sizes)
        || plan.places.size() != groups.size())
        return std::nullopt;
    plan.undoPlaces = placesForUndo(plan.blocks, sizesBefore, rebuiltLists->sizes, *appendedGroups);
    return plan;
}

// Nothing rebuilt the lists while the members came back, and the objects
// appended since the last rebuild are groups dissolved now: which, in their
// order.
std::optional<std::vector<size_t>> Class_Document::groupsAppendedSince(
    const std::vector<Dissolved>& groups, size_t firstAppended) const
{
    if (firstAppendedSinceRebuild() != firstAppended)
        return std::nullopt;
    std::vector<size_t> appended;
    for (size_t i = firstAppended; i < groups.front().firstMember; ++i) {
        const auto dissolved = std::ranges::find(groups, Objets[i].get(), &Dissolved::group);
        if (dissolved == groups.end())
            return std::nullopt;
        appended.push_back(static_cast<size_t>(dissolved - groups.begin()));
    }
    return appended;
}

// Where each group's entries stand together in the lists, into the plan;
// false when one group's do not.
bool Class_Document::findGroupBlocks(
    UngroupPlan& plan, const std::array<size_t, 3>& sizesBefore, const std::vector<Dissolved>& groups)
{
    std::vector<size_t> firstMembers;
    std::vector<std::array<int64_t, 2>> noted;
    for (const Dissolved& dissolved : groups) {
        firstMembers.push_back(dissolved.firstMember);
        noted.push_back(dissolved.firstEntry);
    }
    std::optional<Blocks> blocks = groupBlocks(plan.lists, sizesBefore, plan.members, firstMembers, noted);
    if (blocks)
        plan.blocks = std::move(*blocks);
    return blocks.has_value();
}

// Each list loses the groups' entries and the members' appended ones, and
// takes the members' at its front; the kept tables follow in one pass. The
// number of the members' entries in each list.
std::array<size_t, 3> Class_Document::putMembersFirst(const UngroupPlan& plan, const std::array<size_t, 3>& sizesBefore)
{
    std::array<size_t, 3> front {};
    NetTables::Places leaving;
    NetTables::Places coming;
    for (size_t k = 0; k < plan.lists.size(); ++k) {
        front[k] = plan.members.all(k).size();
        std::vector<uint32_t> out = leavingPlaces(plan.blocks[k], sizesBefore[k], plan.lists[k]->size());
        std::vector<uint32_t> in = PlaceMap::firstPlaces(front[k]);
        moveMembersToFront(*plan.lists[k], out, in, plan.members, k);
        if (k < leaving.size()) {
            leaving[k] = std::move(out);
            coming[k] = std::move(in);
        }
    }
    if (plan.tables != nullptr) {
        plan.tables->moveEntries(leaving, coming);
        plan.tables->duplicatesLeft();
    } else {
        forgetNetTablesLater();
    }
    return front;
}

// From the last group in the list to the first, each leaves from the place
// it had.
void Class_Document::removeDissolvedAt(const std::vector<std::pair<size_t, size_t>>& places)
{
    std::vector<std::pair<size_t, uintptr_t>> leavingObjects;
    for (auto place = places.rbegin(); place != places.rend(); ++place)
        leavingObjects.emplace_back(place->first, reinterpret_cast<uintptr_t>(Objets[place->first].get()));
    noteObjectsLeaving(leavingObjects);
    for (const auto& [place, rank] : places) {
        if (Objets[place].get() == AttiranceLastObj)
            AttiranceLastObj = nullptr;
        if (DocSauve != nullptr)
            DocSauve->takeRemovedAt(place, std::move(Objets[place]));
        Objets[place].reset();
    }
    std::erase(Objets, nullptr);
    listedObjects = Objets.size();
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
