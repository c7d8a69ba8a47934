/*
 * Files the entries of a document's schematic and board lists by net and by copper group, so that
 * the members of a number are found, counted and renumbered without walking the lists. Entries are
 * known by keys held in the document, which follow them as their places shift. Tables serve
 * through doc.netTablesInUse, may be kept between runs, and resume when a signature of the lists
 * still matches. Edits of the lists are told after they are made: leaving places are dropped by
 * their old keys, the keys renumbered, then the newcomers filed. Changes of numbers reach the
 * tables before the object's field, which still gives the old value.
 */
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
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace {

// Whether an entry found at place (-1: nowhere) is also listed at another
// place than index.
bool listedElsewhere(int32_t place, uint32_t index)
{
    // The sign is tested before the cast: -1 as an unsigned number would differ from every index
    // and pass for a second place.
    return place >= 0 && static_cast<uint32_t>(place) != index;
}

// The relays are found by their exact kind, which costs less than a cast.
static_assert(std::is_final_v<ZeRoutagePastilleEtendue>);

bool isRelay(const ZeSuperObjet& entry)
{
    return typeid(entry) == typeid(ZeRoutagePastilleEtendue);
}

} // namespace

// Tables are built only when none serve the document yet. Otherwise the object stays NotBuilt, and
// its destructor leaves the document's pointer to the serving tables as it is.
NetTables::NetTables(Class_Document& document, Contacts contacts)
    : NetTables(document, document.netTablesInUse == nullptr, contacts)
{
    if (life == Life::NotBuilt)
        return;
    doc.forgetNetTables();
    doc.netTablesInUse = this;
    life = Life::InService;
}

// The counts work on the document's board keys, reached through keys(), so doc has to be set
// before counts. The zero member reports shorted nets through mark, which writes them into the
// document's nets.
NetTables::NetTables(Class_Document& document, bool build, Contacts contacts)
    : doc(document)
    , life(build ? Life::Kept : Life::NotBuilt)
    , counts(keys(View::Board))
    , numbering(document.Electric_Potentiels, document.Electric_Groupes_Pistes)
    , zero([this](int32_t net, bool shorted) { mark(net, shorted); })
    , schematicContacts(document.Electric_List_Objet_Schema, View::Schematic)
    , boardContacts(document.Electric_List_Objet_Routage, View::Board)
{
    if (build)
        buildTables(contacts);
}

// Built whether or not other tables are in service, and without becoming the serving ones. The
// signature is taken after the build, so that a later resume compares the lists with what was
// filed.
std::unique_ptr<NetTables> NetTables::toKeep(Class_Document& document, Contacts contacts)
{
    std::unique_ptr<NetTables> tables(new NetTables(document, true, contacts));
    tables->lastSignature = tables->signature();
    return tables;
}

// The contact indexes, and the contacts measured through them, read the
// objects' geometry only; the tables built meanwhile write the objects'
// keys, and a run checking the schematic list their numbers. The board
// list's are waited for when first needed.
//
// The schematic list's measures are waited for first: they may take every
// processor, and the board list's measures wait for them, then run beside
// the schematic checks on the processors those leave.
void NetTables::buildTables(Contacts contacts)
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    const bool measured = contacts == Contacts::Measured;
    const size_t processors = ParallelWork::threads();
    const bool schematicThread = contacts != Contacts::OnDemand && schema.size() >= EntriesPerThread;
    if (schematicThread)
        schematicContacts.buildOnThread(measured, processors);
    // One processor is left for the checks, but the count stays at least one: 8 processors give 7,
    // and 1 gives 1. The schematic index is passed along only when it has a thread to wait for.
    if (contacts != Contacts::OnDemand && board.size() >= EntriesPerThread)
        boardContacts.buildOnThread(
            measured, std::max<size_t>(1, processors - 1), schematicThread ? &schematicContacts : nullptr);
    // A run gives out about as many numbers as the document holds.
    const size_t groups = doc.Electric_Groupes_Pistes.size() + 1;
    const size_t nets = doc.Electric_Potentiels.size() + 1;
    schematicByNet.reserve(schema.size(), nets);
    byGroup.reserve(board.size(), groups);
    boardByNet.reserve(board.size(), nets);
    counts.reserve(groups);
    linkOf.reserve(ListKeys::roomFor(board.size()));
    keys(View::Schematic).reserve(schema.size());
    keys(View::Board).reserve(board.size());
    // The keys belong to the document and can outlast one set of tables. Places past the present
    // end of a list are cut off before the entries are filed with their keys kept.
    keys(View::Schematic).cutBack(schema.size());
    keys(View::Board).cutBack(board.size());
    for (uint32_t i = 0; i < schema.size(); ++i) {
        prefetchEntry(schema, i + PrefetchAhead::Distance);
        fileSchematic(i, true);
    }
    for (uint32_t i = 0; i < board.size(); ++i) {
        prefetchEntry(board, i + PrefetchAhead::Distance);
        fileBoard(i, true);
    }
    numbering.rebuildNetIndex();
    numbering.takeGroupOrder();
    schematicContacts.await();
}

void NetTables::prefetchEntry(const ElectricList& list, size_t place)
{
    // The filing loops ask for places a fixed distance ahead, so near their end they ask past the
    // list. The object's start and its Potentiel_L are fetched apart, as they may lie on different
    // cache lines.
    if (place >= list.size())
        return;
    __builtin_prefetch(list[place]);
    __builtin_prefetch(&list[place]->Potentiel_L);
}

void NetTables::forgetMeasures()
{
    schematicContacts.forgetMeasures();
    boardContacts.forgetMeasures();
}

// An object listed twice is found at its last place.
EntryKey NetTables::keyFor(View side, uint32_t i, bool keepKey)
{
    // With keepKey, the key already standing at the place is used again if it still leads back to
    // that place, so keys noted elsewhere go on naming the entry. Otherwise the place is given a
    // key by assign.
    ListKeys& listKeys = keys(side);
    if (const EntryKey key = listKeys.keyAt(i); keepKey && !key.isNone() && listKeys.placeOf(key) == i)
        return key;
    return listKeys.assign(i);
}

void NetTables::fileSchematic(uint32_t i, bool keepKey)
{
    ZeSuperObjet& entry = *doc.Electric_List_Objet_Schema[i];
    // The duplicate test reads the entry's old key, so it must come before the next line
    // overwrites that key. The flag then stays set until duplicatesLeft clears it.
    schematicDuplicates = schematicDuplicates || listedElsewhere(schematicPlace(entry), i);
    entry.schematicListKey = keyFor(View::Schematic, i, keepKey);
    schematicByNet.add(entry.schematicListKey, entry.Potentiel_L);
    // The mark is one past the highest place filed: filing place 4 gives 5. Filing a lower place
    // again does not pull it back, and takeAppended goes on from it.
    filed[0] = std::max<size_t>(filed[0], i + 1);
}

void NetTables::fileBoard(uint32_t i, bool keepKey)
{
    ZeSuperObjet& entry = *doc.Electric_List_Objet_Routage[i];
    boardDuplicates = boardDuplicates || listedElsewhere(boardPlace(entry), i);
    const EntryKey key = keyFor(View::Board, i, keepKey);
    entry.boardListKey = key;
    // The link flags are indexed by key, not by place, so they need no change when entries shift.
    // A key beyond the reserved room extends the array with zeros.
    if (linkOf.size() <= key.index())
        linkOf.resize(key.index() + 1, 0);
    linkOf[key.index()] = entry.Schema ? 1 : 0;
    byGroup.add(key, entry.Potentiel_R);
    boardByNet.add(key, entry.Potentiel_L);
    counts.count(key, i, entry.Potentiel_R, entry.Potentiel_L, entry.Schema);
    if (isRelay(entry))
        relayEntries.push_back(&entry);
    filed[1] = std::max<size_t>(filed[1], i + 1);
}

// Goes by the key held for the place, not by the object, because the list may already hold
// something else there. It must therefore run before the keys are renumbered or cut back.
void NetTables::dropSchematic(uint32_t place)
{
    schematicByNet.removeEntry(keyAt(View::Schematic, place));
}

void NetTables::dropBoard(uint32_t place)
{
    const EntryKey key = keyAt(View::Board, place);
    // The group and net to uncount come from the tables, since the entry may have left the list.
    // They are read before the two removals below, which would take them away.
    counts.uncount(key, byGroup.valueOf(key), boardByNet.valueOf(key), isLink(key));
    byGroup.removeEntry(key);
    boardByNet.removeEntry(key);
}

// Files what was added at the end of the lists since the last filing. With filed[0] at 10 and 12
// schematic entries, places 10 and 11 are filed. The contact indexes follow once the keys are set.
void NetTables::takeAppended()
{
    forgetMeasures();
    const size_t schema = doc.Electric_List_Objet_Schema.size();
    const size_t board = doc.Electric_List_Objet_Routage.size();
    for (auto i = static_cast<uint32_t>(filed[0]); i < schema; ++i)
        fileSchematic(i);
    for (auto i = static_cast<uint32_t>(filed[1]); i < board; ++i)
        fileBoard(i);
    schematicContacts.takeAppended();
    boardContacts.takeAppended();
}

NetTables::~NetTables()
{
    // The thread building the board index reads the document's list, so it has to finish even when
    // the tables are not in service and nothing is written back.
    boardContacts.await();
    if (!inService())
        return;
    numbering.compact();
    doc.netTablesInUse = nullptr;
    numbering.writeGroups();
}

void NetTables::drop(std::unique_ptr<NetTables> tables)
{
    if (tables == nullptr)
        return;
    // Nothing may read the document once the tables leave this thread.
    tables->boardContacts.await();
    // Tables in service write the groups back to the document when destroyed, so they are left to
    // die on this thread. The others write nothing to it and may be freed in the background.
    if (!tables->inService())
        BackgroundDisposal::dispose(std::move(tables));
}

// Compares addresses and sizes, which costs the same for lists of any length. An edit that changes
// neither, such as replacing an entry in place, does not show here and has to be told to the
// tables. The nets' address is read with constData, which does not detach a shared Qt container.
NetTables::Signature NetTables::signature() const
{
    return { doc.Electric_List_Objet_Schema.data(), doc.Electric_List_Objet_Routage.data(),
        doc.Electric_Potentiels.constData(),
        { doc.Electric_List_Objet_Schema.size(), doc.Electric_List_Objet_Routage.size(),
            static_cast<size_t>(doc.Electric_Potentiels.size()),
            static_cast<size_t>(doc.Electric_Groupes_Pistes.size()) } };
}

// A refusal changes nothing, so the caller can build new tables instead. On success, the boxes
// noted while the tables were kept are filed before candidates are asked for.
bool NetTables::resume()
{
    if (life != Life::Kept || doc.netTablesInUse != nullptr || signature() != lastSignature)
        return false;
    doc.netTablesInUse = this;
    life = Life::InService;
    refileBoxes();
    releaseKeys();
    return true;
}

// Between runs, the keys of entries that left are read as gone until the
// edit that let them leave ends: an Undo gives numbers back by the keys it
// noted before its entries came back.
void NetTables::releaseKeys()
{
    keys(View::Schematic).release();
    keys(View::Board).release();
}

void NetTables::keep()
{
    if (!inService())
        return;
    forgetMeasures();
    numbering.compact();
    doc.netTablesInUse = nullptr;
    // Tables invalidated during the run become Bypassed rather than Kept, which makes resume and
    // current refuse them.
    life = life == Life::InService ? Life::Kept : Life::Bypassed;
    numbering.writeGroups();
    numbering.forgetGoneGroups();
    // Taken last, because the calls above work on the groups, whose number is part of the
    // signature.
    lastSignature = signature();
}

// Whether the tables are in service is remembered, so keep and the destructor still detach them
// from the document. A second call changes nothing.
void NetTables::invalidate()
{
    if (life == Life::InService)
        life = Life::BypassedInService;
    else if (life == Life::Kept)
        life = Life::Bypassed;
}

bool NetTables::current() const
{
    return life == Life::Kept && doc.netTablesInUse == nullptr && signature() == lastSignature;
}

void NetTables::forgetRelaysGone()
{
    // Each relay is read to find its place, so one that has left the board list must still be
    // alive when this runs.
    std::erase_if(relayEntries, [this](const ZeSuperObjet* relay) { return boardPlace(*relay) < 0; });
}

// Called once the lists have been shortened. It fails when a list holds more entries than were
// filed, or when a swap does not match the list. On success the numbers are only noted:
// numbersRestored moves them in the tables.
bool NetTables::cutBack(const Swaps& swaps, std::span<const KeptNumbers> renumbered)
{
    forgetMeasures();
    if (filed[0] < doc.Electric_List_Objet_Schema.size() || filed[1] < doc.Electric_List_Objet_Routage.size())
        return false;
    dropCutEntries();
    noteRenumbered(renumbered);
    return takeSwaps(swaps);
}

void NetTables::dropCutEntries()
{
    const size_t schema = doc.Electric_List_Objet_Schema.size();
    const size_t board = doc.Electric_List_Objet_Routage.size();
    schematicContacts.cutBack();
    boardContacts.cutBack();
    // With 10 entries filed and 8 left in the list, places 8 and 9 are dropped. Their keys are
    // still needed for that, so the keys are cut back afterwards, and the relays are sorted out
    // last, when those cut off no longer have a place.
    for (auto i = static_cast<uint32_t>(schema); i < filed[0]; ++i)
        dropSchematic(i);
    for (auto i = static_cast<uint32_t>(board); i < filed[1]; ++i)
        dropBoard(i);
    keys(View::Schematic).cutBack(schema);
    keys(View::Board).cutBack(board);
    filed = { schema, board };
    forgetRelaysGone();
}

// The numbers are noted under keys rather than pointers, so a part replaced by a copy is still
// reached. A part in both lists is noted twice, and one in neither is passed over.
void NetTables::noteRenumbered(std::span<const KeptNumbers> renumbered)
{
    renumberedSchematic.clear();
    renumberedBoard.clear();
    // The parts lie anywhere in memory, in the order their numbers changed.
    for (size_t k = 0; k < renumbered.size(); ++k) {
        if (k + PrefetchAhead::Distance < renumbered.size())
            __builtin_prefetch(&renumbered[k + PrefetchAhead::Distance].part->schematicListKey);
        const auto& [part, net, group] = renumbered[k];
        if (schematicPlace(*part) >= 0)
            renumberedSchematic.push_back({ part->schematicListKey, net, group });
        if (boardPlace(*part) >= 0)
            renumberedBoard.push_back({ part->boardListKey, net, group });
    }
}

// A copy takes the key of the entry whose place it took, and that entry's
// numbers are given back to it with the others.
bool NetTables::takeSwaps(const Swaps& swaps)
{
    for (size_t s = 0; s < swaps.size(); ++s) {
        const View side = s == 0 ? View::Schematic : View::Board;
        const auto& list = side == View::Schematic ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
        for (const auto& [gone, copy] : swaps[s]) {
            const EntryKey key = side == View::Schematic ? gone->schematicListKey : gone->boardListKey;
            const uint32_t place = placeOf(side, key);
            // The key of the entry that left must lead to the place where its copy now stands. If
            // it does not, the tables no longer match the list and the swap is refused.
            if (place >= list.size() || list[place] != copy)
                return false;
            (side == View::Schematic ? copy->schematicListKey : copy->boardListKey) = key;
            (side == View::Schematic ? renumberedSchematic : renumberedBoard)
                .push_back({ key, copy->Potentiel_L, copy->Potentiel_R });
            if (side == View::Board && isRelay(*copy))
                relayEntries.push_back(copy);
        }
    }
    // Told in a second pass, because boxChanged finds a copy by its keys: one standing in both
    // lists must have received both first.
    for (const auto& side : swaps)
        for (const auto& [gone, copy] : side)
            boxChanged(*copy);
    return true;
}

void NetTables::numbersRestored(uint32_t mark)
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    // An entry filed again since (the Undo replaced it) has its numbers already.
    for (const auto& [key, net, group] : renumberedSchematic)
        if (placeOf(View::Schematic, key) < schema.size())
            schematicByNet.moveEntry(key, schematicByNet.valueOf(key), net);
    for (const auto& [key, net, group] : renumberedBoard) {
        const uint32_t i = placeOf(View::Board, key);
        if (i >= board.size())
            continue;
        // Both old numbers are read before the moves, since uncount needs the values the entry was
        // counted under and moveEntry replaces them.
        const int32_t oldGroup = byGroup.valueOf(key);
        const int32_t oldNet = boardByNet.valueOf(key);
        if (group == oldGroup && net == oldNet)
            continue;
        byGroup.moveEntry(key, oldGroup, group);
        boardByNet.moveEntry(key, oldNet, net);
        counts.uncount(key, oldGroup, oldNet, isLink(key));
        counts.count(key, i, group, net, isLink(key));
    }
    renumberedSchematic.clear();
    renumberedBoard.clear();
    numbering.restored(mark);
    // Groups may have changed without passing through changeGroup, so the note of the last entry
    // to join one no longer holds.
    lastJoined = EntryKey::none();
    releaseKeys();
    lastSignature = signature();
}

// Called after the entries have left the lists, with the places they had before. With 8 entries
// now and 2 places given, the renumbering starts from 10. The leaving entries are dropped first,
// while the keys still follow the old places.
void NetTables::removeEntries(const Places& places)
{
    forgetMeasures();
    dropLeaving(places);
    const size_t schema = doc.Electric_List_Objet_Schema.size();
    const size_t board = doc.Electric_List_Objet_Routage.size();
    renumber({ PlaceMap::renumbering(schema + places[0].size(), places[0], {}),
        PlaceMap::renumbering(board + places[1].size(), places[1], {}) });
    forgetRelaysGone();
    lastSignature = signature();
}

// Called after the entries are in the lists, with the places they have now. With 10 entries now
// and 2 places given, the renumbering starts from 8. The keys make room first, then the newcomers
// are filed.
void NetTables::insertEntries(const Places& places)
{
    forgetMeasures();
    renumber({ PlaceMap::renumbering(doc.Electric_List_Objet_Schema.size() - places[0].size(), {}, places[0]),
        PlaceMap::renumbering(doc.Electric_List_Objet_Routage.size() - places[1].size(), {}, places[1]) });
    fileComing(places);
    lastSignature = signature();
}

void NetTables::moveEntries(const Places& leaving, const Places& coming)
{
    forgetMeasures();
    dropLeaving(leaving);
    Renumberings moves;
    for (size_t k = 0; k < moves.size(); ++k) {
        const size_t size = k == 0 ? doc.Electric_List_Objet_Schema.size() : doc.Electric_List_Objet_Routage.size();
        // The earlier size is today's less those that came plus those that left: 10 now, with 3
        // coming and 1 leaving, gives 8. Leaving places count in the old list, coming places in
        // the new one.
        moves[k] = PlaceMap::renumbering(size - coming[k].size() + leaving[k].size(), leaving[k], coming[k]);
    }
    renumber(moves);
    // The relays that came back are filed again with the others that came.
    std::erase_if(relayEntries, [this, &coming](const ZeSuperObjet* relay) {
        const int32_t place = boardPlace(*relay);
        // The search needs the coming places in ascending order. Without this removal, a relay
        // that moved would be listed twice, since fileBoard adds it again.
        return place < 0 || std::ranges::binary_search(coming[1], static_cast<uint32_t>(place));
    });
    fileComing(coming);
    lastSignature = signature();
}

void NetTables::dropLeaving(const Places& places)
{
    for (const uint32_t i : places[0])
        dropSchematic(i);
    for (const uint32_t i : places[1])
        dropBoard(i);
}

void NetTables::fileComing(const Places& places)
{
    for (const uint32_t i : places[0])
        fileSchematic(i);
    for (const uint32_t i : places[1])
        fileBoard(i);
    // The contact indexes take the newcomers after renumber has shifted the entries already there.
    schematicContacts.takeInserted(places[0]);
    boardContacts.takeInserted(places[1]);
}

// The places and the sizes of the lists stay the same, so no renumbering is needed: the old
// numbers are dropped by the place's key and the entry now there is filed.
void NetTables::replaceEntries(const Places& places)
{
    forgetMeasures();
    for (const uint32_t i : places[0]) {
        dropSchematic(i);
        fileSchematic(i);
    }
    for (const uint32_t i : places[1]) {
        dropBoard(i);
        fileBoard(i);
    }
    forgetRelaysGone();
    lastJoined = EntryKey::none();
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    // The boxes are told after both lists are filed, because boxChanged looks an object up by its
    // keys on both sides.
    for (const uint32_t i : places[0])
        boxChanged(*schema[i]);
    for (const uint32_t i : places[1])
        boxChanged(*board[i]);
    lastSignature = signature();
}

// Clears the flags on the caller's word that no entry is listed twice. Checking this sorts a copy
// of each list, so it is done only when verification is asked for; a duplicate then ends the
// program.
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

// The keys and the contact indexes lie apart in memory: when many entries
// move, they follow on threads of their own.
void NetTables::renumber(const Renumberings& moves)
{
    const PlaceMap::Renumbering& schema = moves[0];
    const PlaceMap::Renumbering& board = moves[1];
    // The pieces refer to the renumberings and the tables, and run to their end before this method
    // goes on. The indexes are told with renumbered() only after that.
    ParallelWork::Pieces work;
    schematicContacts.renumber(schema, work);
    boardContacts.renumber(board, work);
    if (schema.movesAny())
        work.push_back([&] { keys(View::Schematic).follow(schema); });
    if (board.movesAny())
        work.push_back([&] { keys(View::Board).follow(board); });
    const size_t moved = schema.movedInMemory() + board.movedInMemory();
    ParallelWork::run(moved < ManyMoved ? 1 : ParallelWork::threads(), work);
    schematicContacts.renumbered();
    boardContacts.renumbered();
    // Those that came are filed next.
    filed = { doc.Electric_List_Objet_Schema.size(), doc.Electric_List_Objet_Routage.size() };
}

ListKeys& NetTables::keys(View side) const
{
    // Index 0 is the schematic and 1 the board, as in filed, Places and Swaps.
    return doc.electricListKeys[side == View::Schematic ? 0 : 1];
}

// The keys are noted while the object is alive: one that leaves the lists
// afterwards has its key forgotten, and is passed over.
void NetTables::boxChanged(const ZeSuperObjet& object)
{
    if (allBoxes)
        return;
    const int32_t schematic = schematicPlace(object);
    const int32_t board = boardPlace(object);
    if (schematic < 0 && board < 0)
        return;
    // A side where the object is not listed gets no key, and refileBoxes passes it over.
    changedBoxes.emplace_back(
        schematic < 0 ? EntryKey::none() : object.schematicListKey, board < 0 ? EntryKey::none() : object.boardListKey);
    if (inService()) {
        refileBoxes();
        return;
    }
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
    forgetMeasures();
    // When every box is taken as changed, the list of notes is empty, so the loop below does
    // nothing.
    if (allBoxes) {
        schematicContacts.drop();
        boardContacts.drop();
    }
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& board = doc.Electric_List_Objet_Routage;
    for (const auto& [schematicKey, boardKey] : changedBoxes) {
        const uint32_t schematic = placeOf(View::Schematic, schematicKey);
        const uint32_t onBoard = placeOf(View::Board, boardKey);
        if (schematic < schema.size())
            schematicContacts.refile(schematic, *schema[schematic]);
        if (onBoard < board.size())
            boardContacts.refile(onBoard, *board[onBoard]);
    }
    changedBoxes.clear();
    allBoxes = false;
}

std::span<const size_t> NetTables::candidates(View side, const ZeSuperObjet& object, bool& sure)
{
    return (side == View::Schematic ? schematicContacts : boardContacts)
        .candidates(object, listPlace(side, object), sure);
}

void NetTables::netAdded(int32_t net)
{
    numbering.netAdded(net);
    if (zero.active())
        zero.netAdded(net);
}

void NetTables::setGroup(ZeSuperObjet& object, int32_t group)
{
    // The tables are told before the field is written, because changeGroup reads the old group
    // from the object. An object not on the board has only its field written.
    if (const int32_t place = boardPlace(object); place >= 0 && object.Potentiel_R != group)
        changeGroup(object, static_cast<uint32_t>(place), group);
    object.SetPotentiel_R(group);
}

void NetTables::changeGroup(ZeSuperObjet& object, uint32_t place, int32_t group)
{
    const EntryKey key = object.boardListKey;
    // Only links count for the deferred group 0. A link of net 7 going from group 0 to 3 leaves
    // with net 7; going from 3 to 0, it enters with it. The caller has ruled out an unchanged
    // group.
    if (zero.active() && object.Schema) {
        if (object.Potentiel_R == 0)
            zero.linkLeaves(object.Potentiel_L);
        else if (group == 0)
            zero.linkEnters(object.Potentiel_L);
    }
    byGroup.moveEntry(key, object.Potentiel_R, group);
    counts.uncount(key, object.Potentiel_R, object.Potentiel_L, isLink(key));
    counts.count(key, place, group, object.Potentiel_L, isLink(key));
    // Noted for giveNetToGroup, which tries this entry before walking the group.
    lastJoined = key;
}

// An object may stand in both lists, and both tables follow. The field is written last, as the old
// net is read from it until then.
void NetTables::setNet(ZeSuperObjet& object, int32_t net)
{
    if (schematicPlace(object) >= 0)
        schematicByNet.moveEntry(object.schematicListKey, object.Potentiel_L, net);
    if (const int32_t place = boardPlace(object); place >= 0 && object.Potentiel_L != net)
        changeNet(object, static_cast<uint32_t>(place), net);
    object.SetPotentiel_L(net);
}

void NetTables::changeNet(ZeSuperObjet& object, uint32_t place, int32_t net)
{
    const EntryKey key = object.boardListKey;
    // A link that stays in group 0 but changes net counts there as leaving with the old net and
    // entering with the new one.
    if (zero.active() && object.Schema && object.Potentiel_R == 0) {
        zero.linkLeaves(object.Potentiel_L);
        zero.linkEnters(net);
    }
    boardByNet.moveEntry(key, object.Potentiel_L, net);
    counts.uncount(key, object.Potentiel_R, object.Potentiel_L, isLink(key));
    counts.count(key, place, object.Potentiel_R, net, isLink(key));
}

// Renames the group in the tables without writing the members' Potentiel_R, so the fields may lag
// behind what byGroup holds.
void NetTables::renameGroup(int32_t oldGroup, int32_t newGroup)
{
    counts.joinGroup(oldGroup, newGroup);
    byGroup.renameValue(oldGroup, newGroup);
}

void NetTables::renameNet(int32_t oldNet, int32_t newNet)
{
    if (oldNet == newNet)
        return;
    if (zero.active())
        zero.netRenamed(oldNet, newNet);
    // The counts are moved while the old net still has its members, because the renaming below
    // hands them to the new net. The objects' own fields are not written here.
    for (const EntryKey key : boardByNet.members(oldNet))
        counts.moveNet(boardGroupOf(key), oldNet, newNet, isLink(key));
    schematicByNet.renameValue(oldNet, newNet);
    boardByNet.renameValue(oldNet, newNet);
}

int32_t NetTables::boardNetOf(EntryKey key) const
{
    // The table's value is preferred, as a renaming may not have reached the object. When the
    // board values are not reliable, the object's field is read instead.
    return valuesReliable(View::Board) ? boardByNet.valueOf(key) : entry(View::Board, key).Potentiel_L;
}

int32_t NetTables::boardGroupOf(EntryKey key) const
{
    return valuesReliable(View::Board) ? byGroup.valueOf(key) : entry(View::Board, key).Potentiel_R;
}

ZeSuperObjet& NetTables::entry(View side, EntryKey key) const
{
    const auto& list = side == View::Schematic ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    // The place is not checked against the list, so the key must name an entry still in it.
    return *list[placeOf(side, key)];
}

void NetTables::prefetchMember(View side, const std::vector<EntryKey>& keys, size_t k) const
{
    const auto& list = side == View::Schematic ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    if (k < keys.size())
        PrefetchAhead::entry(list, placeOf(side, keys[k]));
}

std::vector<uint32_t> NetTables::placesOf(View side, const std::vector<EntryKey>& keys) const
{
    std::vector<uint32_t> places;
    places.reserve(keys.size());
    for (const EntryKey key : keys)
        places.push_back(placeOf(side, key));
    return places;
}

// A link with a net wins over other members: a link of net 9 beside a plain entry of net 5 gives
// 9. Members of net 0 are passed over, and a group without a net gives 0. The choice is kept in
// the counts, so the group is walked again only once it is stale.
int32_t NetTables::groupNet(int32_t group)
{
    GroupNetCounts::Best& best = counts.best(group);
    if (best.stale) {
        best = {};
        for (const EntryKey key : byGroup.members(group)) {
            if (boardNetOf(key) == 0)
                continue;
            const uint32_t place = placeOf(View::Board, key);
            if (counts.after(place, best.any))
                best.any = key;
            if (isLink(key) && counts.after(place, best.link))
                best.link = key;
        }
    }
    const EntryKey chosen = best.link.isNone() ? best.any : best.link;
    return chosen.isNone() ? 0 : boardNetOf(chosen);
}

// Mostly the entry that joined the group last alone lacks the net: the
// counts tell, and the group is not walked.
void NetTables::giveNetToGroup(int32_t group, int32_t net)
{
    const auto& list = doc.Electric_List_Objet_Routage;
    if (counts.lacking(group, net) == 1 && !lastJoined.isNone()) {
        const uint32_t last = placeOf(View::Board, lastJoined);
        // The note may be out of date, so the entry must still be listed, belong to this group, be
        // no link and lack the net. If one of these fails, the group is walked.
        if (last < list.size() && byGroup.valueOf(lastJoined) == group && !isLink(lastJoined)
            && boardNetOf(lastJoined) != net) {
            setNet(*list[last], net);
            return;
        }
    }
    // The list can be walked by reference because setNet moves entries between nets and leaves
    // byGroup alone. Links keep the net they have.
    const std::vector<EntryKey>& members = byGroup.members(group);
    for (size_t k = 0; k < members.size(); ++k) {
        prefetchMember(View::Board, members, k + PrefetchAhead::Distance / 2);
        const EntryKey key = members[k];
        if (!isLink(key) && boardNetOf(key) != net)
            setNet(entry(View::Board, key), net);
    }
}

int32_t NetTables::listPlace(View side, const ZeSuperObjet& object) const
{
    const auto& list = side == View::Schematic ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    const uint32_t place = placeOf(side, side == View::Schematic ? object.schematicListKey : object.boardListKey);
    // The key alone is not enough: it may be old, or lead to a place another object has taken. The
    // object must stand there itself, or the answer is -1.
    return place < list.size() && list[place] == &object ? static_cast<int32_t>(place) : -1;
}

void NetTables::mark(int32_t net, bool shorted)
{
    const int32_t index = netIndex(net);
    // Read through as_const and written only on a change, since a non-const access may detach a
    // shared Qt container and move the nets to another address. A net without an index is passed
    // over.
    if (index >= 0 && std::as_const(doc.Electric_Potentiels)[index].CourtCircuit != shorted)
        doc.Electric_Potentiels[index].CourtCircuit = shorted;
}

// Starts from the links already in group 0. While the deferral is active, the changes of group and
// net, the renamings and the added nets are passed on to it.
void NetTables::deferGroupZero()
{
    zero.start();
    for (const EntryKey key : byGroup.members(0))
        if (isLink(key))
            zero.linkEnters(boardNetOf(key));
}

void NetTables::endGroupZeroDeferral()
{
    if (!zero.active())
        return;
    const std::optional<int32_t> net = zero.end();
    if (!net)
        return;
    // The net is handed to the members that are not links, which keep their own. Without a net
    // from the deferral, the entries stay as they are.
    const std::vector<EntryKey> members = byGroup.members(0);
    for (const EntryKey key : members)
        if (!isLink(key))
            setNet(entry(View::Board, key), *net);
}
