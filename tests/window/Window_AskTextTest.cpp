/*
 * Runs the text prompt as a user would, with real key and mouse events, and checks what comes
 * back. The prompt blocks its caller until it ends, so the answer is queued on a timer beforehand
 * and plays inside the prompt's own event loop. Cancelling in whatever way tried here gives an
 * empty string, the same as having no service installed.
 */
#include "window/Window_AskText.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace {

// Answers the next modal prompt once it shows: types text, then ends it.
struct Answer {
    QString typed;
    // Ends the prompt by the way under test. It must close the dialog, or the call that opened it
    // never returns.
    std::function<void(Window_AskText&)> end;
    QString shownPrompt;
    QString shownTitle;
    QString fieldAtStart;
};

QString ask(Answer& answer, const QString& prompt = QStringLiteral("Enter your text."),
    const QString& title = QStringLiteral("Creating text"))
{
    // A timer of 0 ms fires once events are processed again, which is when the modal dialog runs
    // its loop. Queued after Ouvrir it would come too late. Holding answer by reference works
    // because the caller keeps it until the prompt has returned.
    QTimer::singleShot(0, [&answer] {
        auto* dialog = qobject_cast<Window_AskText*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        answer.shownPrompt = dialog->Text_Display->text();
        answer.shownTitle = dialog->windowTitle();
        // Read before the keys are typed, so it shows what the prompt itself put in the field.
        answer.fieldAtStart = dialog->Txt_Field->text();
        QTest::keyClicks(dialog->Txt_Field, answer.typed);
        answer.end(*dialog);
    });
    return Window_AskText::Ouvrir(prompt, title);
}

void pressReturn(Window_AskText& dialog)
{
    QTest::keyClick(dialog.Txt_Field, Qt::Key_Return);
}

TEST(Window_AskText, EveryWayOutGivesTheTextOrNothing)
{
    struct Case {
        const char* name;
        QString typed;
        std::function<void(Window_AskText&)> end;
        QString result;
    };
    const Case cases[] = {
        { "OK", "R1 ", [](Window_AskText& d) { QTest::mouseClick(d.Bouton_OK, Qt::LeftButton); }, "R1 " },
        // Keys typed before the prompt had the keyboard went elsewhere: OK
        // and Return on the empty field wait for the text.
        { "OK and Return with the field empty", "",
            [](Window_AskText& d) {
                QTest::mouseClick(d.Bouton_OK, Qt::LeftButton);
                pressReturn(d);
                // Both the click and Return came on an empty field, so the dialog has to be still
                // open here. The "R1" typed next lets the second Return through.
                EXPECT_TRUE(d.isVisible()) << "the prompt went with nothing";
                QTest::keyClicks(d.Txt_Field, QStringLiteral("R1"));
                pressReturn(d);
            },
            "R1" },
        { "Return", " spaced text ", pressReturn, " spaced text " },
        { "Enter", "bus", [](Window_AskText& d) { QTest::keyClick(d.Txt_Field, Qt::Key_Enter); }, "bus" },
        { "Cancel", "typed", [](Window_AskText& d) { QTest::mouseClick(d.Bouton_Cancel, Qt::LeftButton); }, "" },
        { "Escape", "typed", [](Window_AskText& d) { QTest::keyClick(d.Txt_Field, Qt::Key_Escape); }, "" },
        { "close box", "typed", [](Window_AskText& d) { d.close(); }, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Answer answer { c.typed, c.end, {}, {}, {} };
        EXPECT_EQ(ask(answer), c.result);
        // A prompt left open would be found by the next case's timer in place of its own.
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

TEST(Window_AskText, EachPromptStartsEmptyWithItsOwnPromptAndTitle)
{
    // Text is typed and then thrown away by reject, so a field kept from one prompt to the next
    // would show "left over" in the second.
    Answer cancelled { "left over", [](Window_AskText& d) { d.reject(); }, {}, {}, {} };
    ask(cancelled);
    Answer next { "Data", pressReturn, {}, {}, {} };
    EXPECT_EQ(ask(next, "Enter the bus name.", "Creating BUS"), "Data");
    EXPECT_EQ(next.fieldAtStart, "");
    EXPECT_EQ(next.shownPrompt, "Enter the bus name.");
    EXPECT_EQ(next.shownTitle, "Creating BUS");
}

TEST(Window_AskText, IsASmallFixedDialogWithItsButtons)
{
    Window_AskText dialog;
    EXPECT_EQ(dialog.size(), QSize(300, 155));
    EXPECT_EQ(dialog.minimumSize(), dialog.maximumSize());
    EXPECT_EQ(dialog.Bouton_OK->text(), "OK");
    EXPECT_EQ(dialog.Bouton_Cancel->text(), "Cancel");
    EXPECT_TRUE(dialog.Bouton_OK->isDefault());
    // 48 + 204 + 48 = 300: the field is centred across the dialog's width.
    EXPECT_EQ(dialog.Txt_Field->geometry(), QRect(48, 76, 204, 22));
}

TEST(Window_AskText, ServiceAsksTheDialogAndNoServiceCancels)
{
    EXPECT_EQ(AskTextDialog::askUser("Enter your text.", "Creating text"), "");
    Window_AskText::Service service;
    AskTextDialog::install(&service);
    Answer answer { "12#++", pressReturn, {}, {}, {} };
    // The same scheme as in ask, repeated because the prompt is opened here by askUser through the
    // installed service.
    QTimer::singleShot(0, [&answer] {
        auto* dialog = qobject_cast<Window_AskText*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        QTest::keyClicks(dialog->Txt_Field, answer.typed);
        answer.end(*dialog);
    });
    EXPECT_EQ(AskTextDialog::askUser("Enter your text.", "Creating text"), "12#++");
    // The service is a local object, so it has to be taken out before it goes out of scope.
    AskTextDialog::install(nullptr);
}

} // namespace
