/*
 * Runs scripts through the script window as a user does, with text in the field and a click on the
 * button, and checks what they leave in the document and in the error reports. The fixture
 * supplies a document and a window in board view. A script has ended or been interrupted by the
 * time run returns, so results are checked straight after it. The script window is one shared
 * instance that keeps its text and limit between runs; the fixture deletes it after each test.
 */
#include "../window/ToolEngineFixture.h"
#include "core/View.h"

#include "app/AppHooks.h"
#include "app/Menu.h"
#include "app/ScriptDocument.h"
#include "app/ScriptRunner.h"
#include "app/ScriptWindow.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "window/CurrentWindow.h"

#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class ScriptWindowTest : public ToolEngineTest {
protected:
    ScriptWindowTest()
    {
        globals.set(Variables::CurrentWindow, &window);
        window.Swap(View::Board);
    }
    ~ScriptWindowTest() override
    {
        // Runs before the base fixture is torn down, while its document and window still exist.
        // exists() is asked first because instance() would create a window only to delete it.
        if (ScriptWindow::exists())
            delete &ScriptWindow::instance();
    }

    // Types the script and presses ">".
    void run(const QString& source, int limitMs = ScriptRunner::LimiteParDefautMs)
    {
        ScriptWindow& scripts = ScriptWindow::instance();
        // Set at each run because the window outlives it: a limit of 300 ms would otherwise still
        // hold for the next script.
        scripts.MyScript.LimiteMs = limitMs;
        scripts.Source_Field->setPlainText(source);
        QTest::mouseClick(scripts.PushButton1, Qt::LeftButton);
    }
};

// Tool 201 gathers two points into one track, which Action_Finir ends; tool 205 makes a pad from a
// single point with no finishing call. Two objects result.
const QString DrawTrackAndPad = QStringLiteral("Action_Preparer(201);\n"
                                               "Action_suivante(0, 0);\n"
                                               "Action_suivante(5080, 0);\n"
                                               "Action_Finir();\n"
                                               "Action_Preparer(205);\n"
                                               "Action_suivante(7620, 2540);\n");

TEST_F(ScriptWindowTest, AScriptDrawsATrackAndAPadThatCanBeUndone)
{
    run(DrawTrackAndPad);
    EXPECT_EQ(errors.reported(), "");
    ASSERT_EQ(doc.NmbOBJTot(), 2);
    EXPECT_EQ(dynamic_cast<ZeRoutageCourbe&>(*doc.Objets[0]).X, (std::vector<int32_t> { 0, 5080 }));
    EXPECT_NE(dynamic_cast<ZeRoutagePastille*>(doc.Objets[1].get()), nullptr);
    EXPECT_TRUE(doc.Modifie());
    ASSERT_NE(doc.DocSauve, nullptr);
    doc.Annuler();
    EXPECT_EQ(doc.NmbOBJTot(), 1) << "undo takes back the pad";
}

TEST_F(ScriptWindowTest, ASyntaxErrorIsReportedWithItsLineAndNothingRuns)
{
    // The bad statement is on the third line, hence the 3 in the message. The first two lines
    // alone would place a pad, so a count of 0 shows that nothing runs before the whole text
    // compiles.
    run(QStringLiteral("Action_Preparer(205);\nAction_suivante(0, 0);\nvar x = ;\n"));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].second, 2);
    EXPECT_TRUE(errors.shown[0].first.startsWith("Script compilation error : 3 : ")) << errors.reported();
    EXPECT_EQ(doc.NmbOBJTot(), 0);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_TRUE(ScriptWindow::instance().Source_Field->toPlainText().endsWith("var x = ;\n")) << "the text stays";
}

TEST_F(ScriptWindowTest, ARuntimeErrorStopsWhereItFailedAndKeepsWhatWasDone)
{
    // An unknown name, a thrown error and a property set on undefined, each placed between two
    // pads. Three runs leave 3 pads; 6 would mean that scripts went on after the failure.
    for (const QString& failure : { QStringLiteral("NoSuchOperation();"), QStringLiteral("throw new Error('stop');"),
             QStringLiteral("undefined.x = 1;") }) {
        errors.shown.clear();
        run(QStringLiteral("Action_Preparer(205);\nAction_suivante(2540, 0);\n") + failure
            + QStringLiteral("\nAction_suivante(5080, 0);\n"));
        EXPECT_EQ(errors.reported(), "2 : Execution Error in this script !\n") << failure.toStdString();
    }
    EXPECT_EQ(doc.NmbOBJTot(), 3) << "one pad from each run, none after the failure";
}

TEST_F(ScriptWindowTest, AnEndlessLoopIsInterruptedAndTheProgramGoesOn)
{
    EXPECT_EQ(ScriptRunner().LimiteMs, 10000);
    bool ticked = false;
    // Fires only when the event loop turns, so it shows that the interrupted script gave the
    // thread back.
    QTimer::singleShot(0, [&] { ticked = true; });
    QElapsedTimer clock;
    clock.start();
    run(QStringLiteral("Action_Preparer(205);\nAction_suivante(0, 0);\nwhile (true) {}\n"), 300);
    EXPECT_LT(clock.elapsed(), 5000);
    EXPECT_GE(clock.elapsed(), 300);
    EXPECT_EQ(errors.reported(), "2 : Execution Error in this script !\n");
    EXPECT_EQ(doc.NmbOBJTot(), 1);
    QTest::qWait(20);
    EXPECT_TRUE(ticked) << "the event loop runs again";
    errors.shown.clear();
    run(QStringLiteral("Action_Preparer(205);\nAction_suivante(2540, 0);\n"), 300);
    EXPECT_EQ(errors.reported(), "") << "the next run is not interrupted";
    EXPECT_EQ(doc.NmbOBJTot(), 2);
}

TEST_F(ScriptWindowTest, TheDefaultWatchdogStopsAfterTenSeconds)
{
    QElapsedTimer clock;
    clock.start();
    // No limit is passed, so the default of 10000 ms applies and this test really takes that long.
    // The upper bound leaves 4000 ms of slack.
    run(QStringLiteral("for (;;) {}"));
    EXPECT_GE(clock.elapsed(), 10000);
    EXPECT_LT(clock.elapsed(), 14000);
    EXPECT_EQ(errors.reported(), "2 : Execution Error in this script !\n");
}

// A script names tools by number; a number that names no tool runs only what
// every call runs first: the hand mode ends, the tool in progress stays, and
// nothing is reported.
TEST_F(ScriptWindowTest, AToolNumberThatNamesNoToolArmsNothingAndSaysNothing)
{
    run(QStringLiteral("Action_Preparer(106);\n"));
    ASSERT_TRUE(window.tools().CurrentAction);
    // A mark no step reads tells the wire tool from one armed afresh.
    tool().Code = static_cast<ToolCode>(-1);
    for (const std::string number : { "7", "0", "-1", "150", "2147483647" }) {
        // Raised again before each run, so that finding it false shows that this very call ended
        // the hand mode.
        window.pointer().Scroll_Main = true;
        run(QStringLiteral("Action_Preparer(%1);\n").arg(QString::fromStdString(number)));
        EXPECT_EQ(errors.reported(), "") << number;
        ASSERT_TRUE(window.tools().CurrentAction);
        EXPECT_EQ(tool().Code, static_cast<ToolCode>(-1)) << number;
        EXPECT_FALSE(window.pointer().Scroll_Main) << number;
    }
    // 2147483647 ran after 150 and did not replace it, so a number out of range leaves the last
    // tool as it was.
    EXPECT_EQ(window.tools().DerniereAction, ToolCode { 150 }) << "a number among the tools' is kept as the last tool";
}

TEST_F(ScriptWindowTest, WithoutADocumentNothingRuns)
{
    globals.set(Variables::CurrentDocument, static_cast<Class_Document*>(nullptr));
    run(QStringLiteral("Action_Preparer(205);"));
    ASSERT_EQ(errors.shown.size(), 1u);
    EXPECT_EQ(errors.shown[0].second, 2);
    EXPECT_TRUE(errors.shown[0].first.startsWith("Error : ")) << errors.reported();
    EXPECT_FALSE(window.tools().CurrentAction);
}

namespace {

// The run button stays at the bottom left, 69 x 20, taller where its font
// needs it.
void expectButtonAt(const ScriptWindow& scripts, QPoint place)
{
    const QPushButton& button = *scripts.PushButton1;
    EXPECT_EQ(button.pos(), place);
    EXPECT_EQ(button.width(), 69);
    EXPECT_EQ(button.height(), std::max(20, button.fontMetrics().height()));
}

} // namespace

TEST_F(ScriptWindowTest, ReturnTypesALineAndClosingForgetsTheText)
{
    ScriptWindow::Montrer();
    ScriptWindow& scripts = ScriptWindow::instance();
    EXPECT_EQ(scripts.windowTitle(), "Untitled");
    EXPECT_EQ(scripts.size(), QSize(542, 144));
    // The field keeps 20 at each side, 14 above and 71 below: 542 - 40 = 502 and 144 - 85 = 59. At
    // 600 x 200 the same margins give 560 and 115, and the button's top stays 40 above the bottom
    // edge, at 104 and then 160.
    EXPECT_EQ(scripts.Source_Field->geometry(), QRect(20, 14, 502, 59));
    expectButtonAt(scripts, QPoint(20, 104));
    scripts.Source_Field->setFocus();
    QTest::keyClicks(scripts.Source_Field, "Action_Preparer(205);");
    QTest::keyClick(scripts.Source_Field, Qt::Key_Return);
    QTest::keyClicks(scripts.Source_Field, "Action_suivante(0, 0);");
    EXPECT_EQ(doc.NmbOBJTot(), 0) << "Return does not run the script";
    EXPECT_EQ(scripts.Source_Field->toPlainText(), "Action_Preparer(205);\nAction_suivante(0, 0);");
    scripts.resize(600, 200);
    EXPECT_EQ(scripts.Source_Field->geometry(), QRect(20, 14, 560, 115));
    expectButtonAt(scripts, QPoint(20, 160));

    scripts.close();
    QTest::qWait(1);
    // A deferred delete takes effect only when its event is delivered, so it is sent here before
    // exists() is asked. The instance() call that follows then makes a new window with an empty
    // field.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(ScriptWindow::exists());
    EXPECT_EQ(ScriptWindow::instance().Source_Field->toPlainText(), "");
}

// The document made current from the Window menu or the documents palette,
// while the window of another one is still in front.
TEST_F(ScriptWindowTest, EachRunTakesTheWindowOfTheDocumentCurrentThen)
{
    Class_Document second;
    Window_Document other { second };
    second.MyWindow = &other;
    other.setCursorSink(&cursor);
    other.Swap(View::Board);
    run(QStringLiteral("Action_Preparer(205); Action_suivante(0, 0);"));
    // Only the current document changes; CurrentWindow still names the first window. A run that
    // drew in that window would leave 2 pads in doc and none in second.
    globals.set(Variables::CurrentDocument, &second);
    QTest::mouseClick(ScriptWindow::instance().PushButton1, Qt::LeftButton);
    EXPECT_EQ(doc.NmbOBJTot(), 1);
    EXPECT_EQ(second.NmbOBJTot(), 1);
}

TEST_F(ScriptWindowTest, TheMenuCommandReachesTheWindowThroughItsHook)
{
    AppHooks::get().showScriptWindow = [] { ScriptWindow::Montrer(); };
    runHook(AppHooks::get().showScriptWindow);
    EXPECT_TRUE(ScriptWindow::exists());
    EXPECT_TRUE(ScriptWindow::instance().isVisible());
    AppHooks::clear();
}

} // namespace
