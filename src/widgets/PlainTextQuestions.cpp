/*
 * Watches the events of the whole application through a filter on its application object, and sets
 * a QMessageBox to plain text when its Show event arrives. The application object must exist from
 * construction to destruction.
 */
#include "widgets/PlainTextQuestions.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMessageBox>

PlainTextQuestions::PlainTextQuestions()
{
    QCoreApplication::instance()->installEventFilter(this);
}

PlainTextQuestions::~PlainTextQuestions()
{
    QCoreApplication::instance()->removeEventFilter(this);
}

// Before the box's own show, which sizes it to its text.
bool PlainTextQuestions::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Show) {
        if (auto* box = qobject_cast<QMessageBox*>(watched))
            box->setTextFormat(Qt::PlainText);
    }
    return QObject::eventFilter(watched, event);
}
