#include "platform/EventLoop.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace EventLoop {

void yield()
{
    static QElapsedTimer sinceLast;
    if (QCoreApplication::instance() == nullptr)
        return;
    if (sinceLast.isValid() && sinceLast.elapsed() < 50)
        return;
    sinceLast.start();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

} // namespace EventLoop
