/*
 * Answers contact queries from the measures when they cover the place, else from an index built on
 * first need. Both can be prepared on a background thread, which candidates and the methods that
 * follow list changes join first. A change that leaves the index not worth following drops it, and
 * the next query builds another.
 */
#include "document/nets/ListContacts.h"

ListContacts::ListContacts(const ElectricList& list, View side)
    : list(list)
    , side(side)
{
}

void ListContacts::buildOnThread(bool measure, size_t threads, const ListContacts* after)
{
    await();
    // Set before the thread starts, so that another list's build given this one as after finds a
    // latch to wait on.
    built = std::make_unique<std::latch>(1);
    building = std::jthread([this, measure, threads, after] {
        index = std::make_unique<ContactIndex>(list, side);
        if (measure) {
            if (after != nullptr && after->built != nullptr)
                after->built->wait();
            measured = std::make_unique<MeasuredContacts>(list, *index, side, threads);
        }
        built->count_down();
    });
}

void ListContacts::await()
{
    if (building.joinable())
        building.join();
}

std::span<const size_t> ListContacts::candidates(const ZeSuperObjet& object, int32_t place, bool& sure)
{
    await();
    std::span<const size_t> touching;
    sure = measured != nullptr && place >= 0 && measured->touchingBefore(static_cast<size_t>(place), touching);
    if (sure)
        return touching;
    if (!index)
        index = std::make_unique<ContactIndex>(list, side);
    return index->candidates(object, place);
}

void ListContacts::forgetMeasures()
{
    // The change methods below update the index alone, so the measures stay in use until this is
    // called.
    await();
    measured.reset();
}

void ListContacts::keepWhile(bool worthFollowing)
{
    if (!worthFollowing)
        index.reset();
}

void ListContacts::takeAppended()
{
    await();
    // With no index there is nothing to follow: the next one is built from the list as it then
    // stands.
    if (index != nullptr)
        keepWhile(index->takeAppended());
}

void ListContacts::cutBack()
{
    await();
    if (index != nullptr)
        keepWhile(index->cutBack());
}

void ListContacts::renumber(const PlaceMap::Renumbering& moves, ParallelWork::Pieces& pieces)
{
    await();
    if (index != nullptr)
        index->renumber(moves, pieces);
}

void ListContacts::renumbered()
{
    if (index != nullptr)
        keepWhile(index->renumbered());
}

void ListContacts::takeInserted(const std::vector<uint32_t>& places)
{
    await();
    if (index != nullptr)
        keepWhile(index->takeInserted(places));
}

void ListContacts::refile(size_t place, const ZeSuperObjet& object)
{
    await();
    if (index != nullptr)
        keepWhile(index->refile(place, object));
}

void ListContacts::drop()
{
    await();
    index.reset();
}
