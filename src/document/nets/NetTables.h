#pragma once

#include "core/HashTable.h"
#include "core/PlaceArray.h"
#include "core/PlaceMap.h"
#include "document/ListKeys.h"
#include "document/nets/ContactIndex.h"
#include "document/nets/FreeNumbers.h"
#include "document/nets/MeasuredContacts.h"
#include "document/nets/NumberTable.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <utility>
#include <vector>

class Class_Document;
class ZeSuperObjet;

// Lookup tables over a document's nets and copper groups, kept up to date
// while a run of per-object checks (the whole check, a selection's
// recomputation) works on the document: the members of each group and net,
// the place of each net in the table, the free numbers, and the contact
// indexes of both electrical lists. While it exists it is the document's
// netTablesInUse, every write of a net or group of an entry goes through it
// and the electrical lists do not change. The group list
// Electric_Groupes_Pistes is written back when it ends.
//
// The document may also keep one between edits (Class_Document::
// keptNetTables), so that an edit of a few objects costs what it
// changes: kept tables serve one run after another (resume, keep), are
// told of the boxes that change between runs, and are dropped by anything
// that changes the nets, groups or lists without them.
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
    int32_t listPlace(bool SchemaView, const ZeSuperObjet& object) const;
    int32_t boardPlace(const ZeSuperObjet& object) const { return listPlace(false, object); }
    int32_t schematicPlace(const ZeSuperObjet& object) const { return listPlace(true, object); }
    // Kept tables out of service that still describe the document.
    bool current() const;
    // An Undo in place cut the electrical lists back to their lengths at the
    // snapshot and put copies in the places of the objects changed in place
    // (for each list, the entry that left and the copy's that took its
    // place), the objects that leave still alive. The tables follow at the
    // cost of what the Undo changes, the numbers once numbersRestored is
    // told; false when they cannot (the caller drops them).
    using Swaps = std::array<std::vector<std::pair<ZeSuperObjet*, ZeSuperObjet*>>, 2>;
    bool cutBack(const Swaps& swaps, const std::vector<ZeSuperObjet*>& renumbered);
    // A snapshot for an Undo, with the mark, holds the document's nets
    // table as it stands.
    void snapshotTaken(uint32_t mark);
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
    // order; the tables follow every entry that moved once.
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
    void invalidate() { valid = false; }
    bool isValid() const { return valid; }

    // Ascending indexes of the members of one list that may touch the
    // object; sure when they are exactly those that touch it and may have a
    // number (measured ones).
    std::span<const size_t> candidates(bool SchemaView, const ZeSuperObjet& object, bool& sure);

    // Index of the net in Electric_Potentiels, its first entry; -1.
    int32_t netIndex(int32_t net) const;
    int32_t newNetNumber();
    // The net just appended to Electric_Potentiels.
    void netAdded(int32_t net);
    // A removed net stays in Electric_Potentiels, emptied and numbered 0,
    // until the tables end or compact runs, so that no place moves.
    void netRemoved(int32_t net);
    // Drops the removed nets from Electric_Potentiels now, before something
    // outside the check reads the table.
    void compact();

    int32_t newGroupNumber();
    void groupRemoved(int32_t group);

    // Indexes in the board list of the members of one group, of one net; in
    // the schematic list of the members of one net. In no particular order;
    // good until the next change of a number.
    const std::vector<uint32_t>& groupMembers(int32_t group);
    const std::vector<uint32_t>& boardNetMembers(int32_t net);
    const std::vector<uint32_t>& schematicNetMembers(int32_t net);
    // The net of the schematic entry, the group of the board entry at an
    // index, as the tables hold them: read without visiting the object,
    // which on a big board is a wait on the memory. Only where valuesReliable:
    // a change of an object listed twice reaches its last place alone.
    bool valuesReliable(bool SchemaView) const { return SchemaView ? !schematicDuplicates : !boardDuplicates; }
    int32_t schematicNetAt(size_t index) const { return schematicByNet.valueOf[index]; }
    int32_t boardGroupAt(size_t index) const { return byGroup.valueOf[index]; }
    int32_t boardNetAt(size_t index) const { return boardByNet.valueOf[index]; }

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
    bool groupUniform(int32_t group, int32_t net);
    // Every board-only member of the group takes the net.
    void giveNetToGroup(int32_t group, int32_t net);
    // The nets of a group's members, 0 left out, ascending.
    std::vector<int32_t> groupNets(int32_t group);
    // The number of groups (0 among them) of the board members of a net.
    size_t groupCount(int32_t net);

    // A run of schematic checks hands each net found to the board members of
    // its links' groups, "no group" (0) among them: every board-only member
    // of group 0 takes the net, and every net of group 0's links is marked
    // short-circuited or not. While deferred, group 0 is not walked at each
    // hand-out: its board-only members take only the last net handed (renamed
    // as nets merge), and the short-circuit mark of each net of its links is
    // the one of the last hand-out since that net came into the group. Both
    // are written when the deferral ends, before anything reads them.
    void deferGroupZero();
    void endGroupZeroDeferral();
    bool groupZeroDeferred() const { return zero.active; }
    // The net handed to group 0 and to the groups whose link nets are given.
    void giveGroupZero(int32_t net, std::vector<int32_t> linkNets);

private:
    // The entries of one list under their keys, which stay while the list
    // changes and which the buckets hold: a renumbering follows the places
    // of these in one pass, where it read every bucket's list.
    struct EntryIds {
        const ListKeys* keys = nullptr; // the document's
        uint32_t moves = 0; // renumberings followed
        uint32_t idAt(size_t place) const { return keys->keyAt(place); }
        uint32_t placeOf(uint32_t id) const { return keys->placeOf(static_cast<int32_t>(id)); }
    };

    // The indexes of a list by one value of their entries.
    struct Buckets {
        // The ids of the entries of one value, and their places, good while
        // placedAt is the ids' count of moves.
        struct Bucket {
            std::vector<uint32_t> ids;
            std::vector<uint32_t> places;
            uint32_t placedAt = 0;
        };
        // 0 apart. A list stays, emptied, when its last entry leaves: the
        // Undo of a delete brings most values back.
        HashTable<int32_t, Bucket> byValue;
        std::vector<uint32_t> slot; // of each id in its value's list
        PlaceArray<int32_t> valueOf; // of each index
        // Value 0 (no net, no group) holds most entries while orphans are
        // checked, and loses them one at a time: its list of ids keeps those
        // that left until it is read, so that a leave writes nothing there.
        std::vector<uint32_t> zero;
        std::vector<char> inZero; // a byte for each id
        std::vector<uint32_t> zeroPlaces; // good while zeroPlacedAt is the ids' count of moves
        uint32_t zeroPlacedAt = 0;
        const EntryIds* ids = nullptr; // of the list
        // Room for the entries of a list of the given length and for values distinct values.
        void reserve(size_t entries, size_t values);
        void add(uint32_t index, int32_t value);
        void moveEntry(uint32_t index, int32_t from, int32_t to);
        void renameValue(int32_t from, int32_t to);
        const std::vector<uint32_t>& members(int32_t value);
        // The entries from size on leave, before their ids do.
        void cutBack(size_t size);
        // The entry leaves its value's list, before its id does.
        void removeEntry(uint32_t index);
        // Each entry's id becomes its place, which the ids are about to take.
        void takePlacesAsIds();

    private:
        bool placed(const Bucket& bucket) const { return bucket.placedAt == ids->moves; }
        void place(Bucket& bucket) const;
        Bucket& bucketOf(int32_t value);
        void leave(Bucket& bucket, uint32_t id);
    };

    // Counts of the board entries by group and net, kept with the buckets.
    // The members of a group with a net nearest the end of the board list,
    // a link and any: their board keys, which a renumbering leaves as they
    // are (it keeps the order); PlaceMap::Gone for none.
    struct Best {
        uint32_t link = PlaceMap::Gone;
        uint32_t any = PlaceMap::Gone;
        bool stale = false;
    };
    // Whether the board entry at the place comes after the one of the key.
    bool after(uint32_t index, uint32_t id) const { return id == PlaceMap::Gone || index > boardIds.placeOf(id); }
    // What the tables hold of one group, together: a check asks for them
    // in turn, and on a big board each table asked is a wait on the memory.
    struct Group {
        std::vector<int32_t> nets; // distinct
        int32_t boardOnlyMembers = 0; // board-only members
        Best best;
    };
    struct Pair {
        int32_t members = 0;
        int32_t boardOnlyMembers = 0; // board-only members
        uint32_t place = 0; // of the net among the group's
    };
    void countEntry(uint32_t index, int32_t group, int32_t net);
    void uncountEntry(uint32_t index, int32_t group, int32_t net);
    void removePair(int32_t group, int32_t net, uint32_t place);

    // The deferred hand-outs to group 0 (see deferGroupZero).
    struct Presence {
        int32_t links = 0; // links of group 0 with the net
        uint64_t since = 0; // the hand-out the net's mark last took
    };
    struct GroupZero {
        bool active = false;
        bool pending = false;
        int32_t net = 0; // the net its board-only members take
        HashTable<int32_t, Presence> nets;
        uint64_t clock = 0; // hand-outs so far
        uint64_t last = 0; // the last one to group 0
        bool shorted = false; // and the mark it gave
    };
    void linkEnters(int32_t net);
    void linkLeaves(int32_t net);
    void mark(int32_t net, bool shorted);
    void writeMark(int32_t net, const Presence& presence);
    bool isGroupZeroLink(const ZeSuperObjet& object, int32_t boardIndex) const;

    NetTables(Class_Document& document, bool build, Contacts contacts = Contacts::OnDemand);
    void buildTables(Contacts contacts);
    // Every table held by place, and the keys, follow the entries of both
    // lists that moved.
    using Renumberings = std::array<PlaceMap::Renumbering, 2>;
    void renumber(const Renumberings& moves);
    // Moved entries worth threads of their own. A delete on a big board
    // moves some hundred thousand in a few tenths of a millisecond, about
    // what waking the threads takes, and that wait varies from one edit to
    // the next.
    static constexpr size_t ManyMoved = 524288;
    // Every entry of one list takes its place as its key, the keys of the
    // entries that left forgotten, once they outnumber the others; the
    // tables holding keys take the new ones.
    void restartKeys(bool SchemaView);
    void restartKeysWhenMostlyGone();
    // The entries at the places leave their buckets and counts, or are filed.
    void dropLeaving(const Places& places);
    void fileComing(const Places& places);
    // A build keeps the key the document's table gives an entry's place
    // when that key gives the place back: tables built to compare with
    // kept ones leave the kept ones' keys valid.
    void fileSchematic(uint32_t i, bool keepKey = false);
    void fileBoard(uint32_t i, bool keepKey = false);
    int32_t keyFor(bool SchemaView, uint32_t i, bool keepKey);
    void writeGroups();
    // Groups came or went since the document's list was last written.
    bool groupsChanged = false;
    // The groups of groupOrder still alive, in order, into live.
    void liveGroups(std::vector<int32_t>& live) const;
    void refileBoxes();
    // The number tables of the document's nets and groups, afresh.
    void takeNumberTables();
    void takeGroupOrder();
    // The places whose numbers an Undo gives back.
    std::vector<uint32_t> renumberedSchematic;
    std::vector<uint32_t> renumberedBoard;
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
    bool active;
    bool inService = false;
    bool valid = true;
    Signature lastSignature;
    std::vector<std::pair<int32_t, int32_t>> changedBoxes; // schematic, board places; -1
    bool allBoxes = false;
    // The keys the entries of one list note, the document's.
    ListKeys& keys(bool SchemaView) const;
    EntryIds schematicIds;
    EntryIds boardIds;
    Buckets byGroup;
    Buckets boardByNet;
    Buckets schematicByNet;
    std::vector<ZeSuperObjet*> relayEntries;
    // Some entry of the schematic, the board list is listed twice.
    bool schematicDuplicates = false;
    bool boardDuplicates = false;
    // Whether the board entry at each place is a link (in both lists), and
    // its net: read from the tables, not from the object, which on a big
    // board is a wait on the memory.
    PlaceArray<char> linksR;
    int32_t netR(size_t index) const;
    // The board place of the entry that changed group last; -1.
    int32_t lastJoined = -1;
    void rebuildNetIndex();
    void reindexNetsFrom(size_t first);

    // What numbers the nets and the groups. An Undo gives the nets table of
    // its snapshot back, and these with it: copied at the snapshot, which
    // costs less than reading a big board's nets table again.
    struct Numbers {
        Numbers(const std::vector<int32_t>& nets, const std::vector<int32_t>& groups);
        // The sequences of the numbers given to nets and to groups.
        static constexpr int32_t FirstNet = 1000;
        static constexpr int32_t FirstGroup = -1000;
        NumberTable firstEntryOfNet { FirstNet, 1 }; // first entry of each net
        std::vector<int32_t> nextEntry; // next entry of the same number; -1
        std::vector<bool> removed;
        size_t removedCount = 0;
        // The first entry removed: a run of a few edits merges nets near the
        // table's end, and a big board's table is not read up to there.
        size_t firstRemoved = SIZE_MAX;
        bool someNumberTwice = false; // in the nets table
        FreeNumbers netNumbers;
        FreeNumbers groupNumbers;
        std::vector<int32_t> groupOrder;
        std::vector<char> groupAlive; // a byte each, read at every edit
        // The places of each group in groupOrder, chained from the first: a
        // group is mostly listed once, and an Undo files every group again.
        NumberTable firstGroupPlace { FirstGroup, -1 };
        std::vector<int32_t> nextGroupPlace; // -1
    };
    Numbers numbers;
    // Those of the snapshot with the mark (0: none, the arrays kept for the next).
    std::optional<std::pair<uint32_t, Numbers>> snapshotNumbers;
    // The mark of the snapshot whose numbers these still are, not copied
    // yet; 0. Each change of the numbers first calls numbersChange, which
    // copies them then.
    uint32_t unchangedSince = 0;
    void numbersChange();
    void verifyNumbers() const;
    void verifyNetIndex() const;
    void fileGroupPlace(int32_t group, int32_t place);
    std::unique_ptr<ContactIndex> schematicContacts;
    std::unique_ptr<ContactIndex> boardContacts;
    std::unique_ptr<MeasuredContacts> schematicMeasured;
    std::unique_ptr<MeasuredContacts> boardMeasured;
    // The thread that builds the board list's contacts while the run starts.
    std::jthread boardContactsBuild;
    void awaitBoardContacts();
    HashTable<uint64_t, Pair> pairs; // of each group and net that has members
    HashTable<int32_t, Group> groupInfo;
    HashTable<int32_t, int32_t> groupsPerNet; // number of distinct groups
    GroupZero zero;
};
