/*
 * Checks a store of entries, each with a chapter, a name and a value, and the text file that keeps
 * it. The file tests either put bytes in the data folder and read them into a store, or fill a
 * store, write it and compare the bytes. Failures are followed through the return value, the error
 * history and the log. The tests of typed values stay in memory: they set raw text and read it as
 * a number, yes or no, colour or list, and check the text that typed writes leave.
 */
#include "core/Classe_Preference.h"

#include "CoreTestState.h"
#include "FileSizeLimit.h"

#include <QFile>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

// Serves both as the file's name in the data folder and as the signature that must open its
// content.
const QString Name = QStringLiteral("ONDES 4 Prefs");
// A fallback that no test stores as a value, so getting it back proves that the entry is missing
// or empty.
const QString Missing = QStringLiteral("<default>");

// GoogleTest builds a new fixture for each test, so no test sees the entries another one put in
// its store.
class PreferenceFile : public ::testing::Test {
protected:
    // A store read from a file holding bytes.
    Classe_Preference readFrom(const QByteArray& bytes, bool* read = nullptr)
    {
        state.data.write(Name, bytes);
        Classe_Preference store(Name);
        const bool result = store.Fichier_Lire();
        if (read)
            *read = result;
        return store;
    }

    CoreTestState state;
};

TEST_F(PreferenceFile, IsWrittenByteForByteWithChaptersSortedAndEntriesInStoreOrder)
{
    Classe_Preference store(Name);
    store.Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Display XY location"), true);
    // Falls between two EnvPrefs entries, so the writer has to gather each chapter's entries
    // instead of writing a header whenever the chapter changes.
    store.Val_Write(QStringLiteral("Errors"), QStringLiteral("E-mail report error max level"), 2);
    store.Val_Write(QStringLiteral("EnvPrefs"), QStringLiteral("Double clic time"), 30);
    ASSERT_TRUE(store.Fichier_Ecrire());
    // An empty line precedes each header and the last entry has no line end after it.
    EXPECT_EQ(state.prefsFile(),
        QByteArray("ONDES 4 Prefs\r\r[EnvPrefs]\rDisplay XY location : Yes\rDouble clic time : 30"
                   "\r\r[Errors]\rE-mail report error max level : 2"));
}

TEST_F(PreferenceFile, AlternatingChaptersGetOneHeaderEach)
{
    Classe_Preference store(Name);
    // Chapters are grouped without regard to case under the spelling met first, so "b" joins "B"
    // and "A" joins "a". The sorting ignores case too: by character code, [B] would come before
    // [a].
    store.VALWrite(QStringLiteral("B"), QStringLiteral("b1"), QStringLiteral("1"));
    store.VALWrite(QStringLiteral("a"), QStringLiteral("a1"), QStringLiteral("2"));
    store.VALWrite(QStringLiteral("b"), QStringLiteral("b2"), QStringLiteral("3"));
    store.VALWrite(QStringLiteral("A"), QStringLiteral("a2"), QStringLiteral("4"));
    store.Fichier_Ecrire();
    EXPECT_EQ(state.prefsFile(), QByteArray("ONDES 4 Prefs\r\r[a]\ra1 : 2\ra2 : 4\r\r[B]\rb1 : 1\rb2 : 3"));
}

TEST_F(PreferenceFile, EmptyStoreIsTheSignatureAloneAndReadsBackTrue)
{
    // The signature has to be written even with no entries, since a file of no bytes is refused
    // when read.
    Classe_Preference(Name).Fichier_Ecrire();
    EXPECT_EQ(state.prefsFile(), QByteArray("ONDES 4 Prefs"));
    bool read = false;
    const Classe_Preference store = readFrom(state.prefsFile(), &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(store.entryCount(), 0);
}

TEST_F(PreferenceFile, WhatIsWrittenReadsBack)
{
    Classe_Preference store(Name);
    // Z is filled before A, while the file holds A first, so the lookups below cannot rely on the
    // order of entries.
    store.Val_Write(QStringLiteral("Z"), QStringLiteral("text"), QStringLiteral("some text"));
    store.Val_Write(QStringLiteral("Z"), QStringLiteral("path"), QStringLiteral("/home/é/Lib/"));
    store.Val_Write(QStringLiteral("A"), QStringLiteral("n"), -5);
    store.Val_Write(QStringLiteral("A"), QStringLiteral("c"), QColor(0, 128, 255));
    store.Fichier_Ecrire();
    const Classe_Preference back = readFrom(state.prefsFile());
    EXPECT_EQ(back.Val_Read(QStringLiteral("Z"), QStringLiteral("text"), Missing), QStringLiteral("some text"));
    EXPECT_EQ(back.Val_Read(QStringLiteral("Z"), QStringLiteral("path"), Missing), QStringLiteral("/home/é/Lib/"));
    EXPECT_EQ(back.Val_Read(QStringLiteral("A"), QStringLiteral("n"), 0), -5);
    EXPECT_EQ(back.Val_Read(QStringLiteral("A"), QStringLiteral("c"), QColor()), QColor(0, 128, 255));
}

// One row of the table below: the bytes of a file, the entry to look up in it and the text that
// the lookup must give.
struct ReadCase {
    const char* what;
    QByteArray file;
    QString chapter;
    QString key;
    QString expected; // Missing when the entry must not exist
};

class PreferenceReadRule : public PreferenceFile, public ::testing::WithParamInterface<ReadCase> { };

TEST_P(PreferenceReadRule, GivesTheExpectedValue)
{
    bool read = false;
    const Classe_Preference store = readFrom(GetParam().file, &read);
    // Odd lines do not make the read fail; they are dropped or interpreted one by one, and the
    // result stays true.
    EXPECT_TRUE(read);
    EXPECT_EQ(store.Val_Read(GetParam().chapter, GetParam().key, Missing), GetParam().expected);
}

// The separator is a colon with one space on each side. "k:v" therefore has none and is dropped,
// while " k  :  v " splits into " k " and " v ", the extra spaces staying with the texts. A line
// in brackets opens a chapter even if it holds the separator. An empty pair of brackets leads to
// the chapter with the empty name, where entries before the first header land as well.
INSTANTIATE_TEST_SUITE_P(Rules, PreferenceReadRule,
    ::testing::Values(ReadCase { "value cut at a second separator", "ONDES 4 Prefs\r\r[C]\rk : a : b", "C", "k", "a" },
        ReadCase { "header holding the separator", "ONDES 4 Prefs\r\r[A : B]\rk : v", "A : B", "k", "v" },
        ReadCase { "entry before any header", "ONDES 4 Prefs\rk : v\r\r[C]\rk : w", "", "k", "v" },
        ReadCase { "empty header", "ONDES 4 Prefs\r\r[C]\r[]\rk : v", "", "k", "v" },
        ReadCase { "empty value dropped", "ONDES 4 Prefs\r\r[C]\rk : ", "C", "k", Missing },
        ReadCase { "empty name dropped", "ONDES 4 Prefs\r\r[C]\r : v", "C", "", Missing },
        ReadCase { "line without separator", "ONDES 4 Prefs\r\r[C]\rk:v\rk", "C", "k", Missing },
        ReadCase { "spaces belong to name and value", "ONDES 4 Prefs\r\r[C]\r k  :  v ", "C", " k ", " v " },
        ReadCase { "later duplicate wins", "ONDES 4 Prefs\r\r[C]\rk : 1\rk : 2", "C", "k", "2" },
        ReadCase { "case ignored", "ondes 4 PREFS\r\r[Chap]\rKey : v", "cHAP", "kEY", "v" },
        ReadCase { "LF line ends", "ONDES 4 Prefs\n\n[C]\nk : v\nj : w", "C", "j", "w" },
        ReadCase { "CRLF line ends", "ONDES 4 Prefs\r\n\r\n[C]\r\nk : v\r\n", "C", "k", "v" },
        ReadCase { "line break cuts a value", "ONDES 4 Prefs\r\r[C]\rk : one\rtwo : three", "C", "two", "three" },
        ReadCase { "bracket alone is no header", "ONDES 4 Prefs\r\r[C]\r[\rk : v", "C", "k", "v" }),
    [](const auto& info) {
        // GoogleTest takes only letters, digits and underscores in a test's name, and each name
        // once. A new row therefore needs a description of its own, made of letters, digits and
        // spaces.
        QString name = QString::fromLatin1(info.param.what);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

TEST_F(PreferenceFile, DuplicatesAreUpdatedAtTheLaterEntryAndBothWrittenBack)
{
    Classe_Preference store = readFrom("ONDES 4 Prefs\r\r[C]\rk : 1\rk : 2");
    // Both lines were read as entries, and the write goes to the one that lookups find, the later:
    // 2 becomes 3 and 1 stays. As the file keeps their order, the next read finds 3 again.
    store.Val_Write(QStringLiteral("C"), QStringLiteral("k"), 3);
    EXPECT_EQ(store.entryCount(), 2);
    store.Fichier_Ecrire();
    EXPECT_EQ(state.prefsFile(), QByteArray("ONDES 4 Prefs\r\r[C]\rk : 1\rk : 3"));
}

TEST_F(PreferenceFile, ReadingAppendsToWhatTheStoreHolds)
{
    state.data.write(Name, "ONDES 4 Prefs\r\r[C]\rk : file");
    Classe_Preference store(Name);
    store.VALWrite(QStringLiteral("C"), QStringLiteral("k"), QStringLiteral("memory"));
    store.VALWrite(QStringLiteral("C"), QStringLiteral("m"), QStringLiteral("kept"));
    ASSERT_TRUE(store.Fichier_Lire());
    EXPECT_EQ(store.VALRead(QStringLiteral("C"), QStringLiteral("k")), QStringLiteral("file"));
    EXPECT_EQ(store.VALRead(QStringLiteral("C"), QStringLiteral("m")), QStringLiteral("kept"));
    // Two entries from memory and one from the file. The file's k is added behind the first k
    // instead of replacing it, and wins because it is later.
    EXPECT_EQ(store.entryCount(), 3);
}

TEST_F(PreferenceFile, MissingFileReadsFalseWithoutReport)
{
    // Opening the log puts one line in it, so the size of 1 expected below means that the missing
    // file added none.
    Variables::OuvrirFichierErreur();
    Classe_Preference store(Name);
    EXPECT_FALSE(store.Fichier_Lire());
    EXPECT_TRUE(MethodesGlobales::HistoriqueErreurs.isEmpty());
    EXPECT_EQ(state.logLines().size(), 1);
}

TEST_F(PreferenceFile, AFileThatIsNotRegularIsRefusedWithoutWaiting)
{
    const QString path = state.data.file(Name);
    // Opening a FIFO for reading normally blocks until a writer appears, so a reader that did not
    // look at the kind of file would hang here.
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    Classe_Preference store(Name);
    EXPECT_FALSE(store.Fichier_Lire());
    EXPECT_EQ(MethodesGlobales::HistoriqueErreurs,
        QStringLiteral("2 : This is not a regular file : ") + path + QStringLiteral("\n\r"));
}

class WrongSignature : public PreferenceFile, public ::testing::WithParamInterface<QByteArray> { };

// Covers the whole path of a refused file: the read returns false, the store stays empty, and the
// report goes to both the history and the log.
TEST_P(WrongSignature, IsReportedAndTheFileGoesToTheTrash)
{
    Variables::OuvrirFichierErreur();
    bool read = true;
    const Classe_Preference store = readFrom(GetParam(), &read);
    EXPECT_FALSE(read);
    EXPECT_EQ(store.entryCount(), 0);
    EXPECT_FALSE(QFile::exists(state.data.file(Name)));
    QByteArray trashed;
    // The file is moved, not deleted: its bytes must turn up unchanged in the trash.
    EXPECT_TRUE(Files::readAll(state.data.trashed(Name), trashed));
    EXPECT_EQ(trashed, GetParam());
    EXPECT_EQ(
        MethodesGlobales::HistoriqueErreurs, QStringLiteral("2 : Can't read preference file ! ONDES 4 Prefs.\n\r"));
    ASSERT_EQ(state.logLines().size(), 2);
    EXPECT_TRUE(state.logLines()[1].endsWith(QStringLiteral(" : Can't read preference file ! ONDES 4 Prefs.")));
}

// The signature is absent, has another number, is left empty before a chapter, or is replaced by
// binary data. The last array needs its explicit length because it starts with a zero byte, at
// which a plain literal would end; 12 is 3 bytes, 8 of text and the literal's closing zero.
INSTANTIATE_TEST_SUITE_P(Files, WrongSignature,
    ::testing::Values(QByteArray(), QByteArray("ONDES 3 Prefs\r\r[C]\rk : v"), QByteArray("\r\r[C]\rk : v"),
        QByteArray("\x00\xff\xfe garbage", 12)));

TEST_F(PreferenceFile, MalformedContentNeverFails)
{
    // A valid signature gets the read past its first check, so that the junk reaches the parsing
    // of lines.
    QByteArray junk("ONDES 4 Prefs\r");
    // Two rounds in three add a separator, the third a line end with an open bracket. The byte
    // added after it runs through 0 to 255, which puts zeros, line ends and broken UTF-8 into the
    // lines.
    for (int i = 0; i < 20000; ++i)
        junk += QByteArray::number(i * 7919 % 256) + (i % 3 ? " : " : "\r[") + char(i % 256);
    // Makes the last line more than a million bytes long.
    junk += QByteArray(1 << 20, 'x');
    bool read = false;
    const Classe_Preference store = readFrom(junk, &read);
    EXPECT_TRUE(read);
    EXPECT_EQ(store.Val_Read(QStringLiteral("none"), QStringLiteral("none"), 7), 7);
}

TEST_F(PreferenceFile, FailedWriteKeepsTheOldFileAndIsLogged)
{
    Variables::OuvrirFichierErreur();
    state.data.write(Name, "ONDES 4 Prefs\r\r[C]\rk : old");
    Classe_Preference store(Name);
    // The values alone come to 200 times 40, or 8000 bytes, so the file cannot fit within the 4096
    // set below.
    for (int i = 0; i < 200; ++i)
        store.Val_Write(QStringLiteral("C"), QStringLiteral("key %1").arg(i), QString(40, u'v'));

    bool written = true;
    {
        // Lives only in this block, so the limit is tied to the write and not to the checks after
        // it.
        const FileSizeLimit limit(4096);
        written = store.Fichier_Ecrire();
    }

    EXPECT_FALSE(written);
    // The old content must still be whole, which rules out writing the new one over it in place.
    EXPECT_EQ(state.prefsFile(), QByteArray("ONDES 4 Prefs\r\r[C]\rk : old"));
    ASSERT_EQ(state.logLines().size(), 2);
    EXPECT_TRUE(state.logLines()[1].endsWith(QStringLiteral(" : Can't write preference file ! ") + state.data.file(Name)
        + QStringLiteral(" : File too large")));
    EXPECT_TRUE(MethodesGlobales::HistoriqueErreurs.startsWith(QStringLiteral("2 : Can't write preference file ! ")));
}

// Works on the single entry k of chapter C, without a file. Its set method stores raw text, so the
// typed readers also meet texts that the typed writers would not produce.
class TypedValues : public ::testing::Test {
protected:
    TypedValues()
        : store(Name)
    {
    }
    void set(const QString& value) { store.VALWrite(QStringLiteral("C"), QStringLiteral("k"), value); }

    Classe_Preference store;
};

TEST_F(TypedValues, IntegersReadTheirLeadingNumber)
{
    const std::pair<const char*, int32_t> cases[] = {
        { "30", 30 },
        { "-5", -5 },
        { "30 ticks", 30 },
        { "12.9", 12 },
        { "abc", 0 },
        { "99999999999", 2147483647 },
        { "-99999999999", -2147483647 - 1 },
        { " 7", 7 },
    };
    for (const auto& [text, expected] : cases) {
        set(QString::fromLatin1(text));
        // 99 is none of the expected numbers, so the 0 for "abc" shows that text without a number
        // does not bring back the fallback.
        EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), 99), expected) << text;
    }
    set(QString());
    // An empty value counts as missing, unlike "abc" above.
    EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), 99), 99);
    EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("absent"), 99), 99);
    store.Val_Write(QStringLiteral("C"), QStringLiteral("k"), -5);
    EXPECT_EQ(store.VALRead(QStringLiteral("C"), QStringLiteral("k")), QStringLiteral("-5"));
}

TEST_F(TypedValues, BooleansAreYesOrNo)
{
    const std::pair<const char*, bool> cases[]
        = { { "Yes", true }, { "yes", true }, { "No", false }, { "1", false }, { "True", false }, { "Yes ", false } };
    for (const auto& [text, expected] : cases) {
        set(QString::fromLatin1(text));
        // The fallback is the opposite of the expected answer, so a reader that returned it would
        // fail. Everything but "Yes" in upper or lower case reads as false, even "Yes " with its
        // trailing space.
        EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), !expected), expected) << text;
    }
    set(QString());
    EXPECT_TRUE(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), true));
    store.Val_Write(QStringLiteral("C"), QStringLiteral("k"), false);
    EXPECT_EQ(store.VALRead(QStringLiteral("C"), QStringLiteral("k")), QStringLiteral("No"));
    store.Val_Write(QStringLiteral("C"), QStringLiteral("k"), true);
    EXPECT_EQ(store.VALRead(QStringLiteral("C"), QStringLiteral("k")), QStringLiteral("Yes"));
}

TEST_F(TypedValues, ColoursAreThreeComponentsOfThreeDigits)
{
    store.Val_Write(QStringLiteral("C"), QStringLiteral("k"), QColor(0, 128, 255));
    EXPECT_EQ(store.VALRead(QStringLiteral("C"), QStringLiteral("k")), QStringLiteral("R000G128B255"));
    // Each letter introduces its own number, in any order and case. A component not given is 0 and
    // one out of range is clamped: "B7R300G-4" has red 300 lowered to 255, green -4 raised to 0
    // and blue 7.
    const std::pair<const char*, QColor> cases[] = {
        { "R255G000B000", QColor(255, 0, 0) },
        { "G010B020", QColor(0, 10, 20) },
        { "r1g2b3", QColor(1, 2, 3) },
        { "B7R300G-4", QColor(255, 0, 7) },
        { "nothing", QColor(0, 0, 0) },
    };
    for (const auto& [text, expected] : cases) {
        set(QString::fromLatin1(text));
        EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), QColor(9, 9, 9)), expected) << text;
    }
    set(QString());
    EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), QColor(9, 9, 9)), QColor(9, 9, 9));
}

TEST_F(TypedValues, ListsSplitAtSemicolonsAndReplaceTheCallersList)
{
    QStringList list { QStringLiteral("old") };
    set(QStringLiteral("20;50;75"));
    store.Val_ReadList(QStringLiteral("C"), QStringLiteral("k"), list);
    EXPECT_EQ(list, (QStringList { "20", "50", "75" }));
    set(QStringLiteral("a;;b"));
    store.Val_ReadList(QStringLiteral("C"), QStringLiteral("k"), list);
    EXPECT_EQ(list, (QStringList { "a", "", "b" }));
    // There is no fallback here: a missing entry empties the list, so defaults put in it
    // beforehand are lost.
    store.Val_ReadList(QStringLiteral("C"), QStringLiteral("absent"), list);
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(TypedValues, StringsFallBackOnlyWhenMissingOrEmpty)
{
    // The plain literal must reach a text overload. Between bool and QString alone, C++ would
    // choose bool, since a pointer converts to it without a user-defined conversion.
    EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), "A4 H"), QStringLiteral("A4 H"));
    store.Val_Write(QStringLiteral("C"), QStringLiteral("k"), "Letter H");
    EXPECT_EQ(store.Val_Read(QStringLiteral("C"), QStringLiteral("k"), "A4 H"), QStringLiteral("Letter H"));
}

TEST_F(TypedValues, RemovalTakesTheNewestEntryOfThatNameInAnyChapter)
{
    store.VALWrite(QStringLiteral("A"), QStringLiteral("k"), QStringLiteral("1"));
    store.VALWrite(QStringLiteral("B"), QStringLiteral("k"), QStringLiteral("2"));
    // No chapter is given, so of the two entries named k the one added last goes, the one in B;
    // "K" matches it despite the case.
    store.Valeur_Supprimer(QStringLiteral("K"));
    EXPECT_EQ(store.VALRead(QStringLiteral("A"), QStringLiteral("k")), QStringLiteral("1"));
    EXPECT_EQ(store.VALRead(QStringLiteral("B"), QStringLiteral("k")), QString());
    store.Valeur_Supprimer(QStringLiteral("absent"));
    EXPECT_EQ(store.entryCount(), 1);
}

} // namespace
