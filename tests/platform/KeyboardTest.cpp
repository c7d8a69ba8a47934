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

    // Each press toggles Caps Lock; a press repeated while the key is held
    // does not.
    QKeyEvent caps(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier);
    QKeyEvent held(QEvent::KeyPress, Qt::Key_CapsLock, Qt::NoModifier, QString(), true);
    const std::pair<const QKeyEvent*, bool> presses[] { { &caps, true }, { &held, true }, { &caps, false } };
    for (const auto& [press, on] : presses) {
        Keyboard::noteKeyEvent(*press);
        EXPECT_EQ(Keyboard::capsLockOn(), on) << (press->isAutoRepeat() ? "repeated" : "pressed");
    }

    Keyboard::setKeyDown(Keyboard::Option, true);
    EXPECT_TRUE(Keyboard::optionKeyDown());
    Keyboard::reset();
    EXPECT_FALSE(Keyboard::optionKeyDown());
    EXPECT_FALSE(Keyboard::isKeyDown(500));
}

// A key whose release goes to another window or program would stay down:
// what is held is forgotten whenever the keyboard goes elsewhere.
TEST(Keyboard, KeysHeldAreForgottenWhenTheKeyboardGoesElsewhere)
{
    Keyboard::Tracker tracker;
    QObject window;
    window.installEventFilter(&tracker);
    for (const QEvent::Type type :
        { QEvent::WindowDeactivate, QEvent::WindowBlocked, QEvent::WindowUnblocked, QEvent::ApplicationDeactivate }) {
        Keyboard::reset();
        QKeyEvent press(QEvent::KeyPress, Qt::Key_O, Qt::NoModifier);
        QCoreApplication::sendEvent(&window, &press);
        ASSERT_TRUE(Keyboard::isKeyDown(0x1F));
        QEvent gone(type);
        QCoreApplication::sendEvent(&window, &gone);
        EXPECT_FALSE(Keyboard::isKeyDown(0x1F)) << type;
    }
    Keyboard::reset();
}

// Shift, Option, Command and Control are the live state's: a press seen
// without its release leaves none of them down.
TEST(Keyboard, ModifierKeyEventsLeaveNoModifierHeld)
{
    Keyboard::reset();
    for (const Qt::Key key : { Qt::Key_Shift, Qt::Key_Control, Qt::Key_Alt, Qt::Key_Meta }) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
        Keyboard::noteKeyEvent(press);
    }
    EXPECT_FALSE(Keyboard::shiftKeyDown());
    EXPECT_FALSE(Keyboard::commandKeyDown());
    EXPECT_FALSE(Keyboard::optionKeyDown());
    EXPECT_FALSE(Keyboard::controlKeyDown());
}

// The key acted on is the event's own, named by the unshifted legend of the
// US layout when Shift changed the character.
TEST(Keyboard, AnEventNamesItsOwnKey)
{
    struct Case {
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        int code;
    };
    const Case cases[] { { Qt::Key_Delete, Qt::NoModifier, 0x75 }, { Qt::Key_Colon, Qt::ShiftModifier, 0x29 },
        { Qt::Key_Plus, Qt::ShiftModifier, 0x18 }, { Qt::Key_Plus, Qt::KeypadModifier, 0x45 },
        { Qt::Key_Backtab, Qt::ShiftModifier, 0x30 }, { Qt::Key_Shift, Qt::ShiftModifier, -1 },
        { Qt::Key_Alt, Qt::AltModifier, -1 }, { Qt::Key_Control, Qt::ControlModifier, -1 },
        { Qt::Key_Meta, Qt::MetaModifier, Keyboard::Control }, { Qt::Key_Launch0, Qt::NoModifier, 0 } };
    for (const Case& c : cases) {
        const QKeyEvent event(QEvent::KeyPress, c.key, c.modifiers);
        EXPECT_EQ(Keyboard::codeOfEvent(event), c.code) << c.key;
    }
}
