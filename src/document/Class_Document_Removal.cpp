// A delete that keeps the electrical lists in order and the kept tables in
// step: on a big board it costs what leaves and the nets it was on.
#include "core/AddressFilter.h"
#include "core/DistinctValues.h"
#include "core/HashMaps.h"
#include "document/Class_Document.h"
#include "document/ObjectPlaces.h"
#include "document/nets/DocumentConnectivity.h"
#include "document/nets/NetTables.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <span>

namespace {

using List = ElectricList;

// The entries at the places (ascending, each once) leave, the others keep
// their order: those between two places move together, a big board's list
// a run at a time.
template <class Entries> void removePlaces(Entries& list, const std::vector<uint32_t>& places)
{
    if (places.empty())
        return;
    const auto at = [&list](size_t place) { return list.data() + place; };
    auto kept = at(places.front());
    for (size_t k = 0; k < places.size(); ++k)
        kept = std::move(at(places[k] + size_t { 1 }), at(k + 1 < places.size() ? places[k + 1] : list.size()), kept);
    list.resize(static_cast<size_t>(kept - list.data()));
}

// The place of the entry in the list, searched from the end: only the bus
// list, which is short, has no place noted in its entries.
int64_t placeIn(const List& list, const ZeSuperObjet* entry)
{
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == entry)
            return static_cast<int64_t>(i);
    return -1;
}

} // namespace

// The selected objects of the list, from the last: their places, and their
// ranks in the selection.
std::vector<std::pair<size_t, size_t>> Class_Document::selectedPlaces() const
{
    AddressMap<size_t> rank;
    rank.reserve(ObjetsSelectionnes.size());
    AddressFilter selected;
    for (size_t i = 0; i < ObjetsSelectionnes.size(); ++i) {
        rank.try_emplace(reinterpret_cast<uintptr_t>(ObjetsSelectionnes[i]), i);
        selected.note(ObjetsSelectionnes[i]);
    }
    std::vector<std::pair<size_t, size_t>> places;
    if (notedPlaces(rank, places))
        return places;
    places.clear();
    for (size_t i = Objets.size(); i-- > 0;) {
        const ZeSuperObjet* object = Objets[i].get();
        if (!selected.mayHold(object))
            continue;
        if (const size_t* found = valueIn(rank, reinterpret_cast<uintptr_t>(object))) {
            ObjectPlaces::note(Objets, i);
            places.emplace_back(i, *found);
        }
    }
    return places;
}

// The places the selected objects noted, descending, when the list still
// holds each there.
bool Class_Document::notedPlaces(const AddressMap<size_t>& rank, std::vector<std::pair<size_t, size_t>>& places) const
{
    for (size_t i = 0; i < ObjetsSelectionnes.size(); ++i) {
        const ZeSuperObjet& object = *ObjetsSelectionnes[i];
        if (!ObjectPlaces::held(Objets, object))
            return false;
        // An object selected twice counts once, with its first rank.
        if (rank.at(reinterpret_cast<uintptr_t>(&object)) == i)
            places.emplace_back(static_cast<size_t>(object.objectListPlace), i);
    }
    std::ranges::sort(places, std::greater {});
    return true;
}

// Each leaving object's entries stand together in lists as a rebuild gives
// them; their places come from the kept tables, or from the short bus list.
std::optional<Class_Document::Leaving> Class_Document::leavingEntries(
    const NetTables& tables, const std::vector<std::pair<size_t, size_t>>& objects)
{
    Leaving leaving;
    for (const auto& [place, rank] : objects) {
        entriesOf(*Objets[place], leaving.entries);
        const size_t object = leaving.entries.objects() - 1;
        std::array<size_t, 3> first {};
        std::array<size_t, 3> counts {};
        for (size_t k = 0; k < ObjectEntries::Lists; ++k) {
            const std::span<ZeSuperObjet* const> entries = leaving.entries.of(object, k);
            for (size_t j = 0; j < entries.size(); ++j) {
                const ZeSuperObjet* entry = entries[j];
                const int64_t at = k == 0 ? tables.schematicPlace(*entry)
                    : k == 1              ? tables.boardPlace(*entry)
                                          : placeIn(Electric_List_Bus, entry);
                if (at < 0 || (j > 0 && static_cast<size_t>(at) != first[k] + j))
                    return std::nullopt;
                if (j == 0)
                    first[k] = static_cast<size_t>(at);
                leaving.places[k].push_back(static_cast<uint32_t>(at));
            }
            counts[k] = entries.size();
        }
        leaving.first.push_back(first);
        leaving.counts.push_back(counts);
    }
    for (std::vector<uint32_t>& places : leaving.places) {
        std::ranges::sort(places);
        if (std::ranges::adjacent_find(places) != places.end())
            return std::nullopt;
    }
    return leaving;
}

std::optional<std::vector<std::unique_ptr<ZeSuperObjet>>> Class_Document::removeKeepingLists()
{
    NetTables* tables = keptTables.get();
    if (tables == nullptr || !tables->current() || !tables->valuesReliable(View::Schematic)
        || !tables->valuesReliable(View::Board) || !listsAsRebuilt() || listedObjects != Objets.size())
        return std::nullopt;
    const std::vector<std::pair<size_t, size_t>> objects = selectedPlaces();
    const std::optional<Leaving> leaving = leavingEntries(*tables, objects);
    if (!leaving)
        return std::nullopt;
    const ElectricLists lists = electricLists();
    for (size_t k = 0; k < lists.size(); ++k)
        removePlaces(*lists[k], leaving->places[k]);
    tables->removeEntries({ leaving->places[0], leaving->places[1] });
    std::vector<std::unique_ptr<ZeSuperObjet>> removed(ObjetsSelectionnes.size());
    for (const auto& [place, rank] : objects) {
        if (DocSauve != nullptr)
            DocSauve->noteRemovedAt(place, *Objets[place]);
        removed[rank] = std::move(Objets[place]);
    }
    std::vector<uint32_t> gone;
    gone.reserve(objects.size());
    for (auto object = objects.rbegin(); object != objects.rend(); ++object)
        gone.push_back(static_cast<uint32_t>(object->first));
    removePlaces(Objets, gone);
    std::erase(removed, nullptr);
    ++listRebuilds;
    listedObjects = Objets.size();
    noteListsRebuilt();
    if (DocSauve != nullptr)
        DocSauve->removedLists
            = DocumentSauve::RemovedLists { leaving->first, leaving->counts, electricListSizes(), listRebuilds };
    verifyElectricLists(true);
    dropNetsOfLeaving(*leaving);
    return removed;
}

// A net number clears that net in both views, a group number (or 0) that
// group on the board, as the plain delete does; the leaving entries lose
// theirs. Then the entries left without a net are checked again.
void Class_Document::dropNetsOfLeaving(const Leaving& leaving)
{
    // Each number once, in order. The entries of a few hundred components
    // share about a hundred numbers: sorting them all, in the order of a
    // big board's numbers, took five times as long as on a small one.
    DistinctValues distinct;
    for (const ZeSuperObjet* entry : leaving.entries.all(0))
        distinct.add(entry->Potentiel_L);
    for (const ZeSuperObjet* entry : leaving.entries.all(1)) {
        distinct.add(entry->Potentiel_R);
        distinct.add(entry->Potentiel_L);
    }
    std::vector<int32_t> numbers = distinct.take();
    std::ranges::sort(numbers);
    NetTables& index = resumeNetTables();
    for (const int32_t number : numbers) {
        // The members are copied: each one cleared leaves the list walked.
        if (number > 0) {
            for (const EntryKey key : std::vector<EntryKey>(index.schematicNetKeys(number)))
                index.setNet(index.entry(View::Schematic, key), 0);
            for (const EntryKey key : std::vector<EntryKey>(index.boardNetKeys(number)))
                index.setNet(index.entry(View::Board, key), 0);
        } else if (number < 0) {
            for (const EntryKey key : std::vector<EntryKey>(index.groupKeys(number)))
                index.setGroup(index.entry(View::Board, key), 0);
        }
    }
    for (const int32_t number : numbers)
        if (number != -1)
            index.netRemoved(number);
    for (size_t k = 0; k < 2; ++k)
        for (ZeSuperObjet* entry : leaving.entries.all(k)) {
            entry->SetPotentiel_L(0);
            entry->SetPotentiel_R(0);
        }
    connectivity->checkOrphans(*this);
    endNetTablesRun();
}
