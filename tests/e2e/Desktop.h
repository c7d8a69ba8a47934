#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>

// The X server and its window manager as a user meets them: keys and the
// pointer go through the server (xdotool), so they land in whatever window
// the window manager gave the keyboard, and the stacking and the active
// window are read from what the manager publishes on the root window
// (xprop). Each call returns once the server has the request; the program
// sees the events when its event loop runs next.
class Desktop {
public:
    // Keys in xdotool's names ("Return", "ctrl+o", "Right"): pressed and
    // released, or only pressed or only released.
    static void key(const QString& keys);
    static void keyDown(const QString& keys);
    static void keyUp(const QString& keys);

    // The pointer at a point of the screen, a button pressed, released, or
    // both (1 left, 3 right).
    static void moveTo(QPoint screen);
    static void press(int button);
    static void release(int button);
    static void click(QPoint screen, int button);

    // Asks the window manager to activate the window, as a click on it does.
    static void activate(WId window);

    // The managed windows from the bottom of the stack to the top, and the
    // active one (0 for none).
    static QList<WId> stacking();
    static WId active();
    // Whether the window comes to take the keys within that time: active for
    // the window manager and for Qt.
    static bool takesTheKeys(const QWidget& window, int milliseconds);
    // Whether the window manager stacks the first window above the second.
    static bool above(const QWidget& upper, const QWidget& lower);

    // The window's frame as the window manager drew it round the window,
    // title bar and borders included; empty until it is framed.
    static QRect frame(WId window);
    // The value of a property of the window as xprop shows it: the text
    // after "=", empty when the window has none.
    static QString property(WId window, const QString& name);

    // The output of a program run to its end; empty when it failed.
    static QString run(const QString& program, const QStringList& arguments);
};
