#include "document/nets/MeasuredContacts.h"

#include "objects/ZeSuperObjet.h"
#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <cstdint>
#include <span>

namespace {

// Places a thread takes at a time.
constexpr size_t PlacesPerBatch = 512;
// The count of a place not measured.
constexpr size_t NotMeasured = SIZE_MAX;

// What the places of one piece touch, and how many each (NotMeasured for
// one not measured).
struct Batch {
    std::vector<size_t> members;
    std::vector<size_t> counts;
};

void measure(const ElectricList& list, const std::vector<char>& unchanging, const ContactIndex& index, View side,
    size_t first, size_t last, ContactIndex::Query& query, Batch& batch)
{
    for (size_t place = first; place < last; ++place) {
        ZeSuperObjet& object = *list[place];
        const size_t before = batch.members.size();
        bool sure = unchanging[place] != 0;
        for (const size_t i : sure ? index.candidatesOfMember(place, query) : std::span<const size_t>()) {
            if (i >= place)
                break;
            ZeSuperObjet& member = *list[i];
            if (&member == &object)
                continue;
            if (unchanging[i] == 0) {
                sure = false;
                break;
            }
            if (MeasuredContacts::touch(side, object, member))
                batch.members.push_back(i);
        }
        if (!sure)
            batch.members.resize(before);
        batch.counts.push_back(sure ? batch.members.size() - before : NotMeasured);
    }
}

} // namespace

MeasuredContacts::MeasuredContacts(const ElectricList& list, const ContactIndex& index, View side, size_t threads)
{
    const size_t n = list.size();
    const size_t pieces = (n + PlacesPerBatch - 1) / PlacesPerBatch;
    // Each member is asked once, not at each contact test.
    std::vector<char> unchanging(n);
    ParallelWork::forEach(threads, pieces, [&](size_t k, size_t) {
        for (size_t place = k * PlacesPerBatch; place < std::min(n, (k + 1) * PlacesPerBatch); ++place) {
            PrefetchAhead::entry(list, place + PrefetchAhead::Distance);
            unchanging[place] = list[place]->contactTestsChangeNothing() ? 1 : 0;
        }
    });
    std::vector<Batch> batches(pieces);
    std::vector<ContactIndex::Query> queries(threads);
    ParallelWork::forEach(threads, pieces, [&](size_t k, size_t thread) {
        measure(list, unchanging, index, side, k * PlacesPerBatch, std::min(n, (k + 1) * PlacesPerBatch),
            queries[thread], batches[k]);
    });
    size_t total = 0;
    for (const Batch& batch : batches)
        total += batch.members.size();
    touching.reserve(total);
    starts.reserve(n + 1);
    measured.reserve(n);
    for (const Batch& batch : batches) {
        auto from = batch.members.begin();
        for (const size_t count : batch.counts) {
            starts.push_back(touching.size());
            measured.push_back(count != NotMeasured);
            if (count == NotMeasured)
                continue;
            touching.insert(touching.end(), from, from + static_cast<std::ptrdiff_t>(count));
            from += static_cast<std::ptrdiff_t>(count);
        }
    }
    starts.push_back(touching.size());
}

bool MeasuredContacts::TouchingBefore(size_t place, std::span<const size_t>& members) const
{
    if (place >= measured.size() || !measured[place])
        return false;
    members = std::span<const size_t>(touching.data() + starts[place], starts[place + 1] - starts[place]);
    return true;
}

bool MeasuredContacts::touch(View side, ZeSuperObjet& a, ZeSuperObjet& b)
{
    if (&a == &b)
        return false;
    return side == View::Schematic ? a.Electric_Touche_L(b) || b.Electric_Touche_L(a)
                                   : a.Electric_Touche_R(b) || b.Electric_Touche_R(a);
}
