/*
 * Drives the preferences window as a user would and checks that settings reach the controls, and
 * that changes reach the Variables and the preferences file. A fixture starts the core services on
 * a fresh data folder, adds pages and replaces the font list and the pickers with its own answers.
 * Tests set Variables first, then open the window, act on its controls, close it and, where the
 * file matters, quit and read it back. The fixture closes any window left open, so that each test
 * begins without one.
 */
#include "preferences/FenetrePreferences.h"

#include "CoreTestState.h"
#include "TranslationState.h"
#include "core/ClassPage.h"
#include "core/CoreServices.h"
#include "core/PageCatalogue.h"
#include "widgets/CaseAvecAide.h"
#include "palettes/ChoixCouleur.h"

#include <QApplication>
#include <QComboBox>
#include <QEnterEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Selects the old text first so that the typed keys replace it instead of adding to it.
void type(QLineEdit* field, const QString& text)
{
    field->selectAll();
    QTest::keyClicks(field, text);
}

// Clicks near the left edge, at mid height: a check box reacts on its mark and caption, not on the
// empty space that may follow them, so the centre of a wide box could miss.
void clickOn(QWidget* control)
{
    QTest::mouseClick(control, Qt::LeftButton, {}, QPoint(5, control->height() / 2));
}

// A program that has started on a fresh data folder with a small page
// catalogue and three installed fonts; the folder and colour dialogs answer
// from the test.
class FenetrePreferencesTest : public ::testing::Test {
protected:
    // The pages are added after the services have started, and their order matters: the tests
    // choose them by index, 1 being "A3 H" and 2 "Letter V". The hooks for the two pickers capture
    // this fixture, so they must not outlive it.
    FenetrePreferencesTest()
    {
        CoreServices::start();
        for (const char* name : { "A4 H", "A3 H", "Letter V" })
            Variables::PagesList.push_back(
                std::make_unique<ClassPage>(1000, 1000, 0, 0, true, QString::fromLatin1(name)));
        FenetrePreferences::installedFontsForTests = [] { return QStringList { "Sans", "Geneva", "Mono" }; };
        FenetrePreferences::chooseFolderForTests = [this](const QString& startValue) {
            departs << startValue;
            return dossier;
        };
        ChoixCouleur::chooseForTests = [this](const QColor&, const QString&) { return colour; };
    }

    // The order matters: the window is closed while the pages and hooks it may use are still
    // there, and only then are these taken away. Deferred deletions are delivered by hand, because
    // no event loop runs here to do it before the next test.
    ~FenetrePreferencesTest() override
    {
        if (FenetrePreferences* window = openInstance())
            window->OKBouton_Action();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Variables::PagesList.clear();
        FenetrePreferences::installedFontsForTests = nullptr;
        FenetrePreferences::chooseFolderForTests = nullptr;
        ChoixCouleur::chooseForTests = nullptr;
    }

    // Looks for a visible window only, since a closed one can remain among the top-level widgets
    // until its deferred deletion.
    static FenetrePreferences* openInstance()
    {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (auto* preferences = qobject_cast<FenetrePreferences*>(window); preferences && preferences->isVisible())
                return preferences;
        }
        return nullptr;
    }

    // The preferences file as the program writes it at quit.
    QByteArray quitDialog()
    {
        CoreServices::quit();
        return state.prefsFile();
    }

    CoreTestState state;
    // The start folder of each call to the folder picker, which also tells how often it was
    // opened.
    QStringList departs;
    // What the folder picker answers; left empty, it acts as a cancelled dialog.
    QString dossier;
    // What the colour picker answers; without a value, it acts as a cancelled dialog.
    std::optional<QColor> colour;
};

// The settings are changed before the window is opened because the controls take their values from
// them at that moment. Most of the values chosen differ from their neighbours, so a control wired
// to the wrong setting shows up.
TEST_F(FenetrePreferencesTest, OpensOnTheFirstTabWithEveryControlShowingItsSetting)
{
    Variables::AfficherGrilleSchema = false;
    Variables::GrilleDePointsSchema = true;
    Variables::DocAtStart = 3;
    Variables::PasBiseau = 1270;
    Variables::PageR_Default = QStringLiteral("letter v");
    Variables::PoliceLogique = QStringLiteral("Mono");
    Variables::PrintR_Scale = 1200;
    Variables::SchemaCouleurDeGrille = QColor(1, 2, 3);
    FenetrePreferences* window = FenetrePreferences::Show();

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Preferences"));
    // The caption leads back to the chapter name under which the window's texts are translated.
    EXPECT_EQ(LANGAGE::Lang_GetWinName(QStringLiteral("Preferences")), QStringLiteral("WindowPref"));
    EXPECT_TRUE(window->isModal());
    // Wider than laid out, as this platform's font draws the tab captions wider.
    EXPECT_GE(window->width(), 539);
    EXPECT_EQ(window->height(), 468);
    EXPECT_EQ(window->TabPanel1->currentIndex(), 0);
    const QStringList tabs { "Display and colors", "Comportment", "Default Document", "Print and Export" };
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(window->TabPanel1->tabText(i), tabs[i]);
    EXPECT_EQ(window->TexteAide->text(), QString());

    EXPECT_FALSE(window->CaseGrilleDansSchema->isChecked());
    // With the grid off, its point box cannot be used, yet it still shows the stored choice.
    EXPECT_FALSE(window->CaseGrilleDePointSchema->isEnabled());
    EXPECT_TRUE(window->CaseGrilleDePointSchema->isChecked());
    EXPECT_EQ(window->SchemCoul2->Couleur, QColor(1, 2, 3));
    // The setting counts from 1 and the menu from 0, so the stored 3 selects entry 2.
    EXPECT_EQ(window->MenuStart->currentIndex(), 2);
    EXPECT_EQ(window->MenuStart->itemText(0), QStringLiteral("Do Nothing"));
    EXPECT_EQ(window->BiseauTaille->text(), QStringLiteral("1270\u00b5m"));
    EXPECT_EQ(window->BiseauTaille1->text(), QStringLiteral("5"));
    EXPECT_EQ(window->Champ_Chemin_DossierComposants->toolTip(), Variables::CheminDossierModule);
    EXPECT_EQ(window->MenuTailleL->currentText(), QStringLiteral("A4 H"));
    // The stored "letter v" finds its page although the case differs, and the menu shows the
    // page's own spelling.
    EXPECT_EQ(window->MenuTailleR->currentText(), QStringLiteral("Letter V"));
    EXPECT_EQ(window->LMenuPolice->currentText(), QStringLiteral("Mono"));
    // Pictures of sheets are drawn at 20 pixels a millimetre.
    EXPECT_EQ(window->FinesseSchema->value(), 20);
    EXPECT_EQ(window->TexteFinesseS->text(), QStringLiteral("Scheme finesse :20 Pixels / mm"));
    EXPECT_EQ(window->TexteFinesseR->text(), QStringLiteral("PCB finesse : 20 Pixels / mm"));
    EXPECT_EQ(window->PrinterScalePCB->text(), QStringLiteral("1200"));
    EXPECT_TRUE(window->CaseImprimerCouleur->isChecked());
}

// Settings the controls cannot show as stored: a resolution above its
// slider, a start-up action, page and font that no list holds, sizes that
// typing could not give.
TEST_F(FenetrePreferencesTest, OpenAndOkOrEscapeLeaveThePreferencesFileByteForByte)
{
    Variables::DocAtStart = 7;
    Variables::PageL_Default = QStringLiteral("B5");
    Variables::PoliceLogique = QStringLiteral("Gone");
    Variables::PasBiseau = -40;
    Variables::PrintR_Scale = 0;
    Variables::PrintR_Res = 3;
    // Writes the unusual values to the file, from which each later start reads them.
    quitDialog();
    // A run without the window writes the file it read.
    CoreServices::start();
    const QByteArray before = quitDialog();
    // Without this, two empty files would compare as equal and the test would prove nothing.
    ASSERT_FALSE(before.isEmpty());

    // Escape closes it as OK does.
    for (const bool escape : { false, true }) {
        CoreServices::start();
        FenetrePreferences* window = FenetrePreferences::Show();
        // Visits every tab, so that a control which changes its setting merely by being shown is
        // caught too.
        for (int tab = 0; tab < 4; ++tab)
            window->TabPanel1->setCurrentIndex(tab);
        if (escape)
            QTest::keyClick(window, Qt::Key_Escape);
        else
            clickOn(window->OKBouton);
        EXPECT_FALSE(window->isVisible()) << (escape ? "Escape" : "OK");
        EXPECT_EQ(quitDialog(), before) << (escape ? "Escape" : "OK");
    }
}

// One change on a control, OK, quit: the preferences file holds the new
// value under the setting's key.
struct Changement {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* nameText;
    std::function<void(FenetrePreferences&)> run;
    const char* chapterTitle;
    const char* key;
    // The text expected in the file; "<data>" in it is replaced by the data folder, whose path is
    // known only at run time.
    const char* fieldValue;
};

class EachControl : public FenetrePreferencesTest, public ::testing::WithParamInterface<Changement> { };

// Runs one row from click to file. Both pickers are given an answer for every row, though only the
// folder and colour rows open one.
TEST_P(EachControl, ChangeOkQuitReachesThePreferencesFile)
{
    dossier = state.data.path() + QStringLiteral("MyLib");
    colour = QColor(10, 20, 30);
    FenetrePreferences* window = FenetrePreferences::Show();
    GetParam().run(*window);
    clickOn(window->OKBouton);
    quitDialog();

    // Reads the file with a fresh object, so a value that changed only in memory does not pass.
    Classe_Preference wasRead(QStringLiteral("ONDES 4 Prefs"));
    ASSERT_TRUE(wasRead.Fichier_Lire());
    QString expected = QString::fromUtf8(GetParam().fieldValue);
    expected.replace(QStringLiteral("<data>"), state.data.path());
    EXPECT_EQ(wasRead.VALRead(QString::fromUtf8(GetParam().chapterTitle), QString::fromUtf8(GetParam().key)), expected);
}

// Brings a tab forward before a row types into it, as a user would have to. Rows that call click()
// or set a value directly reach their control on a hidden page as well.
void tabPage(FenetrePreferences& window, int tab)
{
    window.TabPanel1->setCurrentIndex(tab);
}

// A click flips a box, so the expected Yes or No depends on the setting a fresh data folder starts
// with. Colours are written with three digits for each component: 10, 20, 30 becomes R010G020B030.
const Changement changes[] = {
    { "GreenPoint", [](FenetrePreferences& w) { w.CheckBox4->click(); }, "EnvPrefs", "display green point", "No" },
    { "PointGridPCB", [](FenetrePreferences& w) { w.CaseGrilleDePointCuivre->click(); }, "EnvPrefs",
        "point grid in PCB", "Yes" },
    { "Links", [](FenetrePreferences& w) { w.CheckBox9->click(); }, "EnvPrefs", "See electrical link", "No" },
    { "SchematicBackground", [](FenetrePreferences& w) { QTest::mouseClick(w.SchemCoul1, Qt::LeftButton); },
        "EnvColors", "SCH, Back color", "R010G020B030" },
    { "SelectedObjects", [](FenetrePreferences& w) { QTest::mouseClick(w.CouleurSelection, Qt::LeftButton); },
        "EnvColors", "Selected Objets Color", "R010G020B030" },
    { "StartAction",
        [](FenetrePreferences& w) {
            tabPage(w, 1);
            // Entry 3 is the fourth of the menu and is stored as 4, since the setting counts from
            // 1.
            w.MenuStart->setCurrentIndex(3);
        },
        "LastDocuments", "Operation at Start", "4" },
    { "Imperial", [](FenetrePreferences& w) { w.CheckBox6->click(); }, "EnvPrefs", "measurement in imperial systeme",
        "Yes" },
    { "FineSteps",
        [](FenetrePreferences& w) {
            tabPage(w, 1);
            // The typed 100 is above the largest value accepted and is stored as 20.
            type(w.BiseauTaille1, QStringLiteral("100"));
        },
        "ConstructObjects", "Number of SHIFTED translation with arrows", "20" },
    { "BevelSize",
        [](FenetrePreferences& w) {
            tabPage(w, 1);
            // The unit is dropped and only the leading number is stored.
            type(w.BiseauTaille, QStringLiteral("800 \u00b5m"));
        },
        "ConstructObjects", "bevel size", "800" },
    { "OnlyOnWorkLayer", [](FenetrePreferences& w) { w.CheckBox111->click(); }, "Attraction",
        "Attraction on all Layer (PCB)", "Yes" },
    { "DuplicateBelow", [](FenetrePreferences& w) { w.DupliqueBas->click(); }, "ConstructObjects", "Duplicate to below",
        "No" },
    { "LibraryFolder", [](FenetrePreferences& w) { w.PushButton1->click(); }, "EnvPrefs", "Defaut Component path",
        "<data>MyLib/" },
    // The two page keys are crossed in the file.
    { "SchematicPage", [](FenetrePreferences& w) { w.MenuTailleL->setCurrentIndex(2); }, "Default Document", "PCB Size",
        "Letter V" },
    { "BoardPage", [](FenetrePreferences& w) { w.MenuTailleR->setCurrentIndex(1); }, "Default Document", "SCH Size",
        "A3 H" },
    { "Font", [](FenetrePreferences& w) { w.LMenuPolice->setCurrentIndex(2); }, "EnvPrefs", "SCH font", "Mono" },
    { "SchematicResolution",
        [](FenetrePreferences& w) {
            tabPage(w, 3);
            // One page step is 3, which takes the slider from 20 down to 17.
            w.FinesseSchema->triggerAction(QAbstractSlider::SliderPageStepSub);
        },
        "Printer", "SCH Resolution", "17" },
    { "BoardResolution", [](FenetrePreferences& w) { w.FinesseRoutage->setValue(35); }, "Printer", "PCB Resolution",
        "35" },
    { "ColourExport", [](FenetrePreferences& w) { w.CaseCouleurCouche->click(); }, "Printer", "colored exportation",
        "No" },
    { "SeveralPages", [](FenetrePreferences& w) { w.PlusieurPages->click(); }, "Printer", "print schem on several page",
        "Yes" },
    { "SchematicScale",
        [](FenetrePreferences& w) {
            tabPage(w, 3);
            // Words after the number are ignored, and the value is stored when the OK click closes
            // the window.
            type(w.PrinterScaleSCH, QStringLiteral("1500 per mille"));
        },
        "Printer", "SCH Scale", "1500" },
};

INSTANTIATE_TEST_SUITE_P(
    Table, EachControl, ::testing::ValuesIn(changes), [](const auto& info) { return info.param.nameText; });

TEST_F(FenetrePreferencesTest, TextsAreTranslatedInTheWindowsChapterAndMissingOnesStayEnglish)
{
    // Both language files must be in the data folder before the language is loaded.
    for (const char* language : { "English", "Francais" })
        state.data.write(QString::fromLatin1(language) + QStringLiteral("/Ondes_Lang.txt"),
            TranslationState::testLanguageFile(QString::fromLatin1(language)));
    TranslationState lang;
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    FenetrePreferences* window = FenetrePreferences::Show();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Pr\u00e9f\u00e9rences"));
    // The translated caption must lead to the same chapter as the English one does.
    EXPECT_EQ(LANGAGE::Lang_GetWinName(window->windowTitle()), QStringLiteral("WindowPref"));
    // This text is missing from the French test file, so the box keeps its English caption and the
    // gap is written to the error log, checked below.
    EXPECT_EQ(window->CheckBox4->text(), QStringLiteral("Display green point"));
    EXPECT_EQ(window->CheckBox4->WinName, QStringLiteral("WindowPref"));
    EXPECT_TRUE(lang.errorLog.join(u'\n').contains(
        QStringLiteral("Langage Error : Missing word [Display green point] in chapter [WindowPref] in language file "
                       "[Francais].")))
        << lang.errorLog.join(u'\n').toStdString();
}

TEST_F(FenetrePreferencesTest, GridBoxEnablesItsPointBoxAndLeavesItsTick)
{
    FenetrePreferences* window = FenetrePreferences::Show();
    // The clicks below only mean "off, then on" if the box starts ticked.
    ASSERT_TRUE(window->CaseGrilleDansCuivre->isChecked());
    const bool points = Variables::GrilleDePointsRoutage;
    clickOn(window->CaseGrilleDansCuivre);
    EXPECT_FALSE(Variables::AfficherGrilleRoutage);
    EXPECT_FALSE(window->CaseGrilleDePointCuivre->isEnabled());
    // Switching the grid off disables the point box without touching its tick, so the user's
    // choice is still there when the grid returns.
    EXPECT_EQ(window->CaseGrilleDePointCuivre->isChecked(), points);
    clickOn(window->CaseGrilleDansCuivre);
    EXPECT_TRUE(window->CaseGrilleDePointCuivre->isEnabled());
    EXPECT_EQ(Variables::GrilleDePointsRoutage, points);
}

// Neither picker has been given an answer here, so both behave as if the user had cancelled.
TEST_F(FenetrePreferencesTest, CancelledPickersChangeNothing)
{
    const QString library = Variables::CheminDossierModule;
    const QColor background = Variables::RoutageCouleurDeFond;
    FenetrePreferences* window = FenetrePreferences::Show();
    window->PushButton1->click();
    QTest::mouseClick(window->RoutCoul1, Qt::LeftButton);
    EXPECT_EQ(Variables::CheminDossierModule, library);
    EXPECT_EQ(window->Champ_Chemin_DossierComposants->toolTip(), library);
    EXPECT_EQ(Variables::RoutageCouleurDeFond, background);
    EXPECT_EQ(window->RoutCoul1->Couleur, background);
    // Proves that the folder picker really was opened once, so the unchanged path is due to the
    // cancelled choice and not to a button that does nothing.
    ASSERT_EQ(departs.size(), 1);
}

// The field shows both ends of a path too long for it, the whole path in its
// tooltip, also for a folder chosen with Browse.
TEST_F(FenetrePreferencesTest, ALongComponentFolderIsElidedInTheMiddle)
{
    const QString deep = QStringLiteral("/a folder with a long name/and another one/and a third/components/");
    Variables::CheminDossierModule = QStringLiteral("/home/someone") + deep;
    dossier = state.data.path() + QStringLiteral("chosen") + deep;
    FenetrePreferences* window = FenetrePreferences::Show();
    QLineEdit* field = window->Champ_Chemin_DossierComposants;
    // The first pass checks the path set before the window opened. The click that ends it chooses
    // the other folder, which the second pass then checks.
    for (int pass = 0; pass < 2; ++pass) {
        const QString path = Variables::CheminDossierModule;
        EXPECT_EQ(field->toolTip(), path);
        // Only two characters are compared, because how much of the start survives depends on the
        // width of the font.
        EXPECT_TRUE(field->text().startsWith(path.left(2))) << field->text().toStdString();
        EXPECT_TRUE(field->text().endsWith(QStringLiteral("components/"))) << field->text().toStdString();
        EXPECT_TRUE(field->text().contains(QChar(0x2026))) << field->text().toStdString();
        // The shortened text must fit the field in the font actually used, whichever that is.
        EXPECT_LE(field->fontMetrics().horizontalAdvance(field->text()), field->width());
        window->PushButton1->click();
    }
}

TEST_F(FenetrePreferencesTest, HelpAreaShowsTheHelpOfTheBoxUnderTheMouse)
{
    FenetrePreferences* window = FenetrePreferences::Show();
    window->TabPanel1->setCurrentIndex(FenetrePreferences::Comportement);
    const QString help = QStringLiteral("Activate magnetizing on the objects, and the handles of the selected objects");
    EXPECT_EQ(window->CheckBox11->toolTip(), help);

    // Enter and leave events are sent straight to the box, so the result does not depend on where
    // the real pointer is.
    const auto enterField = [](QWidget* box) {
        QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
        QApplication::sendEvent(box, &enter);
    };
    const auto leaveField = [](QWidget* box) {
        QEvent leave(QEvent::Leave);
        QApplication::sendEvent(box, &leave);
    };
    enterField(window->CheckBox11);
    EXPECT_EQ(window->TexteAide->text(), help);
    leaveField(window->CheckBox11);
    EXPECT_EQ(window->TexteAide->text(), QString());
    // A box without help leaves the area empty; the laid-out "-" does not come back.
    enterField(window->CheckBox6);
    EXPECT_EQ(window->TexteAide->text(), QString());
    EXPECT_EQ(window->CheckBox6->toolTip(), QString());
}

TEST_F(FenetrePreferencesTest, OneWindowAtATimeAndANewOneAfterOk)
{
    FenetrePreferences* window = FenetrePreferences::Show();
    window->TabPanel1->setCurrentIndex(FenetrePreferences::Comportement);
    // Asking again returns the open window and leaves its tab alone, whereas ShowImpression below
    // returns the same window but turns it to the print tab.
    EXPECT_EQ(FenetrePreferences::Show(), window);
    EXPECT_EQ(window->TabPanel1->currentIndex(), FenetrePreferences::Comportement);
    EXPECT_EQ(FenetrePreferences::ShowImpression(), window);
    EXPECT_EQ(window->TabPanel1->currentIndex(), FenetrePreferences::ImpressionExport);

    // The unit is typed along with the number to show that only 1250 is kept. Until the window
    // closes the setting still holds its former 1000.
    type(window->PrinterScalePCB, QStringLiteral("1250mm"));
    EXPECT_EQ(Variables::PrintR_Scale, 1000) << "a scale is stored when the window closes";
    clickOn(window->OKBouton);
    EXPECT_EQ(Variables::PrintR_Scale, 1250);

    FenetrePreferences* next = FenetrePreferences::Show();
    EXPECT_NE(next, window);
    // The new window opens on the first tab, not on the one its predecessor was left on, but it
    // does show the scale stored at closing.
    EXPECT_EQ(next->TabPanel1->currentIndex(), FenetrePreferences::AffichageCouleurs);
    EXPECT_EQ(next->PrinterScalePCB->text(), QStringLiteral("1250"));
}

} // namespace
