/*
 * Drives the language loader and the text lookup with small language files written to a temporary
 * data folder. The fixture writes an English and a Francais file; a test may replace them, then
 * calls lang.load, and Langue looks texts up in the loaded rows. Those rows are global lists read
 * at equal positions: chapter, English text, translation. Reports are read back from lang (log,
 * history, status line), while messages and exit codes are read from services. Some tests skip the
 * load on purpose, to see what Langue does with the bare text.
 */
#include "core/LANGAGE.h"

#include "core/Variables.h"
#include "platform/Files.h"

#include "CoreTestState.h"
#include "QtPrinters.h"
#include "RecordingServices.h"
#include "TempDataFolder.h"
#include "TranslationState.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

using LANGAGE::Langue;

namespace {

using Chapters = std::vector<std::pair<QString, QStringList>>;

// A language file: the header, a comment line, then each chapter after an
// empty line; carriage returns end the lines and nothing follows the last text.
QByteArray languageFile(const Chapters& chapters)
{
    // One chapter App with the text Hello gives five lines: the header, "comment", an empty line,
    // "[Chapter] App" and "#Hello". A text may itself hold a carriage return, which then makes a
    // further line without "#".
    QStringList lines { QStringLiteral("ONDES 4 LANGUAGE FILE"), QStringLiteral("comment") };
    for (const auto& [name, texts] : chapters) {
        lines << QString() << QStringLiteral("[Chapter] ") + name;
        for (const QString& text : texts)
            lines << u'#' + text;
    }
    // join puts a carriage return between lines and none after the last, which is how the file
    // ends right at its last text.
    return lines.join(u'\r').toUtf8();
}

// This is a lookup key, so its spelling has to stay equal to the entry in the test language file.
// Its three "/val" markers take the three values that the tests pass.
const QString distance
    = QStringLiteral("Distance between points : /nhorizontal : /val ; vertical : /val ; digonal : /val.");

class Translation : public ::testing::Test {
protected:
    // Both files are good when a test body starts, so a test of a failure has to spoil just one of
    // them.
    Translation()
    {
        data.write(
            QStringLiteral("English/Ondes_Lang.txt"), TranslationState::testLanguageFile(QStringLiteral("English")));
        data.write(
            QStringLiteral("Francais/Ondes_Lang.txt"), TranslationState::testLanguageFile(QStringLiteral("Francais")));
    }

    // Rows are matched by position, so both files need the same chapters in the same order with as
    // many texts in each; a text left out of one makes the load fail, as in the MissingWord case
    // below.
    void writeBoth(const Chapters& english, const Chapters& chosen)
    {
        data.write(QStringLiteral("English/Ondes_Lang.txt"), languageFile(english));
        data.write(QStringLiteral("Francais/Ondes_Lang.txt"), languageFile(chosen));
    }

    // Declared first, so the folder is built before the recorder and the language state and
    // destroyed after them.
    TempDataFolder data;
    RecordingServices services;
    TranslationState lang;
};

} // namespace

TEST_F(Translation, LoadsTheRowsOfTheChosenFileMatchedByPosition)
{
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    EXPECT_EQ(Variables::DossierData, data.path() + QStringLiteral("Francais/"));
    // The chapter list has one element per text, not per chapter, so 16 is the number of rows.
    EXPECT_EQ(LANGAGE::Chapitre().size(), 16);
    EXPECT_EQ(LANGAGE::Chapitre().first(), QStringLiteral("App"));
    // The last row shows that the text at the very end of the file is kept although no line end
    // follows it.
    EXPECT_EQ(LANGAGE::Anglais().last(), QStringLiteral("Bad file version !"));
    EXPECT_EQ(LANGAGE::Traduction().last(), QStringLiteral("Mauvaise version de fichier !"));

    EXPECT_EQ(Langue(QStringLiteral("Hello"), QStringLiteral("App")), QStringLiteral("Bonjour"));
    // The lookup ignores case in both the text and the chapter.
    EXPECT_EQ(Langue(QStringLiteral("hello"), QStringLiteral("APP")), QStringLiteral("Bonjour"));
    // Keys are the English texts. The French one is not found, so it comes back unchanged and
    // leaves the one report counted below.
    EXPECT_EQ(Langue(QStringLiteral("Préférences"), QStringLiteral("WindowPref")), QStringLiteral("Préférences"))
        << "a text of another language is no key";
    // A line that does not start with "#" continues the entry, its line break
    // held as a line feed like the "/n" of an entry.
    EXPECT_EQ(Langue(QStringLiteral("Two lines"), QStringLiteral("App")), QStringLiteral("Deux\nlignes"));
    // The values fill the markers of the translated text from left to right, and "/n" becomes a
    // line feed.
    EXPECT_EQ(Langue(distance, QStringLiteral("App"), { 1, 2, 3 }),
        QStringLiteral("Distance entre points : \nhorizontale : 1 ; verticale : 2 ; diagonale : 3."));
    EXPECT_EQ(lang.errorLog.size(), 1) << "only the text of another language was reported";
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(Translation, ChoosingEnglishTranslatesEveryTextToItself)
{
    ASSERT_TRUE(lang.load(QStringLiteral("English")));
    // The English file gives both the keys and the translations here, so the two lists are equal
    // row by row.
    EXPECT_EQ(LANGAGE::Traduction(), LANGAGE::Anglais());
    EXPECT_EQ(Langue(QStringLiteral("Twice"), QStringLiteral("App")), QStringLiteral("Twice"));
    EXPECT_TRUE(lang.errorLog.isEmpty());
}

TEST_F(Translation, AnEmptyTextStaysEmptyWithoutReport)
{
    // Asked before a load and again after one with an unknown chapter: the empty text is answered
    // without looking at the chapter, or the second call would leave a report.
    EXPECT_EQ(Langue(QString(), QStringLiteral("App"), { 1 }), QString());
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    EXPECT_EQ(Langue(QString(), QStringLiteral("NoSuchChapter"), { 1 }), QString());
    EXPECT_TRUE(lang.errorLog.isEmpty());
}

TEST_F(Translation, TheFirstRowOfATextInItsChapterWins)
{
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    // The ending "(premier)" tells which of the rows with this key was taken.
    EXPECT_EQ(Langue(QStringLiteral("Twice"), QStringLiteral("App")), QStringLiteral("Deux fois (premier)"));
}

TEST_F(Translation, ATextOfAnotherChapterIsAMissingWordShownInEnglish)
{
    // With this set, a report reaches the status line as well as the log and the history.
    Variables::DisplayMissingTraduction = true;
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    EXPECT_EQ(Langue(QStringLiteral("Only in App"), QStringLiteral("Menus")), QStringLiteral("Only in App"));
    // The text falls back to English but its marker is still filled, while the report quotes the
    // key as passed, with "/val" in it.
    EXPECT_EQ(
        Langue(QStringLiteral("Only in App /val"), QStringLiteral("Menus"), { 7 }), QStringLiteral("Only in App 7"));
    // An unknown chapter has its own message, which names the chapter and not the text.
    EXPECT_EQ(Langue(QStringLiteral("Hello"), QStringLiteral("Nowhere")), QStringLiteral("Hello"));
    const QStringList expected {
        QStringLiteral("Langage Error : Missing word [Only in App] in chapter [Menus] in language file [Francais]."),
        QStringLiteral(
            "Langage Error : Missing word [Only in App /val] in chapter [Menus] in language file [Francais]."),
        QStringLiteral("Langage Error : The language chapter [Nowhere] was not found in language file."),
    };
    EXPECT_EQ(lang.statusLine, expected);
    EXPECT_EQ(lang.history,
        (QStringList { QStringLiteral("4 : ") + expected[0], QStringLiteral("4 : ") + expected[1],
            QStringLiteral("4 : ") + expected[2] }));
    EXPECT_EQ(lang.historyLevels, (std::vector<int> { 2, 2, 2 }));
    // The log entries end with a carriage return; the same messages in the status line and the
    // history do not.
    EXPECT_EQ(lang.errorLog, (QStringList { expected[0] + u'\r', expected[1] + u'\r', expected[2] + u'\r' }));
}

// The search starts at the first row of the chapter's first occurrence and
// takes the first row holding the text from there on, whatever chapter it is
// in; a faster index must give the same answers.
TEST_F(Translation, LookupStartsAtTheChapterAndTakesTheNextRowHoldingTheText)
{
    // As rows: 0 Menus Open, 1 App Open, 2 App Close, 3 Menus Close, 4 Menus Quit, 5 App Quit, 6
    // App About. A search for Menus starts at row 0 and one for App at row 1.
    const Chapters english {
        { QStringLiteral("Menus"), { QStringLiteral("Open") } },
        { QStringLiteral("App"), { QStringLiteral("Open"), QStringLiteral("Close") } },
        { QStringLiteral("Menus"), { QStringLiteral("Close"), QStringLiteral("Quit") } },
        { QStringLiteral("App"), { QStringLiteral("Quit"), QStringLiteral("About") } },
    };
    // Each translation begins with its chapter, so a result shows which row it came from.
    const Chapters chosen {
        { QStringLiteral("Menus"), { QStringLiteral("Menus-Open") } },
        { QStringLiteral("App"), { QStringLiteral("App-Open"), QStringLiteral("App-Close") } },
        { QStringLiteral("Menus"), { QStringLiteral("Menus-Close"), QStringLiteral("Menus-Quit") } },
        { QStringLiteral("App"), { QStringLiteral("App-Quit"), QStringLiteral("App-About") } },
    };
    writeBoth(english, chosen);
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));

    EXPECT_EQ(Langue(QStringLiteral("Open"), QStringLiteral("App")), QStringLiteral("App-Open"));
    EXPECT_EQ(Langue(QStringLiteral("Open"), QStringLiteral("Menus")), QStringLiteral("Menus-Open"));
    // From row 0 the first "Close" is row 2, in App. The search stops there and does not go on to
    // row 3, which is in Menus.
    EXPECT_EQ(Langue(QStringLiteral("Close"), QStringLiteral("Menus")), QStringLiteral("Close"))
        << "the first row holding it after the chapter start is in App: a missing word";
    // From row 0 the first "Quit" is row 4. It lies in the second block of Menus, which is
    // accepted because the chapter name is the same.
    EXPECT_EQ(Langue(QStringLiteral("Quit"), QStringLiteral("Menus")), QStringLiteral("Menus-Quit"));
    EXPECT_EQ(Langue(QStringLiteral("About"), QStringLiteral("App")), QStringLiteral("App-About"));
    // From row 1 the first "Quit" is row 4, in Menus, so row 5 is not reached and the English text
    // is returned.
    EXPECT_EQ(Langue(QStringLiteral("Quit"), QStringLiteral("App")), QStringLiteral("Quit"))
        << "the first row holding it after the chapter start is in Menus: a missing word";
    EXPECT_EQ(lang.errorLog.size(), 2);
}

TEST_F(Translation, AnEmptyLineBetweenEntriesLeavesALineEndOnTheFirst)
{
    // Written out, this is "#Yes", an empty line and "#No". The empty line does not start with
    // "#", so it continues "Yes" and adds a line end to it.
    const Chapters both { { QStringLiteral("App"), { QStringLiteral("Yes\r"), QStringLiteral("No") } } };
    writeBoth(both, both);
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    EXPECT_EQ(LANGAGE::Anglais(), (QStringList { QStringLiteral("Yes\n"), QStringLiteral("No") }));
    // The result is dropped because the report is what counts: "Yes" is compared with "Yes" plus a
    // line feed.
    Langue(QStringLiteral("Yes"), QStringLiteral("App"));
    EXPECT_EQ(lang.errorLog.size(), 1) << "the key no longer matches the text the program passes";
}

// The file breaks an entry's lines with a carriage return; in memory every
// text breaks them with a line feed, as "/n" does, and a key matches in
// either form.
TEST_F(Translation, AMultiLineEntryHoldsLineFeedsInMemory)
{
    writeBoth({ { QStringLiteral("App"), { QStringLiteral("Line one\rLine two/nthree") } } },
        { { QStringLiteral("App"), { QStringLiteral("Ligne un\rLigne deux/ntrois") } } });
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    // The "/n" marker stays as two characters in the loaded rows; it turns into a line feed when
    // Langue returns the text, as the results below show.
    EXPECT_EQ(LANGAGE::Anglais(), QStringList { QStringLiteral("Line one\nLine two/nthree") });
    EXPECT_EQ(LANGAGE::Traduction(), QStringList { QStringLiteral("Ligne un\nLigne deux/ntrois") });
    for (const QString& key : { QStringLiteral("Line one\nLine two/nthree"),
             QStringLiteral("Line one\rLine two/nthree"), QStringLiteral("Line one\r\nLine two/nthree") })
        EXPECT_EQ(Langue(key, QStringLiteral("App")), QStringLiteral("Ligne un\nLigne deux\ntrois"));
    EXPECT_TRUE(lang.errorLog.isEmpty()) << lang.errorLog.join(u'|').toStdString();
    // Makes Langue act as if no language were loaded: the text is not translated, yet "\r" and
    // "\r\n" each still become one line feed.
    LANGAGE::Langue_Chargee = false;
    EXPECT_EQ(Langue(QStringLiteral("a\rb\r\nc"), QStringLiteral("App")), QStringLiteral("a\nb\nc"));
}

// Without a language the text itself is filled in: "/n" is a line break and
// each value takes the first "/val" still present.
struct Filling {
    const char* text;
    // Variants, so that one case can mix whole numbers, decimals and texts.
    QVariantList values;
    const char* expected;
};

class MarkerFilling : public ::testing::TestWithParam<Filling> {
protected:
    TranslationState lang;
};

TEST_P(MarkerFilling, FillsTheEnglishText)
{
    const Filling& filling = GetParam();
    EXPECT_EQ(Langue(QString::fromUtf8(filling.text), QStringLiteral("App"), filling.values),
        QString::fromUtf8(filling.expected));
    // With no language loaded, an untranslated text is not a missing word.
    EXPECT_TRUE(lang.errorLog.isEmpty());
}

// In "a /val b /val" the first value gives "a x/val b /val", so "y" fills the marker that came in
// with that value. The "/n" inside a value stays as it is, because line breaks are replaced before
// the values go in. Markers are found in either case.
INSTANTIATE_TEST_SUITE_P(Translation, MarkerFilling,
    ::testing::Values(Filling { "Distance between points : /nhorizontal : /val ; vertical : /val ; digonal : /val.",
                          { 10, QStringLiteral("2.5 mm"), 1.5 },
                          "Distance between points : \nhorizontal : 10 ; vertical : 2.5 mm ; digonal : 1.5." },
        Filling { "/val of /val", { 1 }, "1 of /val" }, // fewer values than markers
        Filling { "/val of /val", { 1, 2, 3 }, "1 of 2" }, // more values than markers
        Filling { "a /val b /val", { QStringLiteral("x/val"), QStringLiteral("y") }, "a xy b /val" },
        Filling { "line /N /val", { QStringLiteral("keeps /n") }, "line \n keeps /n" },
        Filling { "/VAL", { -42 }, "-42" }));

// Each loader failure is one report to the log and the history, never to the
// status line while loading (the setting is read afterwards) nor to a window.
struct LoadFailure {
    // Becomes the name of the test, so it has to be unique and made of letters, digits and
    // underscores.
    const char* name;
    std::function<QByteArray(QByteArray)> change; // of the chosen file
    const char* message;
    // Rows of the chapters read before the one that failed.
    qsizetype rowsKept;
};

// Translation is already a plain test fixture, so the parameter comes from the interface class;
// TestWithParam would bring in a second Test base.
class LoaderReport : public Translation, public ::testing::WithParamInterface<LoadFailure> { };

TEST_P(LoaderReport, ReportsOnceAndKeepsTheChaptersBefore)
{
    const LoadFailure& failure = GetParam();
    // The English file stays good, so the failure comes from comparing the chosen file with it.
    data.write(QStringLiteral("Francais/Ondes_Lang.txt"),
        failure.change(TranslationState::testLanguageFile(QStringLiteral("Francais"))));
    EXPECT_FALSE(lang.load(QStringLiteral("Francais")));
    const QString message = QString::fromUtf8(failure.message);
    EXPECT_EQ(lang.errorLog, QStringList { message + u'\r' });
    EXPECT_EQ(lang.history, QStringList { QStringLiteral("4 : ") + message });
    EXPECT_EQ(lang.historyLevels, std::vector<int> { 2 });
    EXPECT_TRUE(lang.statusLine.isEmpty());
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_EQ(LANGAGE::Chapitre().size(), failure.rowsKept);
    // The folder of the language is set even though the load fails.
    EXPECT_EQ(Variables::DossierData, data.path() + QStringLiteral("Francais/"));
}

namespace {

// The function keeps the two pointers, not copies of the texts, so the arguments must outlive it,
// as string literals do. QByteArray::replace changes each occurrence and leaves the bytes alone if
// there is none.
std::function<QByteArray(QByteArray)> replacing(const char* what, const char* with)
{
    return [what, with](QByteArray bytes) { return bytes.replace(what, with); };
}

} // namespace

// Chapters are numbered from 0. A wrong count of chapters is found before a row is kept; a wrong
// name in chapter 3 keeps the 15 rows before it, and a text missing in chapter 1 keeps the 6 rows
// of chapter 0.
INSTANTIATE_TEST_SUITE_P(Translation, LoaderReport,
    ::testing::Values(LoadFailure { "MissingChapter",
                          [](QByteArray bytes) { return bytes.left(bytes.indexOf("\r\r[Chapter] Errors")); },
                          "Langage Error : Not good chapter's number in the langage file : Francais", 0 },
        LoadFailure { "FirstChapterName", replacing("[Chapter] App", "[Chapter] Appli"),
            "Langage Error : Not good chapter's name in the langage file : Francais, Chapter : 0", 0 },
        LoadFailure { "FourthChapterName", replacing("[Chapter] Errors", "[Chapter] Erreurs"),
            "Langage Error : Not good chapter's name in the langage file : Francais, Chapter : 3", 15 },
        LoadFailure { "MissingWord", replacing("\r#Edition", ""),
            "Langage Error : Line number Error in langage file Francais, Chapter : 1", 6 }),
    [](const auto& info) { return std::string(info.param.name); });

// A language file that cannot be used leaves the program in English: the
// user is told which file and why.
TEST_F(Translation, ALanguageFileThatCannotBeUsedIsShownWithItsPath)
{
    RecordingErrorDisplay shown;
    // Francais is loaded in each case, also where the English file is the bad one: the English
    // file supplies the keys, so the load needs both.
    const struct {
        const char* folder;
        // The three contents below fail on the header: another number, no such text, and line
        // feeds where a carriage return has to end the line.
        QByteArray content; // empty: no file
        bool madeAFolder;
        const char* message; // the path follows
        const char* reason;
    } cases[] = {
        { "Francais", {}, false, "The language file is missing : ", "" },
        { "English", {}, false, "The language file is missing : ", "" },
        { "Francais", {}, true, "The language file can't be read : ", " : Not a regular file" },
        { "Francais", "ONDES 3 LANGUAGE FILE\r\r[Chapter] App", false, "This is not a language file : ", "" },
        { "Francais", "\x89PNG\r\n\x1a\n", false, "This is not a language file : ", "" },
        { "English", "ONDES 4 LANGUAGE FILE\n\n[Chapter] App", false, "This is not a language file : ", "" },
    };
    for (const auto& c : cases) {
        const QString folder = QString::fromUtf8(c.folder);
        SCOPED_TRACE(folder.toStdString() + " " + c.message);
        const QString path = data.file(folder + QStringLiteral("/Ondes_Lang.txt"));
        // Removed first, so that the missing cases find nothing and a folder can be made under the
        // same name.
        QFile::remove(path);
        if (c.madeAFolder)
            QDir().mkpath(path);
        else if (!c.content.isEmpty())
            data.write(folder + QStringLiteral("/Ondes_Lang.txt"), c.content);
        // Emptied for each case, so that the comparison sees this load's report alone.
        shown.shown.clear();
        lang.clearReports();
        EXPECT_FALSE(lang.load(QStringLiteral("Francais")));
        EXPECT_EQ(shown.reported(), std::string("2 : ") + c.message + path.toStdString() + c.reason + "\n");
        // These failures go to the error display and not to the log.
        EXPECT_TRUE(lang.errorLog.isEmpty());
        EXPECT_TRUE(LANGAGE::Chapitre().isEmpty());
        // A folder standing in the file's place has to go before the good file can be written
        // there; the next case then starts with one fault, its own.
        QDir(path).removeRecursively();
        data.write(folder + QStringLiteral("/Ondes_Lang.txt"), TranslationState::testLanguageFile(folder));
    }
}

// English chosen: its one file is read, and reported, once.
TEST_F(Translation, ABadEnglishFileChosenIsReportedOnce)
{
    RecordingErrorDisplay shown;
    data.write(QStringLiteral("English/Ondes_Lang.txt"), "another header\r");
    EXPECT_FALSE(lang.load(QStringLiteral("English")));
    EXPECT_EQ(shown.shown.size(), 1u) << shown.reported();
}

TEST_F(Translation, ReportsReachTheStatusLineOnlyWhenAsked)
{
    Variables::DisplayMissingTraduction = false;
    // The setting is read at each report: m1, made while it is off, does not appear in the status
    // line once it is on.
    LANGAGE::Erreur_NonLangue(QStringLiteral("m1"));
    Variables::DisplayMissingTraduction = true;
    LANGAGE::Erreur_NonLangue(QStringLiteral("m2"));
    EXPECT_EQ(lang.statusLine, QStringList { QStringLiteral("m2") });
    EXPECT_EQ(lang.errorLog, (QStringList { QStringLiteral("m1\r"), QStringLiteral("m2\r") }));
    EXPECT_EQ(lang.history, (QStringList { QStringLiteral("4 : m1"), QStringLiteral("4 : m2") }));
}

TEST_F(Translation, NoLanguageLoadsNothingAndReportsNothing)
{
    int chooserShown = 0;
    LANGAGE::setLanguageChooser([&] { ++chooserShown; });
    // An empty name calls the chooser. This one picks nothing, so the load ends with no language
    // and no complaint.
    EXPECT_FALSE(lang.load(QString()));
    EXPECT_EQ(chooserShown, 1);
    EXPECT_FALSE(lang.load(QStringLiteral("<None>")));
    EXPECT_EQ(chooserShown, 1) << "a chosen name is not asked again";
    EXPECT_TRUE(Variables::DossierData.isEmpty());
    EXPECT_TRUE(LANGAGE::Chapitre().isEmpty());
    EXPECT_TRUE(lang.errorLog.isEmpty());
    EXPECT_TRUE(services.messages.isEmpty());
    EXPECT_TRUE(services.exitCodes.empty());
    EXPECT_EQ(Langue(QStringLiteral("Hello"), QStringLiteral("App")), QStringLiteral("Hello"));
}

TEST_F(Translation, TheChooserPicksTheLanguageToLoad)
{
    // The chooser answers by setting Variables::FichierLangue, which the load reads afterwards.
    LANGAGE::setLanguageChooser([] { Variables::FichierLangue = QStringLiteral("francais"); });
    EXPECT_TRUE(lang.load(QString()));
    EXPECT_EQ(Variables::DossierData, data.path() + QStringLiteral("Francais/")) << "the folder is found ignoring case";
}

// The language name comes from the preferences file: anything but a folder
// directly inside the data folder is a missing language folder.
class MissingLanguageFolder : public Translation, public ::testing::WithParamInterface<const char*> { };

TEST_P(MissingLanguageFolder, QuitsWithAMessage)
{
    // Gives the "Fichier" case something that exists under that name without being a folder.
    data.write(QStringLiteral("Fichier"), "a file, not a folder");
    const QString name = QString::fromUtf8(GetParam());
    EXPECT_FALSE(lang.load(name));
    // This entry has no carriage return at its end, unlike the reports of missing words.
    EXPECT_EQ(lang.errorLog,
        QStringList { QStringLiteral("Data Folder in Language ") + name + QStringLiteral(" not found.") });
    EXPECT_EQ(services.messages,
        QStringList { QStringLiteral("Quit : Data Folder in Language ") + name
            + QStringLiteral(" not found. Perhaps you have move the \"Ondes Data\" Folder. To reset prefs, press alt "
                             "key at start of Ondes") });
    EXPECT_EQ(services.exitCodes, std::vector<int> { 1 });
    EXPECT_TRUE(Variables::DossierData.isEmpty());
    EXPECT_TRUE(LANGAGE::Chapitre().isEmpty());
    EXPECT_TRUE(lang.history.isEmpty());
}

// Several of these, such as "." and "English/../Francais", lead to a folder that exists, so the
// name itself has to be checked and not just the path it leads to.
INSTANTIATE_TEST_SUITE_P(Translation, MissingLanguageFolder,
    ::testing::Values("Deutsch", "Fichier", ".", "..", "../Francais", "English/../Francais", "/tmp"));

TEST_F(Translation, AMissingDataFolderQuits)
{
    // Moves the data folder to a path that does not exist, after the fixture has written its
    // files.
    Files::setDataFolder(data.path() + QStringLiteral("gone/"));
    EXPECT_FALSE(lang.load(QStringLiteral("Francais")));
    EXPECT_EQ(services.exitCodes, std::vector<int> { 1 });
    EXPECT_EQ(services.messages.size(), 1);
}

TEST_F(Translation, WindowTitlesKeepTheirFirstChapter)
{
    LANGAGE::Lang_DeclareWinName(QStringLiteral("Préférences"), QStringLiteral("WindowPref"));
    // The same title in another case, accented letters included: the chapter declared first is
    // kept.
    LANGAGE::Lang_DeclareWinName(QStringLiteral("préférences"), QStringLiteral("WindowExport"));
    LANGAGE::Lang_DeclareWinName(QStringLiteral("Export"), QStringLiteral("WindowExport"));
    EXPECT_EQ(LANGAGE::Lang_GetWinName(QStringLiteral("Préférences")), QStringLiteral("WindowPref"));
    EXPECT_EQ(LANGAGE::Lang_GetWinName(QStringLiteral("EXPORT")), QStringLiteral("WindowExport"));
    EXPECT_TRUE(lang.errorLog.isEmpty());

    // An undeclared title gives an empty chapter name and one report.
    EXPECT_EQ(LANGAGE::Lang_GetWinName(QStringLiteral("Untitled")), QString());
    EXPECT_EQ(lang.errorLog,
        QStringList {
            QStringLiteral("Langage Error : The chapter for window [Untitled] was not found in language file.\r") });
}
