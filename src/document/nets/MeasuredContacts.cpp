/*
 * Computes on several threads, batch by batch, which earlier members each member touches, and
 * stores the answers for constant-time lookup. A first pass asks each member whether its contact
 * tests leave it unchanged; a second tests the candidates of the contact index, giving up on a
 * place where a changing member is involved. Such places answer false in touchingBefore, and the
 * caller has to test them itself.
 */
#include "document/nets/MeasuredContacts.h"

#include "objects/ZeSuperObjet.h"
#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>

MeasuredContacts::MeasuredContacts(const ElectricList& list, const ContactIndex& index, View side, size_t threads)
{
    const size_t n = list.size();
    // Rounded up: 1000 places make 2 batches, 0 to 511 and 512 to 999; an empty list makes none.
    const size_t pieces = (n + PlacesPerBatch - 1) / PlacesPerBatch;
    // Each member is asked once, not at each contact test.
    std::vector<char> unchanging(n);
    ParallelWork::forEach(threads, pieces, [&](size_t k, size_t) {
        for (size_t place = k * PlacesPerBatch; place < std::min(n, (k + 1) * PlacesPerBatch); ++place) {
            PrefetchAhead::entry(list, place + PrefetchAhead::Distance);
            unchanging[place] = list[place]->contactTestsChangeNothing() ? 1 : 0;
        }
    });
    batches.resize(pieces);
    std::vector<ContactIndex::Query> queries(threads);
    // Runs after the first pass, as a place reads the flags of members in earlier batches. Each
    // thread has its own query and each batch its own slot, so none share what they write.
    ParallelWork::forEach(threads, pieces, [&](size_t k, size_t thread) {
        measure(list, unchanging, index, side, k * PlacesPerBatch, queries[thread], batches[k]);
    });
}

void MeasuredContacts::measure(const ElectricList& list, const std::vector<char>& unchanging, const ContactIndex& index,
    View side, size_t first, ContactIndex::Query& query, Batch& batch)
{
    const size_t last = std::min(list.size(), first + PlacesPerBatch);
    batch.starts.reserve(last - first + 1);
    batch.measured.reserve(last - first);
    // A board's member touches two or three before it: the batch grows once or twice.
    batch.members.reserve(2 * (last - first));
    for (size_t place = first; place < last; ++place) {
        ZeSuperObjet& object = *list[place];
        const size_t before = batch.members.size();
        bool sure = unchanging[place] != 0;
        for (const size_t i : sure ? index.candidatesBeforeMember(place, query) : std::span<const size_t>()) {
            ZeSuperObjet& member = *list[i];
            if (&member == &object)
                continue;
            if (unchanging[i] == 0) {
                sure = false;
                break;
            }
            if (touch(side, object, member))
                batch.members.push_back(i);
        }
        // Contacts found before the doubt arose are taken back: with 5 stored before this place
        // and 2 added, the size returns to 5 and the place's range is empty.
        if (!sure)
            batch.members.resize(before);
        batch.starts.push_back(static_cast<uint32_t>(before));
        batch.measured.push_back(sure ? 1 : 0);
    }
    batch.starts.push_back(static_cast<uint32_t>(batch.members.size()));
}

bool MeasuredContacts::touchingBefore(size_t place, std::span<const size_t>& members) const
{
    const size_t k = place / PlacesPerBatch;
    const size_t at = place % PlacesPerBatch;
    if (k >= batches.size() || at >= batches[k].measured.size() || batches[k].measured[at] == 0)
        return false;
    const Batch& batch = batches[k];
    // With starts 0, 2, 2, 5, the third place has members 2 to 4 and the second none, which is
    // still a sure answer. The span points into the batch and lives no longer than this object.
    members = std::span<const size_t>(batch.members.data() + batch.starts[at], batch.starts[at + 1] - batch.starts[at]);
    return true;
}

bool MeasuredContacts::touch(View side, ZeSuperObjet& a, ZeSuperObjet& b)
{
    if (&a == &b)
        return false;
    return side == View::Schematic ? a.Electric_Touche_L(b) || b.Electric_Touche_L(a)
                                   : a.Electric_Touche_R(b) || b.Electric_Touche_R(a);
}
