#include "AppTestState.h"

#include "app/QtAppDialogs.h"
#include "app/SaveChanges.h"
#include "output_windows/OutputHooks.h"
#include "platform/ByteWriter.h"
#include "platform/Files.h"
#include "widgets/FenetreErreur.h"

#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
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

// The question before a file is replaced, from Save as…, from the save
// dialog of the Gerber, picture and parts-list exports and from the print
// dialog, names the file as its name stands: markup in it shows as text.
TEST(TextsShownAsTheyAre, MarkupInAFileNameShowsAsTextInTheQuestionBeforeItIsReplaced)
{
    AppTestState app;
    const QString name = QStringLiteral("<h1>HELLO<h1><img src=first.png>.OND");
    app.core.data.write(name, "the old file");
    const QString path = app.core.data.file(name);
    QStringList questions;
    QList<Qt::TextFormat> formats;
    QPointer<QFileDialog> accepted;
    bool printAccepted = false;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (auto* question = qobject_cast<QMessageBox*>(modal); question != nullptr && question->isVisible()) {
            questions << question->text();
            formats << question->textFormat();
            question->button(QMessageBox::Yes)->click();
        } else if (auto* dialog = qobject_cast<QFileDialog*>(modal);
                   dialog != nullptr && dialog->isVisible() && dialog != accepted) {
            // Accepted outside this slot: its question waits for the timer.
            accepted = dialog;
            QMetaObject::invokeMethod(dialog, &QDialog::accept, Qt::QueuedConnection);
        }
    });
    timer.start(10);
    QtAppDialogs dialogs;
    EXPECT_EQ(dialogs.askPlain(path), path);
    EXPECT_EQ(OutputHooks::ChoisirFichier(path, QStringLiteral("All files (*)")), path);
    // The print dialog's, printing to a PDF file.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
        if (dialog != nullptr && dialog->isVisible() && !printAccepted) {
            printAccepted = true;
            // Its Print button checks the file; its accept() alone would not.
            QAbstractButton* print = dialog->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
            QMetaObject::invokeMethod(print, &QAbstractButton::click, Qt::QueuedConnection);
        }
    });
    EXPECT_TRUE(OutputHooks::DialogueImprimante(printer));
    ASSERT_EQ(questions.size(), 3);
    for (qsizetype i = 0; i < questions.size(); ++i) {
        EXPECT_TRUE(questions[i].contains(name)) << questions[i].toStdString();
        EXPECT_EQ(formats[i], Qt::PlainText);
    }
}

} // namespace
