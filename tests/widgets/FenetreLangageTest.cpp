/*
 * Checks the window that asks for a language, first by itself and then as the chooser that the
 * language loader calls when it is given no name. The fixture fills a temporary data folder with
 * real language folders and look-alikes, then installs the window as chooser. The choice comes
 * back through Variables::FichierLangue, and the loader tests also look at what load() returns and
 * reports.
 */
#include "widgets/FenetreLangage.h"

#include "core/LANGAGE.h"
#include "core/Variables.h"
#include "platform/Files.h"

#include "QtPrinters.h"
#include "RecordingServices.h"
#include "TempDataFolder.h"
#include "TranslationState.h"

#include <QTimer>
#include <gtest/gtest.h>

namespace {

QStringList rows(const QComboBox& menu)
{
    QStringList result;
    for (int i = 0; i < menu.count(); ++i)
        result << menu.itemText(i);
    return result;
}

class LanguageChooser : public ::testing::Test {
protected:
    LanguageChooser()
    {
        // Two folders qualify, with file names in different letter case. The three entries after
        // them must not be listed: a plain file, a folder without a language file, and a folder
        // whose "language file" is itself a folder.
        data.write(
            QStringLiteral("Francais/Ondes_Lang.txt"), TranslationState::testLanguageFile(QStringLiteral("Francais")));
        data.write(
            QStringLiteral("english/ondes_lang.TXT"), TranslationState::testLanguageFile(QStringLiteral("English")));
        data.write(QStringLiteral("Deutsch"), "a plain file named like a language");
        data.write(QStringLiteral("Empty/readme.txt"), "no language file");
        data.write(QStringLiteral("Folder/Ondes_Lang.txt/inside"), "a folder named like the language file");
        FenetreLangage::installAsLanguageChooser();
    }

    // Picks a row of the chooser as soon as the loader shows it, then OK.
    static void answerWith(const QString& row)
    {
        // load() blocks while the chooser is open, so the answer has to be queued before the call;
        // the timer fires once the chooser's event loop runs.
        QTimer::singleShot(0, [row] {
            FenetreLangage* window = FenetreLangage::instance();
            window->MenuLangage->setCurrentText(row);
            window->OKBoutton->click();
        });
    }

    TempDataFolder data;
    RecordingServices services;
    TranslationState lang;
};

} // namespace

TEST_F(LanguageChooser, ListsTheFoldersHoldingALanguageFileThenNone)
{
    FenetreLangage* window = FenetreLangage::instance();
    EXPECT_EQ(FenetreLangage::instance(), window) << "one window";
    window->show();
    EXPECT_EQ(rows(*window->MenuLangage), (QStringList { "english", "Francais", "<none>" }));
    EXPECT_EQ(window->MenuLangage->currentIndex(), 0);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Choose your language :"));
    EXPECT_EQ(window->size(), QSize(300, 117));
    EXPECT_TRUE(window->isModal());
    EXPECT_TRUE(window->OKBoutton->isDefault());

    window->MenuLangage->setCurrentIndex(1);
    window->OKBoutton->click();
    EXPECT_EQ(Variables::FichierLangue, QStringLiteral("Francais"));
    EXPECT_FALSE(window->isVisible());
    // instance() hands out one shared window, so it is deleted to let the next test build its own
    // list.
    delete window;
}

TEST_F(LanguageChooser, WithoutDataFolderOnlyNoneIsListed)
{
    Files::setDataFolder(data.path() + QStringLiteral("missing/"));
    FenetreLangage* window = FenetreLangage::instance();
    window->show();
    EXPECT_EQ(rows(*window->MenuLangage), QStringList { "<none>" });
    delete window;
}

TEST_F(LanguageChooser, TheLoaderLoadsTheChosenLanguage)
{
    answerWith(QStringLiteral("Francais"));
    EXPECT_TRUE(lang.load(QString()));
    EXPECT_EQ(Variables::FichierLangue, QStringLiteral("Francais"));
    EXPECT_EQ(LANGAGE::Langue(QStringLiteral("Hello"), QStringLiteral("App")), QStringLiteral("Bonjour"));
}

TEST_F(LanguageChooser, ChoosingNoneLoadsNothingAndReportsNothing)
{
    answerWith(QStringLiteral("<none>"));
    EXPECT_FALSE(lang.load(QString()));
    // The row's text is stored as it stands, which tells a refusal from no answer at all, where
    // the name stays empty.
    EXPECT_EQ(Variables::FichierLangue, QStringLiteral("<none>"));
    EXPECT_TRUE(Variables::DossierData.isEmpty());
    EXPECT_TRUE(lang.errorLog.isEmpty());
    EXPECT_TRUE(services.messages.isEmpty());
}

TEST_F(LanguageChooser, ClosingWithoutOKLeavesTheLanguageUnchosen)
{
    QTimer::singleShot(0, [] { FenetreLangage::instance()->reject(); });
    EXPECT_FALSE(lang.load(QString()));
    EXPECT_TRUE(Variables::FichierLangue.isEmpty());
    EXPECT_TRUE(lang.errorLog.isEmpty());
}
