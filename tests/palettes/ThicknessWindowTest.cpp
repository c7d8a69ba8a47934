/*
 * Checks the window of pad, track and text sizes, whose fields and the global size settings must
 * agree. Building the window shows the settings without storing anything, and from then on each
 * character typed is read and stored at once if it makes a usable size. Stored values are whole
 * micrometres even when the fields show mils. The later tests follow sizes beyond the fields: into
 * a pad tool in progress, and back from an object picked in the document.
 */
#include "PaletteTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "palettes/BoutonAvecIcone.h"
#include "palettes/ThicknessModel.h"
#include "palettes/ThicknessWindow.h"
#include "ports/SizesPalette.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"

#include <QLineEdit>
#include <QRadioButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The sizes at their start values, the palette closed; each test opens it.
class ThicknessFixture : public ::testing::Test {
protected:
    ThicknessFixture()
    {
        auto& g = state.globals;
        g.set(Variables::MesuresEnPouces, false);
        // Starts as false, so that a test can see building the window turn it on.
        g.set(Variables::AfficherEpaisseur, false);
        g.set(Variables::PastilleHauteur, 2000);
        g.set(Variables::PastilleLargeur, 2000);
        g.set(Variables::PastilleTrou, 700);
        g.set(Variables::PastilleHauteurDefaut, 2000);
        // 600 is none of the three presets below, so a preset that became current by mistake would
        // show.
        g.set(Variables::EpaisseurRoute, 600);
        g.set(Variables::EpaisseurRouteTab, std::array<int32_t, 3> { 500, 700, 1000 });
        g.set(Variables::Texte_Hauteur, 2000);
        g.set(Variables::Texte_Largeur, 1000);
        g.set(Variables::Texte_EpaisseurT, 100);
        ThicknessWindow::install();
    }
    ~ThicknessFixture() override
    {
        // Deleted after each test, so the next one builds the window from its own start values.
        delete ThicknessWindow::existing();
        SizesPalette::install(nullptr);
    }

    // Works through key events, as a user does, and so passes through an empty field and each
    // partial number. "1500" is seen as 1, 15, 150 and 1500, and the last one stays stored.
    static void type(QLineEdit* field, const QString& text)
    {
        field->setFocus();
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, text);
    }

    PaletteTestState state;
};

TEST_F(ThicknessFixture, BuildingShowsTheSettingsAndTakesNothing)
{
    ThicknessWindow* palette = ThicknessWindow::instance();
    EXPECT_TRUE(Variables::AfficherEpaisseur);
    EXPECT_EQ(palette->PageEp->currentIndex(), 0);
    EXPECT_EQ(palette->HauteurPastilleTXT->text(), QString::fromUtf8("2000 µm")) << "never in millimetres";
    EXPECT_EQ(palette->RouteEpaisseur[0]->text(), QString::fromUtf8("500 µm"));
    EXPECT_EQ(palette->EpaisseurTTexte->text(), QString::fromUtf8("100 µm"));
    // The current 600 matches no preset, so no radio button may be checked.
    for (QRadioButton* radio : palette->ChoixRoute)
        EXPECT_FALSE(radio->isChecked());
    EXPECT_EQ(Variables::EpaisseurRoute, 600) << "the presets did not become current";
    palette->close();
    EXPECT_FALSE(Variables::AfficherEpaisseur);
}

TEST_F(ThicknessFixture, ImperialFieldsShowMilsAndReadMils)
{
    Variables::MesuresEnPouces = true;
    ThicknessWindow* palette = ThicknessWindow::instance();
    // 500 / 25.4 is 19.685, shown with one decimal as 19.7. The hole below keeps two: 700 / 25.4
    // is 27.559, shown as 27.56.
    EXPECT_EQ(palette->RouteEpaisseur[0]->text(), QStringLiteral("19.7mil"));
    EXPECT_EQ(palette->TrouPastilleTXT->text(), QStringLiteral("27.56mil"));
    // Reading the rounded text back could shift the stored size, so the setting must be untouched.
    EXPECT_EQ(Variables::PastilleTrou, 700) << "building reads nothing back";
    type(palette->hauteurTexte, QStringLiteral("20"));
    // 20 mils times 25.4 is 508 micrometres.
    EXPECT_EQ(Variables::Texte_Hauteur, 508);
}

// Each character typed is taken at once; what is no size keeps the last size.
TEST_F(ThicknessFixture, TypedTextsStoreSizesAboveZeroWithinInt32)
{
    struct Case {
        const char* typed;
        int32_t stored;
    };
    // "2 mm" gives 2: the leading number counts and the unit typed after it converts nothing.
    // "0.5" never reaches a whole micrometre, so the old size stays. For 3000000000 the first nine
    // digits make 300000000, which fits; the tenth would pass 2147483647 and is refused.
    const Case cases[] = {
        { "1500", 1500 }, { "2 mm", 2 }, { "", 2000 }, { "0", 2000 }, { "-5", 2000 }, { "abc", 2000 }, { "0.5", 2000 },
        { "3000000000", 300000000 }, // the last character would go beyond int32
    };
    ThicknessWindow* palette = ThicknessWindow::instance();
    for (const Case& c : cases) {
        // Put back for each case, so that 2000 afterwards means that nothing was stored.
        Variables::PastilleHauteur = 2000;
        type(palette->HauteurPastilleTXT, QString::fromUtf8(c.typed));
        EXPECT_EQ(Variables::PastilleHauteur, c.stored) << c.typed;
    }
    EXPECT_EQ(Variables::PastilleHauteurDefaut, 2000) << "the default pad size stays";
}

TEST_F(ThicknessFixture, TypingRearmsThePadToolInProgressWithEachCharacter)
{
    Class_Document document;
    Window_Document window(document);
    state.showDocument(&document);
    state.globals.set(Variables::CurrentWindow, &window);
    state.globals.set(Variables::CheminPastille, QString());
    // The tool is armed before the window exists, so the pad it holds starts with the old height
    // and can change only through the typing.
    window.Action_Preparer(ToolCode::Pad);
    ThicknessWindow* palette = ThicknessWindow::instance();
    std::vector<int32_t> heights;
    // Empties the field, so that the digits are not added to "2000 µm".
    palette->HauteurPastilleTXT->clear();
    for (const QChar c : QStringLiteral("150")) {
        QTest::keyClick(palette->HauteurPastilleTXT, c.toLatin1());
        // Checked after each key, since the tool is armed anew each time and the next line follows
        // the pointer.
        ASSERT_TRUE(window.tools().CurrentAction);
        heights.push_back(
            static_cast<const ZeRoutagePastille&>(*window.tools().CurrentAction->ObjetsEnAttente.front()).Hauteur);
    }
    EXPECT_EQ(heights, (std::vector<int32_t> { 1, 15, 150 }));
}

TEST_F(ThicknessFixture, PresetFieldsAndRadioButtons)
{
    ThicknessWindow* palette = ThicknessWindow::instance();
    palette->show();
    palette->activateWindow();
    // A widget gets the keyboard focus only in an active window, and this test is about focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(palette));
    // The focus alone selects the radio button and takes nothing.
    QTest::mouseClick(palette->RouteEpaisseur[1], Qt::LeftButton);
    palette->RouteEpaisseur[1]->setFocus();
    EXPECT_TRUE(palette->ChoixRoute[1]->isChecked());
    EXPECT_EQ(Variables::EpaisseurRoute, 600);

    type(palette->RouteEpaisseur[1], QStringLiteral("800"));
    // The radio button of this field is checked, so the typed 800 goes both into the preset and
    // into the current track width.
    EXPECT_EQ(Variables::EpaisseurRouteTab, (std::array<int32_t, 3> { 500, 800, 1000 }));
    EXPECT_EQ(Variables::EpaisseurRoute, 800);

    QTest::mouseClick(palette->ChoixRoute[2], Qt::LeftButton);
    EXPECT_EQ(Variables::EpaisseurRoute, 1000);

    // Return leaves the field and takes nothing more.
    type(palette->RouteEpaisseur[0], QStringLiteral("450"));
    QTest::keyClick(palette->RouteEpaisseur[0], Qt::Key_Return);
    EXPECT_FALSE(palette->RouteEpaisseur[0]->hasFocus());
    // The text stays as typed, without the unit: leaving the field does not write it anew.
    EXPECT_EQ(palette->RouteEpaisseur[0]->text(), QStringLiteral("450"));
    EXPECT_EQ(Variables::EpaisseurRouteTab[0], 450);
}

TEST_F(ThicknessFixture, PageButtonsTurnPagesOnlyWhileADocumentIsCurrent)
{
    ThicknessWindow* palette = ThicknessWindow::instance();
    palette->EPBout[2]->click();
    // With no document current the click is refused and the first page stays.
    EXPECT_EQ(palette->PageEp->currentIndex(), 0);
    Class_Document document;
    state.showDocument(&document);
    // Takes the tool code the click hands on and drops it, as only the page matters here.
    BoutonAvecIcone::restoreCodeForTests = [](ToolCode) {};
    palette->EPBout[2]->click();
    BoutonAvecIcone::restoreCodeForTests = nullptr;
    EXPECT_EQ(palette->PageEp->currentIndex(), 2);
    EXPECT_EQ(palette->EPBout[1]->toolTip(), QStringLiteral("Road size"));
}

// The eyedropper opens the closed palette, turns its page and puts the sizes
// in as typed ones.
TEST_F(ThicknessFixture, EyedropperOnAPadAndOnATrack)
{
    Class_Document document;
    auto& pad = static_cast<ZeRoutagePastille&>(
        *document.Objet_Ajouter(std::make_unique<ZeRoutagePastille>(0, 0, &document), false));
    pad.Hauteur = 2500;
    pad.Largeur = 1500;
    pad.DiametreTrou = 900;
    // The sizes were set after the pad was added, so its bounds have to be worked out again before
    // a point is looked up in it.
    pad.CalcMinMax();
    auto track = std::make_unique<ZeRoutageCourbe>(&document);
    track->Couche_R = 2;
    track->X = { 10000, 20000 };
    track->Y = { 0, 0 };
    track->Epaisseur = { 400, 400 };
    track->CalcMinMax();
    document.Objet_Ajouter(std::move(track), false);

    document.Get_Object_properties(0, 0, View::Board);
    // Asks for the existing window, since instance() would build one and hide a failure to open
    // it.
    ThicknessWindow* palette = ThicknessWindow::existing();
    ASSERT_NE(palette, nullptr);
    EXPECT_EQ(palette->PageEp->currentIndex(), 0);
    EXPECT_EQ(palette->PastilleLargeurTXT->text(), QString::fromUtf8("1500 µm"));
    EXPECT_EQ(Variables::PastilleLargeur, 1500);
    EXPECT_EQ(Variables::PastilleHauteur, 2500);
    EXPECT_EQ(Variables::PastilleTrou, 900);

    palette->ChoixRoute[0]->setChecked(true);
    // Halfway along the track, which runs from 10000 to 20000, and far from the pad at 0.
    document.Get_Object_properties(15000, 0, View::Board);
    EXPECT_EQ(palette->PageEp->currentIndex(), 1);
    EXPECT_EQ(palette->RouteEpaisseur[2]->text(), QString::fromUtf8("400 µm"));
    // The picked width goes into the third preset although the first radio button is checked, and
    // it becomes the current width as well.
    EXPECT_EQ(Variables::EpaisseurRouteTab, (std::array<int32_t, 3> { 500, 700, 400 }));
    EXPECT_EQ(Variables::EpaisseurRoute, 400);
    EXPECT_TRUE(palette->ChoixRoute[0]->isChecked()) << "the radio buttons stay";
}

} // namespace
