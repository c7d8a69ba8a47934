#pragma once

#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The places of the entries of a list of objects that pass a test, ascending.
// A long list is cut into slices scanned on threads: each object read is a
// wait on the memory, and the slices wait at once. The test only reads.
// A slice stops once it found limit places, for a caller that only counts
// up to it.
namespace ParallelScan {

constexpr size_t EntriesPerThread = 16384;
constexpr size_t MaxThreads = 4;

template <class List, class Test>
std::vector<size_t> placesWhere(const List& list, const Test& test, size_t limit = SIZE_MAX)
{
    const auto scan = [&list, &test, limit](size_t first, size_t end, std::vector<size_t>& found) {
        for (size_t i = first; i < end && found.size() < limit; ++i) {
            PrefetchAhead::entryAndContent(list, i + PrefetchAhead::Distance, i + PrefetchAhead::Distance / 2);
            if (test(*list[i]))
                found.push_back(i);
        }
    };
    const size_t slices
        = std::clamp<size_t>(list.size() / EntriesPerThread, 1, std::min(MaxThreads, ParallelWork::threads()));
    const size_t step = (list.size() + slices - 1) / slices;
    std::vector<std::vector<size_t>> found(slices);
    ParallelWork::forEach(
        slices, slices, [&](size_t s, size_t) { scan(s * step, std::min(list.size(), (s + 1) * step), found[s]); });
    for (size_t s = 1; s < slices; ++s)
        found[0].insert(found[0].end(), found[s].begin(), found[s].end());
    return found[0];
}

} // namespace ParallelScan
