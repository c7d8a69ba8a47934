#pragma once

#include <QObject>

// While one lives, every message box shown, Qt's own among them (the print
// dialog's question about a file that exists), shows its text as plain
// text: a file's name that looks like markup shows as it is.
class PlainTextQuestions : public QObject {
    Q_OBJECT
public:
    PlainTextQuestions();
    ~PlainTextQuestions() override;
    PlainTextQuestions(const PlainTextQuestions&) = delete;
    PlainTextQuestions& operator=(const PlainTextQuestions&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
