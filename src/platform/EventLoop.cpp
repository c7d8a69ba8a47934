#include "platform/EventLoop.h"

#include "platform/BusyCursor.h"

#include <QCoreApplication>

#include <cstdint>
#include <ctime>

namespace {

// The coarse monotonic clock is read from memory, without the processor's
// counter: the file loops call yield for every point they read, and a fine
// clock read cost them a tenth of their time. Its steps of a few
// milliseconds are well below the 50 ms between two runs of the events.
int64_t nowInMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64_t { now.tv_sec } * 1000 + now.tv_nsec / 1000000;
}

int holds = 0;

} // namespace

namespace EventLoop {

HoldEvents::HoldEvents()
{
    ++holds;
}

HoldEvents::~HoldEvents()
{
    --holds;
}

void yield()
{
    BusyCursor::poll();
    static int64_t last = -1;
    if (QCoreApplication::instance() == nullptr || holds > 0)
        return;
    const int64_t now = nowInMilliseconds();
    if (last >= 0 && now - last < 50)
        return;
    last = now;
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace EventLoop
