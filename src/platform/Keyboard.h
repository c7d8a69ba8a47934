#pragma once

#include <QObject>

class QKeyEvent;

// The program names keys by the classic virtual key codes (A is 0, Return
// 36, the arrows 123 to 126). Command is Ctrl, Option is Alt and Control is
// Meta, and right-hand modifiers count as the left-hand ones; they are read
// from the live keyboard state. The other keys held come from the key events
// the application sees, and are forgotten whenever the keyboard goes
// elsewhere (a window deactivated, a modal dialog opening or closing), as
// their release may then land in another window or program.
namespace Keyboard {

enum Code : int {
    Return = 0x24,
    Tab = 0x30,
    Space = 0x31,
    Delete = 0x33,
    Escape = 0x35,
    Command = 0x37,
    Shift = 0x38,
    CapsLock = 0x39,
    Option = 0x3A,
    Control = 0x3B,
    KeypadEnter = 0x4C,
    ForwardDelete = 0x75,
    LeftArrow = 0x7B,
    RightArrow = 0x7C,
    DownArrow = 0x7D,
    UpArrow = 0x7E,
};

// The virtual key code of a Qt key, or -1 when it has none.
int codeForQtKey(int qtKey, bool keypad);
// The key an event is about: a character that Shift changed is named by the
// key's unshifted legend on the US layout (":" is ";"). A key without a code
// gives 0, as no key; Shift, Caps Lock, Option and Command give -1: they are
// modifiers, not keys of their own.
int codeOfEvent(const QKeyEvent& event);

bool isKeyDown(int code);
bool optionKeyDown();
bool commandKeyDown();
bool shiftKeyDown();
bool controlKeyDown();
bool capsLockOn();

// Records a key event; the tracker does this for every event of the program.
void noteKeyEvent(const QKeyEvent& event);
// The keys held are released: the keyboard went elsewhere.
void forgetKeysHeld();
// Tests hold a key, a modifier included, directly; reset clears every key.
void setKeyDown(int code, bool down);
void setCapsLock(bool on);
void reset();

// Installed once on the application: feeds every key event to the state
// and forgets the keys held when the keyboard goes elsewhere.
class Tracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Keyboard
