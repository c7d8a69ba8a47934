#include "document/Class_Document.h"

#include "core/FirstOfEach.h"
#include "core/HashMaps.h"
#include "core/PlaceMap.h"
#include "document/ObjectEntries.h"
#include "document/ObjectPlaces.h"
#include "document/nets/EntryParts.h"
#include "document/nets/NetTables.h"
#include "objects/ZeSuperObjet.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <span>

namespace {

using List = ElectricList;
using Lists = std::array<List*, 3>;
using Entries = std::span<ZeSuperObjet* const>;

using Pairs = std::vector<std::pair<ZeSuperObjet*, ZeSuperObjet*>>;

// Each entry that goes gives way to its copy; false unless every one was
// found once.
bool replaceEntries(List& list, const Pairs& pairs)
{
    AddressMap<ZeSuperObjet*> replacements;
    replacements.reserve(pairs.size());
    for (const auto& [gone, copy] : pairs)
        replacements.try_emplace(reinterpret_cast<uintptr_t>(gone), copy);
    size_t replaced = 0;
    for (ZeSuperObjet*& entry : list)
        if (ZeSuperObjet* const* fresh = valueIn(replacements, reinterpret_cast<uintptr_t>(entry))) {
            entry = *fresh;
            ++replaced;
        }
    return replaced == pairs.size();
}

// The same at the places the kept tables noted on each entry, in lists that
// hold no entry twice: the other entries are not visited. False, changing
// nothing, when some entry is not at its place.
bool replaceAtPlaces(List& list, const Pairs& swaps, View side, const NetTables& tables)
{
    std::vector<size_t> places;
    places.reserve(swaps.size());
    for (const auto& [now, copy] : swaps) {
        const int32_t place = tables.listPlace(side, *now);
        if (place < 0)
            return false;
        places.push_back(static_cast<size_t>(place));
    }
    for (size_t k = 0; k < swaps.size(); ++k)
        list[places[k]] = swaps[k].second;
    return true;
}

// The entries an object registers now give way to its copy's, in order;
// false when they are not as many.
bool pairInOrder(Entries now, Entries restored, Pairs& pairs)
{
    if (now.size() != restored.size())
        return false;
    for (size_t k = 0; k < now.size(); ++k)
        pairs.emplace_back(now[k], restored[k]);
    return true;
}

std::vector<ZeSuperObjet*> entryParts(ZeSuperObjet& object)
{
    std::vector<ZeSuperObjet*> parts;
    forEachEntryPart(object, [&parts](ZeSuperObjet& part) { parts.push_back(&part); });
    return parts;
}

// The parts of the object that the list holds, found at the places the kept
// tables noted, give way to the copy's parts of the same rank. An edit may
// change what an object would register without the lists following (a
// move to a layer of another kind): what the list holds counts, not what
// the object would register now. False unless the copy has as many parts
// and the list gets back exactly the entries the copy registers.
bool listedPairs(
    ZeSuperObjet& object, ZeSuperObjet& copy, const NetTables& tables, View side, Entries restored, Pairs& pairs)
{
    const std::vector<ZeSuperObjet*> parts = entryParts(object);
    const std::vector<ZeSuperObjet*> copyParts = entryParts(copy);
    if (parts.size() != copyParts.size())
        return false;
    std::vector<ZeSuperObjet*> given;
    for (size_t k = 0; k < parts.size(); ++k) {
        if (tables.listPlace(side, *parts[k]) >= 0) {
            pairs.emplace_back(parts[k], copyParts[k]);
            given.push_back(copyParts[k]);
        }
    }
    std::vector<ZeSuperObjet*> wanted(restored.begin(), restored.end());
    std::ranges::sort(given);
    std::ranges::sort(wanted);
    return given == wanted;
}

View viewOfList(size_t list)
{
    return list == 0 ? View::Schematic : View::Board;
}

// The lists cut back to the sizes given; false when one is shorter.
bool cutBackTo(const Lists& lists, const std::array<size_t, 3>& sizes)
{
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]->size() < sizes[i])
            return false;
        lists[i]->resize(sizes[i]);
    }
    return true;
}

using Replaced = std::array<FirstOfEach<ZeSuperObjet*, ZeSuperObjet*>, 3>;

// The entries an object kept in place registers now in one list (entries
// holds its, then its copy's) give way to its copy's, into replaced. What the
// list holds is looked for, with the kept tables placesFrom, only where the
// object would register otherwise than its copy. False when neither way
// pairs them.
bool pairEntries(ZeSuperObjet& object, ZeSuperObjet& copy, const ObjectEntries& entries, size_t list,
    const NetTables* placesFrom, Pairs& pairs, FirstOfEach<ZeSuperObjet*, ZeSuperObjet*>& replaced)
{
    pairs.clear();
    if (!pairInOrder(entries.of(0, list), entries.of(1, list), pairs)
        && !(placesFrom != nullptr
            && listedPairs(object, copy, *placesFrom, viewOfList(list), entries.of(1, list), pairs)))
        return false;
    for (const auto& [gone, restored] : pairs)
        replaced.add(gone, restored);
    return true;
}

// Each list takes the copies' entries in place of those that go, noted in
// swaps for the schematic and board lists: at the places the kept tables
// placesFrom noted when given, else by a pass over the list.
bool putCopiesIn(const Lists& lists, Replaced& replaced, NetTables::Swaps& swaps, const NetTables* placesFrom)
{
    for (size_t i = 0; i < lists.size(); ++i) {
        const Pairs distinct = replaced[i].take();
        if (i < swaps.size())
            swaps[i] = distinct;
        if (distinct.empty()
            || (placesFrom != nullptr && i < swaps.size()
                && replaceAtPlaces(*lists[i], distinct, viewOfList(i), *placesFrom)))
            continue;
        if (!replaceEntries(*lists[i], distinct))
            return false;
    }
    return true;
}

// The list's front entries go and the blocks (place, object of k's entries)
// are put back at their places, each place counted in the list they make
// together. Each run of the other entries moves by what the blocks before
// it give back less what the front took: an Undo that gives back at the
// front as many entries as it takes there moves none of a big board's list,
// and one that takes an ungroup's members from the front moves the list's
// start rather than the entries behind them.
void putBlocksAt(List& list, size_t front, const std::vector<std::pair<size_t, size_t>>& blocks,
    const ObjectEntries& entries, size_t k)
{
    front = std::min(front, list.size());
    const size_t kept = list.size() - front;
    PlaceMap::Runs runs;
    std::vector<size_t> starts;
    size_t made = 0;
    size_t keptBefore = 0;
    for (const auto& [place, object] : blocks) {
        const size_t count = std::min(place - std::min(place, made), kept - keptBefore);
        runs.push_back(
            { static_cast<uint32_t>(front + keptBefore), static_cast<uint32_t>(made), static_cast<uint32_t>(count) });
        keptBefore += count;
        starts.push_back(made + count);
        made += count + entries.of(object, k).size();
    }
    runs.push_back({ static_cast<uint32_t>(front + keptBefore), static_cast<uint32_t>(made),
        static_cast<uint32_t>(kept - keptBefore) });
    PlaceMap::follow(list, runs, made + kept - keptBefore, nullptr, 0);
    for (size_t j = 0; j < blocks.size(); ++j)
        std::ranges::copy(entries.of(blocks[j].second, k), list.begin() + static_cast<std::ptrdiff_t>(starts[j]));
}

} // namespace

// The entries are appended, then taken off again.
void Class_Document::entriesOf(ZeSuperObjet& object, ObjectEntries& into)
{
    const std::array<size_t, 3> sizes = electricListSizes();
    object.Electric_ExtraireObjet();
    into.takeTails(electricLists(), sizes);
}

Class_Document::ElectricLists Class_Document::electricLists()
{
    return { &Electric_List_Objet_Schema, &Electric_List_Objet_Routage, &Electric_List_Bus };
}

std::array<size_t, 3> Class_Document::electricListSizes() const
{
    return { Electric_List_Objet_Schema.size(), Electric_List_Objet_Routage.size(), Electric_List_Bus.size() };
}

bool Class_Document::listsAsRebuilt() const
{
    return rebuiltLists && rebuiltLists->rebuilds == listRebuilds && rebuiltLists->layerKindChanges == layerKindChanges
        && rebuiltLists->sizes == electricListSizes();
}

std::optional<size_t> Class_Document::firstAppendedSinceRebuild() const
{
    if (!rebuiltLists || rebuiltLists->rebuilds != listRebuilds || rebuiltLists->layerKindChanges != layerKindChanges
        || Objets.size() < rebuiltLists->objects)
        return std::nullopt;
    const std::array<size_t, 3> sizes = electricListSizes();
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] < rebuiltLists->sizes[i])
            return std::nullopt;
    return rebuiltLists->objects;
}

void Class_Document::noteListsRebuilt()
{
    rebuiltLists = RebuiltLists { listRebuilds, electricListSizes(), Objets.size(), layerKindChanges };
}

// Sheets and layers as they were (their count, their kinds), so that no
// object that stays needs moving nor registers otherwise than it does.
bool Class_Document::canUndoInPlace() const
{
    const DocumentSauve& saved = *DocSauve;
    return saved.onlyAppended() && saved.listSizes.complete && saved.listSizes.rebuilds == listRebuilds
        && !saved.savedLayers && saved.layerCount == static_cast<int32_t>(Couches.size())
        && saved.sheetCount <= static_cast<size_t>(ListeFeuilles.size());
}

// Kept tables that describe the lists follow them, at the cost of what the
// Undo changes; any others go.
void Class_Document::undoInPlace()
{
    NetTables* tables = keptTables != nullptr && keptTables->current() ? keptTables.get() : nullptr;
    const std::vector<DocumentSauve::KeptInPlace> kept = DocSauve->keptInPlace(Objets);
    boardLinksChanged(DocSauve->listSizes.board, Electric_List_Objet_Routage.size());
    for (const DocumentSauve::KeptInPlace& entry : kept)
        linksChanged(*Objets[entry.place]);
    renumberedLinksChanged();
    const uint32_t snapshot = DocSauve->snapshotMark();
    NetTables::Swaps swaps;
    const bool listsRestored = restoreElectricLists(kept, swaps,
        tables != nullptr && tables->valuesReliable(View::Schematic) && tables->valuesReliable(View::Board) ? tables
                                                                                                            : nullptr);
    if (tables == nullptr || !listsRestored || !tables->cutBack(swaps, DocSauve->renumberedParts())) {
        tables = nullptr;
        forgetNetTablesLater();
    }
    DocSauve->restoreInPlace(Objets, kept, Electric_Potentiels, Electric_Groupes_Pistes);
    if (tables != nullptr)
        tables->numbersRestored(snapshot);
    std::vector<ZeSuperObjet*> restored;
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry) {
        ObjectPlaces::note(Objets, entry->place);
        restored.push_back(Objets[entry->place].get());
        noteChange(*restored.back());
        linksChanged(*restored.back());
    }
    reselectRestored(restored);
    if (listsRestored) {
        // They held every object's entries at the snapshot.
        listedObjects = Objets.size();
        verifyElectricLists(false);
    } else
        Electric_ExtractionDesObjets();
}

void Class_Document::reselectRestored(const std::vector<ZeSuperObjet*>& restored)
{
    boxChanged();
    if (highlightsShown)
        for (const auto& object : Objets)
            if (object->HightLighted)
                object->Hightlight(false);
    highlightsShown = false;
    for (ZeSuperObjet* object : restored) {
        if (object->IsSelected)
            ObjetsSelectionnes.push_back(object);
        if (object->HightLighted)
            object->Hightlight(false);
    }
}

// The lists as the ungroup left them, sheets and layers as they were.
bool Class_Document::canUndoUngroup() const
{
    const DocumentSauve& saved = *DocSauve;
    return saved.onlyRemovedAndAppended() && saved.ungroupedLists && saved.ungroupedLists->rebuilds == listRebuilds
        && listsAsRebuilt() && !saved.savedLayers && saved.layerCount == static_cast<int32_t>(Couches.size())
        && saved.sheetCount <= static_cast<size_t>(ListeFeuilles.size());
}

// The members' entries leave the front of the lists, where the ungroup put
// them, and each group's copy registers its entries where the group's stood.
void Class_Document::undoUngroup()
{
    const DocumentSauve::UngroupedLists moved = *DocSauve->ungroupedLists;
    boardLinksChanged(0, moved.front[1]);
    NetTables* tables = keptTables != nullptr && keptTables->current() && keptTables->valuesReliable(View::Schematic)
            && keptTables->valuesReliable(View::Board)
        ? keptTables.get()
        : nullptr;
    giveBackRemoved(tables, *removedBlocks(moved.places, nullptr), moved.front);
    verifyElectricLists(true);
}

// The blocks of the electrical lists that the tables hold fill, each list,
// exactly the front entries.
bool Class_Document::takesTheFront(const RemovedBlocks& blocks, const std::array<size_t, 3>& front)
{
    for (size_t i = 0; i < 2; ++i) {
        size_t next = 0;
        for (const auto& [place, object] : blocks.places[i]) {
            if (place != next)
                return false;
            next += blocks.entries.of(object, i).size();
        }
        if (next != front[i])
            return false;
    }
    return true;
}

// The lists as the delete left them but for entries appended since (a
// group made of the objects), sheets and layers as they were.
bool Class_Document::canUndoRemoval() const
{
    const DocumentSauve& saved = *DocSauve;
    if (!saved.onlyRemovedAndAppended() || !saved.removedLists || saved.removedLists->rebuilds != listRebuilds
        || saved.savedLayers || saved.layerCount != static_cast<int32_t>(Couches.size())
        || saved.sheetCount > static_cast<size_t>(ListeFeuilles.size()))
        return false;
    const std::array<size_t, 3> sizes = electricListSizes();
    for (size_t i = 0; i < sizes.size(); ++i)
        if (sizes[i] < saved.removedLists->sizes[i])
            return false;
    return true;
}

// Each object comes back with its entries at the places they left; what was
// appended since goes. Kept tables that describe the lists follow.
void Class_Document::undoRemoval()
{
    const DocumentSauve::RemovedLists removal = *DocSauve->removedLists;
    // Reading the entries may move the lists in memory, which the tables
    // would take for other lists.
    NetTables* tables = keptTables != nullptr && keptTables->current() ? keptTables.get() : nullptr;
    const std::optional<RemovedBlocks> blocks = removedBlocks(removal.places, &removal.counts);
    if (!blocks) {
        undoWhole();
        return;
    }
    const Lists lists = electricLists();
    boardLinksChanged(removal.sizes[1], Electric_List_Objet_Routage.size());
    for (size_t i = 0; i < lists.size(); ++i)
        lists[i]->resize(removal.sizes[i]);
    giveBackRemoved(tables, *blocks, {});
    verifyElectricLists(true);
}

// The entries of each object kept as it left, at the places given for it
// (in the lists they make together); none when some object has not as many
// as counted.
std::optional<Class_Document::RemovedBlocks> Class_Document::removedBlocks(
    const std::vector<std::array<size_t, 3>>& places, const std::vector<std::array<size_t, 3>>* counts)
{
    const std::vector<ZeSuperObjet*> restored = DocSauve->removedCopies();
    RemovedBlocks blocks;
    for (size_t g = 0; g < restored.size(); ++g) {
        entriesOf(*restored[g], blocks.entries);
        for (size_t i = 0; i < blocks.places.size(); ++i) {
            const size_t count = blocks.entries.of(g, i).size();
            if (counts != nullptr && count != (*counts)[g][i])
                return std::nullopt;
            if (count > 0)
                blocks.places[i].emplace_back(places[g][i], g);
        }
    }
    for (auto& list : blocks.places)
        std::ranges::sort(list, {}, [](const auto& block) { return block.first; });
    return blocks;
}

// The objects that left come back, from the last in the list to the first,
// their entries as the blocks give, and the lists' front entries leave;
// kept tables that describe the lists as they are follow.
void Class_Document::giveBackRemoved(NetTables* tables, const RemovedBlocks& blocks, const std::array<size_t, 3>& front)
{
    const uint32_t snapshot = DocSauve->snapshotMark();
    const std::vector<ZeSuperObjet*> restored = DocSauve->removedCopies();
    const Lists lists = electricLists();
    renumberedLinksChanged();
    if (tables != nullptr && !tables->cutBack({}, DocSauve->renumberedParts()))
        tables = nullptr;
    if (tables == nullptr)
        forgetNetTablesLater();
    for (const ZeSuperObjet* object : restored)
        noteChange(*object);
    // The entries that come are filed with the numbers given back.
    DocSauve->restoreNets();
    NetTables::Places leaving;
    NetTables::Places inserted;
    for (size_t i = 0; i < lists.size(); ++i) {
        putBlocksAt(*lists[i], front[i], blocks.places[i], blocks.entries, i);
        if (i < inserted.size()) {
            leaving[i] = PlaceMap::firstPlaces(front[i]);
            for (const auto& [place, object] : blocks.places[i])
                for (size_t k = 0; k < blocks.entries.of(object, i).size(); ++k)
                    inserted[i].push_back(static_cast<uint32_t>(place + k));
        }
    }
    // The tables follow while the objects that leave (an ungroup's members)
    // are alive: the document frees them with the others added since.
    if (tables != nullptr) {
        if (front == std::array<size_t, 3> {})
            tables->insertEntries(inserted);
        else if (takesTheFront(blocks, front))
            tables->replaceEntries(inserted);
        else
            tables->moveEntries(leaving, inserted);
    }
    DocSauve->restoreRemoved(Objets, Electric_Potentiels, Electric_Groupes_Pistes);
    if (tables != nullptr)
        tables->numbersRestored(snapshot);
    for (ZeSuperObjet* object : restored)
        linksChanged(*object);
    reselectRestored(restored);
    listedObjects = Objets.size();
    noteListsRebuilt();
}

bool Class_Document::restoreElectricLists(
    const std::vector<DocumentSauve::KeptInPlace>& kept, NetTables::Swaps& swaps, const NetTables* placesFrom)
{
    const Lists lists = electricLists();
    if (!cutBackTo(lists, { DocSauve->listSizes.schematic, DocSauve->listSizes.board, DocSauve->listSizes.bus }))
        return false;
    if (kept.empty())
        return true;
    // The entry that goes and its copy, of each list, each entry once: kept
    // apart by sorting rather than in a table grown from empty, which on an
    // Undo of a few hundred components took memory the system gives afresh.
    Replaced replaced;
    ObjectEntries entries; // now, then restored
    Pairs pairs;
    for (const DocumentSauve::KeptInPlace& entry : kept) {
        ZeSuperObjet& object = *Objets[entry.place];
        entries.clear();
        entriesOf(object, entries);
        entriesOf(*entry.copy, entries);
        for (size_t i = 0; i < lists.size(); ++i)
            if (!pairEntries(
                    object, *entry.copy, entries, i, i < swaps.size() ? placesFrom : nullptr, pairs, replaced[i]))
                return false;
    }
    return putCopiesIn(lists, replaced, swaps, placesFrom);
}

void Class_Document::noteListsForUndo()
{
    if (DocSauve == nullptr)
        return;
    DocSauve->sheetCount = ListeFeuilles.size();
    DocSauve->listSizes = { Electric_List_Objet_Schema.size(), Electric_List_Objet_Routage.size(),
        Electric_List_Bus.size(), listRebuilds, listedObjects == Objets.size() };
}

// The same entries as a rebuild, in any order or in its order; the lists,
// the kept tables and the count of rebuilds stay as they are.
void Class_Document::verifyElectricLists(bool inOrder)
{
    if (!DocumentSauve::verificationAsked())
        return;
    const Lists lists = electricLists();
    std::array<List, 3> restored;
    for (size_t i = 0; i < lists.size(); ++i) {
        restored[i] = std::move(*lists[i]);
        lists[i]->clear();
    }
    for (size_t i = Objets.size(); i-- > 0;)
        Objets[i]->Electric_ExtraireObjet();
    for (size_t i = 0; i < lists.size(); ++i) {
        std::vector<ZeSuperObjet*> sorted(restored[i].begin(), restored[i].end());
        std::vector<ZeSuperObjet*> rebuilt(lists[i]->begin(), lists[i]->end());
        if (!inOrder) {
            std::ranges::sort(sorted);
            std::ranges::sort(rebuilt);
        }
        if (sorted != rebuilt)
            qFatal("Undo left electrical list %zu unlike a rebuild (%zu entries, %zu rebuilt)", i, sorted.size(),
                rebuilt.size());
        *lists[i] = std::move(restored[i]);
    }
}

void Class_Document::boardLinksChanged(size_t from, size_t to)
{
    if (!Objets_Cheveux.shown())
        return;
    const ElectricList& list = Electric_List_Objet_Routage;
    for (size_t i = from; i < to && i < list.size(); ++i)
        if (list[i]->Schema)
            Objets_Cheveux.netChanged(list[i]->Potentiel_L);
}

void Class_Document::renumberedLinksChanged()
{
    if (!Objets_Cheveux.shown())
        return;
    for (const KeptNumbers& kept : DocSauve->renumberedParts()) {
        if (kept.part->inBothViews()) {
            Objets_Cheveux.netChanged(kept.part->Potentiel_L);
            Objets_Cheveux.netChanged(kept.l);
        }
    }
}

std::vector<std::pair<int32_t, bool>> Class_Document::finishedFlags() const
{
    std::vector<std::pair<int32_t, bool>> flags;
    if (!Objets_Cheveux.shown())
        return flags;
    flags.reserve(static_cast<size_t>(Electric_Potentiels.size()));
    for (const ObjetPotentiel& net : Electric_Potentiels)
        flags.emplace_back(net.Numero_Potentiel, net.Finished);
    return flags;
}

// Most Undos give back the nets in the order they stand: they are compared
// in step, and by number otherwise.
void Class_Document::finishedChangedSince(const std::vector<std::pair<int32_t, bool>>& before)
{
    if (!Objets_Cheveux.shown())
        return;
    const QList<ObjetPotentiel>& now = Electric_Potentiels;
    size_t same = 0;
    while (same < before.size() && same < static_cast<size_t>(now.size())
        && before[same].first == now[static_cast<qsizetype>(same)].Numero_Potentiel) {
        if (before[same].second != now[static_cast<qsizetype>(same)].Finished)
            Objets_Cheveux.netChanged(before[same].first);
        ++same;
    }
    if (same == before.size() && same == static_cast<size_t>(now.size()))
        return;
    tsl::robin_map<int32_t, bool> finished(before.begin() + static_cast<std::ptrdiff_t>(same), before.end());
    for (qsizetype i = static_cast<qsizetype>(same); i < now.size(); ++i) {
        const auto found = finished.find(now[i].Numero_Potentiel);
        if (found == finished.end() || found->second != now[i].Finished)
            Objets_Cheveux.netChanged(now[i].Numero_Potentiel);
        if (found != finished.end())
            finished.erase(found);
    }
    for (const auto& [net, flag] : finished)
        Objets_Cheveux.netChanged(net);
}
