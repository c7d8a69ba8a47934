#pragma once

#include <functional>

// One user action with all it leads to: the application holds one while it
// handles an event, the events sent from its handlers and those run while a
// long loop yields included. What the action asks of the views and palettes
// waits, merged, and is done once, when the outermost action ends. An event
// delivered by an event loop of its own inside the action (a modal dialog
// waiting for the user) is an action of its own, ended when it is handled.
class UserAction {
public:
    UserAction();
    // The work asked during the action is done here: what it throws reaches
    // the handler of the event, as what the action throws does. While an
    // exception unwinds, the work waits for the next action instead.
    ~UserAction() noexcept(false);
    UserAction(const UserAction&) = delete;
    UserAction& operator=(const UserAction&) = delete;

    // Whether an action runs now: what is asked then waits for its end.
    static bool running();

    // Work done at the end of every outermost action while it lives. The
    // work answers whether it did anything; what it did may ask for more (a
    // redraw yields to events that ask theirs), which is done in turn.
    class Follower {
    public:
        explicit Follower(std::function<bool()> work);
        ~Follower();
        Follower(const Follower&) = delete;
        Follower& operator=(const Follower&) = delete;

    private:
        friend class UserAction;
        std::function<bool()> work;
    };

private:
    static bool runFollowers();

    int unwinding;
    bool outermost = false;
    // The event-loop level of the outermost action this one is inside.
    int enclosing = -1;
};
