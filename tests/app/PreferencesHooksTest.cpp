/*
 * Checks that the Options buttons of the print and export windows and the Preferences menu command
 * all lead to one preferences window, on the right tab. The fixture installs the application's
 * real preferences hooks, and the tests then look for the visible window and read its current tab.
 */
#include "AppTestState.h"

#include "output/ui/FenetreExport.h"
#include "output/ui/FenetreImprimer.h"
#include "output/ui/OutputHooks.h"
#include "preferences/FenetrePreferences.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <gtest/gtest.h>

namespace {

// The application's hooks of the preferences window, with the other windows
// of the program recording.
class PreferencesHooks : public ::testing::Test {
protected:
    // Runs after the member app is built, so these hooks are put in over the state it has set up.
    PreferencesHooks() { App::installPreferences(); }
    ~PreferencesHooks() override
    {
        closeEveryWindow();
        // The hook is static and outlives the test. An empty lambda, unlike an empty function
        // object, can still be called.
        OutputHooks::OuvrirPreferencesImpression = [] {};
    }

    // Looks only for visible windows, as a closed one may still exist hidden. Returns null when
    // there is none, so the tests assert on it before use.
    static FenetrePreferences* shown()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* preferences = qobject_cast<FenetrePreferences*>(window); preferences && preferences->isVisible())
                return preferences;
        }
        return nullptr;
    }

    AppTestState app;
};

TEST_F(PreferencesHooks, OptionsButtonsOpenThePrintAndExportTab)
{
    FenetreExport::Show()->BoutonOptions->click();
    FenetrePreferences* preferences = shown();
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->TabPanel1->currentIndex(), FenetrePreferences::ImpressionExport);

    // Open on another tab: the same window comes forward on "Print and Export".
    preferences->TabPanel1->setCurrentIndex(FenetrePreferences::Comportement);
    FenetreImprimer::Show()->BoutonOptions->click();
    // The same pointer means the open window was reused and no second one was made.
    EXPECT_EQ(shown(), preferences);
    EXPECT_EQ(preferences->TabPanel1->currentIndex(), FenetrePreferences::ImpressionExport);
}

TEST_F(PreferencesHooks, MenuCommandOpensOnTheFirstTabAndKeepsAnOpenWindowAsItIs)
{
    App::_EditionPreferences_Action();
    FenetrePreferences* preferences = shown();
    ASSERT_NE(preferences, nullptr);
    EXPECT_EQ(preferences->TabPanel1->currentIndex(), FenetrePreferences::AffichageCouleurs);
    // Moves away from the tab a new opening starts on, so that a second command which reset the
    // tab would be noticed.
    preferences->TabPanel1->setCurrentIndex(FenetrePreferences::DocumentParDefaut);
    App::_EditionPreferences_Action();
    EXPECT_EQ(shown(), preferences);
    EXPECT_EQ(preferences->TabPanel1->currentIndex(), FenetrePreferences::DocumentParDefaut);
}

} // namespace
