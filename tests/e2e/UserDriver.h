#pragma once

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QAbstractButton;
class QMainWindow;
class QWidget;

// Drives the program's own top-level windows as a user would, from inside
// the process: clicks on the menu bars, buttons and views, keys, and the
// answers to the modal dialogs and pop-up menus. A modal dialog runs its own
// event loop inside the call that opened it, so it is answered from a timer
// that fires within that loop.
class UserDriver : public QObject {
    Q_OBJECT
public:
    explicit UserDriver(QString screenshotFolder);

    // Answers the modal dialogs and pop-up menus that show from now on: the
    // answer gets each new one and says whether it took it. One answer at a time; answered()
    // counts from here.
    void answerModals(std::function<bool(QWidget&)> answer);
    void stopAnswering();
    int answered() const { return answeredCount; }

    // Clicks through the window's menu bar: the menu of the first object
    // name, then the entries of the next ones (sub-menus on the way). The
    // last entry may be chosen by its text among entries of the same name.
    // False, with the reason in lastError(), when an entry is missing or
    // disabled.
    bool chooseMenu(QMainWindow& window, const QStringList& objectNames, const QString& text = {});

    // The virtual screen has no window manager: the focus it would give a
    // window on a click is given here. False when the window did not become
    // active.
    bool focus(QWidget& window);

    void click(QAbstractButton& button);
    // A button that opens a pop-up menu clicked, and the menu's entry of
    // that text chosen.
    void chooseFromPopUp(QAbstractButton& button, const QString& entry);
    // A click, or two presses at the same instant (a double click), at a
    // point of a widget, sent through its window as the window system does.
    void clickAt(QWidget& widget, QPoint point);
    void doubleClickAt(QWidget& widget, QPoint point);
    // The button pressed at one point, the pointer moved to the other in a
    // few steps, then released there.
    void dragAt(QWidget& widget, QPoint from, QPoint to);
    void key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers = {});

    // A file dialog answered with a file of that folder: the name it
    // proposes, or the one given, typed into its name field, then its accept
    // button. False for another window. What the dialog offered (its folder
    // and name) is added to offered when given.
    static bool answerFileDialog(
        QWidget& modal, const QString& folder, const QString& name = {}, QStringList* offered = nullptr);

    // Waits up to the timeout for the condition, events running meanwhile.
    static bool waitFor(const std::function<bool()>& condition, int milliseconds = 5000);
    // The visible top-level window of that class, the first found.
    template <class Window> static Window* visible()
    {
        for (Window* window : allVisible<Window>())
            return window;
        return nullptr;
    }
    template <class Window> static QList<Window*> allVisible();

    // The whole screen into the screenshot folder; its path.
    QString screenshot(const QString& name) const;

    QString lastError() const { return error; }

private:
    void tick();
    static QList<QWidget*> visibleTopLevels();

    QString folder;
    QTimer modalTimer;
    std::function<bool(QWidget&)> modalAnswer;
    QPointer<QWidget> lastAnswered;
    int answeredCount = 0;
    QString error;
};

template <class Window> QList<Window*> UserDriver::allVisible()
{
    QList<Window*> found;
    for (QWidget* widget : visibleTopLevels()) {
        if (auto* window = qobject_cast<Window*>(widget))
            found << window;
    }
    return found;
}
