#pragma once

#include "core/HashMaps.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

// Places by number, for the numbers the nets or the groups are given in
// sequence (first, first + step, ...): an array by rank in the sequence holds
// those below the ranks reserved, a hash table any other. The undo copies a
// big board's tables by net and by group at every edit that changes them,
// and a hash table's copy is several times the array's. Places are never
// negative.
class NumberTable {
public:
    NumberTable(int32_t first, int32_t step)
        : firstNumber(first)
        , stepSize(step)
    {
    }

    int32_t* find(int32_t number) { return placeIn(*this, number); }
    const int32_t* find(int32_t number) const { return placeIn(*this, number); }
    size_t size() const { return ranked + others.size(); }

    // The number's place, set to place first when the number is new; True when new.
    std::pair<int32_t*, bool> tryEmplace(int32_t number, int32_t place)
    {
        if (const size_t rank = rankOf(number); rank < byRank.size()) {
            const bool added = byRank[rank] == None;
            if (added) {
                byRank[rank] = place;
                ++ranked;
            }
            return { &byRank[rank], added };
        }
        const auto [found, added] = others.try_emplace(number, place);
        return { &found.value(), added };
    }

    bool erase(int32_t number)
    {
        if (const size_t rank = rankOf(number); rank < byRank.size()) {
            if (byRank[rank] == None)
                return false;
            byRank[rank] = None;
            --ranked;
            return true;
        }
        return others.erase(number) > 0;
    }

    // Empty, the ranks reserved kept.
    void clear()
    {
        std::fill(byRank.begin(), byRank.end(), None);
        ranked = 0;
        others.clear();
    }

    // Room for n numbers: the ranks up to some beyond n are held in the
    // array, those of the hash table among them moving there.
    void reserve(size_t n)
    {
        const size_t ranks = n + n / 4 + 1024;
        if (ranks <= byRank.size())
            return;
        byRank.resize(ranks, None);
        tsl::robin_map<int32_t, int32_t> beyond;
        for (const auto& [number, place] : others) {
            if (const size_t rank = rankOf(number); rank < byRank.size()) {
                byRank[rank] = place;
                ++ranked;
            } else {
                beyond.try_emplace(number, place);
            }
        }
        others = std::move(beyond);
    }

private:
    static constexpr int32_t None = -1;

    template <class Table> static auto placeIn(Table& table, int32_t number) -> decltype(&table.byRank[0])
    {
        if (const size_t rank = table.rankOf(number); rank < table.byRank.size())
            return table.byRank[rank] == None ? nullptr : &table.byRank[rank];
        return valueIn(table.others, number);
    }

    // SIZE_MAX for a number outside the sequence.
    size_t rankOf(int32_t number) const
    {
        const int64_t rank = (int64_t { number } - firstNumber) * stepSize;
        return rank >= 0 ? static_cast<size_t>(rank) : SIZE_MAX;
    }

    int32_t firstNumber;
    int32_t stepSize;
    std::vector<int32_t> byRank;
    size_t ranked = 0; // numbers in byRank
    tsl::robin_map<int32_t, int32_t> others;
};
