#pragma once

#include <cstdint>
#include <functional>

// A user action that runs longer than half a second shows the busy cursor
// until it ends. The cursor can change only on the thread that runs the
// action, which is busy: the long loops ask now and then (poll) whether the
// time has come. Events delivered inside the action by an event loop of its
// own (a modal dialog waiting for the user) start its time again and take
// the busy cursor away; events sent from its handlers, or run while a long
// loop yields, do neither.
namespace BusyCursor {

inline constexpr int64_t Delay = 500; // milliseconds

// One event handled: the outermost is the user's action.
class Action {
public:
    Action();
    ~Action();
    Action(const Action&) = delete;
    Action& operator=(const Action&) = delete;
};

// Shows the busy cursor once the action has run Delay milliseconds.
void poll();

// Whether the busy cursor is shown now.
bool shown();

// For the tests: the clock in milliseconds, the default when empty.
void setClockForTests(std::function<int64_t()> clock);

} // namespace BusyCursor
