/*
 * Moves the tails of three lists into shared arrays, one object after another. ends keeps the
 * array lengths after each object, so the next object's entries start there. Spans given out hold
 * until the next takeTails or clear.
 */
#include "document/ObjectEntries.h"

void ObjectEntries::takeTails(const std::array<ElectricList*, Lists>& lists, const std::array<size_t, Lists>& first)
{
    std::array<size_t, Lists> end {};
    for (size_t k = 0; k < Lists; ++k) {
        const auto from = lists[k]->begin() + static_cast<std::ptrdiff_t>(first[k]);
        entries[k].insert(entries[k].end(), from, lists[k]->end());
        lists[k]->resize(first[k]);
        end[k] = entries[k].size();
    }
    ends.push_back(end);
}

std::span<ZeSuperObjet* const> ObjectEntries::of(size_t object, size_t list) const
{
    return ofRange(object, object + 1, list);
}

std::span<ZeSuperObjet* const> ObjectEntries::ofRange(size_t first, size_t end, size_t list) const
{
    // With ends 2 and 5 in a list, object 1 gets entries 2 to 4.
    const size_t from = begin(first, list);
    return { entries[list].data() + from, begin(end, list) - from };
}

void ObjectEntries::clear()
{
    for (List& list : entries)
        list.clear();
    ends.clear();
}
