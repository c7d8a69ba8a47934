/*
 * Answers the save question as a user would and checks the string it returns and the prompt it
 * shows. SaveChanges::Ouvrir does not return until the dialog is answered, so ask starts a timer
 * first, and the timer's slot acts on the dialog from inside that wait. Both tests go through ask,
 * which opens the dialog once per call.
 */
#include "app/SaveChanges.h"

#include "CoreTestState.h"
#include "QtPrinters.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Opens the dialog for name and acts on it once it shows; answers what
// Ouvrir returned and the prompt it showed.
std::pair<QString, QString> ask(const QString& name, const std::function<void(SaveChanges&)>& act)
{
    QString prompt;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        SaveChanges* dialog = SaveChanges::showing();
        if (dialog == nullptr || !dialog->isVisible())
            return;
        // Stopped before act runs, so that no later tick answers the dialog again; the prompt is
        // read while the dialog is still open.
        timer.stop();
        prompt = dialog->Texte->text();
        act(*dialog);
    });
    timer.start(10);
    const QString answer = SaveChanges::Ouvrir(name);
    return { answer, prompt };
}

} // namespace

TEST(SaveChangesDialog, KeysAndButtonsGiveTheThreeAnswers)
{
    CoreTestState core;
    const std::vector<std::pair<std::function<void(SaveChanges&)>, QString>> cases {
        { [](SaveChanges& d) { QTest::keyClick(&d, Qt::Key_Escape); }, "Cancel" },
        { [](SaveChanges& d) { QTest::keyClick(&d, Qt::Key_Return); }, "Save" },
        { [](SaveChanges& d) { QTest::keyClick(&d, Qt::Key_Enter); }, "Save" },
        { [](SaveChanges& d) { QTest::mouseClick(d.DontSave, Qt::LeftButton); }, "DonTSave" },
        { [](SaveChanges& d) { QTest::mouseClick(d.Cancel, Qt::LeftButton); }, "Cancel" },
        { [](SaveChanges& d) { QTest::mouseClick(d.Save, Qt::LeftButton); }, "Save" },
    };
    for (const auto& [act, expected] : cases)
        EXPECT_EQ(ask(QStringLiteral("board.OND"), act).first, expected) << expected.toStdString();
}

TEST(SaveChangesDialog, ShowsTheQuestionWithTheNameAndStartsFreshEachTime)
{
    CoreTestState core;
    // Answered with "Do not save" so that the empty ButtonPressed in the second dialog shows that
    // no earlier answer is carried over.
    const auto first = ask(QStringLiteral("board.OND"), [](SaveChanges& d) { d.DontSave->click(); });
    EXPECT_EQ(first.second, QStringLiteral("Save this document ? : board.OND"));
    const auto second = ask(QString(), [](SaveChanges& d) {
        EXPECT_TRUE(d.ButtonPressed.isEmpty());
        EXPECT_EQ(d.Save->text(), QStringLiteral("Save"));
        EXPECT_EQ(d.DontSave->text(), QStringLiteral("Do not save"));
        EXPECT_EQ(d.size(), QSize(360, 135));
        d.Cancel->click();
    });
    // With an empty name the prompt ends after the colon and its space.
    EXPECT_EQ(second, std::pair(QStringLiteral("Cancel"), QStringLiteral("Save this document ? : ")));
}
