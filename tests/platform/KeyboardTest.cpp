#include "platform/Keyboard.h"

#include <QKeyEvent>
#include <gtest/gtest.h>

TEST(Keyboard, QtKeysMapToVirtualKeyCodes)
{
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_A, false), 0);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_Return, false), 36);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_Left, false), 123);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_Up, false), 126);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_Backspace, false), 51);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_Plus, true), 0x45);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_1, true), 0x53);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_1, false), 0x12);
    EXPECT_EQ(Keyboard::codeForQtKey(Qt::Key_Launch0, false), -1);
}

TEST(Keyboard, StateFollowsTheKeyEventsSeen)
{
    Keyboard::reset();
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier);
    Keyboard::noteKeyEvent(press);
    EXPECT_TRUE(Keyboard::isKeyDown(Keyboard::Space));
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Space, Qt::NoModifier);
    Keyboard::noteKeyEvent(release);
    EXPECT_FALSE(Keyboard::isKeyDown(Keyboard::Space));

    QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    Keyboard::noteKeyEvent(caps);
    EXPECT_TRUE(Keyboard::capsLockOn());
    Keyboard::noteKeyEvent(caps);
    EXPECT_FALSE(Keyboard::capsLockOn());

    Keyboard::setKeyDown(Keyboard::Option, true);
    EXPECT_TRUE(Keyboard::optionKeyDown());
    Keyboard::reset();
    EXPECT_FALSE(Keyboard::optionKeyDown());
    EXPECT_FALSE(Keyboard::isKeyDown(500));
}
