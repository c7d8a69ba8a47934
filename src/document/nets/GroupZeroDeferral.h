#pragma once

#include "core/HashMaps.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

// A run of schematic checks hands each net found to the board members of
// its links' groups, "no group" (0) among them: every board-only member of
// group 0 takes the net, and every net of group 0's links is marked
// short-circuited or not. While deferred, group 0 is not walked at each
// hand-out: its board-only members take only the last net handed (renamed
// as nets merge), and the short-circuit mark of each net of its links is
// the one of the last hand-out since that net came into the group. Both are
// written when the deferral ends, before anything reads them.
class GroupZeroDeferral {
public:
    // Writes the short-circuit mark of a net.
    using Mark = std::function<void(int32_t net, bool shorted)>;
    explicit GroupZeroDeferral(Mark mark)
        : mark(std::move(mark))
    {
    }

    // Starts deferring; the nets of group 0's links are told next.
    void start();
    bool active() const { return state.active; }
    // A link of group 0 has the net, or no longer has it.
    void linkEnters(int32_t net);
    void linkLeaves(int32_t net);
    // Every entry of one net now has the other.
    void netRenamed(int32_t oldNet, int32_t newNet);
    // A net came into the nets table: the hand-outs before it did not reach it.
    void netAdded(int32_t net);
    // The net handed to group 0 and to the groups whose link nets are given.
    void giveOut(int32_t net, std::vector<int32_t> linkNets);
    // Ends the deferral, the marks written: the net group 0's board-only
    // members take; none when none was handed out.
    std::optional<int32_t> end();

private:
    struct Presence {
        int32_t links = 0; // links of group 0 with the net
        uint64_t since = 0; // the hand-out the net's mark last took
    };
    struct State {
        bool active = false;
        bool pending = false; // a net was handed out
        int32_t net = 0; // the net group 0's board-only members take
        tsl::robin_map<int32_t, Presence> nets;
        uint64_t clock = 0; // hand-outs so far
        uint64_t last = 0; // the last one to group 0
        bool shorted = false; // and the mark it gave
    };
    void writeMark(int32_t net, const Presence& presence);

    Mark mark;
    State state;
};
