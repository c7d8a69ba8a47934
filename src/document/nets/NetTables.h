#pragma once

#include "document/ListKeys.h"
#include "document/nets/GroupNetCounts.h"
#include "document/nets/GroupZeroDeferral.h"
#include "document/nets/ListContacts.h"
#include "document/nets/NetNumbering.h"
#include "document/nets/ValueIndex.h"
#include "document/undo/KeptNumbers.h"

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class Class_Document;
class ZeSuperObjet;

// Lookup tables over a document's nets and copper groups, kept up to date
// while a run of per-object checks (the whole check, a selection's
// recomputation) works on the document: the members of each group and net
// (ValueIndex), the counts of each group's nets (GroupNetCounts), the
// numbering of nets and groups (NetNumbering), and the contact indexes of
// both electrical lists. While in service it is the document's
// netTablesInUse, every write of a net or group of an entry goes through it
// and the electrical lists change only by entries appended (takeAppended).
// The group list Electric_Groupes_Pistes is written back when it ends.
//
// Every entry is held under its key (ListKeys), which stays while the lists
// change: when entries leave or come, only the keys' places and the contact
// indexes follow. The keys of entries that left are given to entries that
// come once the edit that let them leave ended (releaseKeys). The document may keep the tables between edits (Class_
// Document::keptNetTables), so that an edit of a few objects costs what it
// changes: kept tables serve one run after another (resume, keep), are told
// of the entries and boxes that change between runs, and are dropped by
// anything that changes the nets, groups or lists without them.
class NetTables {
public:
    // Below this many objects to check, plain scans cost less than the tables.
    static constexpr size_t MinEntries = 8;

    // What a run will ask: the contacts of one list at a time, as it goes,
    // or of both lists. For both, each long list has its contact index
    // built on a thread of its own while this one builds the other tables:
    // each build waits on the memory, and they wait at once.
    // Measured: both, and threads measure beforehand which members before
    // each member of a long list touch it, which the run reads instead of
    // testing each candidate: for a whole check from scratch, whose lists and
    // boxes do not change and whose entries have no number until checked.
    enum class Contacts { OnDemand, Both, Measured };
    // From this many entries a thread pays whatever the state of the heap;
    // below, its page faults can cost what it saves.
    static inline size_t EntriesPerThread = 16384;
    // Asks for the entry some places ahead of a walk over a list, and for
    // its numbers and keys, which the tables read first and which lie past
    // the cache line the entry starts on.
    static void prefetchEntry(const ElectricList& list, size_t place);

    // The life of the tables. NotBuilt: asked for while a run was in
    // progress, they hold nothing. InService: a run writes through them.
    // Kept: between runs, describing the document. Bypassed (in service or
    // not): something changed the nets without them; they are to be dropped.
    enum class Life { NotBuilt, InService, BypassedInService, Kept, Bypassed };

    // Tables for one run; none when a run is in progress already. Tables
    // built afresh replace those the document kept.
    explicit NetTables(Class_Document& document, Contacts contacts = Contacts::OnDemand);
    // Tables for the document to keep, not yet in service.
    static std::unique_ptr<NetTables> toKeep(Class_Document& document, Contacts contacts = Contacts::OnDemand);
    ~NetTables();
    // Drops tables: those out of service are freed on another thread, as a
    // big board's are many small blocks that take milliseconds to free.
    static void drop(std::unique_ptr<NetTables> tables);
    NetTables(const NetTables&) = delete;
    NetTables& operator=(const NetTables&) = delete;

    // Puts kept tables in service for a run; False, leaving them out of
    // service, when the document's lists or tables are no longer those they
    // describe (the caller drops them) or a run is in progress.
    bool resume();
    // Ends a run of kept tables: the document gets back what the run wrote
    // and the tables stay valid for the next.
    void keep();
    // Entries appended to the electrical lists while in service: filed as
    // the build files them, so that an addition costs what it adds.
    void takeAppended();
    // An object's box changed: the contact indexes file it again, before
    // their next use when out of service.
    void boxChanged(const ZeSuperObjet& object);
    // The object's index in the schematic or board list; -1.
    int32_t listPlace(View side, const ZeSuperObjet& object) const;
    int32_t boardPlace(const ZeSuperObjet& object) const { return listPlace(View::Board, object); }
    int32_t schematicPlace(const ZeSuperObjet& object) const { return listPlace(View::Schematic, object); }
    // Kept tables out of service that still describe the document.
    bool current() const;
    // An Undo in place cut the electrical lists back to their lengths at the
    // snapshot and put copies in the places of the objects changed in place
    // (for each list, the entry that left and the copy's that took its
    // place), the objects that leave still alive. The tables follow at the
    // cost of what the Undo changes, the numbers once numbersRestored is
    // told; false when they cannot (the caller drops them).
    using Swaps = std::array<std::vector<std::pair<ZeSuperObjet*, ZeSuperObjet*>>, 2>;
    bool cutBack(const Swaps& swaps, std::span<const KeptNumbers> renumbered);
    // A snapshot for an Undo, with the mark, holds the document's nets
    // table as it stands.
    void snapshotTaken(uint32_t mark) { numbering.snapshotTaken(mark); }
    // The Undo gave back the numbers of the entries, and the net and group
    // tables of the snapshot with the mark.
    void numbersRestored(uint32_t mark);
    // Entries of both lists, schematic then board, by their places.
    using Places = std::array<std::vector<uint32_t>, 2>;
    // Entries left the electrical lists from the places (ascending, as they
    // were), the others keeping their order, while the tables were current
    // with no entry listed twice: they follow, and are current again. The
    // entries that left are no longer counted; their objects stay alive
    // until the tables next change.
    void removeEntries(const Places& places);
    // Entries came into the lists at the places (ascending, in the lists as
    // they are now), the others keeping their order: they are filed with
    // the numbers they hold, and the tables are current again.
    void insertEntries(const Places& places);
    // Both at once: the entries at leaving (as in removeEntries) left and
    // those at coming (as in insertEntries) came, the others keeping their
    // order.
    void moveEntries(const Places& leaving, const Places& coming);
    // The entries at the places (ascending, as in insertEntries) gave way
    // to others, no other entry moving: the newcomers are filed there with
    // the numbers they hold, and the tables are current again.
    void replaceEntries(const Places& places);
    // The entries listed twice left the lists: the values the tables hold
    // are reliable again.
    void duplicatesLeft();
    // Kept tables in service that something bypassed: keep leaves them
    // invalid, for the document to drop.
    void invalidate();
    bool isValid() const { return life != Life::BypassedInService && life != Life::Bypassed; }

    // Ascending indexes of the members of one list that may touch the
    // object; sure when they are exactly those that touch it and may have a
    // number (measured ones).
    std::span<const size_t> candidates(View side, const ZeSuperObjet& object, bool& sure);

    // Index of the net in Electric_Potentiels, its first entry; -1.
    int32_t netIndex(int32_t net) const { return numbering.netIndex(net); }
    int32_t newNetNumber() { return numbering.newNetNumber(); }
    // The net just appended to Electric_Potentiels.
    void netAdded(int32_t net);
    // A removed net stays in Electric_Potentiels, emptied and numbered 0,
    // until the run ends (the tables end or are kept), so that no place moves.
    void netRemoved(int32_t net) { numbering.netRemoved(net); }

    int32_t newGroupNumber() { return numbering.newGroupNumber(); }
    void groupRemoved(int32_t group) { numbering.groupRemoved(group); }

    // The keys of the members of one group, of one net on the board or in
    // the schematic. In no particular order; good until the next change of
    // a number.
    const std::vector<EntryKey>& groupKeys(int32_t group) { return byGroup.members(group); }
    const std::vector<EntryKey>& boardNetKeys(int32_t net) { return boardByNet.members(net); }
    const std::vector<EntryKey>& schematicNetKeys(int32_t net) { return schematicByNet.members(net); }
    // The entry under a key of one list.
    ZeSuperObjet& entry(View side, EntryKey key) const;
    // Asks for the entry of the member k of a walk over keys.
    void prefetchMember(View side, const std::vector<EntryKey>& keys, size_t k) const;
    // Their indexes in the list, where the list's order counts.
    std::vector<uint32_t> groupMembers(int32_t group) { return placesOf(View::Board, groupKeys(group)); }
    std::vector<uint32_t> boardNetMembers(int32_t net) { return placesOf(View::Board, boardNetKeys(net)); }
    std::vector<uint32_t> schematicNetMembers(int32_t net) { return placesOf(View::Schematic, schematicNetKeys(net)); }
    // The net of the schematic entry, the group of the board entry at an
    // index, as the tables hold them: read without visiting the object,
    // which on a big board is a wait on the memory. Only where valuesReliable:
    // a change of an object listed twice reaches its last place alone.
    bool valuesReliable(View side) const { return side == View::Schematic ? !schematicDuplicates : !boardDuplicates; }
    int32_t schematicNetAt(size_t index) const { return schematicByNet.valueOf(keyAt(View::Schematic, index)); }
    int32_t boardGroupAt(size_t index) const { return byGroup.valueOf(keyAt(View::Board, index)); }
    int32_t boardNetAt(size_t index) const { return boardByNet.valueOf(keyAt(View::Board, index)); }

    void setGroup(ZeSuperObjet& object, int32_t group);
    void setNet(ZeSuperObjet& object, int32_t net);
    // Every member of one number now has the other.
    void renameGroup(int32_t oldGroup, int32_t newGroup);
    void renameNet(int32_t oldNet, int32_t newNet);
    // Entries that pass a renumbering on to an object of their own.
    const std::vector<ZeSuperObjet*>& relays() const { return relayEntries; }

    // The net a group hands to its members: that of the member nearest the
    // end of the board list that has one, a link first; 0.
    int32_t groupNet(int32_t group);
    // True when every board-only member of the group has the net.
    bool groupUniform(int32_t group, int32_t net) const { return counts.uniform(group, net); }
    // Every board-only member of the group takes the net.
    void giveNetToGroup(int32_t group, int32_t net);
    // The nets of a group's members, 0 left out, ascending.
    std::vector<int32_t> groupNets(int32_t group) const { return counts.nets(group); }
    // The number of groups (0 among them) of the board members of a net.
    size_t groupCount(int32_t net) const { return counts.groupsOf(net); }

    // The hand-outs of nets to group 0 wait while a run of schematic checks
    // lasts (see GroupZeroDeferral).
    void deferGroupZero();
    void endGroupZeroDeferral();
    bool groupZeroDeferred() const { return zero.active(); }
    // The net handed to group 0 and to the groups whose link nets are given.
    void giveGroupZero(int32_t net, std::vector<int32_t> linkNets) { zero.giveOut(net, std::move(linkNets)); }

private:
    NetTables(Class_Document& document, bool build, Contacts contacts = Contacts::OnDemand);
    bool inService() const { return life == Life::InService || life == Life::BypassedInService; }
    void buildTables(Contacts contacts);
    // The measures of a whole check serve the lists as they were built.
    void forgetMeasures();
    // The keys of the lists follow the entries that moved, and the
    // contact indexes their places.
    using Renumberings = std::array<PlaceMap::Renumbering, 2>;
    void renumber(const Renumberings& moves);
    // Moved entries worth threads of their own. A delete on a big board
    // moves some hundred thousand in a few tenths of a millisecond, about
    // what waking the threads takes, and that wait varies from one edit to
    // the next.
    static constexpr size_t ManyMoved = 524288;
    void releaseKeys();
    std::vector<uint32_t> placesOf(View side, const std::vector<EntryKey>& keys) const;
    // The entries at the places leave the values and counts, or are filed.
    void dropSchematic(uint32_t place);
    void dropBoard(uint32_t place);
    void dropLeaving(const Places& places);
    // The steps of cutBack: the entries past the lists' ends leave; the
    // keys of the parts whose numbers the Undo gives back are noted; the
    // copies swapped in take their keys.
    void dropCutEntries();
    void noteRenumbered(std::span<const KeptNumbers> renumbered);
    bool takeSwaps(const Swaps& swaps);
    void fileComing(const Places& places);
    // A build keeps the key the document's table gives an entry's place
    // when that key gives the place back: tables built to compare with
    // kept ones leave the kept ones' keys valid.
    void fileSchematic(uint32_t i, bool keepKey = false);
    void fileBoard(uint32_t i, bool keepKey = false);
    EntryKey keyFor(View side, uint32_t i, bool keepKey);
    void forgetRelaysGone();
    void refileBoxes();
    // The keys the entries of one list note, the document's.
    ListKeys& keys(View side) const;
    // The key of the entry at the place; none.
    EntryKey keyAt(View side, size_t place) const { return keys(side).keyAt(place); }
    uint32_t placeOf(View side, EntryKey key) const { return keys(side).placeOf(key); }
    // Whether the board entry under the key is a link (in both lists): read
    // from the tables, not from the object, which on a big board is a wait
    // on the memory.
    bool isLink(EntryKey key) const { return key.index() < linkOf.size() && linkOf[key.index()] != 0; }
    // The net, the group of the board entry under the key, as the tables
    // hold them where they are reliable.
    int32_t boardNetOf(EntryKey key) const;
    int32_t boardGroupOf(EntryKey key) const;
    // The board entry, filed at the place, takes the group or the net.
    void changeGroup(ZeSuperObjet& object, uint32_t place, int32_t group);
    void changeNet(ZeSuperObjet& object, uint32_t place, int32_t net);
    void mark(int32_t net, bool shorted);

    // What cheaply tells that the document's lists or tables changed.
    struct Signature {
        const void* schema = nullptr;
        const void* board = nullptr;
        const void* nets = nullptr;
        size_t sizes[4] = {};
        bool operator==(const Signature&) const = default;
    };
    Signature signature() const;

    Class_Document& doc;
    Life life;
    Signature lastSignature;
    // The entries filed, of each list: the first places.
    std::array<size_t, 2> filed {};
    // The boxes changed since the contact indexes last filed them, by the
    // keys of their entries (schematic, board; none where not listed).
    std::vector<std::pair<EntryKey, EntryKey>> changedBoxes;
    bool allBoxes = false;
    ValueIndex schematicByNet;
    ValueIndex byGroup;
    ValueIndex boardByNet;
    GroupNetCounts counts;
    NetNumbering numbering;
    GroupZeroDeferral zero;
    std::vector<char> linkOf; // of each board key
    std::vector<ZeSuperObjet*> relayEntries;
    // Some entry of the schematic, the board list is listed twice.
    bool schematicDuplicates = false;
    bool boardDuplicates = false;
    // The key of the board entry that changed group last; none.
    EntryKey lastJoined;
    // The entries whose numbers an Undo gives back, by their keys, and
    // those numbers: filing them then reads no object.
    struct Renumbered {
        EntryKey key;
        int32_t net;
        int32_t group;
    };
    std::vector<Renumbered> renumberedSchematic;
    std::vector<Renumbered> renumberedBoard;
    ListContacts schematicContacts;
    ListContacts boardContacts;
};
