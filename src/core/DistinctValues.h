#pragma once

#include <tsl/robin_set.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

// The values met, each once, in the order first met: what
// MethodesGlobales::Table_Ajoute_Entree builds, in constant time per value.
// A short table is searched; a long one keeps a hash set beside it.
class DistinctValues {
public:
    void add(int32_t value)
    {
        if (list.size() < ShortLength) {
            if (std::ranges::find(list, value) == list.end())
                list.push_back(value);
            return;
        }
        if (seen.empty())
            for (const int32_t met : list)
                seen.insert(met);
        if (seen.insert(value).second)
            list.push_back(value);
    }

    const std::vector<int32_t>& values() const { return list; }
    std::vector<int32_t> take() { return std::move(list); }

private:
    static constexpr size_t ShortLength = 16;

    std::vector<int32_t> list;
    tsl::robin_set<int32_t> seen;
};
