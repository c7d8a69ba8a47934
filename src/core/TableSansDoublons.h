#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <unordered_set>
#include <vector>

// The values met, each once, in the order first met: what
// MethodesGlobales::Table_Ajoute_Entree builds, in constant time per value.
// A short table is searched; a long one keeps a hash set beside it.
class TableSansDoublons {
public:
    void Ajouter(int32_t value)
    {
        if (valeurs.size() < Court) {
            if (std::ranges::find(valeurs, value) == valeurs.end())
                valeurs.push_back(value);
            return;
        }
        if (vus.empty())
            vus.insert(valeurs.begin(), valeurs.end());
        if (vus.insert(value).second)
            valeurs.push_back(value);
    }

    const std::vector<int32_t>& Valeurs() const { return valeurs; }
    std::vector<int32_t> Prendre() { return std::move(valeurs); }

private:
    static constexpr size_t Court = 16;

    std::vector<int32_t> valeurs;
    std::unordered_set<int32_t> vus;
};
