#include "AppTestState.h"

#include "core/Classe_Preference.h"
#include "core/ui/FenetreErreur.h"
#include "platform/Files.h"

#include <QApplication>
#include <QLabel>
#include <QPointer>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// A bad document named on the command line beside a good one: its report
// is answered with Return, then the good one is edited and saved with the
// keys, as a user would go on.
TEST(BadFileAtStart, ItsErrorWindowClosesWithReturnAndWorkGoesOn)
{
    AppTestState app;
    DocumentWindows windows;
    FenetreErreur::install();
    QByteArray board;
    ASSERT_TRUE(Files::readAll(QStringLiteral(ONDES_SOURCE_DIR "/tests/data/gerber/Board.OND"), board));
    app.core.data.write(QStringLiteral("board.OND"), board);
    app.core.data.write(QStringLiteral("bad.OND"), board.left(board.size() / 2));
    const QString good = app.core.data.file(QStringLiteral("board.OND"));
    const QString bad = app.core.data.file(QStringLiteral("bad.OND"));
    Classe_Preference preferences(QStringLiteral("ONDES 4 Prefs"));
    preferences.Val_Write(QStringLiteral("LastDocuments"), QStringLiteral("Operation at Start"), 2);
    ASSERT_TRUE(preferences.Fichier_Ecrire());

    App::Event_Open({ bad, good });
    const QPointer<FenetreErreur> report = FenetreErreur::openWindow();
    ASSERT_FALSE(report.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report.data()));
    EXPECT_EQ(QApplication::activeModalWidget(), report.data());
    EXPECT_TRUE(report->findChild<QLabel*>(QStringLiteral("Texte"))->toolTip().contains(bad));
    ASSERT_EQ(AppTestState::documentNames(), QStringList({ "board.OND" }));

    // The reader's reason, then the failed read: each answered in turn.
    for (int answered = 0; answered < 2 && FenetreErreur::openWindow() != nullptr; ++answered) {
        const QPointer<FenetreErreur> shown = FenetreErreur::openWindow();
        QTest::keyClick(shown->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
        if (shown != report)
            delete shown.data();
    }
    EXPECT_EQ(FenetreErreur::openWindow(), nullptr);
    EXPECT_TRUE(report.isNull() || !report->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

    Class_Document& document = *OpenDocuments::at(0);
    DocumentMainWindow* window = DocumentWindows::of(document);
    ASSERT_NE(window, nullptr);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window));
    ASSERT_FALSE(document.Objets.empty());
    QTest::keyClick(window->windowHandle(), Qt::Key_A, Qt::ControlModifier | Qt::AltModifier); // select all
    QTest::keyClick(window->windowHandle(), Qt::Key_Backspace, Qt::ControlModifier); // clear
    EXPECT_TRUE(document.Objets.empty());
    EXPECT_TRUE(document.Modifie);
    QTest::keyClick(window->windowHandle(), Qt::Key_S, Qt::ControlModifier); // save
    EXPECT_FALSE(document.Modifie);
    QByteArray saved;
    ASSERT_TRUE(Files::readAll(good, saved));
    EXPECT_EQ(saved, document.fileBytes());
    EXPECT_NE(saved, board);
    delete report.data();
}

// Two bad documents on the command line: each report is shown in turn,
// the next once the one before is answered, each taking the keys.
TEST(BadFileAtStart, EachBadFileIsReportedInTurn)
{
    AppTestState app;
    DocumentWindows windows;
    FenetreErreur::install();
    app.core.data.write(QStringLiteral("first.OND"), "These bytes are no document.");
    app.core.data.write(QStringLiteral("second.OND"), AppTestState::emptyDocumentFile().left(60));
    const QString first = app.core.data.file(QStringLiteral("first.OND"));
    const QString second = app.core.data.file(QStringLiteral("second.OND"));

    App::Event_Open({ first, second });
    QStringList shown;
    while (const QPointer<FenetreErreur> report = FenetreErreur::openWindow()) {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(report.data()));
        EXPECT_EQ(QApplication::activeModalWidget(), report.data());
        shown << report->findChild<QLabel*>(QStringLiteral("Texte"))->toolTip();
        ASSERT_LE(shown.size(), 2) << shown.join(u'|').toStdString();
        QTest::keyClick(report->windowHandle(), Qt::Key_Return);
        QCoreApplication::processEvents();
        EXPECT_TRUE(report.isNull() || !report->isVisible());
        delete report.data();
    }
    // The damaged one is one report that holds the reader's reason.
    ASSERT_EQ(shown.size(), 2);
    EXPECT_TRUE(shown[0].startsWith(QStringLiteral("Bad file version"))) << shown[0].toStdString();
    EXPECT_TRUE(shown[0].contains(first)) << shown[0].toStdString();
    EXPECT_TRUE(shown[1].startsWith(QStringLiteral("Error in reading file. ") + second)) << shown[1].toStdString();
    EXPECT_TRUE(shown[1].contains(QStringLiteral("Corrupted file"))) << shown[1].toStdString();
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

} // namespace
