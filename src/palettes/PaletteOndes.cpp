#include "palettes/PaletteOndes.h"

#include "core/LANGAGE.h"
#include "widgets/FitToText.h"
#include "palettes/Palette.h"
#include "palettes/PaletteKeyboard.h"

#include <QApplication>
#include <QCloseEvent>
#include <QScreen>
#include <QStyle>
#include <QWindow>

#include <utility>

namespace {

// The border a window manager draws round the sides and the bottom of a
// window, counted until it has framed the window.
constexpr int Bordure = 4;

} // namespace

QSize PaletteOndes::frameSize(const QWidget& window)
{
    const QSize frame = window.frameGeometry().size();
    if (frame.height() > window.height())
        return frame;
    return window.size() + QSize(2 * Bordure, window.style()->pixelMetric(QStyle::PM_TitleBarHeight) + Bordure);
}

std::vector<QRect> PaletteOndes::takenFrames(const QWidget& window, bool palettesOnly)
{
    std::vector<QRect> taken;
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        const bool palette = qobject_cast<const PaletteOndes*>(other) != nullptr || other == Palette::existing();
        if (other != &window && other->isVisible() && (palette || !palettesOnly))
            taken.emplace_back(other->pos(), frameSize(*other));
    }
    return taken;
}

QRect PaletteOndes::cadreOutils()
{
    const Palette* tools = Palette::existing();
    return tools != nullptr && tools->isVisible() ? QRect(tools->pos(), frameSize(*tools)) : QRect();
}

PaletteOndes::PaletteOndes(const QString& designTitle, int32_t width, QWidget* parent)
    : QWidget(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    const QString title = LANGAGE::Langue(designTitle, WinName);
    setWindowTitle(title);
    LANGAGE::Lang_DeclareWinName(title, WinName);
    Position.MyName = QStringLiteral("Window_") + title;
    setFixedWidth(width);
    setAttribute(Qt::WA_DeleteOnClose);
    FitToText::install(*this);
    PaletteKeyboard::install(*this);
}

int32_t PaletteOndes::screenWidth()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->geometry().width() : 1024;
}

QRect PaletteOndes::availableArea()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    return screen != nullptr ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void PaletteOndes::Constructor()
{
    Event_Open();
    byDefault = Position.placeToClear(availableArea());
    const PalettePosition::Place stored = Position.read(availableArea());
    move(stored.left, stored.top);
    resize(width(), std::max(stored.height, minimumHeight()));
    Position.writeTo({ y(), x(), height() });
    cornerPoint = pos();
    place = true;
}

// Its texts may have made it larger when it showed than when it was placed.
// Its window is made now and not yet on the screen: its place is settled
// before the window manager frames it.
void PaletteOndes::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // Some X11 window managers give a utility window buttons to minimise
    // and maximise it, which take the room of its short title; a toolbar
    // keeps its close box only. Set once its window is made, which
    // otherwise takes the type of a tool window.
    setAttribute(Qt::WA_X11NetWmWindowTypeToolBar);
    // Its frame kept whole on the screen as it is: no snapping to an edge.
    const QPoint corner = cornerPoint.value_or(pos());
    const QSize frame = frameSize(*this);
    const int32_t margins = frame.height() - height();
    PalettePosition::Place kept
        = PalettePosition::onScreen({ corner.y(), corner.x(), height() + margins }, frame.width(), availableArea());
    if (byDefault) {
        // The default places were made for small title bars: the palette
        // goes down its column until its frame is clear of the others'.
        const QRect room(QPoint(kept.left, kept.top), QSize(frame.width(), kept.height));
        kept.top = PalettePosition::topClear(room, takenFrames(*this, true), cadreOutils(), availableArea());
    }
    kept.height -= margins;
    if (std::exchange(byDefault, false))
        Position.writeTo(kept);
    place = false;
    resize(width(), kept.height);
    placeAt({ kept.left, kept.top });
    // Framed at once where the platform draws the frame itself.
    if (framed())
        cornerPoint.reset();
    place = true;
}

// Until it knows the frame round a window it has made, Qt takes a place for
// that of the window's contents, and the title bar would land above it: the
// window manager is asked for the frame's place itself.
void PaletteOndes::placeAt(QPoint corner)
{
    move(corner);
    windowHandle()->setFramePosition(corner);
    cornerPoint = corner;
}

bool PaletteOndes::framed() const
{
    return frameGeometry().height() > height();
}

void PaletteOndes::Event_Moved()
{
    const int32_t left = Position.moveTo(y(), x(), screenWidth());
    if (left != x())
        move(left, y());
}

void PaletteOndes::Event_Resized()
{
    Position.resizeTo(height());
}

void PaletteOndes::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    // Framed: Qt knows where the frame is from now on. The move that frames
    // it is the window manager placing it, which may pass through the
    // screen's corner on the way: no move of the user's to snap to an edge
    // or store.
    const bool framing = cornerPoint && isVisible() && framed();
    if (framing)
        cornerPoint.reset();
    if (place && isVisible() && !framing)
        Event_Moved();
}

void PaletteOndes::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Qt resizes a window around its contents' place.
    if (cornerPoint && isVisible() && !framed())
        windowHandle()->setFramePosition(*cornerPoint);
    if (place && isVisible())
        Event_Resized();
}

void PaletteOndes::closeEvent(QCloseEvent* event)
{
    Event_Close();
    QWidget::closeEvent(event);
}
