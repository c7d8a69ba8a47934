#include "app/FirstInputProbe.h"

#include "window/ui/CanvasWidget.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>

#include <cstdio>

namespace {

// After the paint, so that the key waits behind whatever the event loop
// holds already, as a key the user presses on seeing the board does.
void pressKeyAfterPaint(QWidget* view)
{
    QTimer::singleShot(0, [target = QPointer<QWidget>(view)] {
        if (target) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Shift, Qt::NoModifier);
            QCoreApplication::sendEvent(target, &press);
        }
        std::fputs("first input handled\n", stdout);
        std::fflush(stdout);
        // exit, not quit: quit asks the windows to close, and a document window may refuse.
        QCoreApplication::exit(0);
    });
}

} // namespace

void FirstInputProbe::startIfAsked()
{
    if (qEnvironmentVariableIsEmpty("ONDES_QUIT_AT_FIRST_INPUT"))
        return;
    QCoreApplication::instance()->installEventFilter(new FirstInputProbe);
}

bool FirstInputProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint) {
        if (auto* view = qobject_cast<CanvasWidget*>(watched)) {
            QCoreApplication::instance()->removeEventFilter(this);
            deleteLater();
            pressKeyAfterPaint(view);
        }
    }
    return false;
}
