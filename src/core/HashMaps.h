#pragma once

#include <tsl/robin_map.h>

#include <cstddef>
#include <cstdint>

// The maps are indexed by the low bits of a key's hash. Addresses (aligned to
// 16) and pairs packed into 64 bits share their low bits, so their hash folds
// the high bits of a multiplication down.
struct MixedHash {
    size_t operator()(uint64_t key) const noexcept
    {
        const uint64_t product = key * 0x9E3779B97F4A7C15ULL;
        return static_cast<size_t>(product ^ (product >> 32));
    }
};

// A map by an object's address.
template <class Value> using AddressMap = tsl::robin_map<uintptr_t, Value, MixedHash>;

// The value of key in map, or null; changing the map may move it.
template <class Map> auto* valueIn(Map& map, const typename Map::key_type& key)
{
    const auto found = map.find(key);
    return found == map.end() ? nullptr : &found.value();
}
