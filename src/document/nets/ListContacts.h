#pragma once

#include "core/PlaceMap.h"
#include "document/nets/ContactIndex.h"
#include "document/nets/MeasuredContacts.h"
#include "objects/ObjectDocument.h"
#include "platform/ParallelWork.h"

#include <cstddef>
#include <cstdint>
#include <latch>
#include <memory>
#include <span>
#include <thread>
#include <vector>

class ZeSuperObjet;

// The contacts of one electrical list as the net tables ask for them: the
// list's contact index, and the contacts measured through it beforehand for
// a whole check. The index follows the list's changes until a new one would
// answer faster: it is then dropped, and built again when next asked for.
// The index and the measures may be built on a thread while the run starts;
// whatever reads or changes them waits for that thread first.
class ListContacts {
public:
    ListContacts(const ElectricList& list, View side);
    ~ListContacts() { await(); }
    ListContacts(const ListContacts&) = delete;
    ListContacts& operator=(const ListContacts&) = delete;

    // Builds the index on a thread of its own, then the measures on that
    // many threads when asked, once the other list's build ended (its
    // measures may take every processor).
    void buildOnThread(bool measure, size_t threads, const ListContacts* after = nullptr);
    // Waits for the build on its thread, if any.
    void await();

    // Ascending places of the members that may touch the object, at the
    // place given (-1: not in the list); sure when they are exactly those
    // before it that touch it (measured ones).
    std::span<const size_t> candidates(const ZeSuperObjet& object, int32_t place, bool& sure);
    // The measures serve the list as it was built: any change ends them.
    void forgetMeasures();
    // The list's changes, as ContactIndex takes them.
    void takeAppended();
    void cutBack();
    void renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces);
    void renumbered();
    void takeInserted(const std::vector<uint32_t>& places);
    void refile(size_t place, const ZeSuperObjet& object);
    // So many boxes changed that a new index costs less.
    void drop();

private:
    // Keeps the index while it answers faster than a new one would.
    void keepWhile(bool worthFollowing);

    const ElectricList& list;
    View side;
    std::unique_ptr<ContactIndex> index;
    std::unique_ptr<MeasuredContacts> measured;
    std::unique_ptr<std::latch> built; // while the build on a thread runs
    std::jthread building;
};
