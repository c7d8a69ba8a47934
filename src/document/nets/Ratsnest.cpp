/*
 * Files lines by net with a running total, and notes which nets need theirs made again, either one
 * by one or all at once through a flag that replaces the list.
 */
#include "document/nets/Ratsnest.h"

std::vector<const ZeSuperObjet*> Ratsnest::lines() const
{
    std::vector<const ZeSuperObjet*> all;
    all.reserve(count);
    forEachLine([&all](const ZeSuperObjet& line) { all.push_back(&line); });
    return all;
}

std::span<const Ratsnest::Line> Ratsnest::linesOf(int32_t net) const
{
    const auto found = byNet.find(net);
    return found == byNet.end() ? std::span<const Line>() : std::span<const Line>(found->second);
}

void Ratsnest::add(Line line)
{
    // Read before the move, which leaves the pointer null.
    const int32_t net = line->Potentiel_L;
    byNet[net].push_back(std::move(line));
    ++count;
}

void Ratsnest::dropNet(int32_t net)
{
    const auto found = byNet.find(net);
    if (found == byNet.end())
        return;
    count -= found->second.size();
    byNet.erase(found);
}

void Ratsnest::clear()
{
    byNet.clear();
    count = 0;
}

void Ratsnest::show(bool shown)
{
    clear();
    linesShown = shown;
    changedNets.clear();
    allChanged = shown;
}

void Ratsnest::everyNetChanged()
{
    if (!linesShown)
        return;
    allChanged = true;
    changedNets.clear();
}

// With every net changed the list comes back empty, so everyNet must be asked first: this call
// resets that flag too.
std::vector<int32_t> Ratsnest::takeChangedNets()
{
    std::vector<int32_t> nets(changedNets.begin(), changedNets.end());
    changedNets.clear();
    allChanged = false;
    return nets;
}
