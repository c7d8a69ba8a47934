#pragma once

#include "core/HashMaps.h"

#include <tsl/robin_set.h>

#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

// Pairs of a key (an address or a number) and a value, the first of each
// key only, in the order added. The keys are looked up at the end in a set
// given room for every pair at once: grown from empty, the set of a big
// Undo's pairs would wait on fresh memory at each growth.
template <class Key, class Value> class FirstOfEach {
public:
    void add(Key key, Value value) { pairs.emplace_back(key, value); }

    std::vector<std::pair<Key, Value>> take()
    {
        tsl::robin_set<uint64_t, MixedHash> seen;
        seen.reserve(pairs.size());
        size_t kept = 0;
        for (size_t k = 0; k < pairs.size(); ++k)
            if (seen.insert(bitsOf(pairs[k].first)).second)
                pairs[kept++] = pairs[k];
        pairs.resize(kept);
        return std::move(pairs);
    }

private:
    static uint64_t bitsOf(Key key)
    {
        if constexpr (std::is_pointer_v<Key>)
            return reinterpret_cast<uintptr_t>(key);
        else
            return static_cast<uint64_t>(key);
    }

    std::vector<std::pair<Key, Value>> pairs;
};
