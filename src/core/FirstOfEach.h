#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <utility>
#include <vector>

// Pairs of a key and a value, the first of each key only, in the order
// added. The duplicates are dropped at the end by sorting, so that a few
// thousand pairs take two small arrays rather than a hash table grown from
// empty: on a big board, an edit that takes fresh memory from the system
// waits for each of its pages.
template <class Key, class Value> class FirstOfEach {
public:
    void add(Key key, Value value) { pairs.emplace_back(key, value); }

    std::vector<std::pair<Key, Value>> take()
    {
        std::vector<uint32_t> order(pairs.size());
        std::iota(order.begin(), order.end(), 0U);
        std::ranges::stable_sort(order, std::less {}, [this](uint32_t k) { return pairs[k].first; });
        std::vector<char> repeated(pairs.size(), 0);
        for (size_t k = 1; k < order.size(); ++k)
            repeated[order[k]] = pairs[order[k]].first == pairs[order[k - 1]].first ? 1 : 0;
        size_t kept = 0;
        for (size_t k = 0; k < pairs.size(); ++k)
            if (repeated[k] == 0)
                pairs[kept++] = pairs[k];
        pairs.resize(kept);
        return std::move(pairs);
    }

private:
    std::vector<std::pair<Key, Value>> pairs;
};
