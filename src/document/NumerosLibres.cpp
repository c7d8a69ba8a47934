/*
 * Hands out numbers by rank, counted from premier in the direction of pas. Ranks from haut up are
 * free, and those below it are taken unless a [start, end) range in libres holds them. Prendre
 * takes the lowest free rank, and Liberer puts one back as a range of its own.
 */
#include "document/NumerosLibres.h"

#include <algorithm>
#include <iterator>

NumerosLibres::NumerosLibres(const std::vector<int32_t>& used, int32_t first, int32_t step)
    : premier(first)
    , pas(step)
{
    std::vector<int64_t> ranks;
    for (const int32_t number : used)
        if (rang(number) >= 0)
            ranks.push_back(rang(number));
    std::ranges::sort(ranks);
    for (const int64_t r : ranks) {
        // With haut at 2, rank 4 leaves [2, 4) free and moves haut to 5.
        if (r > haut)
            libres.emplace(haut, r);
        haut = std::max(haut, r + 1);
    }
}

int64_t NumerosLibres::rang(int32_t number) const
{
    const int64_t r = (int64_t { number } - premier) * pas;
    return r >= 0 ? r : -1;
}

int32_t NumerosLibres::Prendre()
{
    int64_t r = haut;
    if (libres.empty()) {
        ++haut;
    } else {
        auto first = libres.begin();
        r = first->first;
        const int64_t end = first->second;
        libres.erase(first);
        if (r + 1 < end)
            libres.emplace(r + 1, end);
    }
    return static_cast<int32_t>(premier + r * pas);
}

void NumerosLibres::Liberer(int32_t number)
{
    const int64_t r = rang(number);
    if (r < 0 || r >= haut)
        return;
    auto next = libres.upper_bound(r);
    if (next != libres.begin() && std::prev(next)->second > r)
        return; // already free
    libres.emplace(r, r + 1);
}
