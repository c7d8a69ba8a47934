#pragma once

#include "core/HashMaps.h"
#include "core/PlaceMap.h"
#include "document/BoxGrid.h"
#include "document/ListKeys.h"
#include "objects/ContactBox.h"
#include "objects/ObjectDocument.h"
#include "platform/ParallelWork.h"

#include <cstdint>
#include <vector>

class ZeSuperObjet;

// A uniform grid over the contact boxes of one electrical list, so that the
// members an object may touch are found without trying every member. The
// candidates come back in list order, and the caller runs the same contact
// tests on them as on the whole list. Members whose kind cannot bound its
// contacts, or whose box covers too many cells, are candidates of every
// query. The index holds the list as it was built: the list must not change
// while it is used, and a member whose geometry changed is filed again
// (refile) before the next query.
class ContactIndex {
public:
    ContactIndex(const ElectricList& list, View side);

    // What one query writes: its answer, and the query that last kept each
    // member.
    struct Query {
        std::vector<size_t> answer;
        std::vector<uint32_t> kept;
        uint32_t number = 0;
        size_t end = 0; // the members from this place on are not asked for
    };

    // The indexes in the list of the members whose boxes meet the object's,
    // ascending; every index when the object's box is unknown. The box of
    // a member, at the place given, is the one filed.
    const std::vector<size_t>& candidates(const ZeSuperObjet& object, int32_t place = -1);
    // The same for the member at a place of the list, from its box as
    // filed, among the members before it only: nothing of the member is read.
    const std::vector<size_t>& candidatesBeforeMember(size_t place, Query& query) const;
    // Files the member again under its present box. False once so many have
    // moved that a new index would answer faster.
    bool refile(size_t index, const ZeSuperObjet& object);
    // Takes the members appended to the list since, tried in every query as
    // moved ones are. False once so many have come that a new index would
    // answer faster.
    bool takeAppended();
    // The list was cut back to its present length: the members beyond it
    // leave. False, when members filed at the build left, for a new index.
    bool cutBack();
    // Members left the list or came into it, the others keeping their order:
    // each takes the place the renumbering's runs give it (PlaceMap), those
    // outside them leave. The work comes in pieces apart from one
    // another; once they ran, renumbered ends it. Then takeInserted files
    // those that came, at their places. False once so many are filed apart
    // that a new index would answer faster.
    void renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces);
    bool renumbered();
    bool takeInserted(const std::vector<uint32_t>& places);
    // The same, from one scan of the list, for a single query without an index.
    static std::vector<size_t> candidatesWithoutIndex(const ElectricList& list, View side, const ZeSuperObjet& object);

private:
    static bool contactBoxOf(const ZeSuperObjet& object, View side, ContactBox& box);

    // The build's steps. The boxes filed: their extent, the sum of their
    // longer sides, their number.
    struct Spread {
        ContactBox extent;
        int64_t sides = 0;
        size_t count = 0;
    };
    void makeRoom();
    Spread fileBuiltBoxes(const ElectricList& list);
    static int64_t cellSideFor(const Spread& spread);
    void buildGrid(const Spread& spread);

    // The box of the member at the place, as built; False when the object
    // is not there.
    bool memberBox(const ZeSuperObjet& object, int32_t place, ContactBox& box, bool& boxKnown) const;
    // The members before end whose boxes meet box, or every one of them
    // when it is unknown.
    const std::vector<size_t>& search(const ContactBox& box, bool boxKnown, size_t end, Query& query) const;
    // The answer of one query: each member once, in list order.
    void newQuery(Query& query, size_t end) const;
    static void keep(Query& query, size_t i);
    // The member of the slot, at its place, when it is still in the list.
    // Inline: a whole check keeps millions.
    void keepSlot(Query& query, uint32_t slot) const
    {
        if (slotsAsPlaces)
            keep(query, slot);
        else if (const uint32_t place = slotKeys.placeOf(EntryKey(slot)); place != PlaceMap::Gone)
            keep(query, place);
    }
    void sortResult(Query& query) const;

    // The tables below are held by slot, and each place of the list has
    // one: when members leave or come, a slot follows its place and the
    // boxes and flags stay where they are. On a big board a delete and its
    // Undo move the members behind them, and moving the boxes too cost
    // several times as much. The slots given at the build, 0 to
    // builtSlots - 1, are those the grid holds; the others, given to members
    // that came since, are taken again once their members left.
    ListKeys slotKeys;
    size_t builtSlots = 0;
    size_t builtGone = 0; // built slots whose members left, not yet out of the grid
    std::vector<uint32_t> freeSlots;
    // No place moved since the build: each slot is its place.
    bool slotsAsPlaces = true;
    size_t slotOf(size_t place) const { return slotKeys.keyAt(place).value; }
    // A slot for the member that came to the place, its box not filed yet.
    void newSlot(size_t place);
    // The member of the slot left the list.
    void leave(size_t slot);

    // The filed boxes, packed for the queries' tests: four to a cache line,
    // where a query meets them in no order. The boxes are clamped to 32 bits
    // when found, so nothing is lost.
    struct PackedBox {
        int32_t xMin, yMin, xMax, yMax;
    };
    void fileBox(size_t slot, const ContactBox& box);
    ContactBox boxAt(size_t slot) const;

    const ElectricList& indexedList;
    size_t listSize;
    View side;
    std::vector<PackedBox> packedBoxes;
    std::vector<char> emptyBoxes;
    std::vector<char> bounded; // the kind bounds its contacts
    // Members filed in the grid under a box they no longer have, and members
    // that came since the build: the grid's answer for them is ignored. Each
    // is filed again, by its slot, by the cells of side cellSide that its
    // present box covers, in a table that keeps the cells it covered before
    // too, or apart when its box is unknown or covers too many cells; a
    // query tries the present box of those it meets there.
    std::vector<char> isMoved;
    std::vector<uint32_t> moved; // slots; may hold members moved back or gone since
    size_t movedCount = 0;
    // The box a member the grid holds was built with, kept by slot when it
    // first moves: a member moved back there (an Undo) is the grid's again,
    // so that edit after edit and Undo after Undo do not wear the index out.
    struct BuiltBox {
        PackedBox box;
        bool empty;
        bool bounded;
    };
    tsl::robin_map<uint32_t, BuiltBox> builtBoxes;
    bool backAsBuilt(size_t slot, const BuiltBox& before);
    // The member is filed under that box.
    bool filedAs(size_t slot, const BuiltBox& box) const;
    // The moved members of each cell, chained from the last filed: one array
    // for every cell, as an Undo files a thousand members again and a list
    // per cell would each take memory of its own.
    struct MovedLink {
        uint32_t member; // a slot
        int32_t next; // -1
    };
    tsl::robin_map<uint64_t, int32_t, MixedHash> movedCells;
    std::vector<MovedLink> movedLinks;
    std::vector<uint32_t> movedEverywhere;
    size_t filings = 0;
    int64_t cellSide = 1000; // a millimetre, while no member sizes the grid
    void fileMoved(uint32_t slot);
    void refileMoved();
    void keepMoved(const ContactBox& box, Query& query) const;
    std::vector<uint32_t> everywhere; // slots of the candidates of every query
    BoxGrid grid;
    Query ownQuery;
};
