/*
 * Postpones the marks of one group by stamping its nets with a counter instead of walking them at
 * each hand-out. Every giveOut advances the clock, and a net stamped earlier than the last
 * hand-out still owes that one's mark. The debt is settled when the net leaves, is renamed or the
 * deferral ends.
 */
#include "document/nets/GroupZeroDeferral.h"

#include <algorithm>

void GroupZeroDeferral::start()
{
    state = {};
    state.active = true;
}

void GroupZeroDeferral::linkEnters(int32_t net)
{
    if (net != 0)
        ++state.nets.try_emplace(net, Presence { 0, state.clock }).first.value().links;
}

void GroupZeroDeferral::linkLeaves(int32_t net)
{
    Presence* present = valueIn(state.nets, net);
    if (present == nullptr || --present->links > 0)
        return;
    writeMark(net, *present);
    state.nets.erase(net);
}

void GroupZeroDeferral::writeMark(int32_t net, const Presence& presence)
{
    // A net stamped 3 takes the mark of a last hand-out at 4; one stamped 4 was marked by giveOut
    // itself or came after it.
    if (state.last > presence.since)
        mark(net, state.shorted);
}

void GroupZeroDeferral::netRenamed(int32_t oldNet, int32_t newNet)
{
    if (state.pending && state.net == oldNet)
        state.net = newNet;
    if (const Presence* present = valueIn(state.nets, oldNet); present != nullptr) {
        // Copied before the erase, which ends the pointer's validity. A newNet already present
        // keeps its own stamp and gains these links.
        const int32_t links = present->links;
        writeMark(oldNet, *present);
        state.nets.erase(oldNet);
        state.nets.try_emplace(newNet, Presence { 0, state.clock }).first.value().links += links;
    }
}

void GroupZeroDeferral::netAdded(int32_t net)
{
    if (Presence* present = valueIn(state.nets, net); present != nullptr)
        present->since = state.clock;
}

void GroupZeroDeferral::giveOut(int32_t net, std::vector<int32_t> linkNets)
{
    state.pending = true;
    state.net = net;
    std::erase(linkNets, 0);
    // One net in the group and a different one among linkNets make 2: shorted.
    size_t total = state.nets.size();
    for (const int32_t linkNet : linkNets)
        if (!state.nets.contains(linkNet))
            ++total;
    const bool shorted = total > 1;
    ++state.clock;
    for (const int32_t linkNet : linkNets) {
        mark(linkNet, shorted);
        if (Presence* present = valueIn(state.nets, linkNet); present != nullptr)
            present->since = state.clock;
    }
    state.last = state.clock;
    state.shorted = shorted;
}

std::optional<int32_t> GroupZeroDeferral::end()
{
    for (const auto& [net, presence] : state.nets)
        writeMark(net, presence);
    const std::optional<int32_t> net = state.pending ? std::optional(state.net) : std::nullopt;
    state = {};
    return net;
}
