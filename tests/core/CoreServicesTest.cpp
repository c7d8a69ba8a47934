/*
 * Follows the program's start and quit through what they leave behind: log lines, the preference
 * file, the errors shown and the address opened for the report. The tests run start, and some then
 * quit, on the data folder of a CoreTestState. One test swaps in services that look at the state
 * of things in the middle of quit. Another takes away the right to write and expects start itself
 * to report it.
 */
#include "core/CoreServices.h"

#include "CoreTestState.h"
#include "OrdinaryUser.h"

#include <QFile>

#include <gtest/gtest.h>

#include <sys/stat.h>

namespace {

// Checks, when the mail client is asked for, that everything before it in
// the Quit command is done.
class QuitOrderServices : public RecordingServices {
public:
    bool openUrl(const QUrl& url) override
    {
        logClosed = Variables::FichierTexteErreur == nullptr;
        QByteArray bytes;
        // The file existing is not enough: it must already hold the value that the test changed,
        // AfficherCommentaires being written as "Display Help : No" when false.
        prefsWritten = Files::readAll(Files::dataFolder() + QStringLiteral("ONDES 4 Prefs"), bytes)
            && bytes.contains("Display Help : No");
        return RecordingServices::openUrl(url);
    }

    bool logClosed = false;
    bool prefsWritten = false;
};

TEST(CoreServices, ReadingErrorsOfTheStartAreLoggedInEnglish)
{
    CoreTestState state;
    state.data.write(QStringLiteral("ONDES 4 Prefs"), "Another program's file");
    EXPECT_FALSE(CoreServices::start());
    const QStringList log = state.logLines();
    ASSERT_EQ(log.size(), 2);
    EXPECT_TRUE(log[0].endsWith(QStringLiteral(" : NEW OPEN PROGRAMME")));
    EXPECT_TRUE(log[1].endsWith(QStringLiteral(" : Can't read preference file ! ONDES 4 Prefs.")));
    EXPECT_TRUE(Variables::AfficherCommentaires);
}

TEST(CoreServices, QuitWritesSettingsThenClosesTheLogThenOffersTheReport)
{
    CoreTestState state;
    QuitOrderServices services;
    CoreServices::start();
    Variables::AfficherCommentaires = false;
    // Puts an entry in the error history, which is what makes quit offer the report.
    MethodesGlobales::Erreur(QStringLiteral("Something failed"), QString(), 2);
    CoreServices::quit();

    ASSERT_EQ(services.urls.size(), 1);
    EXPECT_TRUE(services.logClosed);
    EXPECT_TRUE(services.prefsWritten);

    // The next start reads back what this run wrote.
    EXPECT_TRUE(CoreServices::start());
    EXPECT_FALSE(Variables::AfficherCommentaires);
}

TEST(CoreServices, QuitWithoutHistoryOffersNoReport)
{
    CoreTestState state;
    CoreServices::start();
    CoreServices::quit();
    EXPECT_TRUE(state.services.urls.isEmpty());
    EXPECT_FALSE(state.prefsFile().isEmpty());
}

// The settings of the run would be lost at quit: the user hears of it at
// the start, while there is still time to act.
TEST(CoreServices, ADataFolderWhereThePreferencesCannotBeWrittenIsReportedAtTheStart)
{
    CoreTestState state;
    RecordingErrorDisplay errors;
    const QString path = state.data.file(QStringLiteral("ONDES 4 Prefs"));
    for (const bool lockedFile : { false, true }) {
        SCOPED_TRACE(lockedFile ? "read-only file" : "read-only folder");
        errors.shown.clear();
        if (lockedFile) {
            // Lifts the 0555 of the first round, so that in this round only the file's own 0444
            // stands in the way of writing.
            chmod(QFile::encodeName(state.data.path()).constData(), 0777);
            state.data.write(QStringLiteral("ONDES 4 Prefs"), "ONDES 4 Prefs\r\r[EnvPrefs]\rLanguage : <none>");
            chmod(QFile::encodeName(path).constData(), 0444);
        } else {
            chmod(QFile::encodeName(state.data.path()).constData(), 0555);
        }
        {
            // Permission bits do not hold back root, so start runs as an ordinary user, for the
            // length of this block only.
            const OrdinaryUser user;
            CoreServices::start();
        }
        ASSERT_EQ(errors.shown.size(), 1u) << errors.reported();
        EXPECT_EQ(errors.shown[0],
            std::pair(
                QStringLiteral("Can't write preference file ! ") + path + QStringLiteral(" : Permission denied"), 2));
    }
    errors.shown.clear();
    // With folder and file writable again, the same start must report nothing.
    chmod(QFile::encodeName(path).constData(), 0644);
    CoreServices::start();
    EXPECT_TRUE(errors.shown.empty()) << errors.reported();
}

} // namespace
