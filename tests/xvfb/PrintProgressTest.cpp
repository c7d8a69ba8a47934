// On a desktop with a window manager: the generated board printed to a PDF
// file from the print window, its Print button clicked through the X
// server. While the pages are drawn the program goes on handling events (a
// timer keeps its beat) and a modal progress window counts the pages; the
// PDF file holds every page once done. Printed again over that file, a
// click on the progress window's Cancel stops the job at once and leaves
// the file as it was, with nothing of the job beside it. Screenshots go to
// the folder given as the first argument.

#include "CoreTestState.h"
#include "Desktop.h"
#include "GlobalsGuard.h"
#include "PdfTools.h"

#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "output_windows/FenetreImprimer.h"
#include "output_windows/OutputHooks.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QPrinter>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

namespace {

QString screenshots;

constexpr int Patience = 120000; // ms: the tests run on slow machines

void keep(const char* name)
{
    if (!screenshots.isEmpty())
        QGuiApplication::primaryScreen()->grabWindow(0).save(screenshots + u'/' + QLatin1String(name));
}

QPoint centreOf(const QWidget& widget)
{
    return widget.mapToGlobal(widget.rect().center());
}

QProgressDialog* progressWindow()
{
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* progress = qobject_cast<QProgressDialog*>(window); progress != nullptr && progress->isVisible())
            return progress;
    }
    return nullptr;
}

// What the program does while the pages are drawn, seen from its own
// event loop: a timer's beat, and the progress window when it shows.
class Watch : public QObject {
public:
    explicit Watch(bool cancel)
        : cancel(cancel)
    {
        clock.start();
        connect(&beat, &QTimer::timeout, this, [this] { tick(); });
        beat.start(20);
    }

    qint64 now() const { return clock.elapsed(); }

    int ticks = 0;
    qint64 longestGap = 0; // ms between two beats while the progress window showed
    bool shown = false;
    bool modal = false;
    bool cancelled = false;
    qint64 cancelledAt = -1; // ms

private:
    void tick()
    {
        const qint64 now = clock.elapsed();
        QProgressDialog* progress = progressWindow();
        if (progress != nullptr) {
            if (shown)
                longestGap = std::max(longestGap, now - last);
            ++ticks;
            if (!shown)
                keep(cancel ? "print-progress-cancel.png" : "print-progress.png");
            shown = true;
            modal = progress->windowModality() == Qt::ApplicationModal;
            if (cancel && !cancelled && ticks >= 3) {
                const QList<QPushButton*> buttons = progress->findChildren<QPushButton*>();
                if (!buttons.isEmpty()) {
                    Desktop::click(centreOf(*buttons.front()), 1);
                    cancelled = true;
                    cancelledAt = now;
                }
            }
        }
        // The beat's own work (a screenshot, a click) is not the program's.
        last = clock.elapsed();
    }

    bool cancel;
    QElapsedTimer clock;
    QTimer beat;
    qint64 last = 0;
};

// Takes a millisecond to print on each sheet and layer, as the objects of
// a far bigger board would: the job lasts seconds, so that the clicks' own
// delay through the X server is small beside it.
class SlowToPrint : public ZeSuperObjet {
public:
    explicit SlowToPrint(ObjectDocument* document)
        : ZeSuperObjet(document)
    {
    }
    void Imprimer(int32_t, Graphics&, View) override { std::this_thread::sleep_for(std::chrono::milliseconds(1)); }
};

QStringList leftBeside(const QTemporaryDir& folder)
{
    return QDir(folder.path()).entryList(QDir::Files | QDir::Hidden);
}

TEST(PrintOnX, ThePagesAreDrawnWhileTheProgramAnswersAndCancelStopsThem)
{
    CoreTestState core;
    GlobalsGuard globals;
    globals.set(Variables::ImprimeEnCouleur, true);
    globals.set(Variables::SchemaPlusieurPages, false);
    globals.set(Variables::PrintL_Res, 20);
    globals.set(Variables::PrintR_Res, 20);
    globals.set(Variables::PrintR_Scale, 1000);
    const BoardGenerator::Board board = BoardGenerator().build();
    Class_Document& document = *board.document;
    for (int i = 0; i < 2000; ++i)
        document.Objet_Ajouter(std::make_unique<SlowToPrint>(&document), false);
    document.SettingPrint = QStringLiteral("page 210 297 landscape margins 10 10 10 10");

    QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("board.pdf"));
    OutputHooks::DocumentCourant = [&document] { return &document; };
    OutputHooks::DialogueImprimante = [&pdf](QPrinter& printer) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(pdf);
        return true;
    };
    FenetreImprimer* window = FenetreImprimer::Show();
    window->move(40, 40);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
    QTest::qWait(300);

    qint64 whole = 0; // ms the whole print took
    {
        Watch watch(false);
        Desktop::click(centreOf(*window->OK), 1);
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(pdf) && progressWindow() == nullptr, Patience);
        whole = watch.now();
        EXPECT_TRUE(watch.shown) << "no progress window";
        EXPECT_TRUE(watch.modal) << "edits could reach the document while it is read";
        EXPECT_GE(watch.ticks, 3) << "the program stopped answering";
        EXPECT_LT(watch.longestGap, 1000) << "the program stopped answering for " << watch.longestGap << " ms";
    }
    EXPECT_EQ(pagesPdf(pdf), 5);
    EXPECT_EQ(leftBeside(folder), QStringList { QStringLiteral("board.pdf") });
    QFile done(pdf);
    ASSERT_TRUE(done.open(QIODevice::ReadOnly));
    const QByteArray printed = done.readAll();
    done.close();

    {
        Watch watch(true);
        Desktop::click(centreOf(*window->OK), 1);
        // The click's handler returns once the job is given up.
        QTRY_VERIFY_WITH_TIMEOUT(watch.cancelled && progressWindow() == nullptr, Patience);
        keep("print-cancelled.png");
        // Pages begun may still be going to the file; no other is drawn.
        EXPECT_LT(watch.now(), whole / 2) << "Cancel did not stop the job: " << watch.now() << " of " << whole
                                          << " ms, cancelled at " << watch.cancelledAt;
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
    QFile kept(pdf);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_TRUE(kept.readAll() == printed) << "the file printed before was changed";
    EXPECT_EQ(leftBeside(folder), QStringList { QStringLiteral("board.pdf") });
    window->close();
    OutputHooks::DocumentCourant = [] { return static_cast<Class_Document*>(nullptr); };
    OutputHooks::DialogueImprimante = [](QPrinter&) { return false; };
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    if (argc > 1) {
        screenshots = QString::fromLocal8Bit(argv[1]);
        QDir().mkpath(screenshots);
    }
    return RUN_ALL_TESTS();
}
