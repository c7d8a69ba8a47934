/*
 * Translates Qt keys to virtual key codes and answers which keys are held. Tracker passes key
 * events to noteKeyEvent, which finds the code through physicalCode and the tables and records it
 * in one shared State. Ordinary keys are answered from that record, whereas Shift, Command, Option
 * and Control are asked of Qt at the moment of the call, so a missed release cannot leave them
 * stuck. Caps Lock is a toggle counted from its presses. Nothing here takes a lock, and the state
 * belongs to the thread that handles events.
 */
#include "platform/Keyboard.h"

#include <QGuiApplication>
#include <QKeyEvent>

#include <algorithm>
#include <bitset>
#include <unordered_map>

namespace Keyboard {
namespace {

// Both sets are indexed by virtual key code, so a code must be checked to lie in 0 to 127 before
// it is used: bitset throws on a larger one.
struct State {
    // Ordinary keys only: noteKeyEvent skips modifiers and setKeyDown sends them to pinned.
    std::bitset<128> down;
    // Modifiers held by a test in place of the live state.
    std::bitset<128> pinned;
    bool capsLock = false;
};

// No Qt key maps to this code; it only opens the range that isModifier tests.
constexpr int RightCommand = 0x36;

// The modifier codes are contiguous, 0x36 to 0x3B, with Caps Lock at 0x39 among them. The -1 of an
// unknown key falls outside.
bool isModifier(int code)
{
    return code >= RightCommand && code <= Control;
}

State& state()
{
    static State s;
    return s;
}

// Qt::Key_Enter is listed here as well as in the keypad table, so it gives 0x4C even when the
// event lacks the keypad flag.
const std::unordered_map<int, int>& mainTable()
{
    // clang-format off
    static const std::unordered_map<int, int> table = {
        {Qt::Key_A, 0x00}, {Qt::Key_S, 0x01}, {Qt::Key_D, 0x02}, {Qt::Key_F, 0x03},
        {Qt::Key_H, 0x04}, {Qt::Key_G, 0x05}, {Qt::Key_Z, 0x06}, {Qt::Key_X, 0x07},
        {Qt::Key_C, 0x08}, {Qt::Key_V, 0x09}, {Qt::Key_B, 0x0B}, {Qt::Key_Q, 0x0C},
        {Qt::Key_W, 0x0D}, {Qt::Key_E, 0x0E}, {Qt::Key_R, 0x0F}, {Qt::Key_Y, 0x10},
        {Qt::Key_T, 0x11}, {Qt::Key_1, 0x12}, {Qt::Key_2, 0x13}, {Qt::Key_3, 0x14},
        {Qt::Key_4, 0x15}, {Qt::Key_6, 0x16}, {Qt::Key_5, 0x17}, {Qt::Key_Equal, 0x18},
        {Qt::Key_9, 0x19}, {Qt::Key_7, 0x1A}, {Qt::Key_Minus, 0x1B}, {Qt::Key_8, 0x1C},
        {Qt::Key_0, 0x1D}, {Qt::Key_BracketRight, 0x1E}, {Qt::Key_O, 0x1F}, {Qt::Key_U, 0x20},
        {Qt::Key_BracketLeft, 0x21}, {Qt::Key_I, 0x22}, {Qt::Key_P, 0x23},
        {Qt::Key_Return, 0x24}, {Qt::Key_L, 0x25}, {Qt::Key_J, 0x26},
        {Qt::Key_Apostrophe, 0x27}, {Qt::Key_K, 0x28}, {Qt::Key_Semicolon, 0x29},
        {Qt::Key_Backslash, 0x2A}, {Qt::Key_Comma, 0x2B}, {Qt::Key_Slash, 0x2C},
        {Qt::Key_N, 0x2D}, {Qt::Key_M, 0x2E}, {Qt::Key_Period, 0x2F}, {Qt::Key_Tab, 0x30},
        {Qt::Key_Space, 0x31}, {Qt::Key_QuoteLeft, 0x32}, {Qt::Key_Backspace, 0x33},
        {Qt::Key_Escape, 0x35}, {Qt::Key_Control, 0x37}, {Qt::Key_Shift, 0x38},
        {Qt::Key_CapsLock, 0x39}, {Qt::Key_Alt, 0x3A}, {Qt::Key_Meta, 0x3B},
        {Qt::Key_F5, 0x60}, {Qt::Key_F6, 0x61}, {Qt::Key_F7, 0x62}, {Qt::Key_F3, 0x63},
        {Qt::Key_F8, 0x64}, {Qt::Key_F9, 0x65}, {Qt::Key_F11, 0x67}, {Qt::Key_F13, 0x69},
        {Qt::Key_F14, 0x6B}, {Qt::Key_F10, 0x6D}, {Qt::Key_F12, 0x6F}, {Qt::Key_F15, 0x71},
        {Qt::Key_Help, 0x72}, {Qt::Key_Home, 0x73}, {Qt::Key_PageUp, 0x74},
        {Qt::Key_Delete, 0x75}, {Qt::Key_F4, 0x76}, {Qt::Key_End, 0x77}, {Qt::Key_F2, 0x78},
        {Qt::Key_PageDown, 0x79}, {Qt::Key_F1, 0x7A}, {Qt::Key_Left, 0x7B},
        {Qt::Key_Right, 0x7C}, {Qt::Key_Down, 0x7D}, {Qt::Key_Up, 0x7E},
        {Qt::Key_Enter, 0x4C},
    };
    // clang-format on
    return table;
}

// Holds only the keys whose keypad code is looked up first. Others flagged as keypad, such as
// Qt::Key_Home, fall through to the main table in codeForQtKey.
const std::unordered_map<int, int>& keypadTable()
{
    // clang-format off
    static const std::unordered_map<int, int> table = {
        {Qt::Key_Period, 0x41}, {Qt::Key_Asterisk, 0x43}, {Qt::Key_Plus, 0x45},
        {Qt::Key_Clear, 0x47}, {Qt::Key_Slash, 0x4B}, {Qt::Key_Enter, 0x4C},
        {Qt::Key_Minus, 0x4E}, {Qt::Key_Equal, 0x51}, {Qt::Key_0, 0x52},
        {Qt::Key_1, 0x53}, {Qt::Key_2, 0x54}, {Qt::Key_3, 0x55}, {Qt::Key_4, 0x56},
        {Qt::Key_5, 0x57}, {Qt::Key_6, 0x58}, {Qt::Key_7, 0x59}, {Qt::Key_8, 0x5B},
        {Qt::Key_9, 0x5C},
    };
    // clang-format on
    return table;
}

// The characters Shift gives on the US layout, with the key they are on.
const std::unordered_map<int, int>& unshiftedTable()
{
    // clang-format off
    static const std::unordered_map<int, int> table = {
        {Qt::Key_Colon, Qt::Key_Semicolon}, {Qt::Key_Plus, Qt::Key_Equal},
        {Qt::Key_Question, Qt::Key_Slash}, {Qt::Key_Underscore, Qt::Key_Minus},
        {Qt::Key_Less, Qt::Key_Comma}, {Qt::Key_Greater, Qt::Key_Period},
        {Qt::Key_QuoteDbl, Qt::Key_Apostrophe}, {Qt::Key_BraceLeft, Qt::Key_BracketLeft},
        {Qt::Key_BraceRight, Qt::Key_BracketRight}, {Qt::Key_Bar, Qt::Key_Backslash},
        {Qt::Key_AsciiTilde, Qt::Key_QuoteLeft}, {Qt::Key_Exclam, Qt::Key_1}, {Qt::Key_At, Qt::Key_2},
        {Qt::Key_NumberSign, Qt::Key_3}, {Qt::Key_Dollar, Qt::Key_4}, {Qt::Key_Percent, Qt::Key_5},
        {Qt::Key_AsciiCircum, Qt::Key_6}, {Qt::Key_Ampersand, Qt::Key_7}, {Qt::Key_Asterisk, Qt::Key_8},
        {Qt::Key_ParenLeft, Qt::Key_9}, {Qt::Key_ParenRight, Qt::Key_0}, {Qt::Key_Backtab, Qt::Key_Tab},
    };
    // clang-format on
    return table;
}

// A pinned modifier only adds to the live state: one that is really held counts as down even when
// it is not pinned. Without an application object there is no keyboard to query, and pinned alone
// decides.
bool modifierDown(int code, Qt::KeyboardModifier modifier)
{
    return state().pinned.test(static_cast<size_t>(code))
        || (QGuiApplication::instance() != nullptr && (QGuiApplication::queryKeyboardModifiers() & modifier));
}

// The key of an event, modifiers included, or -1.
int physicalCode(const QKeyEvent& event)
{
    const bool keypad = event.modifiers() & Qt::KeypadModifier;
    // The key is tried as it is before its shifted form. A keypad plus thus gives 0x45 at once,
    // while a plus from the main block has no code of its own and becomes Qt::Key_Equal, 0x18.
    const int code = codeForQtKey(event.key(), keypad);
    if (code >= 0)
        return code;
    const auto unshifted = unshiftedTable().find(event.key());
    // The unshifted keys are all on the main block, hence false for keypad.
    return unshifted == unshiftedTable().end() ? -1 : codeForQtKey(unshifted->second, false);
}

} // namespace

// A keypad key is sought in its own table first, so the digit 1 gives 0x53 there and 0x12 on the
// main block.
int codeForQtKey(int qtKey, bool keypad)
{
    if (keypad) {
        const auto found = keypadTable().find(qtKey);
        if (found != keypadTable().end())
            return found->second;
    }
    const auto found = mainTable().find(qtKey);
    return found == mainTable().end() ? -1 : found->second;
}

int codeOfEvent(const QKeyEvent& event)
{
    const int code = physicalCode(event);
    // Control is let through with its own code, unlike the other modifiers. An unknown key, -1, is
    // no modifier and goes on to become 0 below.
    if (isModifier(code) && code != Control)
        return -1;
    return std::max(code, 0);
}

bool isKeyDown(int code)
{
    if (code < 0 || code >= 128)
        return false;
    // Modifiers and Caps Lock have their own sources; the bits in down would never show them.
    switch (code) {
    case Command:
        return commandKeyDown();
    case Shift:
        return shiftKeyDown();
    case Option:
        return optionKeyDown();
    case Control:
        return controlKeyDown();
    case CapsLock:
        return capsLockOn();
    default:
        return state().down.test(static_cast<size_t>(code));
    }
}

bool optionKeyDown()
{
    return modifierDown(Option, Qt::AltModifier);
}
bool commandKeyDown()
{
    return modifierDown(Command, Qt::ControlModifier);
}
bool shiftKeyDown()
{
    return modifierDown(Shift, Qt::ShiftModifier);
}
bool controlKeyDown()
{
    return modifierDown(Control, Qt::MetaModifier);
}
bool capsLockOn()
{
    return state().capsLock;
}

void noteKeyEvent(const QKeyEvent& event)
{
    const bool pressed = event.type() == QEvent::KeyPress;
    // Repeats are left out, or holding the key would keep flipping the state.
    if (event.key() == Qt::Key_CapsLock && pressed && !event.isAutoRepeat())
        state().capsLock = !state().capsLock;
    // Press and release meet on the same code even if Shift changes in between: a press of ";" and
    // a release of ":" both give 0x29, so the bit is cleared.
    const int code = physicalCode(event);
    if (code >= 0 && !isModifier(code))
        state().down.set(static_cast<size_t>(code), pressed);
}

// Pinned modifiers and the Caps Lock state stay as they are; only reset clears these too.
void forgetKeysHeld()
{
    state().down.reset();
}

void setKeyDown(int code, bool down)
{
    // Shift, Command, Option and Control go to pinned, where modifierDown finds them and a change
    // of window does not clear them. Codes out of range are ignored.
    if (code >= 0 && code < 128)
        (isModifier(code) ? state().pinned : state().down).set(static_cast<size_t>(code), down);
}

void setCapsLock(bool on)
{
    state().capsLock = on;
}

void reset()
{
    state() = State {};
}

// Only watches: the base class returns false, so each event still reaches its receiver.
bool Tracker::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        noteKeyEvent(static_cast<const QKeyEvent&>(*event));
        break;
    // Blocked and unblocked are sent to a window when a modal one opens over it and closes again.
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
    case QEvent::WindowUnblocked:
    case QEvent::ApplicationDeactivate:
        forgetKeysHeld();
        break;
    case QEvent::ApplicationStateChange:
        // Becoming active again clears nothing here, since the keys were forgotten on the way out.
        if (QGuiApplication::applicationState() != Qt::ApplicationActive)
            forgetKeysHeld();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace Keyboard
