#include "platform/UserAction.h"

#include <QEventLoop>
#include <QTimer>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

namespace {

// Work asked while an action runs and done at its end, as a window's
// redraws are: the times asked since it was last done, and the times done.
struct AskedWork {
    void ask()
    {
        if (UserAction::running())
            ++asked;
        else
            ++done;
    }
    bool finish()
    {
        if (asked == 0)
            return false;
        asked = 0;
        ++done;
        return true;
    }

    int asked = 0;
    int done = 0;
    UserAction::Follower follower { [this] { return finish(); } };
};

TEST(UserAction, WorkAskedByAnActionAndTheEventsItSendsIsDoneOnceWhenItEnds)
{
    AskedWork work;
    work.ask();
    EXPECT_EQ(work.done, 1) << "outside an action the work is done at once";
    {
        const UserAction action;
        work.ask();
        {
            const UserAction sent;
            work.ask();
            work.ask();
        }
        EXPECT_EQ(work.done, 1) << "an event sent from the action ends nothing";
        work.ask();
    }
    EXPECT_EQ(work.done, 2);
    EXPECT_FALSE(UserAction::running());
}

// The end's work may ask for more (a redraw runs events while it yields):
// that is done too before the action is over.
TEST(UserAction, WorkAskedWhileTheEndsWorkRunsIsDoneBeforeTheActionIsOver)
{
    AskedWork first;
    AskedWork second;
    const UserAction::Follower asksMore([&] {
        if (first.done != 1 || second.done != 0)
            return false;
        second.ask();
        return true;
    });
    {
        const UserAction action;
        first.ask();
    }
    EXPECT_EQ(first.done, 1);
    EXPECT_EQ(second.done, 1);
}

// A modal dialog waits for the user in a loop of its own: each of its events
// is an action whose end does what was asked, the opener's asks included.
TEST(UserAction, AnEventOfALoopOfItsOwnIsAnActionOfItsOwn)
{
    AskedWork work;
    const UserAction opener;
    work.ask();
    QEventLoop dialog;
    int doneInDialog = -1;
    QTimer::singleShot(0, &dialog, [&] {
        {
            const UserAction click;
            work.ask();
        }
        doneInDialog = work.done;
        dialog.quit();
    });
    dialog.exec();
    EXPECT_EQ(doneInDialog, 1);
    EXPECT_TRUE(UserAction::running()) << "the opener still runs";
}

// A window closed by an event run while another follower works is not told.
TEST(UserAction, AFollowerGoneMeanwhileIsNotCalled)
{
    std::unique_ptr<AskedWork> closing;
    const UserAction::Follower closer([&closing] {
        closing.reset();
        return false;
    });
    closing = std::make_unique<AskedWork>();
    AskedWork after;
    {
        const UserAction action;
        closing->ask();
        after.ask();
    }
    EXPECT_EQ(closing, nullptr);
    EXPECT_EQ(after.done, 1);
}

// An action left by an exception leaves its work for the next one, whose
// end does it.
TEST(UserAction, WorkOfAnActionAnExceptionLeftIsDoneAtTheNextEnd)
{
    AskedWork work;
    EXPECT_THROW(
        {
            const UserAction action;
            work.ask();
            throw std::runtime_error("handler failed");
        },
        std::runtime_error);
    EXPECT_EQ(work.done, 0);
    EXPECT_FALSE(UserAction::running());
    {
        const UserAction next;
    }
    EXPECT_EQ(work.done, 1);
}

} // namespace
