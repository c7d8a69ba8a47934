/*
 * Each call starts a command-line tool, waits for it to end and turns its text output into Qt
 * values. Everything goes through run(), which gives an empty string on failure, so the queries
 * fall back to empty or zero results, while the input calls discard the outcome. No state is kept
 * between calls, so a button or key left down stays down until the matching release.
 */
#include "Desktop.h"

#include <QProcess>
#include <QRegularExpression>
#include <QTest>

namespace {

QString xdotool(const QStringList& arguments)
{
    return Desktop::run(QStringLiteral("xdotool"), arguments);
}

// The window ids of a root window property, in its order.
QList<WId> rootWindows(const QString& property)
{
    const QString text = Desktop::run(QStringLiteral("xprop"), { QStringLiteral("-root"), property });
    QList<WId> windows;
    static const QRegularExpression id(QStringLiteral("0x[0-9a-fA-F]+"));
    // Matching the 0x prefix skips the property's name and other text; toULongLong in base 16
    // accepts that prefix, so "0x1a00007" gives 27262983.
    for (const QRegularExpressionMatch& match : id.globalMatch(text))
        windows << match.captured().toULongLong(nullptr, 16);
    return windows;
}

// The number after a label of xwininfo's report ("Width: 173").
int field(const QString& report, const QString& label)
{
    const QRegularExpression line(QRegularExpression::escape(label) + QStringLiteral(":\\s*(-?\\d+)"));
    // Without a match the captured text is empty and the result is 0, the same as a real zero.
    return line.match(report).captured(1).toInt();
}

} // namespace

QRect Desktop::frame(WId window)
{
    // Left, right, top and bottom: the room the frame takes round the window.
    const QStringList extents = property(window, QStringLiteral("_NET_FRAME_EXTENTS")).split(u',');
    const QString report = run(QStringLiteral("xwininfo"), { QStringLiteral("-id"), QString::number(window) });
    // An absent property comes back empty, and splitting that gives one element, not four.
    if (extents.size() != 4 || report.isEmpty())
        return {};
    const QRect inside(field(report, QStringLiteral("Absolute upper-left X")),
        field(report, QStringLiteral("Absolute upper-left Y")), field(report, QStringLiteral("Width")),
        field(report, QStringLiteral("Height")));
    // With extents "1, 1, 20, 5", a 200x50 window at (100,100) gives a 202x75 frame at (99,80).
    return inside.adjusted(-extents[0].toInt(), -extents[2].toInt(), extents[1].toInt(), extents[3].toInt());
}

QString Desktop::property(WId window, const QString& name)
{
    const QString text = run(QStringLiteral("xprop"), { QStringLiteral("-id"), QString::number(window), name });
    const qsizetype equals = text.indexOf(u'=');
    return equals < 0 ? QString() : text.mid(equals + 1).trimmed();
}

QString Desktop::run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    // The wait, at most 20 seconds, blocks this thread without running the program's event loop.
    if (!process.waitForFinished(20000) || process.exitCode() != 0)
        return {};
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

void Desktop::key(const QString& keys)
{
    xdotool({ QStringLiteral("key"), keys });
}

void Desktop::keyDown(const QString& keys)
{
    xdotool({ QStringLiteral("keydown"), keys });
}

void Desktop::keyUp(const QString& keys)
{
    xdotool({ QStringLiteral("keyup"), keys });
}

void Desktop::moveTo(QPoint screen)
{
    xdotool({ QStringLiteral("mousemove"), QString::number(screen.x()), QString::number(screen.y()) });
}

void Desktop::press(int button)
{
    xdotool({ QStringLiteral("mousedown"), QString::number(button) });
}

void Desktop::release(int button)
{
    xdotool({ QStringLiteral("mouseup"), QString::number(button) });
}

void Desktop::click(QPoint screen, int button)
{
    moveTo(screen);
    xdotool({ QStringLiteral("click"), QString::number(button) });
}

void Desktop::activate(WId window)
{
    xdotool({ QStringLiteral("windowactivate"), QString::number(window) });
}

QList<WId> Desktop::stacking()
{
    return rootWindows(QStringLiteral("_NET_CLIENT_LIST_STACKING"));
}

WId Desktop::active()
{
    const QList<WId> windows = rootWindows(QStringLiteral("_NET_ACTIVE_WINDOW"));
    // A published id of 0x0 also gives 0.
    return windows.isEmpty() ? 0 : windows.front();
}

bool Desktop::above(const QWidget& upper, const QWidget& lower)
{
    const QList<WId> order = stacking();
    const qsizetype up = order.indexOf(upper.winId());
    const qsizetype down = order.indexOf(lower.winId());
    // A window missing from the list has index -1, so without the checks an unlisted lower window
    // would count as below.
    return up >= 0 && down >= 0 && up > down;
}

bool Desktop::takesTheKeys(const QWidget& window, int milliseconds)
{
    // qWaitFor processes events between tries, which lets Qt learn of the activation.
    return QTest::qWaitFor([&] { return active() == window.winId() && window.isActiveWindow(); }, milliseconds);
}
