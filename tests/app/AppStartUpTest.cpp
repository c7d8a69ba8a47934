/*
 * Runs the application's start-up, App::Event_Open, and checks which windows and documents open,
 * in what order, and which errors are reported. A test writes its preferences file first, then
 * calls Event_Open and compares the hook log, the open documents and the recorded errors with what
 * it expects. The documents, hooks and settings are program-wide state, so AppTestState resets
 * them when it is built and again when it goes. Tests that start the program several times build
 * another AppTestState for each round. The palettes are log entries, except in the test of extreme
 * numbers, which opens real ones and measures them.
 */
#include "AppTestState.h"
#include "QtPrinters.h"

#include "core/Classe_Preference.h"
#include "palettes/NavigateurDocuments.h"
#include "palettes/NavigateurModule.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/PalettePotentiels.h"
#include "palettes/Palette_Cherche.h"
#include "palettes/ThicknessWindow.h"
#include "platform/Files.h"

#include <QApplication>
#include <QDir>
#include <QDirIterator>
#include <QEventLoop>
#include <QFileInfo>
#include <QGuiApplication>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <system_error>

namespace {

// The shipped English folder (language file, page sizes, board font) copied
// into the test's data folder.
void copyEnglish(const TempDataFolder& data)
{
    const QString from = QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas/English/");
    QDirIterator it(from, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        QByteArray bytes;
        Files::readAll(source, bytes);
        // The source folder ends with a slash, so mid() leaves the path relative to it and
        // subfolders keep their place: ".../English/a/b" is written as "English/a/b".
        data.write(QStringLiteral("English/") + source.mid(from.size()), bytes);
    }
}

// A preferences file holding these (chapter, key, value) entries.
void writePreferences(const std::vector<std::array<QString, 3>>& entries)
{
    Classe_Preference file(QStringLiteral("ONDES 4 Prefs"));
    for (const auto& [chapter, key, value] : entries)
        file.Val_Write(chapter, key, value);
    file.Fichier_Ecrire();
}

// Google Test builds a new fixture for each test, so neither the log nor the hooks carry over from
// one test to the next.
class StartUp : public ::testing::Test {
protected:
    StartUp()
    {
        copyEnglish(app.core.data);
        // What was loaded when each window opened.
        AppHooks& hooks = AppHooks::get();
        // The member app is built before this body runs, so these assignments replace its plain
        // recorders. Its refreshDocumentsPalette hook stays as it was, which is why that entry
        // appears in the log without a state in brackets.
        hooks.showAbout = [this] { log("About"); };
        hooks.showToolPalette = [this] { log("ToolPalette"); };
        hooks.showLayersPalette = [this] { log("LayersPalette"); };
        hooks.showSizesPalette = [this] { log("SizesPalette"); };
        hooks.showDocumentsPalette = [this] { log("DocumentsPalette"); };
        hooks.showNetsPalette = [this] { log("NetsPalette"); };
        hooks.showFindPalette = [this] { log("FindPalette"); };
        hooks.newComponentBrowser = [this] { log("ComponentBrowser"); };
    }

    void log(const char* window)
    {
        // Each part turns to "-" while its data is absent, so the text shows how far loading had
        // come: "About (settings - - docs=0)" means preferences present, no page sizes, no glyph
        // for 'A' and no document yet.
        QString state;
        state += Variables::Preferences ? QStringLiteral("settings") : QStringLiteral("-");
        state += Variables::PagesList.empty() ? QStringLiteral(" -") : QStringLiteral(" pages");
        state += Polices::glyphFor('A') == nullptr ? QStringLiteral(" -") : QStringLiteral(" font");
        state += QStringLiteral(" docs=") + QString::number(OpenDocuments::count());
        app.log << QString::fromLatin1(window) + QStringLiteral(" (") + state + u')';
    }

    AppTestState app;
};

const QString English = QStringLiteral("English");

// The documents, and the palettes the start-up showed, gone.
void closeWindows()
{
    // The loop ends only because each take shortens the list; the remaining documents move down,
    // so index 0 serves for all of them.
    while (OpenDocuments::count() > 0)
        OpenDocuments::take(0);
    OpenDocuments::setCurrent(nullptr);
    qDeleteAll(NavigateurModule::openNow());
    // Deleting a null pointer does nothing, so a palette that was not opened needs no test here or
    // below.
    delete Palette::existing();
    delete PaletteLayer::existing();
    delete PalettePotentiels::existing();
    delete ThicknessWindow::existing();
    delete NavigateurDocuments::existing();
    delete Palette_Cherche::existing();
}

} // namespace

TEST_F(StartUp, WithAPreferencesFileOpensThePalettesThenTheStartDocument)
{
    // Thickness, potential and search are "No", so the sizes, nets and find palettes must be
    // missing from the log. The browser number counts from zero: "1" gives two browsers.
    writePreferences({ { "EnvPrefs", "Language", English }, { "Windows", "Layers&Foliots floating", "Yes" },
        { "Windows", "Display thickness floatting", "No" }, { "Windows", "Document floating", "Yes" },
        { "Windows", "Potential floating", "No" }, { "Windows", "search floating", "No" },
        { "Windows", "Number Component window", "1" } });
    App::Event_Open();
    // The order is part of the check. Every window reports docs=0, so the palettes open before the
    // start document, and the refresh comes last.
    EXPECT_EQ(app.log,
        QStringList({ "ToolPalette (settings pages font docs=0)", "LayersPalette (settings pages font docs=0)",
            "DocumentsPalette (settings pages font docs=0)", "ComponentBrowser (settings pages font docs=0)",
            "ComponentBrowser (settings pages font docs=0)", "RefreshDocumentsPalette" }));
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" }));
    EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(0));
    EXPECT_EQ(app.errors.reported(), "");
}

TEST_F(StartUp, WithoutAPreferencesFileShowsTheAboutWindowFirst)
{
    App::Event_Open();
    // The English folder is in the data folder, but with no preferences file to name a language
    // neither pages nor font are loaded when the windows open. The documents palette stays closed,
    // and no refresh is logged either.
    EXPECT_EQ(app.log,
        QStringList(
            { "About (settings - - docs=0)", "ToolPalette (settings - - docs=0)", "LayersPalette (settings - - docs=0)",
                "SizesPalette (settings - - docs=0)", "NetsPalette (settings - - docs=0)",
                "FindPalette (settings - - docs=0)", "ComponentBrowser (settings - - docs=0)" }));
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" }));
}

TEST_F(StartUp, OpensTheComponentBrowsersTheSettingCounts)
{
    // The number of browsers is the stored value plus one, kept between 0 and 17: "2" gives 3,
    // "-1" and "-7" give 0, and "99" stops at 17. The empty string means that no file is written,
    // which gives 1.
    for (const auto& [stored, browsers] :
        std::vector<std::pair<QString, int>> { { "", 1 }, { "2", 3 }, { "-1", 0 }, { "-7", 0 }, { "99", 17 } }) {
        // Building it drops the documents of the previous round and replaces the fixture's hooks;
        // destroying it clears all hooks, so code placed after the loop would find none of them
        // set.
        AppTestState fresh;
        AppHooks::get().newComponentBrowser = [&fresh] { fresh.log << QStringLiteral("ComponentBrowser"); };
        if (!stored.isEmpty())
            writePreferences({ { "Windows", "Number Component window", stored } });
        App::Event_Open();
        // QStringList::count compares whole strings, so it needs the bare name logged here; the
        // fixture's entries, with the state in brackets, would not be counted.
        EXPECT_EQ(fresh.log.count(QStringLiteral("ComponentBrowser")), browsers) << stored.toStdString();
    }
}

TEST_F(StartUp, RunsTheStartUpActionOfTheSettings)
{
    // The two files belong to the fixture's folder, which outlives the state built in each round,
    // and the preferences refer to them by full path.
    const QString opened = app.core.data.file(QStringLiteral("opened.OND"));
    const QString saved = app.core.data.file(QStringLiteral("saved.OND"));
    app.core.data.write(QStringLiteral("opened.OND"), AppTestState::emptyDocumentFile());
    app.core.data.write(QStringLiteral("saved.OND"), AppTestState::emptyDocumentFile());
    struct Case {
        QString action;
        QStringList documents;
    };
    // Only 2, 3 and 4 open something: a new document, the last opened one and the last saved one.
    // 0 and 1 open nothing, and neither does 5, the value past the known ones.
    for (const Case& c : std::vector<Case> { { "1", {} }, { "0", {} }, { "5", {} }, { "2", { "Untitled 0" } },
             { "3", { "opened.OND" } }, { "4", { "saved.OND" } } }) {
        AppTestState fresh;
        writePreferences({ { "LastDocuments", "Operation at Start", c.action },
            { "LastDocuments", "Last Open Doc Path", opened }, { "LastDocuments", "Last Saved Doc Path", saved } });
        App::Event_Open();
        EXPECT_EQ(AppTestState::documentNames(), c.documents) << c.action.toStdString();
        // In the rounds without a document this also asks for entry 0 of an empty list, which has
        // to equal the current document, null since the reset.
        EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(0)) << c.action.toStdString();
        EXPECT_EQ(fresh.errors.reported(), "") << c.action.toStdString();
    }
}

// The failed open drops the document it made, so one untitled document is
// left, not two.
TEST_F(StartUp, ALastDocumentThatCannotBeOpenedGivesANewDocument)
{
    // No "Last Open Doc Path" is written, so action 3 has no file to read.
    writePreferences({ { "LastDocuments", "Operation at Start", "3" } });
    App::Event_Open();
    // Two messages are expected, first the failed read and then the start-up's own. The space
    // before the exclamation mark is a no-break space and has to match exactly.
    EXPECT_EQ(app.errors.reported(), "2 : Impossible to read file\u00A0!\n2 : Error in reading last document.\n");
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" })) << "the failed open took no number";
}

TEST_F(StartUp, ADamagedLastDocumentLeavesNoDocument)
{
    const QString damaged = app.core.data.file(QStringLiteral("damaged.OND"));
    // Only the first 60 bytes are kept, so the file exists and can be read but ends too early.
    // Unlike a file that cannot be read, this one is not replaced by a new document.
    app.core.data.write(QStringLiteral("damaged.OND"), AppTestState::emptyDocumentFile().left(60));
    writePreferences(
        { { "LastDocuments", "Operation at Start", "3" }, { "LastDocuments", "Last Open Doc Path", damaged } });
    App::Event_Open();
    EXPECT_EQ(app.errors.shown.back(),
        std::pair(QStringLiteral("Error in reading file. ") + damaged
                + QStringLiteral(" : Corrupted file. Call the Police. 51"),
            2));
    EXPECT_EQ(OpenDocuments::count(), 0);
    // A path that failed to load must not enter AnciensDocs.
    EXPECT_TRUE(Variables::AnciensDocs.isEmpty());
}

TEST_F(StartUp, AFileOnTheCommandLineOpensInsteadOfTheNewDocument)
{
    const QString path = app.core.data.file(QStringLiteral("board.OND"));
    app.core.data.write(QStringLiteral("board.OND"), AppTestState::emptyDocumentFile());
    // Action 2 alone would give "Untitled 0"; its absence below shows that the file took its
    // place.
    writePreferences({ { "LastDocuments", "Operation at Start", "2" } });
    App::Event_Open({ path });
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "board.OND" }));
    EXPECT_EQ(OpenDocuments::at(0)->CheminFichier, path);
}

// The failed one drops the document made for it and gives the current
// document back, so no start-up document is added.
TEST_F(StartUp, ACommandLineFileThatFailsBesideOneThatOpensAddsNoDocument)
{
    const QString good = app.core.data.file(QStringLiteral("board.OND"));
    const QString bad = app.core.data.file(QStringLiteral("bad.OND"));
    app.core.data.write(QStringLiteral("board.OND"), AppTestState::emptyDocumentFile());
    app.core.data.write(QStringLiteral("bad.OND"), AppTestState::emptyDocumentFile().left(60));
    writePreferences({ { "LastDocuments", "Operation at Start", "2" } });
    // Both orders are needed. With the bad file last, its failure has to make board.OND current
    // again; with the bad file first, there is no earlier document to go back to.
    for (const QStringList& paths : { QStringList { good, bad }, QStringList { bad, good } }) {
        AppTestState fresh;
        App::Event_Open(paths);
        EXPECT_EQ(AppTestState::documentNames(), QStringList({ "board.OND" })) << paths.join(u',').toStdString();
        EXPECT_EQ(OpenDocuments::current(), OpenDocuments::at(0));
        EXPECT_EQ(fresh.errors.shown.size(), 1u) << fresh.errors.reported();
    }
}

TEST_F(StartUp, AMissingCommandLineFileIsReportedOnceAndTheStartGoesOn)
{
    writePreferences({ { "LastDocuments", "Operation at Start", "2" } });
    const QString gone = app.core.data.file(QStringLiteral("gone.OND"));
    App::Event_Open({ gone });
    // The whole error text is compared, so a second message from the start-up would fail here.
    EXPECT_EQ(app.errors.reported(), "2 : This file does not exist : " + gone.toStdString() + "\n");
    EXPECT_EQ(AppTestState::documentNames(), QStringList({ "Untitled 0" })) << "the failed open took no number";
}

namespace {

// The program's services, ending a local loop: ending the application's own
// would end every later loop of the tests.
class LoopServices : public AppPlatformServices {
public:
    QEventLoop loop;

protected:
    // The code given to exit() becomes the return value of exec(), which is how the test reads it.
    void endEventLoop(int exitCode) override { loop.exit(exitCode); }
};

} // namespace

// The message box is answered, the documents close and the event loop ends
// with code 1; nothing after the language load runs.
TEST_F(StartUp, AMissingLanguageFolderEndsTheProgramWithCode1)
{
    writePreferences({ { "EnvPrefs", "Language", "Klingon" } });
    LoopServices services;
    // These services are a local object, so the fixture's own must be installed again before the
    // test ends, or the program would keep a dangling pointer.
    PlatformServices::install(&services);
    QTimer closer;
    // A modal box runs an event loop of its own inside Event_Open, where timers still fire. The
    // test is polled every 20 ms because the box appears at an unknown moment; until then there is
    // no modal widget and nothing happens.
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (QWidget* box = QApplication::activeModalWidget())
            box->close();
    });
    closer.start(20);
    // Event_Open has to run from inside the loop: an exit() made before exec() starts is lost, and
    // the test would then hang.
    QTimer::singleShot(0, [] { App::Event_Open(); });
    const int code = services.loop.exec();
    PlatformServices::install(&app.core.services);
    EXPECT_EQ(code, 1);
    EXPECT_EQ(AppPlatformServices::exitRequested(), 1);
    EXPECT_TRUE(app.log.isEmpty()) << app.log.join(u',').toStdString();
    EXPECT_EQ(OpenDocuments::count(), 0);
}

// Any number a preferences file holds, as far as Int32 goes either way,
// starts the program with every palette on the screen.
TEST_F(StartUp, ExtremeNumbersInEverySettingStillStartOnTheScreen)
{
    // Real palettes are needed from here on, because the test counts and measures visible widgets
    // instead of reading the log.
    App::installPalettes();
    writePreferences({ { "EnvPrefs", "Language", English }, { "Windows", "Layers&Foliots floating", "Yes" },
        { "Windows", "Display thickness floatting", "Yes" }, { "Windows", "Document floating", "Yes" },
        { "Windows", "Potential floating", "Yes" }, { "Windows", "search floating", "Yes" } });
    App::Event_Open();
    // Quitting makes the program write its own preferences. The entries above hold no plain
    // number, so the numbers looked for below come from that write.
    ASSERT_FALSE(App::_FichierQuitter_Action());
    const QString written = QString::fromUtf8(app.core.prefsFile());
    // Matches lines whose value is a whole number and captures all that precedes it; values such
    // as "Yes" or "1.5" are left alone.
    static const QRegularExpression number(QStringLiteral("^(.+ : )-?[0-9]+$"), QRegularExpression::MultilineOption);
    ASSERT_TRUE(written.contains(number));
    // The browsers at start: as many as may open, or none.
    for (const auto& [extreme, browsers] : { std::pair("2147483647", 17), std::pair("-2147483648", 0) }) {
        SCOPED_TRACE(extreme);
        // Windows of the previous start would otherwise be counted again, including those of the
        // first start above.
        closeWindows();
        QString text = written;
        // Carriage returns become line feeds so that the anchors work line by line, and are put
        // back when the file is written. "Key : 12" becomes "Key : 2147483647". The digit after \1
        // does no harm: Qt reads a two-digit reference only if the pattern has that many groups.
        text.replace(u'\r', u'\n').replace(number, QStringLiteral("\\1") + QLatin1String(extreme));
        app.core.data.write(QStringLiteral("ONDES 4 Prefs"), text.replace(u'\n', u'\r').toUtf8());
        App::Event_Open();
        const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
        int palettes = 0;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Hidden windows and document windows are passed over; component browsers are palettes
            // of this type and count.
            if (!window->isVisible() || qobject_cast<PaletteOndes*>(window) == nullptr)
                continue;
            ++palettes;
            EXPECT_TRUE(screen.contains(QRect(window->pos(), window->size())))
                << window->windowTitle().toStdString() << " " << window->x() << "," << window->y() << " "
                << window->width() << "x" << window->height();
        }
        // That makes 22 windows for the largest number and 5 for the smallest.
        EXPECT_EQ(palettes, 5 + browsers);
    }
    // The reset in AppTestState drops documents but not palettes, so real ones would stay open
    // into later tests.
    closeWindows();
}

TEST(UnexpectedError, IsReportedWithItsNumberAndMessage)
{
    RecordingErrorDisplay errors;
    CoreTestState core;
    EXPECT_TRUE(App::Event_UnhandledException(std::system_error(7, std::generic_category(), "lost")));
    ASSERT_EQ(errors.shown.size(), 1u);
    // The system's wording for error 7 differs between platforms, so it is asked for here instead
    // of being written out. system_error itself joins it to "lost" with a colon.
    EXPECT_EQ(errors.shown[0].first,
        QStringLiteral("Error : 7 : lost: ") + QString::fromStdString(std::generic_category().message(7)));
}
