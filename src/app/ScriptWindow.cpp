/*
 * Provides the script editor window and runs its text on demand. A file-level pointer holds the
 * one instance; closing the window deletes it and the destructor clears the pointer, so the next
 * request builds an empty one. The button wraps the current document's window in a ScriptDocument,
 * hands it with the text to the ScriptRunner, and reports a failed result or an exception to the
 * user.
 */
#include "ScriptWindow.h"

#include "ScriptDocument.h"

#include "app/App.h"
#include "core/MethodesGlobales.h"
#include "widgets/FitToText.h"
#include "document/Class_Document.h"
#include "document/Documents.h"
#include "window/Window_Document.h"

#include <QFont>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>

#include <stdexcept>

namespace {

ScriptWindow* single = nullptr;

// The window of the current document, whichever window is in front.
Window_Document* currentWindow()
{
    Class_Document* document = Variables::CurrentDocument;
    // The cast also gives nullptr when MyWindow is null or of another type, so callers need a
    // single check.
    return document != nullptr ? dynamic_cast<Window_Document*>(document->MyWindow) : nullptr;
}

QFont monaco()
{
    QFont font(QStringLiteral("Monaco"));
    // The hint lets Qt choose another fixed-width font where Monaco is not installed.
    font.setStyleHint(QFont::Monospace);
    font.setPointSize(12);
    return font;
}

} // namespace

ScriptWindow::ScriptWindow()
    : Source_Field(new QPlainTextEdit(this))
    , PushButton1(new QPushButton(QStringLiteral(">"), this))
{
    // Closing must run the destructor, since that is what resets the single pointer; a merely
    // hidden window would come back with its old text.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Untitled"));
    setMinimumSize(64, 64);
    resize(542, 144);
    // Centring uses the widget's own size, so it has to follow the resize. The screen pointer is
    // null when no screen is connected.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    Source_Field->setFont(monaco());
    Source_Field->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PushButton1->setFont(monaco());
    PushButton1->setAutoDefault(false);
    connect(PushButton1, &QPushButton::clicked, this, &ScriptWindow::PushButton1_Action);
}

ScriptWindow::~ScriptWindow()
{
    // Without this, instance would hand out a deleted window after a close.
    single = nullptr;
}

ScriptWindow& ScriptWindow::instance()
{
    if (single == nullptr)
        single = new ScriptWindow;
    return *single;
}

bool ScriptWindow::exists()
{
    return single != nullptr;
}

void ScriptWindow::Montrer()
{
    ScriptWindow& window = instance();
    window.show();
    window.raise();
    window.activateWindow();
}

// The field keeps its margins on all four sides; the button stays at the
// bottom left.
void ScriptWindow::resizeEvent(QResizeEvent*)
{
    // The 85 is 14 above the field and 71 below it. At the initial 542 by 144 the field is 502 by
    // 59 and the button's top edge lies at 104.
    Source_Field->setGeometry(20, 14, width() - 40, height() - 85);
    PushButton1->setGeometry(20, height() - 40, 69, 20);
    // Only the size is replaced here; the position set just above stays.
    PushButton1->resize(FitToText::sizeFor(*PushButton1));
}

void ScriptWindow::PushButton1_Action()
{
    // Exceptions are caught here because they must not travel through Qt's signal delivery and
    // event loop.
    try {
        Window_Document* docWindow = currentWindow();
        if (docWindow == nullptr)
            throw std::runtime_error("No document to run the script on");
        // A local is enough: the engine lives inside Executer and is gone before the context is
        // destroyed.
        ScriptDocument context(*docWindow);
        const ScriptRunner::Result result = MyScript.Executer(Source_Field->toPlainText(), context);
        if (result.issue == ScriptRunner::Issue::ErreurCompilation)
            MyScript_CompilerError(result.lineNumber, result.lineNumber, result.message);
        else if (result.issue == ScriptRunner::Issue::ErreurExecution)
            MyScript_RuntimeError(result.lineNumber, result.message);
    } catch (const std::exception& exception) {
        App::Event_UnhandledException(exception);
    }
}

// The engine gives no error numbers: the line stands for it.
void ScriptWindow::MyScript_CompilerError(int, int number, const QString& message)
{
    MethodesGlobales::Erreur(
        QStringLiteral("Script compilation error : "), QString::number(number) + QStringLiteral(" : ") + message, 2);
}

// Script errors and runs cut off by the time limit both end here and show the same text; the line
// and message are not displayed.
void ScriptWindow::MyScript_RuntimeError(int, const QString&)
{
    MethodesGlobales::Erreur(QStringLiteral("Execution Error in this script !"), QString(), 2);
}
