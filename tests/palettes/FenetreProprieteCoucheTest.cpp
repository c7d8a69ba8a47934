/*
 * Drives the layer dialog and the colour swatch through their widgets and checks what reaches the
 * layer. A script kept in a static hook runs while the dialog is shown: a test sets the script,
 * starts the operation that opens the dialog, and reads the layer once that operation has
 * returned. A second static hook answers the colour choice. Both hooks outlive a test, so they are
 * cleared after use. The mirror menu is also tested by itself, from a plain list of layers.
 */
#include "PaletteTestSupport.h"

#include "palettes/ChoixCouleur.h"
#include "palettes/FenetreProprieteCouche.h"
#include "palettes/LayerMirrorMenu.h"

#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// The dialog on a layer of a new document, answered by a script while it is
// shown, as the layer's own operation opens it.
class LayerDialogFixture : public ::testing::Test {
protected:
    LayerDialogFixture()
    {
        state.showDocument(&document);
        FenetreProprieteCouche::install();
    }
    ~LayerDialogFixture() override
    {
        // The hooks are static and a script may capture locals of its test, so one left behind
        // would run in the next test with dangling references.
        FenetreProprieteCouche::whileShownForTests = nullptr;
        ChoixCouleur::chooseForTests = nullptr;
        LayerPropertiesDialog::install(nullptr);
    }

    // Opens the dialog on the layer; the script acts while it is shown.
    void applyEdit(Couche& layer, const std::function<void(FenetreProprieteCouche&)>& script)
    {
        // The hook must be set before the call below, which shows the dialog, runs the script and
        // only then returns. Expectations placed after applyEdit therefore see the layer as the
        // closed dialog left it.
        FenetreProprieteCouche::whileShownForTests = script;
        layer.ChangerProprietes();
    }

    // Declared before the document, so it is still alive while the document is destroyed.
    PaletteTestState state;
    Class_Document document;
};

TEST_F(LayerDialogFixture, EditsTheLayerInPlaceMirrorIncluded)
{
    Couche& layer = document.Couches[2];
    document.Couches[4].Nom = QStringLiteral("R&D");
    applyEdit(layer, [](FenetreProprieteCouche& dialog) {
        EXPECT_TRUE(dialog.TypeCouche2->isChecked());
        // The button opens with the bare number of the mirror layer. It takes the text of a row,
        // such as "4 : ...", only once that row is triggered.
        EXPECT_EQ(dialog.MenuCouches->text(), QString::number(3));
        // Fatal, because row 4 is used below and a shorter menu would be indexed past its end.
        ASSERT_EQ(dialog.MenuCouches->menu()->actions().size(), 5);
        // A menu takes '&' for the mark of a shortcut key: "R&D" showed as "RD".
        EXPECT_EQ(dialog.MenuCouches->menu()->actions()[4]->iconText(), QStringLiteral("4 : R&D"));
        dialog.NomCouche->setText(QStringLiteral("Top"));
        // The answer has to be in place before the click, which asks for the colour at once.
        ChoixCouleur::chooseForTests
            = [](const QColor&, const QString&) { return std::optional<QColor>(QColor(1, 2, 3)); };
        QTest::mouseClick(dialog.CouleurCouche, Qt::LeftButton);
        dialog.TypeCouche1->click();
        dialog.MenuCouches->menu()->actions()[4]->trigger();
        EXPECT_EQ(dialog.MenuCouches->text(), dialog.MenuCouches->menu()->actions()[4]->text());
    });
    EXPECT_EQ(layer.Nom, QStringLiteral("Top"));
    EXPECT_EQ(layer.Couleur, QColor(1, 2, 3));
    EXPECT_EQ(layer.Type, Couche::TypeComposants);
    // The row number is stored as the mirror index: row 4 gives layer 4.
    EXPECT_EQ(layer.Couche_Miroire, 4);
}

TEST_F(LayerDialogFixture, LayerZeroKeepsItsTypeAndMirror)
{
    Couche& layer = document.Couches[0];
    applyEdit(layer, [](FenetreProprieteCouche& dialog) {
        // isVisibleTo asks whether the button would show with the dialog, so the answer does not
        // depend on the dialog itself being on screen.
        EXPECT_FALSE(dialog.TypeCouche1->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.TypeCouche2->isVisibleTo(&dialog));
        EXPECT_TRUE(dialog.TextInvisible->isVisibleTo(&dialog));
        EXPECT_FALSE(dialog.MenuCouches->isEnabled());
        EXPECT_EQ(dialog.MenuCouches->text(), QStringLiteral("layer 0"));
        dialog.NomCouche->setText(QString());
    });
    // An emptied name is accepted as it is; no default replaces it.
    EXPECT_EQ(layer.Nom, QString());
    EXPECT_EQ(layer.Type, Couche::TypeBords);
}

TEST_F(LayerDialogFixture, OpeningAndClosingChangesNothing)
{
    // A copy, since the dialog edits the layer in place and a reference would compare the layer
    // with itself.
    const Couche before = document.Couches[1];
    applyEdit(
        document.Couches[1], [](FenetreProprieteCouche& dialog) { EXPECT_TRUE(dialog.TypeCouche1->isChecked()); });
    EXPECT_EQ(document.Couches[1].Nom, before.Nom);
    EXPECT_EQ(document.Couches[1].Type, before.Type);
    EXPECT_EQ(document.Couches[1].Couche_Miroire, before.Couche_Miroire);
}

TEST_F(LayerDialogFixture, NewLayerListsOnlyTheExistingLayers)
{
    // The hook is set directly because there is no layer to edit yet: the default constructor of
    // Couche opens the dialog.
    FenetreProprieteCouche::whileShownForTests = [](FenetreProprieteCouche& dialog) {
        EXPECT_EQ(dialog.NomCouche->text(), QString());
        // Five rows for the five layers of the new document; the layer under construction is not
        // offered as its own mirror.
        EXPECT_EQ(dialog.MenuCouches->menu()->actions().size(), 5);
        EXPECT_EQ(dialog.MenuCouches->text(), QStringLiteral("0"));
        dialog.NomCouche->setText(QStringLiteral("Glue"));
    };
    const Couche layer;
    EXPECT_EQ(layer.Nom, QStringLiteral("Glue"));
    EXPECT_EQ(layer.Type, Couche::TypeComposants);
}

TEST(LayerMirrorMenu, MirrorIndexBeyondTheLayersSelectsNoRow)
{
    const std::vector<Couche> layers { Couche(QColor(), 0, "Edges", 0), Couche(QColor(), 2, "Copper", 1) };
    // With two layers the valid indexes are 0 and 1, so 2 is the first one past the end and -1
    // lies below the start. Both keep the two rows and select neither.
    for (const int32_t mirror : { 2, -1 }) {
        const LayerMirrorMenu menu = LayerMirrorMenu::GenererListeCouches(Couche(QColor(), 2, "x", mirror), layers);
        EXPECT_EQ(menu.rows, QStringList({ "0 : Edges", "1 : Copper" }));
        EXPECT_EQ(menu.selected, -1);
        EXPECT_EQ(menu.caption, QStringLiteral("Untitled"));
    }
}

TEST(ChoixCouleur, CancelChangesNothingAndTheSameColourStillAnnounces)
{
    ChoixCouleur swatch;
    swatch.Couleur = QColor(10, 20, 30);
    int announced = 0;
    QObject::connect(&swatch, &ChoixCouleur::ChangeCouleur, [&announced] { ++announced; });
    QString prompt;
    ChoixCouleur::chooseForTests = [&prompt](const QColor&, const QString& text) {
        prompt = text;
        // An empty optional stands for a cancelled choice, which must not emit the signal.
        return std::optional<QColor>();
    };
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(announced, 0);
    EXPECT_EQ(prompt, QStringLiteral("Select a new color"));
    // Gives back the colour it started from: an accepted choice is announced even when the colour
    // stays the same, so the count goes from 0 to 1.
    ChoixCouleur::chooseForTests = [](const QColor& start, const QString&) { return std::optional<QColor>(start); };
    QTest::mouseClick(&swatch, Qt::LeftButton);
    EXPECT_EQ(announced, 1);
    // No fixture stands behind this test, so it clears the static hook itself.
    ChoixCouleur::chooseForTests = nullptr;

    const QImage picture = swatch.grab().toImage();
    // The swatch is 20 pixels square with a black border one pixel wide: 0 and 19 lie on the
    // border, 1 and 18 are the first and last pixels of the fill.
    ASSERT_EQ(picture.size(), QSize(20, 20));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(19, 19), QColor(0, 0, 0));
    EXPECT_EQ(picture.pixelColor(1, 1), QColor(10, 20, 30));
    EXPECT_EQ(picture.pixelColor(18, 18), QColor(10, 20, 30));
}

} // namespace
