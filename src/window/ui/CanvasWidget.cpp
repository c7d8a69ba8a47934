#include "window/ui/CanvasWidget.h"

#include "window/Canvas_Etendu.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

CanvasPointer pointerOf(const QMouseEvent& event, double ticks)
{
    CanvasPointer pointer;
    const QPoint at = event.position().toPoint();
    pointer.x = at.x();
    pointer.y = at.y();
    pointer.shift = event.modifiers().testFlag(Qt::ShiftModifier);
    pointer.contextual = event.button() == Qt::RightButton
        || (event.button() == Qt::LeftButton && event.modifiers().testFlag(Qt::MetaModifier));
    pointer.ticks = ticks;
    return pointer;
}

// Event times in ticks of 1/60 s: a double click is told by the events' own
// clock, which test drivers set too.
double ticksOf(const QMouseEvent& event)
{
    return static_cast<double>(event.timestamp()) * 60.0 / 1000.0;
}

} // namespace

CanvasWidget::CanvasWidget(Canvas_Etendu& view, QWidget* parent)
    : QWidget(parent)
    , canvas(view)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void CanvasWidget::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    if (!canvas.Backdrop.isNull())
        painter.drawImage(0, 0, canvas.Backdrop);
    if (!canvas.Layers.Graph_Temp.isNull())
        painter.drawImage(0, 0, canvas.Layers.Graph_Temp);
}

void CanvasWidget::press(QMouseEvent* event)
{
    following = canvas.Event_MouseDown(pointerOf(*event, ticksOf(*event)));
}

void CanvasWidget::mousePressEvent(QMouseEvent* event)
{
    press(event);
}

// The toolkit's double click is a press like any other: the canvas itself
// tells a double click from two single ones.
void CanvasWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    press(event);
}

void CanvasWidget::mouseMoveEvent(QMouseEvent* event)
{
    const CanvasPointer pointer = pointerOf(*event, ticksOf(*event));
    if (event->buttons() != Qt::NoButton && following)
        canvas.Event_MouseDrag(pointer);
    else if (event->buttons() == Qt::NoButton)
        canvas.Event_MouseMove(pointer);
}

void CanvasWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (!following)
        return;
    following = false;
    canvas.Event_MouseUp(pointerOf(*event, ticksOf(*event)));
}

void CanvasWidget::enterEvent(QEnterEvent*)
{
    canvas.Event_MouseEnter();
}
