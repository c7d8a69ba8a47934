#pragma once

#include "UserDriver.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

#include <functional>
#include <utility>
#include <vector>

class DocumentMainWindow;
class QMainWindow;
class QWidget;

// What every road of a user through the program's windows does: the modal
// windows of the start-up answered as they come; once a document window is
// up, the steps one after the other, each with its time; a step that fails,
// or leaves the program's error window on screen, leaves a screenshot
// ("failed") and ends the program without questions. A road that hangs ends
// the same way after its time.
class UserRoad : public QObject {
public:
    UserRoad(const QString& screenshots, QString workFolder, int seconds);

    void begin();

    bool finished = false;
    qint64 elapsed() const { return clock.elapsed(); }

protected:
    using Step = std::pair<const char*, std::function<void()>>;
    virtual bool answerStartUp(QWidget& modal) = 0;
    virtual std::vector<Step> steps() = 0;

    // The visible document window of that title, waiting for it to come.
    static DocumentMainWindow* documentWindow(const QString& title);
    // Chooses the menu entry of the window's menu bar, or fails the step.
    void menu(QMainWindow& window, const QStringList& path, const QString& text = {});

    UserDriver driver;
    QString work;

private:
    void run();
    void runStep(size_t index);
    void abandon();

    std::vector<Step> road;

    QElapsedTimer clock;
    int seconds;
};

// The program started afresh: its application object on a copy of the
// shipped data folder with no preferences file, the user's home in a work
// folder of its own.
class FreshStart {
public:
    explicit FreshStart(const QString& programFolder);

    // Runs the program with the road made for the work folder, begun once
    // the event loop turns; what is to be checked of the road is checked
    // before the program goes. The program's exit code.
    int run(const std::function<UserRoad*(const QString& work)>& makeRoad, const std::function<void(UserRoad&)>& check);

    QString preferences() const { return data.filePath(QStringLiteral("ONDES 4 Prefs")); }

private:
    QTemporaryDir data;
    QTemporaryDir work;
};
