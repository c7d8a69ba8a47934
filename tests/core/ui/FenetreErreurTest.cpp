/*
 * Drives the modal error window through MethodesGlobales::Erreur and checks what a report shows,
 * what a second report does to a window still open, and how the keys act. The fixture installs the
 * window as the error display before a test, then closes, deletes and uninstalls it, so that no
 * window reaches the next test. Erreur returns while the window is still up; the tests then read
 * it through openWindow() and look up its widgets by object name.
 */
#include "core/ui/FenetreErreur.h"

#include "CoreTestState.h"
#include "core/ui/Icones.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <gtest/gtest.h>

namespace {

const QString Address = QStringLiteral("ondes-errors@example.org");

class ErrorWindow : public ::testing::Test {
protected:
    ErrorWindow() { FenetreErreur::install(); }
    ~ErrorWindow() override
    {
        // Closing may already delete the window; the QPointer then turns null and the delete below
        // does nothing.
        const QPointer<FenetreErreur> window = FenetreErreur::openWindow();
        if (window)
            window->OKBouton_Action();
        // Once another test has run a modal loop, a deferred delete posted
        // here may never run: delete the closed window directly.
        delete window.data();
        ErrorDisplay::install(nullptr);
    }

    static FenetreErreur* window() { return FenetreErreur::openWindow(); }
    static QString texte() { return window()->findChild<QLabel*>(QStringLiteral("Texte"))->text(); }
    // Copies of a pixmap share their cache key, so equal keys mean the same icon without comparing
    // pixels.
    static qint64 icon() { return window()->findChild<QLabel*>(QStringLiteral("ZImage"))->pixmap().cacheKey(); }
    static QPushButton* button(const char* name)
    {
        return window()->findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // isVisible() is also false for a button whose window is hidden, so this needs the window on
    // screen.
    static bool quitShown() { return button("BoutonQuitter")->isVisible(); }
    static bool okShown() { return button("OKBouton")->isVisible(); }

    static void press(int key)
    {
        QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier);
        // sendEvent delivers at once and leaves the event to its caller, so the effect can be
        // checked on the next line.
        QApplication::sendEvent(window(), &event);
    }

    // Built before the fixture's constructor body installs the window, and destroyed after the
    // destructor body has closed it.
    CoreTestState state;
};

struct Presentation {
    int level;
    const char* message;
    const char* title;
    // A function rather than a pixmap, so that the icon is fetched only when the test runs.
    const QPixmap& (*icon)();
    QString text;
    bool quit;
};

class ErrorWindowLevel : public ErrorWindow, public ::testing::WithParamInterface<Presentation> { };

TEST_P(ErrorWindowLevel, ShowsTitleIconTextAndOneButton)
{
    const Presentation& p = GetParam();
    MethodesGlobales::Erreur(QString::fromUtf8(p.message), QString(), p.level);
    // Stops here without a window, as the helpers below dereference it.
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(window()->ordreErreur(), p.level);
    EXPECT_EQ(window()->windowTitle(), QString::fromUtf8(p.title));
    EXPECT_EQ(icon(), p.icon().cacheKey());
    EXPECT_EQ(texte(), p.text);
    EXPECT_EQ(quitShown(), p.quit);
    EXPECT_EQ(okShown(), !p.quit);
    EXPECT_TRUE(button(p.quit ? "BoutonQuitter" : "OKBouton")->isDefault());
}

// An empty message gives the level's own text. Levels 1 and 2 add the address, after a line break
// when there is a message; level 3 shows the message alone. Levels 0 and 9 stand for unknown ones:
// the message is ignored, so "Odd" and an empty one read the same.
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
    MethodesGlobales::Erreur(QStringLiteral("Gone"), QStringLiteral("\r/home/user/Board.OND"), 2);
    EXPECT_EQ(texte(), "Gone\n/home/user/Board.OND\n" + Address);
}

TEST_F(ErrorWindow, IsBuiltAtItsFixedSizeAndModal)
{
    MethodesGlobales::Erreur(QStringLiteral("x"), QString(), 3);
    EXPECT_EQ(window()->size(), QSize(427, 109));
    // Equal limits keep the user from resizing the window.
    EXPECT_EQ(window()->minimumSize(), window()->maximumSize());
    EXPECT_EQ(window()->windowModality(), Qt::ApplicationModal);
}

TEST_F(ErrorWindow, ANewReportRefillsTheOpenWindow)
{
    // Starts at level 2 so that title, icon and button must all change for level 1; anything left
    // from the first report would show.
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
    EXPECT_EQ(window(), nullptr);
    MethodesGlobales::Erreur(QStringLiteral("second"), QString(), 3);
    ASSERT_NE(window(), nullptr);
    EXPECT_TRUE(window()->isVisible());
    EXPECT_EQ(texte(), QStringLiteral("second"));
    press(Qt::Key_Escape);
    EXPECT_EQ(window(), nullptr);
}

TEST_F(ErrorWindow, QuitEndsTheProgramWithCode1WithoutWritingSettings)
{
    Variables::Initialiser_variables();
    MethodesGlobales::Erreur(QStringLiteral("Fatal"), QString(), 1);
    // Escape does not dismiss a fatal error: the window stays and no exit is asked for.
    press(Qt::Key_Escape);
    EXPECT_NE(window(), nullptr);
    EXPECT_TRUE(state.services.exitCodes.empty());
    press(Qt::Key_Return);
    // The exit request is recorded by the test's services instead of ending the process, and it
    // comes exactly once.
    EXPECT_EQ(state.services.exitCodes, std::vector<int> { 1 });
    EXPECT_TRUE(state.prefsFile().isEmpty());
    EXPECT_TRUE(state.services.urls.isEmpty());
}

} // namespace
