#include "AppTestState.h"

#include "app/SaveChanges.h"
#include "platform/ByteWriter.h"
#include "platform/Files.h"
#include "widgets/FenetreErreur.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// What a tooltip shows of its text: Qt takes a text that looks like markup
// for rich text.
QString seenInToolTip(const QString& tip)
{
    if (!Qt::mightBeRichText(tip))
        return tip;
    QTextDocument rendered;
    rendered.setHtml(tip);
    return rendered.toPlainText();
}

// A document whose one object has a tag of markup: a heading, and a picture
// the error window would read from the disk.
QByteArray fileWithTag(const QString& tag)
{
    const QByteArray empty = AppTestState::emptyDocumentFile();
    ByteWriter objects;
    objects.writeInt32(0);
    objects.writeString(tag);
    // The empty document ends with its object count, -1.
    return empty.left(empty.size() - 4) + objects.bytes();
}

// The tag and the file's name reach the error window as text: shown as they
// are, in the window and in its tooltip, the picture never read.
TEST(TextsShownAsTheyAre, MarkupInAFileAndItsNameShowsAsTextInTheErrorWindow)
{
    AppTestState app;
    DocumentWindows windows;
    FenetreErreur::install();
    app.core.data.write(QStringLiteral("first.png"), "");
    const QString tag = QStringLiteral("<h1>HELLO</h1><img src=\"") + app.core.data.file(QStringLiteral("first.png"))
        + QStringLiteral("\">");
    // A name holds no "/": its tags stay open.
    const QString name = QStringLiteral("<h1>HELLO<h1><img src=first.png>.OND");
    app.core.data.write(name, fileWithTag(tag));

    App::Event_Open({ app.core.data.file(name) });
    const QPointer<FenetreErreur> report = FenetreErreur::openWindow();
    ASSERT_FALSE(report.isNull());
    ASSERT_TRUE(QTest::qWaitForWindowExposed(report.data()));
    const auto* text = report->findChild<QLabel*>(QStringLiteral("Texte"));
    ASSERT_NE(text, nullptr);
    EXPECT_TRUE(text->text().contains(tag)) << text->text().toStdString();
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_TRUE(seenInToolTip(text->toolTip()).contains(tag)) << text->toolTip().toStdString();

    // Each report in turn, the file's name in one of them.
    QString reports;
    while (const QPointer<FenetreErreur> shown = FenetreErreur::openWindow()) {
        const auto* label = shown->findChild<QLabel*>(QStringLiteral("Texte"));
        EXPECT_EQ(label->textFormat(), Qt::PlainText);
        reports += seenInToolTip(label->toolTip());
        shown->OKBouton_Action();
        QCoreApplication::processEvents();
        delete shown.data();
    }
    EXPECT_TRUE(reports.contains(app.core.data.file(name))) << reports.toStdString();
}

// The question before closing names the document as its file names it.
TEST(TextsShownAsTheyAre, MarkupInADocumentsNameShowsAsTextInTheSaveQuestion)
{
    AppTestState app;
    const QString name = QStringLiteral("<h1>HELLO<h1><img src=first.png>.OND");
    QString prompt;
    Qt::TextFormat format = Qt::AutoText;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        SaveChanges* dialog = SaveChanges::showing();
        if (dialog == nullptr || !dialog->isVisible())
            return;
        timer.stop();
        prompt = dialog->Texte->text();
        format = dialog->Texte->textFormat();
        dialog->Cancel->click();
    });
    timer.start(10);
    EXPECT_EQ(SaveChanges::Ouvrir(name), QStringLiteral("Cancel"));
    EXPECT_TRUE(prompt.endsWith(name)) << prompt.toStdString();
    EXPECT_EQ(format, Qt::PlainText);
}

} // namespace
