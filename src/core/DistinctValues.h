#pragma once

#include <tsl/robin_set.h>

#include <cstdint>
#include <utility>
#include <vector>

// The values met, each once, in the order first met: what
// MethodesGlobales::Table_Ajoute_Entree builds, in constant time per value.
class DistinctValues {
public:
    void add(int32_t value)
    {
        if (seen.insert(value).second)
            list.push_back(value);
    }

    bool contains(int32_t value) const { return seen.contains(value); }
    const std::vector<int32_t>& values() const { return list; }
    std::vector<int32_t> take() { return std::move(list); }

private:
    std::vector<int32_t> list;
    tsl::robin_set<int32_t> seen;
};
