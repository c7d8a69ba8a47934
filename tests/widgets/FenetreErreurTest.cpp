/*
 * Feeds reports in through MethodesGlobales::Erreur and checks what the user then gets: title,
 * icon, text, button, size, and what each way of answering does. The fixture installs
 * FenetreErreur as the error display, and its static helpers look up labels and buttons by object
 * name in whichever window is open, so all but window() need one to be open. Answers go in as key
 * events, mouse clicks or window closes. Their effects are read back from openWindow(), from the
 * widgets and from the exit codes recorded in CoreTestState.
 */
#include "widgets/FenetreErreur.h"

#include "CoreTestState.h"
#include "widgets/Icones.h"

#include <QApplication>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

#include <tuple>
#include <vector>

namespace {

// Expected at the end of the text at levels 1 and 2; the other levels leave it out.
const QString Address = QStringLiteral("ondes-errors@example.org");

class ErrorWindow : public ::testing::Test {
protected:
    ErrorWindow() { FenetreErreur::install(); }
    ~ErrorWindow() override
    {
        // Answered until none waits. Once another test has run a modal loop,
        // a deferred delete posted here may never run: each closed window is
        // deleted directly.
        while (const QPointer<FenetreErreur> window = FenetreErreur::openWindow()) {
            // Answering one report can bring up the next waiting one, so openWindow() is asked
            // again on each turn. This call closes a fatal window too, which Escape would leave
            // open.
            window->OKBouton_Action();
            // If the action already deleted the window, the QPointer is null and the delete does
            // nothing.
            delete window.data();
        }
        // Uninstalled only after the last window is gone, so reports of later tests no longer open
        // one.
        ErrorDisplay::install(nullptr);
    }

    static FenetreErreur* window() { return FenetreErreur::openWindow(); }
    static QString texte() { return window()->findChild<QLabel*>(QStringLiteral("Texte"))->text(); }
    // The cache key identifies the pixmap's contents: copies of one icon share it, so icons can be
    // compared without looking at pixels.
    static qint64 icon() { return window()->findChild<QLabel*>(QStringLiteral("ZImage"))->pixmap().cacheKey(); }
    static QPushButton* button(const char* name)
    {
        return window()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // isVisible() is false for a child of a hidden window, so true means that both the button and
    // the window show.
    static bool quitShown() { return button("BoutonQuitter")->isVisible(); }
    static bool okShown() { return button("OKBouton")->isVisible(); }

    static void press(int key)
    {
        // Sent straight to the window, whatever has the focus. sendEvent() returns once the key is
        // handled, so callers can check the outcome on the next line.
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        QApplication::sendEvent(window(), &event);
    }

    // A member is destroyed after the fixture's destructor body, so the recorded services are
    // still there while the last windows are answered.
    CoreTestState state;
};

// One report (level and message) and the look expected for it. The icon is held as a function
// because a QPixmap needs the GUI application, which may not exist yet when the parameter list is
// built.
struct Presentation {
    int level;
    const char* message;
    const char* title;
    const QPixmap& (*icon)();
    QString text;
    bool quit;
};

class ErrorWindowLevel : public ErrorWindow, public ::testing::WithParamInterface<Presentation> { };

TEST_P(ErrorWindowLevel, ShowsTitleIconTextAndOneButton)
{
    const Presentation& p = GetParam();
    MethodesGlobales::Erreur(QString::fromUtf8(p.message), QString(), p.level);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->errorOrder(), p.level);
    EXPECT_EQ(window()->windowTitle(), QString::fromUtf8(p.title));
    EXPECT_EQ(icon(), p.icon().cacheKey());
    EXPECT_EQ(texte(), p.text);
    EXPECT_EQ(quitShown(), p.quit);
    EXPECT_EQ(okShown(), !p.quit);
    // The default button is the one that Return presses, so it has to be the button that is shown.
    EXPECT_TRUE(button(p.quit ? "BoutonQuitter" : "OKBouton")->isDefault());
}

// Levels 1 to 3 come with a message and with an empty one, which a fixed sentence replaces. Levels
// 0 and 9 stand for unknown levels: the message is dropped even when given ("Odd"), and the window
// keeps OK and the message icon. At level 2 without a message the address follows its sentence
// with no line break.
INSTANTIATE_TEST_SUITE_P(Levels, ErrorWindowLevel,
    ::testing::Values(Presentation { 1, "Disk gone", "Fatal Error !", IconeStop, "Disk gone\n" + Address, true },
        Presentation { 1, "", "Fatal Error !", IconeStop,
            "Sorry, a very important error occured ! Please report it to " + Address, true },
        Presentation { 2, "Bad file", "Oops !", IconeAttention, "Bad file\n" + Address, false },
        Presentation {
            2, "", "Oops !", IconeAttention, "An Important error occured. Please go to the doctor." + Address, false },
        Presentation { 3, "Refused", "Message :", IconeMessage, "Refused", false },
        Presentation {
            3, "", "Message :", IconeMessage, QStringLiteral("Tiny error occured. Nothing serious…"), false },
        Presentation { 0, "Odd", "Now concrete lose its essence !", IconeMessage,
            "I don't know this error. Please don't report.", false },
        Presentation { 9, "", "Now concrete lose its essence !", IconeMessage,
            "I don't know this error. Please don't report.", false }));

TEST_F(ErrorWindow, ADetailStartingWithACarriageReturnIsShownBelowTheMessage)
{
    // A detail normally follows the message after a space. A leading carriage return takes the
    // place of that space and becomes a line break: "Gone" and "\r/home/..." give
    // "Gone\n/home/...".
    MethodesGlobales::Erreur(QStringLiteral("Gone"), QStringLiteral("\r/home/user/Board.OND"), 2);
    EXPECT_EQ(texte(), "Gone\n/home/user/Board.OND\n" + Address);
}

TEST_F(ErrorWindow, IsBuiltAtItsFixedSizeAndModal)
{
    MethodesGlobales::Erreur(QStringLiteral("x"), QString(), 3);
    EXPECT_EQ(window()->size(), QSize(427, 109));
    // Equal minimum and maximum sizes keep the user from resizing the window.
    EXPECT_EQ(window()->minimumSize(), window()->maximumSize());
    EXPECT_EQ(window()->windowModality(), Qt::ApplicationModal);
}

// A long path is cut in its middle, never the report address; the window
// grows to show every line, and the tooltip holds the whole text.
TEST_F(ErrorWindow, GrowsToItsTextAndElidesALongPathInTheMiddle)
{
    // Builds a path of 280 characters without a space: 10 for the start, 10 folders of 8, 20
    // folders of 9, and 10 for the file name. Word wrap alone cannot break it.
    QString path = QStringLiteral("/home/user");
    for (int i = 0; i < 30; ++i)
        path += QStringLiteral("/folder%1").arg(i);
    path += QStringLiteral("/board.OND");
    MethodesGlobales::Erreur(
        QStringLiteral("Error in writing file."), path + QStringLiteral(" : Permission denied"), 2);
    const QString whole
        = QStringLiteral("Error in writing file. ") + path + QStringLiteral(" : Permission denied\n") + Address;

    const QLabel* label = window()->findChild<QLabel*>(QStringLiteral("Texte"));
    EXPECT_EQ(label->toolTip(), whole);
    const QStringList lines = texte().split(u'\n');
    // One line for message and path, one for the address: the shortened path adds no line break of
    // its own.
    ASSERT_EQ(lines.size(), 2);
    EXPECT_EQ(lines[1], Address);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Error in writing file. /home/user/folder0")))
        << lines[0].toStdString();
    // The file name and the system's reason stand at the end, so the cut has to spare both ends of
    // the line.
    EXPECT_TRUE(lines[0].endsWith(QStringLiteral("/board.OND : Permission denied"))) << lines[0].toStdString();
    // U+2026 is the ellipsis that marks the cut.
    EXPECT_TRUE(lines[0].contains(QChar(0x2026)));

    const QFontMetrics metrics(label->font());
    // The label wraps only between words, so a single word wider than the label would be clipped.
    for (const QString& word : texte().split(QRegularExpression(QStringLiteral("[ \n]"))))
        EXPECT_LE(metrics.horizontalAdvance(word), label->width()) << word.toStdString();
    EXPECT_GT(window()->width(), 427);
    EXPECT_LE(window()->width(), QGuiApplication::primaryScreen()->availableGeometry().width());
    // heightForWidth() is the height the wrapped text needs at the label's present width; a
    // smaller label would hide its last lines.
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    const QPushButton* ok = button("OKBouton");
    // The button moves down with the growing text but must stay inside the window.
    EXPECT_GT(ok->y(), label->geometry().bottom());
    EXPECT_TRUE(window()->rect().contains(ok->geometry()));
}

TEST_F(ErrorWindow, GrowsDownForManyLines)
{
    MethodesGlobales::Erreur(QStringLiteral("one\ntwo\nthree\nfour\nfive"), QString(), 3);
    const QLabel* label = window()->findChild<QLabel*>(QStringLiteral("Texte"));
    // Five short lines need more height but no more width, so the window keeps its built width of
    // 427.
    EXPECT_EQ(window()->width(), 427);
    EXPECT_GT(window()->height(), 109);
    EXPECT_LE(label->heightForWidth(label->width()), label->height());
    EXPECT_GT(button("OKBouton")->y(), label->geometry().bottom());
    EXPECT_TRUE(window()->rect().contains(button("OKBouton")->geometry()));
}

// The second report is fatal, so it does not wait: it takes over the open window, whose title,
// icon, text and button all change from the level 2 look to the level 1 look.
TEST_F(ErrorWindow, ANewReportRefillsTheOpenWindow)
{
    MethodesGlobales::Erreur(QStringLiteral("first"), QString(), 2);
    FenetreErreur* first = window();
    MethodesGlobales::Erreur(QStringLiteral("second"), QString(), 1);
    EXPECT_EQ(window(), first);
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Fatal Error !"));
    EXPECT_EQ(icon(), IconeStop().cacheKey());
    EXPECT_EQ(texte(), "second\n" + Address);
    EXPECT_TRUE(quitShown());
    EXPECT_FALSE(okShown());
}

TEST_F(ErrorWindow, OkClosesAndTheNextReportOpensAFreshWindow)
{
    MethodesGlobales::Erreur(QStringLiteral("first"), QString(), 2);
    press(Qt::Key_Return);
    // A fresh window could get the address of the old one, so this null check between the reports,
    // not a pointer comparison, shows that the first one closed.
    EXPECT_EQ(window(), nullptr);
    MethodesGlobales::Erreur(QStringLiteral("second"), QString(), 3);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(texte(), QStringLiteral("second"));
    press(Qt::Key_Escape);
    EXPECT_EQ(window(), nullptr);
}

// Reports made while one is open wait their turn, each in a window of its
// own once the one before is answered; the same report made again in a row
// is shown once.
TEST_F(ErrorWindow, ReportsMadeWhileOneIsOpenAreShownOneAfterTheOther)
{
    MethodesGlobales::Erreur(QStringLiteral("first"), QString(), 2);
    const QPointer<FenetreErreur> first = window();
    // Queues behind "first": "second" (level 2), its repeat, which is dropped, "third" (level 3,
    // so without address), and "first" again. That last one is kept because other reports stand
    // between it and its equal. Four windows are shown for five reports.
    for (const char* text : { "second", "second", "third", "first" })
        MethodesGlobales::Erreur(QString::fromLatin1(text), QString(), text[0] == 't' ? 3 : 2);
    EXPECT_EQ(window(), first.data());
    EXPECT_EQ(texte(), "first\n" + Address);
    QStringList shown;
    while (window() != nullptr) {
        const QPointer<FenetreErreur> current = window();
        EXPECT_TRUE(current->isVisible());
        shown << texte();
        press(Qt::Key_Return);
        // Checked before the delete below, while the answered window is normally still alive and
        // its address cannot be reused by the next one.
        EXPECT_NE(window(), current.data()) << "Return did not answer " << shown.back().toStdString();
        delete current.data();
    }
    EXPECT_EQ(shown,
        QStringList({ "first\n" + Address, "second\n" + Address, QStringLiteral("third"), "first\n" + Address }));
}

// A fatal report does not wait behind others: its Quit ends the program.
TEST_F(ErrorWindow, AFatalReportIsShownAtOnceAndNothingWaitsBehindIt)
{
    MethodesGlobales::Erreur(QStringLiteral("first"), QString(), 2);
    MethodesGlobales::Erreur(QStringLiteral("second"), QString(), 3);
    MethodesGlobales::Erreur(QStringLiteral("fatal"), QString(), 1);
    MethodesGlobales::Erreur(QStringLiteral("after"), QString(), 2);
    EXPECT_EQ(texte(), "fatal\n" + Address);
    EXPECT_TRUE(quitShown());
    // Closes the fatal window without quitting. That no window follows shows that "second" was
    // dropped from the queue and that "after" never entered it.
    window()->OKBouton_Action();
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ErrorWindow, QuitEndsTheProgramWithCode1WithoutWritingSettings)
{
    Variables::Initialiser_variables();
    MethodesGlobales::Erreur(QStringLiteral("Fatal"), QString(), 1);
    press(Qt::Key_Escape);
    // Escape must not dismiss a fatal report: the window stays and no exit is asked for.
    EXPECT_NE(window(), nullptr);
    EXPECT_TRUE(state.services.exitCodes.empty());
    press(Qt::Key_Return);
    // The test services record the exit code instead of ending the process, so the test can go on
    // and look at what quitting left behind.
    EXPECT_EQ(state.services.exitCodes, std::vector<int> { 1 });
    EXPECT_TRUE(state.prefsFile().isEmpty());
    EXPECT_TRUE(state.services.urls.isEmpty());
}

enum class Answer { ShownButton, Return, Escape, CloseBox };

class ErrorWindowAnswer : public ErrorWindow, public ::testing::WithParamInterface<std::tuple<int, Answer>> {
protected:
    // Each way the user has of answering, delivered as the window system
    // delivers it. The one button shown is OK, or Quit for a fatal report.
    static void answer(FenetreErreur* shown, Answer way)
    {
        switch (way) {
        case Answer::ShownButton:
            // Both buttons are children of the window at every level, so the hidden one has to be
            // skipped.
            for (QPushButton* button : shown->findChildren<QPushButton*>()) {
                if (button->isVisible())
                    QTest::mouseClick(button, Qt::LeftButton);
            }
            break;
        case Answer::Return:
            // Sent to the QWindow rather than to the widget, so the key passes through Qt's own
            // input handling, where a modal window blocks the others.
            QTest::keyClick(shown->windowHandle(), Qt::Key_Return);
            break;
        case Answer::Escape:
            QTest::keyClick(shown->windowHandle(), Qt::Key_Escape);
            break;
        case Answer::CloseBox:
            shown->windowHandle()->close();
            break;
        }
    }
};

// The window is modal: until it goes, the rest of the program takes no input.
// Every answer closes it and gives the input back, at every level but the
// fatal one, where Escape does nothing and every other answer quits.
TEST_P(ErrorWindowAnswer, ClosesTheWindowOrQuitsAsItsLevelSays)
{
    const auto [level, way] = GetParam();
    // Stands for the rest of the program: it must refuse keys while the report is open and take
    // them again afterwards.
    QLineEdit editor;
    editor.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&editor));
    editor.setFocus();

    MethodesGlobales::Erreur(QStringLiteral("Cannot write"), QStringLiteral("/tmp/x.OND"), level);
    const QPointer<FenetreErreur> shown = window();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(shown.data()));
    EXPECT_EQ(QApplication::activeModalWidget(), shown.data());
    QTest::keyClick(editor.windowHandle(), Qt::Key_A);
    EXPECT_EQ(editor.text(), QString());

    answer(shown, way);
    // Lets events posted by the answer run, such as a deferred delete, before the outcome is
    // checked.
    QCoreApplication::processEvents();
    // Quitting is only recorded here, so the fatal window is still open and modal after every
    // answer. Escape records no code, the other three record 1.
    if (level == 1) {
        EXPECT_EQ(state.services.exitCodes, way == Answer::Escape ? std::vector<int> {} : std::vector<int> { 1 });
        EXPECT_EQ(window(), shown.data());
        EXPECT_TRUE(shown->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), shown.data());
        return;
    }
    EXPECT_TRUE(state.services.exitCodes.empty());
    // The closed window may be deleted already or only hidden; both count as gone.
    EXPECT_TRUE(shown.isNull() || !shown->isVisible());
    EXPECT_EQ(window(), nullptr);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    QTest::keyClick(editor.windowHandle(), Qt::Key_B);
    // Just "b": the key typed during the report was discarded, not kept for later.
    EXPECT_EQ(editor.text(), QStringLiteral("b"));
    delete shown.data();
}

// Sixteen cases. Level 4 is an unknown level and has to close like levels 2 and 3.
INSTANTIATE_TEST_SUITE_P(LevelsAndWays, ErrorWindowAnswer,
    ::testing::Combine(::testing::Values(1, 2, 3, 4),
        ::testing::Values(Answer::ShownButton, Answer::Return, Answer::Escape, Answer::CloseBox)));

TEST_F(ErrorWindow, HasACloseBoxThatQuitsFromAFatalReport)
{
    MethodesGlobales::Erreur(QStringLiteral("Fatal"), QString(), 1);
    EXPECT_TRUE(window()->windowFlags().testFlag(Qt::WindowCloseButtonHint));
    window()->windowHandle()->close();
    EXPECT_EQ(state.services.exitCodes, std::vector<int> { 1 });
}

} // namespace
