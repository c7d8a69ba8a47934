/*
 * Checks the controls that translate their own captions. A control takes its window's title when
 * the window is first shown, finds the chapter declared for that title, and looks up its English
 * caption there; a menu item does its lookup at each EnableMenu() instead. The order is therefore:
 * load a language, build the controls, declare the title, show the window. The tests read the
 * captions, the chapter kept in WinName, and the reports collected by TranslationState.
 */
#include "widgets/CaseAvecAide.h"
#include "widgets/GroupeBoxTraduit.h"
#include "widgets/MenuAvecTraduction.h"
#include "widgets/RadioBouton_Traduit.h"
#include "widgets/TxtTraduit.h"

#include "core/LANGAGE.h"

#include "QtPrinters.h"
#include "RecordingServices.h"
#include "TempDataFolder.h"
#include "TranslationState.h"

#include <QCoreApplication>
#include <QDialog>
#include <QEnterEvent>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using LANGAGE::Langue;

namespace {

const QString help = QStringLiteral("Prompts and messages are shown on the status line.");

// A dialog laid out in English, as the windows of the program are: the
// controls exist before the window declares its title.
class Dialog : public QDialog {
public:
    // The controls are made without a parent, and adding them to the layout gives them to the
    // dialog. The radio button belongs to the group box, so it sits one level deeper and must
    // still find the title of the window.
    Dialog()
        : text(new TxtTraduit(QStringLiteral("Units")))
        , group(new GroupeBoxTraduit(QStringLiteral("Colors")))
        , radio(new RadioBouton_Traduit(QStringLiteral("Metric"), group))
        , box(new CaseAvecAide(QStringLiteral("Display help"), help))
    {
        auto* layout = new QVBoxLayout(this);
        layout->addWidget(text);
        layout->addWidget(group);
        layout->addWidget(box);
        // Keeps the caption as it is at the moment of the signal, which shows both how often Open2
        // comes and whether the translation was done by then.
        connect(box, &CaseAvecAide::Open2, [this] { captionAtOpen2 << box->text(); });
    }

    // What a dialog does while it is built: translate its title in its
    // chapter, then declare the translated title.
    void declareTitle(const QString& english, const QString& chapter)
    {
        setWindowTitle(Langue(english, chapter));
        LANGAGE::Lang_DeclareWinName(windowTitle(), chapter);
    }

    TxtTraduit* text;
    GroupeBoxTraduit* group;
    RadioBouton_Traduit* radio;
    CaseAvecAide* box;
    QStringList captionAtOpen2;
};

class TranslatedControls : public ::testing::Test {
protected:
    TranslatedControls()
    {
        data.write(
            QStringLiteral("English/Ondes_Lang.txt"), TranslationState::testLanguageFile(QStringLiteral("English")));
        data.write(
            QStringLiteral("Francais/Ondes_Lang.txt"), TranslationState::testLanguageFile(QStringLiteral("Francais")));
    }

    TempDataFolder data;
    RecordingServices services;
    TranslationState lang;
};

void hover(QWidget& widget)
{
    // Sent directly, so the tests depend neither on the real mouse pointer nor on the widget being
    // under it.
    QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
    QCoreApplication::sendEvent(&widget, &enter);
}

void leave(QWidget& widget)
{
    QEvent event(QEvent::Leave);
    QCoreApplication::sendEvent(&widget, &event);
}

} // namespace

TEST_F(TranslatedControls, TranslateOnceWhenTheirWindowOpens)
{
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    Dialog dialog;
    dialog.declareTitle(QStringLiteral("Preferences"), QStringLiteral("WindowPref"));
    EXPECT_EQ(dialog.text->text(), QStringLiteral("Units")) << "nothing happens before the window opens";

    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), QStringLiteral("Préférences"));
    EXPECT_EQ(dialog.text->text(), QStringLiteral("Unités"));
    EXPECT_EQ(dialog.group->title(), QStringLiteral("Couleurs"));
    EXPECT_EQ(dialog.radio->text(), QStringLiteral("Métrique"));
    EXPECT_EQ(dialog.box->text(), QStringLiteral("Afficher l'aide"));
    EXPECT_EQ(dialog.box->Commentaire, QStringLiteral("Les invites et messages s'affichent sur la ligne d'état."));
    EXPECT_EQ(dialog.box->toolTip(), dialog.box->Commentaire);
    EXPECT_EQ(dialog.captionAtOpen2, QStringList { QStringLiteral("Afficher l'aide") })
        << "Open2 comes once, after the translation";
    EXPECT_EQ(dialog.text->WinName, QStringLiteral("WindowPref"));
    EXPECT_EQ(dialog.box->WinName, QStringLiteral("WindowPref"));

    // A second showing must not translate again: "Unités" is no English key, so looking it up
    // would log a missing word.
    dialog.hide();
    dialog.show();
    EXPECT_EQ(dialog.text->text(), QStringLiteral("Unités"));
    EXPECT_EQ(dialog.captionAtOpen2.size(), 1);
    EXPECT_TRUE(lang.errorLog.isEmpty()) << "a translation is never looked up again";
}

TEST_F(TranslatedControls, TwoWindowsWithTheSameTitleShareTheFirstChapter)
{
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    Dialog first;
    first.declareTitle(QStringLiteral("Preferences"), QStringLiteral("WindowPref"));
    Dialog second;
    second.setWindowTitle(QStringLiteral("Préférences"));
    // Chapters are found by window title and the first declaration wins: "Préférences" already
    // leads to WindowPref, so WindowExport is ignored and "Units" is looked up in WindowPref.
    LANGAGE::Lang_DeclareWinName(second.windowTitle(), QStringLiteral("WindowExport"));
    second.show();
    EXPECT_EQ(second.text->WinName, QStringLiteral("WindowPref"));
    EXPECT_EQ(second.text->text(), QStringLiteral("Unités"));
}

TEST_F(TranslatedControls, AnUndeclaredWindowKeepsTheEnglishCaptions)
{
    Variables::DisplayMissingTraduction = true;
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Untitled"));
    auto* text = new TxtTraduit(QStringLiteral("Units"), &dialog);
    dialog.show();
    EXPECT_EQ(text->text(), QStringLiteral("Units"));
    EXPECT_TRUE(text->WinName.isEmpty());
    // One failure leads to the other: the unknown title gives an empty chapter name, and the
    // lookup of "Units" in that empty chapter fails in turn.
    EXPECT_EQ(lang.statusLine,
        (QStringList {
            QStringLiteral("Langage Error : The chapter for window [Untitled] was not found in language file."),
            QStringLiteral("Langage Error : The language chapter [] was not found in language file.") }));
}

TEST_F(TranslatedControls, WithoutLanguageOnlyTheUndeclaredTitleIsReported)
{
    Dialog dialog;
    dialog.show();
    EXPECT_EQ(dialog.text->text(), QStringLiteral("Units"));
    EXPECT_EQ(dialog.box->Commentaire, help);
    // The four are text, group, radio and box. With no language loaded, the word lookup that
    // follows adds no report of its own.
    EXPECT_EQ(lang.errorLog.size(), 4) << "one report per control, from the window-title lookup";
}

TEST_F(TranslatedControls, TheCheckBoxShowsItsHelpWhileTheMouseIsOverIt)
{
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    QLabel helpArea(QStringLiteral("text of another control"));
    // The help area is shared by all check boxes and is a local here, so it has to be unset before
    // the test ends.
    CaseAvecAide::setHelpArea(&helpArea);
    Dialog dialog;
    dialog.declareTitle(QStringLiteral("Preferences"), QStringLiteral("WindowPref"));
    auto* silent = new CaseAvecAide(QStringLiteral("Metric"), QString());
    dialog.layout()->addWidget(silent);
    dialog.show();

    hover(*dialog.box);
    EXPECT_EQ(helpArea.text(), QStringLiteral("Les invites et messages s'affichent sur la ligne d'état."));
    // Puts in a foreign text so that the next check can tell that leaving clears the area,
    // whatever it holds.
    helpArea.setText(QStringLiteral("text of another control"));
    leave(*dialog.box);
    EXPECT_EQ(helpArea.text(), QString());

    EXPECT_EQ(silent->toolTip(), QString());
    helpArea.setText(QStringLiteral("text of another control"));
    hover(*silent);
    // A box without help clears the area on entry, so the help of another control does not seem to
    // belong to it.
    EXPECT_EQ(helpArea.text(), QString());
    CaseAvecAide::setHelpArea(nullptr);
}

TEST_F(TranslatedControls, AMenuItemTranslatesItsFirstTextAtEveryEnabling)
{
    ASSERT_TRUE(lang.load(QStringLiteral("Francais")));
    MenuAvecTraduction item(QStringLiteral("File"));
    item.EnableMenu();
    EXPECT_EQ(item.text(), QStringLiteral("Fichier"));
    // The new text does not last: EnableMenu() starts from the first text, kept in NomEnFrancais,
    // so "Edit" gives way to "Fichier" again.
    item.setText(QStringLiteral("Edit"));
    item.EnableMenu();
    EXPECT_EQ(item.text(), QStringLiteral("Fichier"));
    EXPECT_EQ(item.NomEnFrancais, QStringLiteral("File"));

    // A separator's "-" is left alone and not looked up, or it would be logged as a missing word.
    MenuAvecTraduction separator(QStringLiteral("-"));
    separator.EnableMenu();
    EXPECT_EQ(separator.text(), QStringLiteral("-"));
    EXPECT_TRUE(lang.errorLog.isEmpty());

    MenuAvecTraduction missing(QStringLiteral("Quit"));
    missing.EnableMenu();
    missing.EnableMenu();
    EXPECT_EQ(missing.text(), QStringLiteral("Quit"));
    const QString report
        = QStringLiteral("Langage Error : Missing word [Quit] in chapter [Menus] in language file [Francais].\r");
    // Nothing remembers the failed lookup: two enablings give two equal reports, and the English
    // caption stays.
    EXPECT_EQ(lang.errorLog, (QStringList { report, report }));
}
