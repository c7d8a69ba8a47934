#pragma once

#include "objects/ZeSuperObjet.h"

#include <tsl/robin_map.h>
#include <tsl/robin_set.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

// A document's ratsnest lines, kept by net, and the nets whose lines no
// longer match the nets and copper groups: the document makes those again
// before the lines are shown. A net's lines are found, and dropped, without
// reading the others.
class Ratsnest {
public:
    using Line = std::unique_ptr<ZeSuperObjet>;

    size_t size() const { return count; }
    bool empty() const { return count == 0; }
    // Every line, net after net, each net's in the order they were made.
    template <class Visit> void forEachLine(Visit&& visit) const
    {
        for (const auto& [net, lines] : byNet)
            for (const Line& line : lines)
                visit(*line);
    }
    std::vector<const ZeSuperObjet*> lines() const;
    std::span<const Line> linesOf(int32_t net) const;
    // Filed under its net (Potentiel_L).
    void add(Line line);
    void dropNet(int32_t net);
    // Every line goes.
    void clear();

    // Whether the lines were last made for the ratsnest shown.
    bool shown() const { return linesShown; }
    // Every line goes; while shown, every net's lines are to be made.
    void show(bool shown);
    // The net's lines are to be made again; nothing while hidden.
    void netChanged(int32_t net)
    {
        if (linesShown && !allChanged)
            changedNets.insert(net);
    }
    void everyNetChanged();
    bool upToDate() const { return !allChanged && changedNets.empty(); }
    bool everyNet() const { return allChanged; }
    // The nets whose lines are to be made, which are taken as made.
    std::vector<int32_t> takeChangedNets();

private:
    tsl::robin_map<int32_t, std::vector<Line>> byNet;
    size_t count = 0;
    bool linesShown = false;
    bool allChanged = false;
    tsl::robin_set<int32_t> changedNets;
};
