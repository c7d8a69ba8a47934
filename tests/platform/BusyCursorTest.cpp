#include "platform/BusyCursor.h"

#include <QCursor>
#include <QEventLoop>
#include <QGuiApplication>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// The clock the busy cursor reads, moved by hand.
class BusyCursorTest : public ::testing::Test {
protected:
    BusyCursorTest()
    {
        BusyCursor::setClockForTests([this] { return clock; });
    }
    ~BusyCursorTest() override { BusyCursor::setClockForTests({}); }

    static bool busyShown()
    {
        const QCursor* cursor = QGuiApplication::overrideCursor();
        return BusyCursor::shown() && cursor != nullptr && cursor->shape() == Qt::WaitCursor;
    }

    int64_t clock = 1000;
};

TEST_F(BusyCursorTest, AnActionLongerThanHalfASecondShowsItUntilItEnds)
{
    {
        const BusyCursor::Action action;
        clock += BusyCursor::Delay - 1;
        BusyCursor::poll();
        EXPECT_FALSE(busyShown()) << "a short action keeps the pointer as it is";
        clock += 1;
        BusyCursor::poll();
        EXPECT_TRUE(busyShown());
        BusyCursor::poll();
        EXPECT_TRUE(busyShown());
    }
    EXPECT_FALSE(BusyCursor::shown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    clock += 10 * BusyCursor::Delay;
    BusyCursor::poll();
    EXPECT_FALSE(BusyCursor::shown()) << "no action, no busy cursor";
}

// Events sent from the action's handlers belong to it: its time runs on.
TEST_F(BusyCursorTest, EventsSentFromTheActionKeepItsTime)
{
    const BusyCursor::Action action;
    clock += BusyCursor::Delay - 100;
    {
        const BusyCursor::Action sent;
        clock += 100;
        BusyCursor::poll();
    }
    EXPECT_TRUE(busyShown());
}

// A modal dialog the action opens waits for the user: the events of its
// loop take the busy cursor away and start the time again.
TEST_F(BusyCursorTest, ADialogsEventLoopTakesTheBusyCursorAwayAndStartsTheTimeAgain)
{
    const BusyCursor::Action action;
    clock += BusyCursor::Delay;
    BusyCursor::poll();
    ASSERT_TRUE(busyShown());
    QEventLoop dialog;
    bool shownInDialog = true;
    QTimer::singleShot(0, &dialog, [&] {
        {
            const BusyCursor::Action click;
            shownInDialog = BusyCursor::shown();
        }
        dialog.quit();
    });
    dialog.exec();
    EXPECT_FALSE(shownInDialog);
    clock += BusyCursor::Delay - 1;
    BusyCursor::poll();
    EXPECT_FALSE(BusyCursor::shown()) << "the time runs from the dialog's last event";
    clock += 1;
    BusyCursor::poll();
    EXPECT_TRUE(busyShown());
}

} // namespace
