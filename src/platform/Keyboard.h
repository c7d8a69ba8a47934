#pragma once

#include <QObject>

class QKeyEvent;

// The program names keys by the classic virtual key codes (A is 0, Return
// 36, the arrows 123 to 126). The state of the keys comes from the key
// events the application sees; Command is Ctrl, Option is Alt and Control is
// Meta, and right-hand modifiers count as the left-hand ones.
namespace Keyboard {

enum Code : int {
    Return = 0x24, Tab = 0x30, Space = 0x31, Delete = 0x33, Escape = 0x35,
    Command = 0x37, Shift = 0x38, CapsLock = 0x39, Option = 0x3A, Control = 0x3B,
    KeypadEnter = 0x4C, ForwardDelete = 0x75,
    LeftArrow = 0x7B, RightArrow = 0x7C, DownArrow = 0x7D, UpArrow = 0x7E,
};

// The virtual key code of a Qt key, or -1 when it has none.
int codeForQtKey(int qtKey, bool keypad);

bool isKeyDown(int code);
bool optionKeyDown();
bool commandKeyDown();
bool shiftKeyDown();
bool controlKeyDown();
bool capsLockOn();

// Records a key event; the tracker does this for every event of the program.
void noteKeyEvent(const QKeyEvent& event);
// Tests set a key's state directly; reset clears every key.
void setKeyDown(int code, bool down);
void setCapsLock(bool on);
void reset();

// Installed once on the application: feeds every key event to the state.
class Tracker : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

} // namespace Keyboard
