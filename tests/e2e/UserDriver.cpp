/*
 * Turns scripted actions into Qt test events and finds the widgets that should receive them.
 * Mouse, key and menu methods act at once on the caller's thread, while a repeating timer hands
 * pop-ups and modal dialogs to one stored callback. The callback has to be installed before the
 * action that opens a modal window, because that action may not return until the window closes. A
 * callback that returns false is asked again at the next tick.
 */
#include "UserDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>
#include <QWindow>

namespace {

// The first match wins; an empty text matches on the object name alone.
QAction* entryNamed(const QList<QAction*>& actions, const QString& name, const QString& text)
{
    for (QAction* action : actions) {
        if (action->objectName() == name && (text.isEmpty() || action->text() == text))
            return action;
    }
    return nullptr;
}

} // namespace

UserDriver::UserDriver(QString screenshotFolder)
    : folder(std::move(screenshotFolder))
{
    modalTimer.setInterval(20);
    connect(&modalTimer, &QTimer::timeout, this, &UserDriver::tick);
}

// Replaces any earlier answer. Forgetting the last answered window means one that is still showing
// is offered to the new answer too.
void UserDriver::answerModals(std::function<bool(QWidget&)> answer)
{
    modalAnswer = std::move(answer);
    answeredCount = 0;
    lastAnswered = nullptr;
    modalTimer.start();
}

// The count is kept, so answered() can still be read afterwards.
void UserDriver::stopAnswering()
{
    modalTimer.stop();
    modalAnswer = nullptr;
}

void UserDriver::tick()
{
    // A pop-up comes before a modal dialog, as it may be open on top of one. If a dialog and then
    // its pop-up are both answered, the dialog is offered again once the pop-up closes, since only
    // the latest window is remembered.
    QWidget* modal = QApplication::activePopupWidget();
    if (modal == nullptr)
        modal = QApplication::activeModalWidget();
    if (modal == nullptr || !modal->isVisible()) {
        lastAnswered = nullptr; // the answered one has gone; it may come again
        return;
    }
    if (modal == lastAnswered || !modalAnswer)
        return;
    if (modalAnswer(*modal)) {
        lastAnswered = modal;
        ++answeredCount;
    }
}

bool UserDriver::chooseMenu(QMainWindow& window, const QStringList& objectNames, const QString& text)
{
    QMenuBar* bar = window.menuBar();
    QAction* title = entryNamed(bar->actions(), objectNames.value(0), {});
    if (title == nullptr || title->menu() == nullptr) {
        error = QStringLiteral("no menu ") + objectNames.value(0) + QStringLiteral(" in ") + window.windowTitle();
        return false;
    }
    QMenu* menu = title->menu();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->actionGeometry(title).center());
    for (qsizetype i = 1; i < objectNames.size(); ++i) {
        // Entry positions and key presses need a menu that is already showing.
        if (!waitFor([menu] { return menu->isVisible(); }, 3000)) {
            error = QStringLiteral("the menu of ") + objectNames[i - 1] + QStringLiteral(" did not open");
            return false;
        }
        // Names before the last only lead to sub-menus, so the text is not applied to them.
        const bool last = i == objectNames.size() - 1;
        QAction* entry = entryNamed(menu->actions(), objectNames[i], last ? text : QString());
        if (entry == nullptr || !entry->isEnabled()) {
            error = objectNames[i] + u' ' + text
                + (entry == nullptr ? QStringLiteral(" is not in the menu, which holds:")
                                    : QStringLiteral(" is disabled"));
            for (const QAction* action : menu->actions())
                error += QStringLiteral(" [%1 %2]").arg(action->objectName(), action->text());
            // A menu left open would remain the active pop-up that tick() looks at first.
            QTest::keyClick(menu, Qt::Key_Escape);
            bar->setActiveAction(nullptr);
            return false;
        }
        const QPoint centre = menu->actionGeometry(entry).center();
        if (entry->menu() == nullptr) {
            // If the entry runs a modal dialog, this click returns only after the dialog has been
            // answered.
            QTest::mouseClick(menu, Qt::LeftButton, {}, centre);
            continue;
        }
        // A sub-menu opens from the keyboard: down to its entry, then right.
        for (qsizetype n = menu->actions().size(); n > 0 && menu->activeAction() != entry; --n)
            QTest::keyClick(menu, Qt::Key_Down);
        // The search sends at most one Down per action. If it never reaches the entry, the wait in
        // the next pass reports the unopened sub-menu.
        QTest::keyClick(menu, Qt::Key_Right);
        menu = entry->menu();
    }
    return true;
}

bool UserDriver::focus(QWidget& window)
{
    window.raise();
    window.activateWindow();
    return QTest::qWaitForWindowActive(&window);
}

// A check box or radio button reacts on its box and label only, which may be
// narrower than the widget: it is clicked on its box.
void UserDriver::click(QAbstractButton& button)
{
    // A null QPoint makes QTest click the centre. A check box 20 pixels high is clicked at (8,
    // 10).
    const bool boxed = qobject_cast<QCheckBox*>(&button) != nullptr || qobject_cast<QRadioButton*>(&button) != nullptr;
    QTest::mouseClick(&button, Qt::LeftButton, {}, boxed ? QPoint(8, button.height() / 2) : QPoint());
}

// Takes over the single answer slot and leaves it empty, so a caller's own answer must be
// installed again afterwards.
void UserDriver::chooseFromPopUp(QAbstractButton& button, const QString& entry)
{
    answerModals([entry](QWidget& popup) {
        auto* menu = qobject_cast<QMenu*>(&popup);
        if (menu == nullptr)
            return false;
        for (QAction* action : menu->actions()) {
            if (action->text() == entry) {
                QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(action).center());
                return true;
            }
        }
        return false;
    });
    click(button);
    stopAnswering();
}

// The top-level window must have been shown, since its window handle is needed. The short wait
// lets the resulting events run before the caller goes on.
void UserDriver::clickAt(QWidget& widget, QPoint point)
{
    QWidget* window = widget.window();
    QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, point));
    QTest::qWait(30);
}

void UserDriver::doubleClickAt(QWidget& widget, QPoint point)
{
    QWidget* window = widget.window();
    QTest::mouseDClick(window->windowHandle(), Qt::LeftButton, {}, widget.mapTo(window, point));
    QTest::qWait(30);
}

void UserDriver::dragAt(QWidget& widget, QPoint from, QPoint to)
{
    QWindow* window = widget.window()->windowHandle();
    const QPoint origin = widget.mapTo(widget.window(), QPoint(0, 0));
    QTest::mousePress(window, Qt::LeftButton, {}, origin + from);
    constexpr int Steps = 4;
    for (int step = 1; step <= Steps; ++step) {
        // Multiplying before dividing makes the last move land exactly on the target: from (10,
        // 10) to (50, 30) the stops are (20, 15), (30, 20), (40, 25) and (50, 30).
        QTest::mouseMove(window, origin + from + (to - from) * step / Steps);
        QTest::qWait(30);
    }
    QTest::mouseRelease(window, Qt::LeftButton, {}, origin + to);
    QTest::qWait(30);
}

// The key goes to the given widget directly, not through its window as the clicks at a point do.
void UserDriver::key(QWidget& widget, int key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(&widget, static_cast<Qt::Key>(key), modifiers);
    QTest::qWait(30);
}

// Suited to being called from an answerModals() callback: false leaves the window unanswered, so
// it is offered again.
bool UserDriver::answerFileDialog(QWidget& modal, const QString& folder, const QString& name, QStringList* offered)
{
    auto* dialog = qobject_cast<QFileDialog*>(&modal);
    if (dialog == nullptr)
        return false;
    // These are the object names inside Qt's own widget-based file dialog.
    auto* field = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
    if (field == nullptr || buttons == nullptr)
        return false;
    // Recorded before the field is overwritten below.
    if (offered != nullptr)
        *offered << QDir(dialog->directory().absolutePath()).filePath(field->text());
    // Only the file name of the proposal is kept: "/a/b.txt" with folder "/tmp/w" becomes
    // "/tmp/w/b.txt". Typing a full path makes the dialog's current folder irrelevant.
    const QString chosen = name.isEmpty() ? QFileInfo(field->text()).fileName() : name;
    field->setText(QDir(folder).filePath(chosen));
    QPushButton* accept = buttons->button(
        dialog->acceptMode() == QFileDialog::AcceptSave ? QDialogButtonBox::Save : QDialogButtonBox::Open);
    if (accept == nullptr)
        return false;
    QTest::mouseClick(accept, Qt::LeftButton);
    return true;
}

bool UserDriver::waitFor(const std::function<bool()>& condition, int milliseconds)
{
    return QTest::qWaitFor(condition, milliseconds);
}

// visible() and allVisible() filter this list by class; its order is whatever Qt gives.
QList<QWidget*> UserDriver::visibleTopLevels()
{
    QList<QWidget*> shown;
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->isVisible())
            shown << widget;
    }
    return shown;
}

// The name comes without an extension, and the folder must already exist, as saving does not
// create it. Pending events run first so that outstanding repaints reach the screen before it is
// grabbed.
QString UserDriver::screenshot(const QString& name) const
{
    const QString path = folder + u'/' + name + QStringLiteral(".png");
    QApplication::processEvents();
    QGuiApplication::primaryScreen()->grabWindow(0).save(path);
    return path;
}
