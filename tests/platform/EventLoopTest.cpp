#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QThread>
#include <gtest/gtest.h>

// Work done inside Qt's delivery of an event holds the events: yield runs
// none of them until the hold ends.
TEST(EventLoop, YieldRunsNoEventWhileHeld)
{
    bool ran = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ran] { ran = true; }, Qt::QueuedConnection);
    {
        const EventLoop::HoldEvents hold;
        QThread::msleep(60);
        EventLoop::yield();
        EXPECT_FALSE(ran);
    }
    QThread::msleep(60);
    EventLoop::yield();
    EXPECT_TRUE(ran);
}

// Model work queued by an event a yield runs waits for the loop that yields:
// the later yields of that loop run other events, not the work.
TEST(EventLoop, WorkQueuedWhileALoopYieldsStartsOnceTheLoopHasEnded)
{
    bool ran = false;
    bool otherRan = false;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&ran] { EventLoop::queue([&ran] { ran = true; }); }, Qt::QueuedConnection);
    for (int i = 0; i < 3; ++i) {
        QThread::msleep(60);
        EventLoop::yield();
    }
    QMetaObject::invokeMethod(
        QCoreApplication::instance(), [&otherRan] { otherRan = true; }, Qt::QueuedConnection);
    QThread::msleep(60);
    EventLoop::yield();
    EXPECT_TRUE(otherRan);
    EXPECT_FALSE(ran);
    QCoreApplication::processEvents();
    EXPECT_TRUE(ran);
}
