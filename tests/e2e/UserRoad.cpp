#include "UserRoad.h"

#include "TempDataFolder.h"

#include "app/App.h"
#include "app/SaveChanges.h"
#include "platform/EventLoop.h"
#include "widgets/FenetreErreur.h"
#include "window/ui/DocumentMainWindow.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMainWindow>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iostream>

UserRoad::UserRoad(const QString& screenshots, QString workFolder, int seconds)
    : driver(screenshots)
    , work(std::move(workFolder))
    , seconds(seconds)
{
}

// The start-up's windows are answered while the program's start-up runs;
// the steps begin once a document window is up and settled.
void UserRoad::begin()
{
    clock.start();
    driver.answerModals([this](QWidget& modal) { return answerStartUp(modal); });
    auto* poll = new QTimer(this);
    connect(poll, &QTimer::timeout, this, [this, poll] {
        if (UserDriver::visible<DocumentMainWindow>() == nullptr || QApplication::activeModalWidget() != nullptr)
            return;
        poll->stop();
        QTimer::singleShot(300, this, [this] { run(); });
    });
    poll->start(50);
    // A hang ends the run before the test's own time limit.
    QTimer::singleShot(seconds * 1000, this, [this] {
        ADD_FAILURE() << "the road did not end within " << seconds << " s";
        abandon();
    });
}

void UserRoad::run()
{
    driver.stopAnswering();
    road = steps();
    runStep(0);
}

// Each step runs in an event of its own, as a user's next action comes: what
// the program leaves to the end of an event is done before the next, and, as
// a user's input, a step never runs inside a drawing that yields.
void UserRoad::runStep(size_t index)
{
    const auto& [name, step] = road[index];
    const qint64 start = clock.elapsed();
    step();
    std::cout << name << ": " << clock.elapsed() - start << " ms" << std::endl;
    const bool error = UserDriver::visible<FenetreErreur>() != nullptr;
    EXPECT_FALSE(error) << "the program reported an error";
    if (::testing::Test::HasFatalFailure() || error)
        return abandon();
    if (index + 1 == road.size())
        finished = true;
    else
        EventLoop::queue([this, index] { runStep(index + 1); });
}

void UserRoad::abandon()
{
    driver.screenshot(QStringLiteral("failed"));
    driver.answerModals([](QWidget& modal) {
        auto* question = qobject_cast<SaveChanges*>(&modal);
        if (question != nullptr)
            QTest::mouseClick(question->DontSave, Qt::LeftButton);
        else
            modal.close();
        return true;
    });
    QCoreApplication::exit(3);
}

DocumentMainWindow* UserRoad::documentWindow(const QString& title)
{
    DocumentMainWindow* found = nullptr;
    UserDriver::waitFor(
        [&] {
            for (DocumentMainWindow* window : UserDriver::allVisible<DocumentMainWindow>()) {
                if (window->windowTitle() == title)
                    found = window;
            }
            return found != nullptr;
        },
        20000);
    return found;
}

void UserRoad::menu(QMainWindow& window, const QStringList& path, const QString& text)
{
    ASSERT_TRUE(driver.chooseMenu(window, path, text)) << driver.lastError().toStdString();
}

FreshStart::FreshStart(const QString& programFolder)
{
    copyTree(programFolder + QStringLiteral("/Ondes Datas"), data.path());
    QFile::remove(preferences());
    qputenv("XDG_DATA_HOME", QDir(work.path()).filePath(QStringLiteral("home")).toUtf8());
}

int FreshStart::run(
    const std::function<UserRoad*(const QString& work)>& makeRoad, const std::function<void(UserRoad&)>& check)
{
    EXPECT_TRUE(data.isValid() && work.isValid());
    QByteArray dataArgument = (data.path() + u'/').toLocal8Bit();
    char program[] = "Ondes";
    char dataSwitch[] = "--data-folder";
    char* argv[] = { program, dataSwitch, dataArgument.data(), nullptr };
    int argc = 3;
    App application(argc, argv);
    UserRoad* road = makeRoad(work.path());
    road->setParent(&application);
    QTimer::singleShot(0, road, [road] { road->begin(); });
    const int code = application.run();
    EXPECT_TRUE(road->finished) << "the road stopped on the way";
    check(*road);
    std::cout << "The road took " << road->elapsed() << " ms\n";
    return code;
}
