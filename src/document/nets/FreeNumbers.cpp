/*
 * Hands out the lowest free number of a sequence by working on ranks, the positions in it, rather
 * than on the numbers. The constructor turns the gaps between used ranks into intervals; take
 * draws from the first interval, or from top when there is none, and release puts a single rank
 * back.
 */
#include "document/nets/FreeNumbers.h"

#include <algorithm>
#include <iterator>
#include <vector>

FreeNumbers::FreeNumbers(std::span<const int32_t> used, int32_t first, int32_t step)
    : firstNumber(first)
    , stepSize(step)
{
    std::vector<int64_t> ranks;
    for (const int32_t number : used)
        if (rankOf(number) >= 0)
            ranks.push_back(rankOf(number));
    std::ranges::sort(ranks);
    // Used ranks 0, 1 and 4 leave the interval from 2 up to but excluding 4, and top at 5. A
    // duplicate is already below top and changes nothing.
    for (const int64_t r : ranks) {
        if (r > top)
            freeRanks.emplace(top, r);
        top = std::max(top, r + 1);
    }
}

int64_t FreeNumbers::rankOf(int32_t number) const
{
    const int64_t r = (int64_t { number } - firstNumber) * stepSize;
    return r >= 0 ? r : -1;
}

int32_t FreeNumbers::take()
{
    int64_t r = top;
    if (freeRanks.empty()) {
        ++top;
    } else {
        auto first = freeRanks.begin();
        r = first->first;
        const int64_t end = first->second;
        freeRanks.erase(first);
        if (r + 1 < end)
            freeRanks.emplace(r + 1, end);
    }
    return static_cast<int32_t>(firstNumber + r * stepSize);
}

void FreeNumbers::release(int32_t number)
{
    const int64_t r = rankOf(number);
    if (r < 0 || r >= top)
        return;
    // Only the last interval starting at or before r can hold it.
    auto next = freeRanks.upper_bound(r);
    if (next != freeRanks.begin() && std::prev(next)->second > r)
        return; // already free
    freeRanks.emplace(r, r + 1);
}
