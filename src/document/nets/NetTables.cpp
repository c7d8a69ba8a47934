#include "document/nets/NetTables.h"

#include "board/ZeRoutagePastilleEtendue.h"
#include "core/PlaceMap.h"
#include "document/Class_Document.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BackgroundDisposal.h"
#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <QtGlobal>

#include <algorithm>
#include <array>
#include <functional>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace {

std::vector<int32_t> netNumbersOf(const Class_Document& document)
{
    std::vector<int32_t> numbers;
    for (const ObjetPotentiel& net : document.Electric_Potentiels)
        numbers.push_back(net.Numero_Potentiel);
    return numbers;
}

uint64_t pairKey(int32_t group, int32_t net)
{
    return (uint64_t { static_cast<uint32_t>(group) } << 32) | static_cast<uint32_t>(net);
}

// Lowers one count, forgetting it at zero.
void decrement(HashTable<int32_t, int32_t>& counts, int32_t key)
{
    int32_t* found = counts.find(key);
    if (found != nullptr && --*found <= 0)
        counts.erase(key);
}

const std::vector<uint32_t> noMembers;

// Whether an entry found at place (-1: nowhere) is also listed at another
// place than index.
bool listedElsewhere(int32_t place, uint32_t index)
{
    return place >= 0 && static_cast<uint32_t>(place) != index;
}

// The relays are found by their exact kind, which costs less than a cast.
static_assert(std::is_final_v<ZeRoutagePastilleEtendue>);

} // namespace

void NetTables::Buckets::reserve(size_t entries, size_t values)
{
    const size_t room = entries + entries / 8 + 1024;
    slot.reserve(ListKeys::mostKeys(entries) + 1);
    valueOf.reserve(room);
    inZero.reserve(ListKeys::mostKeys(entries) + 1);
    valueOf.resize(entries, 0);
    byValue.reserve(values);
}

void NetTables::Buckets::place(Bucket& bucket) const
{
    bucket.places.resize(bucket.ids.size());
    for (size_t k = 0; k < bucket.ids.size(); ++k)
        bucket.places[k] = ids->placeOf(bucket.ids[k]);
    bucket.placedAt = ids->moves;
}

NetTables::Buckets::Bucket& NetTables::Buckets::bucketOf(int32_t value)
{
    Bucket& bucket = byValue[value];
    if (bucket.ids.empty()) {
        bucket.places.clear();
        bucket.placedAt = ids->moves;
    }
    return bucket;
}

void NetTables::Buckets::add(uint32_t index, int32_t value)
{
    if (valueOf.size() <= index)
        valueOf.resize(index + 1, 0);
    valueOf[index] = value;
    const uint32_t id = ids->idAt(index);
    if (slot.size() <= id) {
        slot.resize(id + 1, 0);
        inZero.resize(id + 1, 0);
    }
    if (value == 0) {
        if (!inZero[id]) {
            inZero[id] = true;
            zero.push_back(id);
            if (zeroPlacedAt == ids->moves)
                zeroPlaces.push_back(index);
        }
        return;
    }
    Bucket& bucket = bucketOf(value);
    slot[id] = static_cast<uint32_t>(bucket.ids.size());
    bucket.ids.push_back(id);
    if (placed(bucket))
        bucket.places.push_back(index);
}

void NetTables::Buckets::leave(Bucket& bucket, uint32_t id)
{
    const uint32_t at = slot[id];
    bucket.ids[at] = bucket.ids.back();
    slot[bucket.ids[at]] = at;
    bucket.ids.pop_back();
    if (placed(bucket)) {
        bucket.places[at] = bucket.places.back();
        bucket.places.pop_back();
    }
}

void NetTables::Buckets::moveEntry(uint32_t index, int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from != 0)
        leave(*byValue.find(from), ids->idAt(index));
    add(index, to);
}

void NetTables::Buckets::renameValue(int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from == 0 || to == 0) {
        const std::vector<uint32_t> moved = members(from);
        for (const uint32_t index : moved)
            moveEntry(index, from, to);
        return;
    }
    Bucket* found = byValue.find(from);
    if (found == nullptr)
        return;
    Bucket moved = std::move(*found);
    byValue.erase(from);
    if (!placed(moved))
        place(moved);
    for (const uint32_t index : moved.places)
        valueOf[index] = to;
    Bucket& target = bucketOf(to);
    // The shorter list joins the longer one, whose members keep their places.
    if (target.ids.size() < moved.ids.size())
        std::swap(target, moved);
    // Growing by doubling: a net that swallows small ones one after another
    // is not copied at each.
    const size_t needed = target.ids.size() + moved.ids.size();
    if (target.ids.capacity() < needed)
        target.ids.reserve(std::max(needed, 2 * target.ids.capacity()));
    for (const uint32_t id : moved.ids) {
        slot[id] = static_cast<uint32_t>(target.ids.size());
        target.ids.push_back(id);
    }
    if (!placed(target) || !placed(moved))
        target.placedAt = ids->moves - 1;
    else
        target.places.insert(target.places.end(), moved.places.begin(), moved.places.end());
}

const std::vector<uint32_t>& NetTables::Buckets::members(int32_t value)
{
    if (value == 0) {
        if (zeroPlacedAt != ids->moves) {
            zeroPlaces.resize(zero.size());
            for (size_t k = 0; k < zero.size(); ++k)
                zeroPlaces[k] = ids->placeOf(zero[k]);
            zeroPlacedAt = ids->moves;
        }
        // Those that left, or took a value, go now.
        size_t kept = 0;
        for (size_t k = 0; k < zero.size(); ++k) {
            const uint32_t id = zero[k];
            const uint32_t index = zeroPlaces[k];
            if (index < valueOf.size() && ids->idAt(index) == id && valueOf[index] == 0) {
                zero[kept] = id;
                zeroPlaces[kept++] = index;
            } else {
                inZero[id] = false;
            }
        }
        zero.resize(kept);
        zeroPlaces.resize(kept);
        return zeroPlaces;
    }
    Bucket* found = byValue.find(value);
    if (found == nullptr)
        return noMembers;
    if (!placed(*found))
        place(*found);
    return found->places;
}

void NetTables::Buckets::removeEntry(uint32_t index)
{
    const int32_t value = valueOf[index];
    if (value != 0)
        leave(*byValue.find(value), ids->idAt(index));
}

void NetTables::Buckets::takePlacesAsIds()
{
    std::vector<uint32_t> slotOfId(valueOf.size(), 0);
    byValue.forEach([this, &slotOfId](int32_t, Bucket& bucket) {
        if (!placed(bucket))
            place(bucket);
        bucket.ids = bucket.places;
        for (size_t k = 0; k < bucket.ids.size(); ++k)
            slotOfId[bucket.ids[k]] = static_cast<uint32_t>(k);
    });
    // Into the room kept for the ids to come.
    slot.assign(slotOfId.begin(), slotOfId.end());
    std::vector<char> zeroes(valueOf.size(), 0);
    size_t kept = 0;
    for (const uint32_t id : zero) {
        const uint32_t index = ids->placeOf(id);
        if (index < zeroes.size() && zeroes[index] == 0) {
            zeroes[index] = 1;
            zero[kept++] = index;
        }
    }
    zero.resize(kept);
    zeroPlaces = zero;
    zeroPlacedAt = ids->moves;
    inZero.assign(zeroes.begin(), zeroes.end());
}

void NetTables::Buckets::cutBack(size_t size)
{
    for (size_t i = size; i < valueOf.size(); ++i)
        removeEntry(static_cast<uint32_t>(i));
    valueOf.resize(std::min(valueOf.size(), size));
}

NetTables::NetTables(Class_Document& document, Contacts contacts)
    : NetTables(document, document.netTablesInUse == nullptr, contacts)
{
    if (!active)
        return;
    doc.forgetNetTables();
    doc.netTablesInUse = this;
    inService = true;
}

NetTables::NetTables(Class_Document& document, bool build, Contacts contacts)
    : doc(document)
    , active(build)
    , numbers(netNumbersOf(document), document.Electric_Groupes_Pistes.values())
{
    schematicIds.keys = &keys(true);
    boardIds.keys = &keys(false);
    schematicByNet.ids = &schematicIds;
    byGroup.ids = &boardIds;
    boardByNet.ids = &boardIds;
    if (active)
        buildTables(contacts);
}

NetTables::Numbers::Numbers(const std::vector<int32_t>& nets, const std::vector<int32_t>& groups)
    : netNumbers(nets, FirstNet, 1)
    , groupNumbers(groups, FirstGroup, -1)
    , groupOrder(groups)
    , groupAlive(groups.size(), 1)
{
}

std::unique_ptr<NetTables> NetTables::toKeep(Class_Document& document, Contacts contacts)
{
    std::unique_ptr<NetTables> tables(new NetTables(document, true, contacts));
    tables->lastSignature = tables->signature();
    return tables;
}

// The contact indexes, and the contacts measured through them, read the
// objects' geometry only; the tables built meanwhile write the objects'
// places, and a run checking the schematic list their numbers. The board
// list's are waited for when first needed.
void NetTables::buildTables(Contacts contacts)
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    const bool measured = contacts == Contacts::Measured;
    // Each list's measures share the processors.
    const size_t perList = std::max<size_t>(1, ParallelWork::threads() / 2);
    std::vector<std::jthread> threads;
    if (contacts != Contacts::OnDemand) {
        if (schema.size() >= EntriesPerThread)
            threads.emplace_back([this, &schema, measured, perList] {
                schematicContacts = std::make_unique<ContactIndex>(schema, true);
                if (measured)
                    schematicMeasured = std::make_unique<MeasuredContacts>(schema, *schematicContacts, true, perList);
            });
        if (board.size() >= EntriesPerThread)
            boardContactsBuild = std::jthread([this, &board, measured, perList] {
                boardContacts = std::make_unique<ContactIndex>(board, false);
                if (measured)
                    boardMeasured = std::make_unique<MeasuredContacts>(board, *boardContacts, false, perList);
            });
    }
    // A run gives out about as many numbers as the document holds.
    const size_t groups = doc.Electric_Groupes_Pistes.size() + 1;
    const size_t nets = doc.Electric_Potentiels.size() + 1;
    schematicByNet.reserve(schema.size(), nets);
    byGroup.reserve(board.size(), groups);
    boardByNet.reserve(board.size(), nets);
    linksR.reserve(board.size() + board.size() / 8 + 1024);
    keys(true).reserve(schema.size());
    keys(false).reserve(board.size());
    keys(true).cutBack(schema.size());
    keys(false).cutBack(board.size());
    for (uint32_t i = 0; i < schema.size(); ++i) {
        PrefetchAhead::entry(schema, i + PrefetchAhead::Distance);
        fileSchematic(i, true);
    }
    for (uint32_t i = 0; i < board.size(); ++i) {
        PrefetchAhead::entry(board, i + PrefetchAhead::Distance);
        fileBoard(i, true);
    }
    rebuildNetIndex();
    takeGroupOrder();
    threads.clear(); // joins them
}

void NetTables::awaitBoardContacts()
{
    if (boardContactsBuild.joinable())
        boardContactsBuild.join();
}

// An object listed twice is found at its last place.
int32_t NetTables::keyFor(bool SchemaView, uint32_t i, bool keepKey)
{
    ListKeys& listKeys = keys(SchemaView);
    if (const uint32_t key = listKeys.keyAt(i);
        keepKey && key != PlaceMap::Gone && listKeys.placeOf(static_cast<int32_t>(key)) == i)
        return static_cast<int32_t>(key);
    return listKeys.assign(i);
}

void NetTables::fileSchematic(uint32_t i, bool keepKey)
{
    ZeSuperObjet& entry = *doc.Electric_List_Objet_Schema[i];
    schematicDuplicates = schematicDuplicates || listedElsewhere(schematicPlace(entry), i);
    entry.schematicListKey = keyFor(true, i, keepKey);
    schematicByNet.add(i, entry.Potentiel_L);
}

void NetTables::fileBoard(uint32_t i, bool keepKey)
{
    ZeSuperObjet& entry = *doc.Electric_List_Objet_Routage[i];
    boardDuplicates = boardDuplicates || listedElsewhere(boardPlace(entry), i);
    entry.boardListKey = keyFor(false, i, keepKey);
    if (linksR.size() <= i)
        linksR.resize(i + 1);
    linksR[i] = entry.Schema ? 1 : 0;
    byGroup.add(i, entry.Potentiel_R);
    boardByNet.add(i, entry.Potentiel_L);
    countEntry(i, entry.Potentiel_R, entry.Potentiel_L);
    if (typeid(entry) == typeid(ZeRoutagePastilleEtendue))
        relayEntries.push_back(&entry);
}

void NetTables::takeAppended()
{
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    const auto schema = static_cast<uint32_t>(doc.Electric_List_Objet_Schema.size());
    const auto board = static_cast<uint32_t>(doc.Electric_List_Objet_Routage.size());
    for (auto i = static_cast<uint32_t>(schematicByNet.valueOf.size()); i < schema; ++i)
        fileSchematic(i);
    for (auto i = static_cast<uint32_t>(byGroup.valueOf.size()); i < board; ++i)
        fileBoard(i);
    restartKeysWhenMostlyGone();
    if (schematicContacts != nullptr && !schematicContacts->takeAppended())
        schematicContacts.reset();
    if (boardContacts != nullptr && !boardContacts->takeAppended())
        boardContacts.reset();
}

NetTables::~NetTables()
{
    awaitBoardContacts();
    if (!inService)
        return;
    compact();
    doc.netTablesInUse = nullptr;
    writeGroups();
}

void NetTables::drop(std::unique_ptr<NetTables> tables)
{
    if (tables == nullptr)
        return;
    // Nothing may read the document once the tables leave this thread.
    tables->awaitBoardContacts();
    if (!tables->inService)
        BackgroundDisposal::dispose(std::move(tables));
}

// Unchanged, the document's list is left alone: the undo snapshot shares it.
void NetTables::writeGroups()
{
    if (!groupsChanged)
        return;
    groupsChanged = false;
    liveGroups(doc.Electric_Groupes_Pistes.edit());
}

void NetTables::liveGroups(std::vector<int32_t>& live) const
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

NetTables::Signature NetTables::signature() const
{
    return { doc.Electric_List_Objet_Schema.data(), doc.Electric_List_Objet_Routage.data(),
        doc.Electric_Potentiels.identity(),
        { doc.Electric_List_Objet_Schema.size(), doc.Electric_List_Objet_Routage.size(), doc.Electric_Potentiels.size(),
            doc.Electric_Groupes_Pistes.size() } };
}

bool NetTables::resume()
{
    if (!active || !valid || inService || doc.netTablesInUse != nullptr || signature() != lastSignature)
        return false;
    doc.netTablesInUse = this;
    inService = true;
    refileBoxes();
    return true;
}

void NetTables::keep()
{
    if (!inService)
        return;
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    compact();
    doc.netTablesInUse = nullptr;
    inService = false;
    writeGroups();
    // The places of the groups gone are forgotten once they outnumber the others.
    if (numbers.groupOrder.size() > 2 * doc.Electric_Groupes_Pistes.size() + 64)
        takeGroupOrder();
    lastSignature = signature();
}

bool NetTables::current() const
{
    return active && valid && !inService && doc.netTablesInUse == nullptr && signature() == lastSignature;
}

bool NetTables::cutBack(const Swaps& swaps, const std::vector<ZeSuperObjet*>& renumbered)
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    if (schematicByNet.valueOf.size() < schema.size() || byGroup.valueOf.size() < board.size())
        return false;
    if (schematicContacts != nullptr && !schematicContacts->cutBack())
        schematicContacts.reset();
    if (boardContacts != nullptr && !boardContacts->cutBack())
        boardContacts.reset();
    for (size_t i = board.size(); i < byGroup.valueOf.size(); ++i)
        uncountEntry(static_cast<uint32_t>(i), byGroup.valueOf[i], boardByNet.valueOf[i]);
    schematicByNet.cutBack(schema.size());
    byGroup.cutBack(board.size());
    boardByNet.cutBack(board.size());
    keys(true).cutBack(schema.size());
    keys(false).cutBack(board.size());
    linksR.resize(board.size());
    std::erase_if(changedBoxes, [&](const std::pair<int32_t, int32_t>& places) {
        return static_cast<size_t>(places.first + 1) > schema.size()
            || static_cast<size_t>(places.second + 1) > board.size();
    });
    std::erase_if(relayEntries, [this](const ZeSuperObjet* relay) { return boardPlace(*relay) < 0; });
    renumberedSchematic.clear();
    renumberedBoard.clear();
    for (const ZeSuperObjet* part : renumbered) {
        if (const int32_t place = schematicPlace(*part); place >= 0)
            renumberedSchematic.push_back(static_cast<uint32_t>(place));
        if (const int32_t place = boardPlace(*part); place >= 0)
            renumberedBoard.push_back(static_cast<uint32_t>(place));
    }
    for (size_t side = 0; side < swaps.size(); ++side) {
        const auto& list = side == 0 ? schema : board;
        for (const auto& [gone, copy] : swaps[side]) {
            const int32_t key = side == 0 ? gone->schematicListKey : gone->boardListKey;
            const uint32_t place = keys(side == 0).placeOf(key);
            if (place >= list.size() || list[place] != copy)
                return false;
            (side == 0 ? copy->schematicListKey : copy->boardListKey) = key;
            (side == 0 ? renumberedSchematic : renumberedBoard).push_back(place);
            if (side == 1 && typeid(*copy) == typeid(ZeRoutagePastilleEtendue))
                relayEntries.push_back(copy);
        }
    }
    for (size_t side = 0; side < swaps.size(); ++side)
        for (const auto& [gone, copy] : swaps[side])
            boxChanged(*copy);
    return true;
}

// The numbers are copied only once they are about to change: an edit that
// changes none (a move, a purge) copies nothing of a big board's tables.
void NetTables::snapshotTaken(uint32_t mark)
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
void NetTables::numbersChange()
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

void NetTables::numbersRestored(uint32_t mark)
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    for (const uint32_t i : renumberedSchematic)
        schematicByNet.moveEntry(i, schematicByNet.valueOf[i], schema[i]->Potentiel_L);
    for (const uint32_t i : renumberedBoard) {
        const int32_t group = board[i]->Potentiel_R;
        const int32_t net = board[i]->Potentiel_L;
        const int32_t oldGroup = byGroup.valueOf[i];
        const int32_t oldNet = boardByNet.valueOf[i];
        if (group == oldGroup && net == oldNet)
            continue;
        byGroup.moveEntry(i, oldGroup, group);
        boardByNet.moveEntry(i, oldNet, net);
        uncountEntry(i, oldGroup, oldNet);
        countEntry(i, group, net);
    }
    renumberedSchematic.clear();
    renumberedBoard.clear();
    if (unchangedSince == mark) {
        unchangedSince = 0;
        verifyNumbers();
    } else if (snapshotNumbers && snapshotNumbers->first == mark) {
        // The numbers of before stay for the next snapshot to copy into.
        std::swap(numbers, snapshotNumbers->second);
        snapshotNumbers->first = 0;
        verifyNumbers();
    } else {
        unchangedSince = 0;
        takeNumberTables();
    }
    lastJoined = -1;
    lastSignature = signature();
}

void NetTables::removeEntries(const Places& places)
{
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    dropLeaving(places);
    const size_t schema = doc.Electric_List_Objet_Schema.size();
    const size_t board = doc.Electric_List_Objet_Routage.size();
    renumber({ PlaceMap::renumbering(schema + places[0].size(), places[0], {}),
        PlaceMap::renumbering(board + places[1].size(), places[1], {}) });
    std::erase_if(relayEntries, [this](const ZeSuperObjet* relay) { return boardPlace(*relay) < 0; });
    lastSignature = signature();
}

void NetTables::insertEntries(const Places& places)
{
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    renumber({ PlaceMap::renumbering(doc.Electric_List_Objet_Schema.size() - places[0].size(), {}, places[0]),
        PlaceMap::renumbering(doc.Electric_List_Objet_Routage.size() - places[1].size(), {}, places[1]) });
    fileComing(places);
    lastSignature = signature();
}

void NetTables::moveEntries(const Places& leaving, const Places& coming)
{
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    dropLeaving(leaving);
    Renumberings moves;
    for (size_t k = 0; k < moves.size(); ++k) {
        const size_t size = k == 0 ? doc.Electric_List_Objet_Schema.size() : doc.Electric_List_Objet_Routage.size();
        moves[k] = PlaceMap::renumbering(size - coming[k].size() + leaving[k].size(), leaving[k], coming[k]);
    }
    renumber(moves);
    // The relays that came back are filed again with the others that came.
    std::erase_if(relayEntries, [this, &coming](const ZeSuperObjet* relay) {
        const int32_t place = boardPlace(*relay);
        return place < 0 || std::ranges::binary_search(coming[1], static_cast<uint32_t>(place));
    });
    fileComing(coming);
    lastSignature = signature();
}

void NetTables::dropLeaving(const Places& places)
{
    for (const uint32_t i : places[0])
        schematicByNet.removeEntry(i);
    for (const uint32_t i : places[1]) {
        uncountEntry(i, byGroup.valueOf[i], boardByNet.valueOf[i]);
        byGroup.removeEntry(i);
        boardByNet.removeEntry(i);
    }
}

void NetTables::fileComing(const Places& places)
{
    for (const uint32_t i : places[0])
        fileSchematic(i);
    for (const uint32_t i : places[1])
        fileBoard(i);
    restartKeysWhenMostlyGone();
    if (schematicContacts != nullptr && !schematicContacts->takeInserted(places[0]))
        schematicContacts.reset();
    if (boardContacts != nullptr && !boardContacts->takeInserted(places[1]))
        boardContacts.reset();
}

void NetTables::replaceEntries(const Places& places)
{
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    for (const uint32_t i : places[0]) {
        schematicByNet.removeEntry(i);
        fileSchematic(i);
    }
    for (const uint32_t i : places[1]) {
        uncountEntry(i, byGroup.valueOf[i], boardByNet.valueOf[i]);
        byGroup.removeEntry(i);
        boardByNet.removeEntry(i);
        fileBoard(i);
    }
    restartKeysWhenMostlyGone();
    std::erase_if(relayEntries, [this](const ZeSuperObjet* relay) { return boardPlace(*relay) < 0; });
    lastJoined = -1;
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    for (const uint32_t i : places[0])
        boxChanged(*schema[i]);
    for (const uint32_t i : places[1])
        boxChanged(*board[i]);
    lastSignature = signature();
}

void NetTables::duplicatesLeft()
{
    schematicDuplicates = false;
    boardDuplicates = false;
    if (!DocumentSauve::verificationAsked())
        return;
    for (const auto* list : { &doc.Electric_List_Objet_Schema, &doc.Electric_List_Objet_Routage }) {
        std::vector<ZeSuperObjet*> sorted(list->begin(), list->end());
        std::ranges::sort(sorted);
        if (std::ranges::adjacent_find(sorted) != sorted.end())
            qFatal("An entry told gone from the lists is listed twice");
    }
}

// The tables lie apart in memory: when many entries move, they follow on
// threads of their own.
void NetTables::renumber(const Renumberings& moves)
{
    const PlaceMap::Renumbering& schema = moves[0];
    const PlaceMap::Renumbering& board = moves[1];
    ParallelWork::Pieces work { [&] { linksR.follow(board.runs, board.size, char { 0 }, board.first); } };
    if (schematicContacts != nullptr)
        schematicContacts->renumber(schema, work);
    if (boardContacts != nullptr)
        boardContacts->renumber(board, work);
    work.push_back([&] { schematicByNet.valueOf.follow(schema.runs, schema.size, 0, schema.first); });
    work.push_back([&] {
        byGroup.valueOf.follow(board.runs, board.size, 0, board.first);
        boardByNet.valueOf.follow(board.runs, board.size, 0, board.first);
    });
    if (schema.movesAny()) {
        work.push_back([&] { keys(true).follow(schema); });
    }
    if (board.movesAny()) {
        work.push_back([&] { keys(false).follow(board); });
    }
    schematicIds.moves += schema.movesAny() ? 1 : 0;
    boardIds.moves += board.movesAny() ? 1 : 0;
    const size_t moved = schema.movedInMemory() + board.movedInMemory();
    ParallelWork::run(moved < ManyMoved ? 1 : ParallelWork::threads(), work);
    if (schematicContacts != nullptr && !schematicContacts->renumbered())
        schematicContacts.reset();
    if (boardContacts != nullptr && !boardContacts->renumbered())
        boardContacts.reset();
    PlaceMap::follow(renumberedSchematic, schema.runs, schema.first);
    PlaceMap::follow(renumberedBoard, board.runs, board.first);
    const auto follow = [](const PlaceMap::Renumbering& list, int64_t i) -> int64_t {
        if (i < 0 || i >= int64_t { PlaceMap::Gone })
            return -1;
        const uint32_t now = PlaceMap::placeAfter(list.runs, list.first, static_cast<uint32_t>(i));
        return now == PlaceMap::Gone ? -1 : int64_t { now };
    };
    lastJoined = static_cast<int32_t>(follow(board, lastJoined));
    for (auto& [schemaPlace, boardPlace] : changedBoxes) {
        schemaPlace = static_cast<int32_t>(follow(schema, schemaPlace));
        boardPlace = static_cast<int32_t>(follow(board, boardPlace));
    }
    std::erase_if(changedBoxes, [](const std::pair<int32_t, int32_t>& places) {
        return places.first < 0 && places.second < 0;
    });
}

ListKeys& NetTables::keys(bool SchemaView) const
{
    return doc.electricListKeys[SchemaView ? 0 : 1];
}

// An object listed twice keeps the key of its last place, as when filed.
void NetTables::restartKeys(bool SchemaView)
{
    EntryIds& ids = SchemaView ? schematicIds : boardIds;
    for (Buckets* buckets : { &schematicByNet, &byGroup, &boardByNet })
        if (buckets->ids == &ids)
            buckets->takePlacesAsIds();
    // The best members of the groups take their places as keys too.
    if (!SchemaView)
        groupInfo.forEach([this](int32_t, Group& group) {
            for (uint32_t* id : { &group.best.any, &group.best.link })
                if (*id != PlaceMap::Gone)
                    *id = boardIds.placeOf(*id);
        });
    const auto& list = SchemaView ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    keys(SchemaView).restart(list.size());
    for (uint32_t i = 0; i < list.size(); ++i) {
        PrefetchAhead::entryToWrite(list, i + PrefetchAhead::Distance);
        (SchemaView ? list[i]->schematicListKey : list[i]->boardListKey) = static_cast<int32_t>(i);
    }
}

void NetTables::restartKeysWhenMostlyGone()
{
    if (keys(true).worthRestarting(doc.Electric_List_Objet_Schema.size()))
        restartKeys(true);
    if (keys(false).worthRestarting(doc.Electric_List_Objet_Routage.size()))
        restartKeys(false);
}

void NetTables::takeNumberTables()
{
    rebuildNetIndex();
    numbers.netNumbers = FreeNumbers(netNumbersOf(doc), Numbers::FirstNet, 1);
    numbers.groupNumbers = FreeNumbers(doc.Electric_Groupes_Pistes.values(), Numbers::FirstGroup, -1);
    takeGroupOrder();
}

// The numbers given back are those read afresh from the tables given back.
void NetTables::verifyNumbers() const
{
    if (!DocumentSauve::verificationAsked())
        return;
    std::vector<int32_t> live;
    liveGroups(live);
    if (live != doc.Electric_Groupes_Pistes.values())
        qFatal("The groups given back by an Undo are not those of its group table");
    verifyNetIndex();
}

// Each net of the table is found at its place.
void NetTables::verifyNetIndex() const
{
    if (!DocumentSauve::verificationAsked())
        return;
    const auto& table = doc.Electric_Potentiels;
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

void NetTables::takeGroupOrder()
{
    numbersChange();
    numbers.groupOrder = doc.Electric_Groupes_Pistes.values();
    numbers.groupAlive.assign(numbers.groupOrder.size(), 1);
    numbers.firstGroupPlace.clear();
    numbers.firstGroupPlace.reserve(numbers.groupOrder.size());
    numbers.nextGroupPlace.assign(numbers.groupOrder.size(), -1);
    for (size_t i = 0; i < numbers.groupOrder.size(); ++i)
        fileGroupPlace(numbers.groupOrder[i], static_cast<int32_t>(i));
}

void NetTables::fileGroupPlace(int32_t group, int32_t place)
{
    const auto [first, added] = numbers.firstGroupPlace.tryEmplace(group, place);
    if (added)
        return;
    int32_t last = *first;
    while (numbers.nextGroupPlace[static_cast<size_t>(last)] >= 0)
        last = numbers.nextGroupPlace[static_cast<size_t>(last)];
    numbers.nextGroupPlace[static_cast<size_t>(last)] = place;
}

// The places are noted while the object is alive: one that leaves the lists
// afterwards is never read, the tables being dropped with the lists' change.
void NetTables::boxChanged(const ZeSuperObjet& object)
{
    if (allBoxes)
        return;
    const std::pair<int32_t, int32_t> places { schematicPlace(object), boardPlace(object) };
    if (places.first < 0 && places.second < 0)
        return;
    if (inService) {
        changedBoxes.push_back(places);
        refileBoxes();
        return;
    }
    changedBoxes.push_back(places);
    // A drag tells the same boxes at each step: they count once.
    const size_t most = 64 + (doc.Electric_List_Objet_Schema.size() + doc.Electric_List_Objet_Routage.size()) / 8;
    if (changedBoxes.size() <= 2 * most)
        return;
    std::ranges::sort(changedBoxes);
    changedBoxes.erase(std::unique(changedBoxes.begin(), changedBoxes.end()), changedBoxes.end());
    if (changedBoxes.size() > most) {
        allBoxes = true;
        changedBoxes.clear();
    }
}

void NetTables::refileBoxes()
{
    if (!allBoxes && changedBoxes.empty())
        return;
    awaitBoardContacts();
    schematicMeasured.reset();
    boardMeasured.reset();
    if (allBoxes) {
        schematicContacts.reset();
        boardContacts.reset();
    }
    for (const auto& [schema, board] : changedBoxes) {
        if (schema >= 0 && schematicContacts != nullptr
            && !schematicContacts->refile(static_cast<size_t>(schema), *doc.Electric_List_Objet_Schema[schema]))
            schematicContacts.reset();
        if (board >= 0 && boardContacts != nullptr
            && !boardContacts->refile(static_cast<size_t>(board), *doc.Electric_List_Objet_Routage[board]))
            boardContacts.reset();
    }
    changedBoxes.clear();
    allBoxes = false;
}

std::span<const size_t> NetTables::candidates(bool SchemaView, const ZeSuperObjet& object, bool& sure)
{
    if (!SchemaView)
        awaitBoardContacts();
    const std::unique_ptr<MeasuredContacts>& measured = SchemaView ? schematicMeasured : boardMeasured;
    std::span<const size_t> touching;
    if (measured != nullptr) {
        const int32_t place = listPlace(SchemaView, object);
        sure = place >= 0 && measured->TouchingBefore(static_cast<size_t>(place), touching);
        if (sure)
            return touching;
    }
    sure = false;
    std::unique_ptr<ContactIndex>& index = SchemaView ? schematicContacts : boardContacts;
    if (!index)
        index = std::make_unique<ContactIndex>(
            SchemaView ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage, SchemaView);
    return index->candidates(object, listPlace(SchemaView, object));
}

// Entries of one number are chained from the first, in table order.
void NetTables::rebuildNetIndex()
{
    numbersChange();
    const auto& table = doc.Electric_Potentiels;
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
void NetTables::reindexNetsFrom(size_t first)
{
    if (numbers.someNumberTwice) {
        rebuildNetIndex();
        return;
    }
    const auto& table = doc.Electric_Potentiels;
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

int32_t NetTables::netIndex(int32_t net) const
{
    const int32_t* found = numbers.firstEntryOfNet.find(net);
    return found == nullptr ? -1 : *found;
}

int32_t NetTables::newNetNumber()
{
    numbersChange();
    return numbers.netNumbers.take();
}

void NetTables::netAdded(int32_t net)
{
    numbersChange();
    const auto added = static_cast<int32_t>(doc.Electric_Potentiels.size()) - 1;
    numbers.nextEntry.push_back(-1);
    numbers.removed.push_back(false);
    // A new entry starts unmarked: the hand-outs before it did not reach it.
    if (Presence* present = zero.nets.find(net); zero.active && present != nullptr)
        present->since = zero.clock;
    auto [found, isNew] = numbers.firstEntryOfNet.tryEmplace(net, added);
    if (isNew)
        return;
    numbers.someNumberTwice = true;
    int32_t last = *found;
    while (numbers.nextEntry[static_cast<size_t>(last)] >= 0)
        last = numbers.nextEntry[static_cast<size_t>(last)];
    numbers.nextEntry[static_cast<size_t>(last)] = added;
}

void NetTables::netRemoved(int32_t net)
{
    numbersChange();
    const int32_t* found = numbers.firstEntryOfNet.find(net);
    if (found == nullptr)
        return;
    for (int32_t i = *found; i >= 0; i = numbers.nextEntry[static_cast<size_t>(i)]) {
        ObjetPotentiel& entry = doc.Electric_Potentiels.edit()[static_cast<size_t>(i)];
        entry = ObjetPotentiel(0, QString());
        numbers.removed[static_cast<size_t>(i)] = true;
        ++numbers.removedCount;
        numbers.firstRemoved = std::min(numbers.firstRemoved, static_cast<size_t>(i));
    }
    numbers.firstEntryOfNet.erase(net);
    numbers.netNumbers.release(net);
}

void NetTables::compact()
{
    if (numbers.removedCount == 0)
        return;
    numbersChange();
    auto& table = doc.Electric_Potentiels.edit();
    const size_t first = numbers.firstRemoved;
    size_t kept = first;
    for (size_t i = first; i < table.size(); ++i)
        if (!numbers.removed[i])
            table[kept++] = std::move(table[i]);
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(kept), table.end());
    reindexNetsFrom(first);
}

int32_t NetTables::newGroupNumber()
{
    numbersChange();
    const int32_t group = numbers.groupNumbers.take();
    groupsChanged = true;
    numbers.groupOrder.push_back(group);
    numbers.groupAlive.push_back(1);
    numbers.nextGroupPlace.push_back(-1);
    fileGroupPlace(group, static_cast<int32_t>(numbers.groupOrder.size() - 1));
    return group;
}

void NetTables::groupRemoved(int32_t group)
{
    numbersChange();
    const int32_t* first = numbers.firstGroupPlace.find(group);
    if (first == nullptr)
        return;
    groupsChanged = true;
    for (int32_t place = *first; place >= 0; place = numbers.nextGroupPlace[static_cast<size_t>(place)])
        numbers.groupAlive[static_cast<size_t>(place)] = 0;
    numbers.firstGroupPlace.erase(group);
    numbers.groupNumbers.release(group);
}

const std::vector<uint32_t>& NetTables::groupMembers(int32_t group)
{
    return byGroup.members(group);
}

const std::vector<uint32_t>& NetTables::boardNetMembers(int32_t net)
{
    return boardByNet.members(net);
}

const std::vector<uint32_t>& NetTables::schematicNetMembers(int32_t net)
{
    return schematicByNet.members(net);
}

void NetTables::setGroup(ZeSuperObjet& object, int32_t group)
{
    const int32_t place = boardPlace(object);
    if (place >= 0 && object.Potentiel_R != group) {
        const auto index = static_cast<uint32_t>(place);
        if (zero.active && object.Schema) {
            if (object.Potentiel_R == 0)
                linkLeaves(object.Potentiel_L);
            else if (group == 0)
                linkEnters(object.Potentiel_L);
        }
        byGroup.moveEntry(index, object.Potentiel_R, group);
        uncountEntry(index, object.Potentiel_R, object.Potentiel_L);
        countEntry(index, group, object.Potentiel_L);
        lastJoined = place;
    }
    object.SetPotentiel_R(group);
}

void NetTables::setNet(ZeSuperObjet& object, int32_t net)
{
    if (const int32_t place = schematicPlace(object); place >= 0)
        schematicByNet.moveEntry(static_cast<uint32_t>(place), object.Potentiel_L, net);
    if (const int32_t place = boardPlace(object); place >= 0 && object.Potentiel_L != net) {
        const auto index = static_cast<uint32_t>(place);
        if (zero.active && isGroupZeroLink(object, place)) {
            linkLeaves(object.Potentiel_L);
            linkEnters(net);
        }
        boardByNet.moveEntry(index, object.Potentiel_L, net);
        uncountEntry(index, object.Potentiel_R, object.Potentiel_L);
        countEntry(index, object.Potentiel_R, net);
    }
    object.SetPotentiel_L(net);
}

void NetTables::renameGroup(int32_t oldGroup, int32_t newGroup)
{
    if (oldGroup == newGroup)
        return;
    for (const uint32_t i : byGroup.members(oldGroup)) {
        const int32_t net = netR(i);
        uncountEntry(i, oldGroup, net);
        countEntry(i, newGroup, net);
    }
    byGroup.renameValue(oldGroup, newGroup);
}

void NetTables::renameNet(int32_t oldNet, int32_t newNet)
{
    if (oldNet == newNet)
        return;
    if (zero.active) {
        if (zero.pending && zero.net == oldNet)
            zero.net = newNet;
        if (const Presence* present = zero.nets.find(oldNet); present != nullptr) {
            const int32_t links = present->links;
            writeMark(oldNet, *present);
            zero.nets.erase(oldNet);
            zero.nets.tryEmplace(newNet, Presence { 0, zero.clock }).first->links += links;
        }
    }
    for (const uint32_t i : boardByNet.members(oldNet)) {
        const int32_t group = doc.Electric_List_Objet_Routage[i]->Potentiel_R;
        uncountEntry(i, group, oldNet);
        countEntry(i, group, newNet);
    }
    schematicByNet.renameValue(oldNet, newNet);
    boardByNet.renameValue(oldNet, newNet);
}

void NetTables::countEntry(uint32_t index, int32_t group, int32_t net)
{
    const bool link = linksR[index] != 0;
    Group& entry = groupInfo[group];
    auto [pair, added] = pairs.tryEmplace(pairKey(group, net));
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
    const uint32_t id = boardIds.idAt(index);
    if (after(index, best.any))
        best.any = id;
    if (link && after(index, best.link))
        best.link = id;
}

void NetTables::uncountEntry(uint32_t index, int32_t group, int32_t net)
{
    const bool boardOnly = linksR[index] == 0;
    if (Pair* pair = pairs.find(pairKey(group, net)); pair != nullptr) {
        if (boardOnly)
            --pair->boardOnlyMembers;
        if (--pair->members <= 0)
            removePair(group, net, pair->place);
    }
    Group* entry = groupInfo.find(group);
    if (entry == nullptr)
        return;
    if (boardOnly && entry->boardOnlyMembers > 0)
        --entry->boardOnlyMembers;
    Best& best = entry->best;
    if (const uint32_t id = boardIds.idAt(index); best.any == id || best.link == id)
        best.stale = true;
}

// The net leaves the group's list: the last one takes its place.
void NetTables::removePair(int32_t group, int32_t net, uint32_t place)
{
    std::vector<int32_t>& nets = groupInfo.find(group)->nets;
    const int32_t moved = nets.back();
    nets[place] = moved;
    pairs.find(pairKey(group, moved))->place = place;
    nets.pop_back();
    pairs.erase(pairKey(group, net));
    decrement(groupsPerNet, net);
}

int32_t NetTables::netR(size_t index) const
{
    return valuesReliable(false) ? boardByNet.valueOf[index] : doc.Electric_List_Objet_Routage[index]->Potentiel_L;
}

int32_t NetTables::groupNet(int32_t group)
{
    Best& best = groupInfo[group].best;
    if (best.stale) {
        best = {};
        for (const uint32_t i : byGroup.members(group)) {
            if (netR(i) == 0)
                continue;
            if (after(i, best.any))
                best.any = boardIds.idAt(i);
            if (linksR[i] != 0 && after(i, best.link))
                best.link = boardIds.idAt(i);
        }
    }
    const uint32_t chosen = best.link != PlaceMap::Gone ? best.link : best.any;
    return chosen == PlaceMap::Gone ? 0 : netR(boardIds.placeOf(chosen));
}

// Mostly the entry that joined the group last alone lacks the net: the
// counts tell, and the group is not walked.
void NetTables::giveNetToGroup(int32_t group, int32_t net)
{
    const auto& list = doc.Electric_List_Objet_Routage;
    const Group* entry = groupInfo.find(group);
    const Pair* pair = pairs.find(pairKey(group, net));
    const int32_t lacking
        = (entry != nullptr ? entry->boardOnlyMembers : 0) - (pair != nullptr ? pair->boardOnlyMembers : 0);
    if (lacking == 1 && lastJoined >= 0) {
        const auto last = static_cast<size_t>(lastJoined);
        if (last < list.size() && byGroup.valueOf[last] == group && linksR[last] == 0 && netR(last) != net) {
            setNet(*list[last], net);
            return;
        }
    }
    const std::vector<uint32_t>& members = byGroup.members(group);
    for (size_t k = 0; k < members.size(); ++k) {
        PrefetchAhead::member(list, members, k + PrefetchAhead::Distance / 2);
        const uint32_t i = members[k];
        if (linksR[i] == 0 && netR(i) != net)
            setNet(*list[i], net);
    }
}

bool NetTables::groupUniform(int32_t group, int32_t net)
{
    const Group* entry = groupInfo.find(group);
    if (entry == nullptr || entry->boardOnlyMembers == 0)
        return true;
    const Pair* pair = pairs.find(pairKey(group, net));
    return pair != nullptr && pair->boardOnlyMembers == entry->boardOnlyMembers;
}

std::vector<int32_t> NetTables::groupNets(int32_t group)
{
    std::vector<int32_t> nets;
    if (const Group* found = groupInfo.find(group); found != nullptr)
        for (const int32_t net : found->nets)
            if (net != 0)
                nets.push_back(net);
    std::ranges::sort(nets);
    return nets;
}

size_t NetTables::groupCount(int32_t net)
{
    const int32_t* groups = groupsPerNet.find(net);
    return groups == nullptr ? 0 : static_cast<size_t>(*groups);
}

bool NetTables::isGroupZeroLink(const ZeSuperObjet& object, int32_t boardIndex) const
{
    return boardIndex >= 0 && object.Schema && object.Potentiel_R == 0;
}

int32_t NetTables::listPlace(bool SchemaView, const ZeSuperObjet& object) const
{
    const auto& list = SchemaView ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    const uint32_t place = keys(SchemaView).placeOf(SchemaView ? object.schematicListKey : object.boardListKey);
    return place < list.size() && list[place] == &object ? static_cast<int32_t>(place) : -1;
}

void NetTables::linkEnters(int32_t net)
{
    if (net != 0)
        ++zero.nets.tryEmplace(net, Presence { 0, zero.clock }).first->links;
}

void NetTables::linkLeaves(int32_t net)
{
    Presence* present = zero.nets.find(net);
    if (present == nullptr || --present->links > 0)
        return;
    writeMark(net, *present);
    zero.nets.erase(net);
}

void NetTables::mark(int32_t net, bool shorted)
{
    const int32_t index = netIndex(net);
    if (index >= 0 && doc.Electric_Potentiels[static_cast<size_t>(index)].CourtCircuit != shorted)
        doc.Electric_Potentiels.edit()[static_cast<size_t>(index)].CourtCircuit = shorted;
}

void NetTables::writeMark(int32_t net, const Presence& presence)
{
    if (zero.last > presence.since)
        mark(net, zero.shorted);
}

void NetTables::deferGroupZero()
{
    zero = {};
    zero.active = true;
    for (const uint32_t i : byGroup.members(0))
        if (linksR[i] != 0)
            linkEnters(netR(i));
}

void NetTables::giveGroupZero(int32_t net, std::vector<int32_t> linkNets)
{
    zero.pending = true;
    zero.net = net;
    std::erase(linkNets, 0);
    size_t total = zero.nets.size();
    for (const int32_t linkNet : linkNets)
        if (!zero.nets.contains(linkNet))
            ++total;
    const bool shorted = total > 1;
    ++zero.clock;
    for (const int32_t linkNet : linkNets) {
        mark(linkNet, shorted);
        if (Presence* present = zero.nets.find(linkNet); present != nullptr)
            present->since = zero.clock;
    }
    zero.last = zero.clock;
    zero.shorted = shorted;
}

void NetTables::endGroupZeroDeferral()
{
    if (!zero.active)
        return;
    zero.nets.forEach([this](int32_t net, const Presence& presence) { writeMark(net, presence); });
    const bool pending = zero.pending;
    const int32_t net = zero.net;
    zero = {};
    if (!pending)
        return;
    const std::vector<uint32_t> members = byGroup.members(0);
    for (const uint32_t i : members)
        if (linksR[i] == 0)
            setNet(*doc.Electric_List_Objet_Routage[i], net);
}
