#pragma once

#include <tsl/robin_map.h>

#include <cstddef>
#include <cstdint>
#include <vector>

class Class_Document;
class NetTables;
class ZeSuperObjet;

// The renumberings of a run of schematic checks, held on net identities
// instead of written to every member as they happen. A check that touches
// an unnamed net gives it a fresh number: written at once, each check of a
// member of a big unnamed net would visit the whole net, and a run over its
// members would cost their square. Here a renumbering joins two identities
// (the smaller under the larger) and gives the result the new number; the
// checks read each entry's number through it; and each entry whose number
// changed is written once, through the tables, when the run ends.
//
// An entry not yet given a net in the run is known by the number it held
// when the run began: it belongs to the identity that number first named in
// the run. So the numbers written are those written one renumbering after
// another, with their undo snapshot and ratsnest marks, though numbers freed
// by a merge are handed out again in the run.
//
// A check outside a whole check carries its net onto the board, which
// reads the nets of the net's links and their copper groups: those carries
// wait too. The groups do not change while schematic checks run, and a
// net's members only grow until its last carry, so the last carry of each
// net reaches what it reached then: the carries are made once each, for
// each net's last number, in the order of their last carries, after the
// entries are written.
//
// It serves runs that read nothing else of the entries' nets: with the
// tables in service and reliable, the nets palette's refreshes skipped
// (a whole check or a recomputation, TotalVerif, or the hand-outs to
// group 0 deferred), and no entry that passes a renumbering on to an
// object of its own (whose number only the whole sequence of renumberings
// would give).
class NetRenames {
public:
    // In service as the document's netRenamesInUse when the run allows it;
    // else the checks write at once, as without it. The run checks no
    // schematic entry before the first place.
    explicit NetRenames(Class_Document& document, size_t firstPlace = 0);
    // Each entry whose number changed is written, then the nets are carried
    // onto the board.
    ~NetRenames();
    NetRenames(const NetRenames&) = delete;
    NetRenames& operator=(const NetRenames&) = delete;

    // The net the schematic entry at the place has now, from the one the
    // tables hold for it.
    int32_t netAt(size_t place, int32_t held);
    int32_t netOf(const ZeSuperObjet& entry);
    // The schematic entry takes the net.
    void give(ZeSuperObjet& entry, int32_t net);
    // Every entry of the old net has the new one.
    void rename(int32_t oldNet, int32_t newNet);
    // The net is carried onto the board (Electric_FindPL_ReplacePR).
    void carryOntoBoard(int32_t net);

private:
    struct Identity {
        int32_t parent;
        int32_t number;
        size_t size;
        uint64_t carried; // the last carry onto the board; 0 for none
    };
    static constexpr int32_t None = -1;
    int32_t root(int32_t identity);
    // The identity the net number names now, made when none does.
    int32_t identityOf(int32_t net);
    int32_t& givenAt(size_t place);
    void writeBack();
    // The entries holding a number, to be given the net.
    void collectHolders(int32_t held, int32_t net, std::vector<std::pair<ZeSuperObjet*, int32_t>>& writes);
    void carryOnce();

    Class_Document* document = nullptr;
    NetTables* tables = nullptr;
    std::vector<Identity> identities;
    // The identity each net number names now.
    tsl::robin_map<int32_t, int32_t> named;
    // The identity of the entries that still hold a number from before the run.
    tsl::robin_map<int32_t, int32_t> ofHeld;
    // The identity given to each schematic entry in the run, by place from
    // the first; None.
    std::vector<int32_t> givenFrom;
    size_t first = 0;
    std::vector<uint32_t> given;
    uint64_t carries = 0;
};
