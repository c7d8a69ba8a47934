#include "platform/UserAction.h"

#include <QThread>

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace {

// The event-loop level the outermost action running was delivered at; -1
// while none runs.
int outermostLoop = -1;

std::vector<UserAction::Follower*>& followers()
{
    static std::vector<UserAction::Follower*> list;
    return list;
}

} // namespace

UserAction::UserAction()
    : unwinding(std::uncaught_exceptions())
{
    const int loop = QThread::currentThread()->loopLevel();
    outermost = outermostLoop < 0 || loop > outermostLoop;
    if (outermost)
        enclosing = std::exchange(outermostLoop, loop);
}

UserAction::~UserAction() noexcept(false)
{
    if (!outermost)
        return;
    // The work runs while the action still does, so that what it asks is
    // merged and done in the next round; the level comes back however the
    // work ends.
    struct Restore {
        int level;
        ~Restore() { outermostLoop = level; }
    } restore { enclosing };
    if (std::uncaught_exceptions() > unwinding)
        return;
    while (runFollowers()) { }
}

bool UserAction::running()
{
    return outermostLoop >= 0;
}

// A follower that goes while another works (a window closed by an event run
// meanwhile) is not called.
bool UserAction::runFollowers()
{
    bool didSomething = false;
    const std::vector<Follower*> round = followers();
    for (Follower* follower : round) {
        if (std::ranges::find(followers(), follower) != followers().end() && follower->work())
            didSomething = true;
    }
    return didSomething;
}

UserAction::Follower::Follower(std::function<bool()> work)
    : work(std::move(work))
{
    followers().push_back(this);
}

UserAction::Follower::~Follower()
{
    std::erase(followers(), this);
}
