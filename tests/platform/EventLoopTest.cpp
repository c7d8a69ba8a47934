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
