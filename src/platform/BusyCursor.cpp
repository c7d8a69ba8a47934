/*
 * Nested actions share one depth count, start time and busy flag. A long loop calls poll, which
 * compares the clock with that start and sets the wait cursor; hide takes it back when the
 * outermost action ends.
 */
#include "platform/BusyCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QThread>

#include <ctime>

namespace {

int64_t coarseMilliseconds()
{
    timespec now {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64_t { now.tv_sec } * 1000 + now.tv_nsec / 1000000;
}

std::function<int64_t()> testClock;

int64_t now()
{
    return testClock ? testClock() : coarseMilliseconds();
}

int depth = 0;
int loopsAtStart = 0;
int64_t started = 0;
bool busy = false;

void hide()
{
    // Qt stacks override cursors, so the flag pairs one restore with one set.
    if (!busy)
        return;
    busy = false;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

} // namespace

namespace BusyCursor {

Action::Action()
{
    const int loops = QThread::currentThread()->loopLevel();
    // With the outermost action at loop level 1, an inner one at level 1 keeps the time running;
    // one at level 2 restarts it.
    if (depth++ == 0)
        loopsAtStart = loops;
    else if (loops <= loopsAtStart)
        return;
    started = now();
    hide();
}

Action::~Action()
{
    if (--depth == 0)
        hide();
}

void poll()
{
    if (busy || depth == 0 || now() - started < Delay)
        return;
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()) == nullptr)
        return;
    busy = true;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
}

bool shown()
{
    return busy;
}

void setClockForTests(std::function<int64_t()> clock)
{
    testClock = std::move(clock);
}

} // namespace BusyCursor
