/*
 * Drives error reporting and the status line through their global state and checks every place
 * where a message ends up. Erreur passes a message to the display and, depending on its level, to
 * the log file and to the history string HistoriqueErreurs. The mail report takes its body from
 * that history, so an empty history opens no mail. The log has to be opened before a report can
 * reach it, and each opening adds a start line that the tests count along with the reports.
 */
#include "core/MethodesGlobales.h"

#include "CoreTestState.h"
#include "platform/Dates.h"

#include <QDateTime>
#include <QUrl>
#include <QUrlQuery>
#include <gtest/gtest.h>

namespace {

using MethodesGlobales::Erreur;
using MethodesGlobales::HistoriqueErreurs;

// A log line as the log writes it at the given moment.
QString logLine(const QDateTime& when, const QString& text)
{
    return Dates::shortDate(when) + QStringLiteral(" , ") + Dates::shortTime(when) + QStringLiteral(" : ") + text;
}

// Members are built before the constructor body runs, so state and display already exist when the
// log is opened.
class ErrorReports : public ::testing::Test {
protected:
    ErrorReports() { Variables::OuvrirFichierErreur(); }

    CoreTestState state;
    RecordingErrorDisplay display;
};

// The cases follow two independent rules: a level up to 2 is logged, and a level at or above
// reportLevel is recorded. Level 3 with reportLevel 2 is therefore recorded but not logged, while
// level 1 does the opposite.
struct LevelCase {
    int level;
    int reportLevel;
    bool logged;
    bool recorded;
};

class ErrorLevel : public ErrorReports, public ::testing::WithParamInterface<LevelCase> { };

TEST_P(ErrorLevel, IsLoggedShownAndRecordedAsItsLevelSays)
{
    Variables::PrefOrdreErreurReport = GetParam().reportLevel;
    Erreur(QStringLiteral("Bad thing : "), QStringLiteral("detail"), GetParam().level);

    const QStringList log = state.logLines();
    // The start line written on opening is always log[0], so a logged report makes two lines and
    // an unlogged one leaves one.
    ASSERT_EQ(log.size(), GetParam().logged ? 2 : 1);
    if (GetParam().logged) {
        EXPECT_TRUE(log[1].endsWith(QStringLiteral(" : Bad thing : detail")));
    }
    ASSERT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(display.shown[0], std::make_pair(QStringLiteral("Bad thing : detail"), GetParam().level));
    const QString line = QString::number(GetParam().level) + QStringLiteral(" : Bad thing : detail\n\r");
    EXPECT_EQ(HistoriqueErreurs, GetParam().recorded ? line : QString());
}

INSTANTIATE_TEST_SUITE_P(Levels, ErrorLevel,
    ::testing::Values(LevelCase { 1, 2, true, false }, LevelCase { 2, 2, true, true }, LevelCase { 3, 2, false, true },
        LevelCase { 3, 4, false, false }, LevelCase { 1, 1, true, true }, LevelCase { 0, 2, true, false },
        LevelCase { -1, 2, true, false }, LevelCase { 7, 2, false, true }));

TEST_F(ErrorReports, DetailIsSetApartAndItsControlCharactersEscaped)
{
    const struct {
        const char* message;
        QString detail;
        const char* shown;
    } cases[] = {
        { "Corrupted file.", QStringLiteral("450"), "Corrupted file. 450" },
        { "Bad head : ", QStringLiteral("a\r[EnvPrefs]\nb\u0085\u2028\x7F\u00E9"),
            "Bad head : a\\x0D[EnvPrefs]\\x0Ab\\x85\\u2028\\x7F\u00E9" },
        { "Nothing more.", QString(), "Nothing more." },
        // A detail that starts with a carriage return goes on a line of its own.
        { "This document cannot be open\u00A0!", QStringLiteral("\r/a\rb.OND"),
            "This document cannot be open\u00A0!\r/a\\x0Db.OND" },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        // All cases run on one fixture, so display and history are emptied each time; the log
        // keeps growing, hence the check on its last line.
        display.shown.clear();
        HistoriqueErreurs.clear();
        Erreur(QString::fromUtf8(c.message), c.detail, 2);
        const QString shown = QString::fromUtf8(c.shown);
        ASSERT_EQ(display.shown.size(), 1u);
        EXPECT_EQ(display.shown[0].first, shown);
        EXPECT_TRUE(state.logLines().back().endsWith(QStringLiteral(" : ") + shown));
        EXPECT_EQ(HistoriqueErreurs, QStringLiteral("2 : ") + shown + QStringLiteral("\n\r"));
    }
}

TEST_F(ErrorReports, WindowGetsTheTranslationAndHistoryTheEnglishMessage)
{
    const QString message = QStringLiteral("Two lines/nsecond : ");
    Erreur(message, QStringLiteral("X"), 2);
    ASSERT_EQ(display.shown.size(), 1u);
    // Only the message is looked up for translation; the detail is added afterwards and so cannot
    // spoil the lookup key.
    EXPECT_EQ(display.shown[0].first, LANGAGE::Langue(message, QStringLiteral("Errors")) + QStringLiteral("X"));
    EXPECT_EQ(HistoriqueErreurs, QStringLiteral("2 : Two lines/nsecond : X\n\r"));
}

TEST_F(ErrorReports, EveryRunAppendsItsStartLineAndDatedReports)
{
    const QDateTime before = QDateTime::currentDateTime();
    Erreur(QStringLiteral("First"), QString(), 2);
    // Dropping the stream and opening again stands for a second program run. The file must be
    // appended to, or the first two lines would be lost.
    Variables::FichierTexteErreur.reset();
    Variables::OuvrirFichierErreur();
    Erreur(QStringLiteral("Second"), QString(), 1);
    const QDateTime after = QDateTime::currentDateTime();

    const QStringList texts = { "NEW OPEN PROGRAMME", "First", "NEW OPEN PROGRAMME", "Second" };
    const QStringList log = state.logLines();
    ASSERT_EQ(log.size(), texts.size());
    // The clock may move on to the next displayed time during the test, so a line may carry the
    // time taken before or after the reports.
    for (qsizetype i = 0; i < texts.size(); ++i)
        EXPECT_TRUE(log[i] == logLine(before, texts[i]) || log[i] == logLine(after, texts[i])) << log[i].toStdString();
}

TEST_F(ErrorReports, WithoutDataFolderReportsStillReachTheHistory)
{
    // The fixture has already opened a log, so it is dropped first; opening in a folder that does
    // not exist then leaves the pointer null, and Erreur has to cope with that.
    Variables::FichierTexteErreur.reset();
    Files::setDataFolder(state.data.file(QStringLiteral("missing")));
    Variables::OuvrirFichierErreur();
    EXPECT_EQ(Variables::FichierTexteErreur, nullptr);
    Erreur(QStringLiteral("Lost"), QString(), 2);
    EXPECT_EQ(display.shown.size(), 1u);
    EXPECT_EQ(HistoriqueErreurs, QStringLiteral("2 : Lost\n\r"));
    Files::setDataFolder(state.data.path());
}

TEST_F(ErrorReports, MailReportCarriesTheHistoryUnchanged)
{
    Erreur(QStringLiteral("a & b = c? "), QStringLiteral("100% sure"), 2);
    Erreur(QStringLiteral("Refused"), QString(), 3);
    MethodesGlobales::Erreurs_RepportByMail();

    ASSERT_EQ(state.services.urls.size(), 1);
    const QUrl url(state.services.urls[0]);
    EXPECT_EQ(url.scheme(), QStringLiteral("mailto"));
    EXPECT_EQ(url.path(), QStringLiteral("ondes-errors@example.org"));
    EXPECT_EQ(url.toString(QUrl::FullyEncoded),
        QStringLiteral("mailto:ondes-errors@example.org?subject=Ondes_Repport_Errors_V4B1&body="
                       "2%20%3A%20a%20%26%20b%20%3D%20c%3F%20100%25%20sure%0A%0D3%20%3A%20Refused%0A%0D"));
    const QUrlQuery query(url);
    // An unescaped & in the history would start a third query item, so exactly two items, subject
    // and body, show that %26 was used.
    EXPECT_EQ(query.queryItems(QUrl::FullyDecoded).size(), 2);
    EXPECT_EQ(query.queryItemValue(QStringLiteral("body"), QUrl::FullyDecoded),
        QStringLiteral("2 : a & b = c? 100% sure\n\r3 : Refused\n\r"));
}

TEST_F(ErrorReports, NoMailWithoutHistory)
{
    // Level 3 is below the report level of 4, so the history stays empty.
    Variables::PrefOrdreErreurReport = 4;
    Erreur(QStringLiteral("Ignored"), QString(), 3);
    MethodesGlobales::Erreurs_RepportByMail();
    EXPECT_TRUE(state.services.urls.isEmpty());
}

TEST(StatusLine, MessageFollowsTheHelpSettingAndEraseAlwaysEmpties)
{
    CoreTestState state;
    {
        // No palette yet: nothing to write to, nothing breaks.
        MethodesGlobales::Message(QStringLiteral("lost"));
        MethodesGlobales::MessageEffacer();
    }
    RecordingStatusLine line;
    Variables::AfficherCommentaires = true;
    MethodesGlobales::Message(QStringLiteral("Enter first point"));
    EXPECT_EQ(line.text(), QStringLiteral("Enter first point"));
    // Switching the setting off drops new messages but leaves the text already shown; only the
    // erase call, which ignores the setting, removes it.
    Variables::AfficherCommentaires = false;
    MethodesGlobales::Message(QStringLiteral("hidden"));
    EXPECT_EQ(line.text(), QStringLiteral("Enter first point"));
    MethodesGlobales::MessageEffacer();
    EXPECT_EQ(line.text(), QString());
}

} // namespace
