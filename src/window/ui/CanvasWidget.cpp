#include "window/ui/CanvasWidget.h"

#include "window/Canvas_Etendu.h"

#include <QMouseEvent>
#include <QPainter>

QElapsedTimer CanvasWidget::clock;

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

} // namespace

CanvasWidget::CanvasWidget(Canvas_Etendu& view, QWidget* parent)
    : QWidget(parent)
    , canvas(view)
{
    if (!clock.isValid())
        clock.start();
    setMouseTracking(true);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

double CanvasWidget::ticks() const
{
    return static_cast<double>(clock.elapsed()) * 60.0 / 1000.0;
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
    following = canvas.Event_MouseDown(pointerOf(*event, ticks()));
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
    const CanvasPointer pointer = pointerOf(*event, ticks());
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
    canvas.Event_MouseUp(pointerOf(*event, ticks()));
}

void CanvasWidget::enterEvent(QEnterEvent*)
{
    canvas.Event_MouseEnter();
}
