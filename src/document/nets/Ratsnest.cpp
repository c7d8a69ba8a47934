#include "document/nets/Ratsnest.h"

#include <iterator>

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
    const int32_t net = line->Potentiel_L;
    byNet[net].push_back(std::move(line));
    ++count;
    digests.erase(net);
}

void Ratsnest::dropNet(int32_t net)
{
    digests.erase(net);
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
    digests.clear();
}

void Ratsnest::keepOnly(const tsl::robin_set<int32_t>& nets)
{
    for (auto entry = digests.begin(); entry != digests.end();)
        entry = nets.contains(entry->first) ? std::next(entry) : digests.erase(entry);
    for (auto entry = byNet.begin(); entry != byNet.end();) {
        if (nets.contains(entry->first)) {
            ++entry;
            continue;
        }
        count -= entry->second.size();
        entry = byNet.erase(entry);
    }
}

bool Ratsnest::madeFrom(int32_t net, uint64_t digest) const
{
    const auto found = digests.find(net);
    return found != digests.end() && found->second == digest;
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

std::vector<int32_t> Ratsnest::takeChangedNets()
{
    std::vector<int32_t> nets(changedNets.begin(), changedNets.end());
    changedNets.clear();
    allChanged = false;
    return nets;
}
