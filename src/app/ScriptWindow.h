#pragma once

#include "ScriptRunner.h"

#include <QWidget>

class QPlainTextEdit;
class QPushButton;

// A window where the user types a script and runs it against the current
// document's window. One instance at a time; closing it discards its text.
class ScriptWindow : public QWidget {
    Q_OBJECT
public:
    // The single instance, created when none exists.
    static ScriptWindow& instance();
    // Whether an instance exists.
    static bool exists();
    // Shows the instance and brings it to the front.
    static void Montrer();

    // Runs the field's text against the window of the document current now.
    void PushButton1_Action();
    static void MyScript_CompilerError(int line, int number, const QString& message);
    static void MyScript_RuntimeError(int line, const QString& exception);

    QPlainTextEdit* Source_Field;
    QPushButton* PushButton1;
    ScriptRunner MyScript;

    ~ScriptWindow() override;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    ScriptWindow();
};
