/*
 * Exercises the sheets and layers palette against a real document, in both directions. The
 * document's lists go to the palette through refill(), and presses, ticks, typed names and double
 * clicks come back as changes to the document. Tests emit the list widgets' signals themselves and
 * set modifier keys through Keyboard, so no real mouse or key is involved. Choosing or showing a
 * row leaves the document unmodified, while renaming and moving objects are edits that Undo takes
 * back.
 */
#include "PaletteTestSupport.h"
#include "core/View.h"

#include "DocumentTestAccess.h"
#include "board/ZeRoutageCourbe.h"
#include "palettes/FenetreProprieteCouche.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "palettes/SheetsLayersActions.h"
#include "platform/Keyboard.h"
#include "schematic/ZeLogiqueTexte.h"
#include "window/Window_Document.h"

#include <QLineEdit>
#include <QListWidget>
#include <QScreen>
#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

// A document of three sheets and five layers, current, with both palettes
// open and filled as a document's activation fills them.
class LayersFixture : public ::testing::Test {
protected:
    LayersFixture()
    {
        // The values differ from one another and from zero, so that a row or an index mixed up
        // shows: sheet 1 and layer 2 are current, and layer 3 is the hidden one that later tests
        // tick.
        document.ListeFeuilles = { "Power", "Logic", "Connectors" };
        document.FeuilleEnCours = 1;
        document.Couches[3].Visible = false;
        document.Couches[0].Visible = true;
        document.RoutageCoucheDeTravail = 2;
        state.showDocument(&document);
        tools.reset(Palette::instance());
        FenetreProprieteCouche::install();
        palette = PaletteLayer::instance();
        refill();
    }
    ~LayersFixture() override
    {
        // Asks for the existing palette, so that none is built just to be deleted.
        delete PaletteLayer::existing();
        FenetreProprieteCouche::whileShownForTests = nullptr;
        LayerPropertiesDialog::install(nullptr);
        // Tests may leave Option held down; the reset keeps it from reaching the next test.
        Keyboard::reset();
    }

    // Always sends the fixture's own document, whichever one is current. The test of leftover rows
    // relies on this.
    void refill()
    {
        DocumentPalettes::current()->RefaireListe(
            document.ListeFeuilles, document.FeuilleEnCours, document.Couches, document.RoutageCoucheDeTravail);
    }

    PaletteTestState state;
    Class_Document document;
    // Declared after the document, so the tool palette is destroyed before it.
    std::unique_ptr<Palette> tools;
    PaletteLayer* palette = nullptr;
};

TEST_F(LayersFixture, RowsVisibilityAndSelectionFromTheDocument)
{
    // Asserted, not just expected, because the loop below reads five rows and five layers by
    // index.
    ASSERT_EQ(document.Couches.size(), 5U);
    ASSERT_EQ(palette->ListeFeuille->count(), 3);
    ASSERT_EQ(palette->ListeCouche->count(), 5);
    EXPECT_EQ(palette->ListeFeuille->currentRow(), 1);
    EXPECT_EQ(palette->ListeCouche->currentRow(), 2);
    for (int i = 0; i < 5; ++i) {
        const QListWidgetItem& item = *palette->ListeCouche->item(i);
        EXPECT_EQ(item.text(), document.Couches[i].Nom);
        EXPECT_EQ(item.checkState() == Qt::Checked, document.Couches[i].Visible) << i;
        EXPECT_EQ(item.foreground().color(), document.Couches[i].Couleur) << i;
    }
    EXPECT_FALSE(document.Modifie()) << "filling changes nothing";
}

// The palette widens for a long layer name as the list fills, but never
// beyond the screen.
TEST_F(LayersFixture, WidensForLongLayerNamesUpToTheScreen)
{
    palette->show();
    // The width before the long name is the measure for the growth.
    const int laidOut = palette->width();
    document.Couches[1].Nom = QStringLiteral("Components on the components side of the board");
    refill();
    const QListWidget& list = *palette->ListeCouche;
    EXPECT_GT(palette->width(), laidOut);
    // Growing is not enough: the visible part of the list must hold the widest row.
    EXPECT_GE(list.viewport()->width(), list.sizeHintForColumn(0));
    // 255 wide letters would need more room than a screen has, so this refill reaches the upper
    // limit.
    document.Couches[1].Nom = QString(255, u'W');
    refill();
    EXPECT_LE(palette->width(), palette->screen()->availableGeometry().width());
}

TEST_F(LayersFixture, ClicksChooseTheLayerAndSheetAndCheckBoxesShowLayers)
{
    // A press makes row 4 the working layer. The tick on row 3 below changes only that layer's
    // visibility.
    emit palette->ListeCouche->itemPressed(palette->ListeCouche->item(4));
    EXPECT_EQ(document.RoutageCoucheDeTravail, 4);
    palette->ListeCouche->item(3)->setCheckState(Qt::Checked);
    EXPECT_TRUE(document.Couches[3].Visible);
    emit palette->ListeFeuille->itemPressed(palette->ListeFeuille->item(2));
    EXPECT_EQ(document.FeuilleEnCours, 2);
    EXPECT_FALSE(document.Modifie());
}

// The board view shows or hides a layer as soon as its box is ticked.
TEST_F(LayersFixture, TickingALayerRedrawsTheBoardView)
{
    Window_Document window(document);
    document.MyWindow = &window;
    window.Set_Proportion(0);
    auto track = std::make_unique<ZeRoutageCourbe>(&document);
    // On layer 3, which the fixture hides, so the first drawing must come out without the track.
    track->Couche_R = 3;
    track->X = { 2000, 18000 };
    track->Y = { 5000, 5000 };
    track->Epaisseur = { 1000, 1000 };
    track->CalcMinMax();
    document.Objet_Ajouter(std::move(track), false);
    window.Dessiner(Redraw::All, View::Board);
    // A copy of the drawn image. QImage shares its pixels until one side is painted on, so later
    // redraws leave this copy as it was.
    const QImage hidden = window.canvas(View::Board).Layers.Graph_Doc;
    palette->ListeCouche->item(3)->setCheckState(Qt::Checked);
    EXPECT_FALSE(window.canvas(View::Board).Layers.Graph_Doc == hidden) << "the track is drawn";
    // Hiding the layer again must give the very same pixels, which shows that nothing of the track
    // is left behind.
    palette->ListeCouche->item(3)->setCheckState(Qt::Unchecked);
    EXPECT_TRUE(window.canvas(View::Board).Layers.Graph_Doc == hidden) << "and gone again";
}

// Rows left of another document, as a refill that came late would leave
// them, act on nothing in the current one.
TEST_F(LayersFixture, RowsLeftFromAClosedDocumentChangeNothing)
{
    Class_Document small; // rows 2, 3 and 4 name nothing in it
    small.Couches.resize(2);
    // Tried with no current document and then with one too small for the rows: layer rows 3 and 4
    // and sheet row 2 lie beyond its two layers and one sheet.
    for (Class_Document* current : { static_cast<Class_Document*>(nullptr), &small }) {
        state.showDocument(current);
        // Fills the palette from the fixture's document although another, or none, is now current.
        // That is how the leftover rows come about.
        refill();
        emit palette->ListeCouche->itemPressed(palette->ListeCouche->item(4));
        // The state is flipped, not set, since setting the value a row already has would send no
        // change and test nothing.
        palette->ListeCouche->item(3)->setCheckState(
            palette->ListeCouche->item(3)->checkState() == Qt::Checked ? Qt::Unchecked : Qt::Checked);
        emit palette->ListeFeuille->itemPressed(palette->ListeFeuille->item(2));
        palette->ListeFeuille->item(2)->setText(QStringLiteral("x"));
    }
    EXPECT_EQ(document.RoutageCoucheDeTravail, 2);
    EXPECT_FALSE(document.Couches[3].Visible);
    EXPECT_EQ(document.FeuilleEnCours, 1);
    // The small document keeps its first layer and its single sheet: no index was taken over and
    // no sheet was added to fit the row.
    EXPECT_EQ(small.RoutageCoucheDeTravail, 0);
    EXPECT_EQ(small.ListeFeuilles.size(), 1);
    EXPECT_FALSE(small.Modifie());
}

TEST_F(LayersFixture, ShiftClickRenamesTheSheetAsAnEditThatCanBeUndone)
{
    // Shift has to be down only while the press is handled, as that is when the palette decides
    // between choosing the sheet and renaming it.
    Keyboard::setKeyDown(Keyboard::Shift, true);
    emit palette->ListeFeuille->itemPressed(palette->ListeFeuille->item(0));
    Keyboard::setKeyDown(Keyboard::Shift, false);
    EXPECT_EQ(document.FeuilleEnCours, 1) << "the current sheet stays";
    // Setting the item's text sends the same change signal as typing in the row does.
    palette->ListeFeuille->item(0)->setText(QStringLiteral("Supply"));
    EXPECT_EQ(document.ListeFeuilles[0], QStringLiteral("Supply"));
    EXPECT_TRUE(document.Modifie());
    document.Annuler();
    EXPECT_EQ(document.ListeFeuilles[0], QStringLiteral("Power"));
    // Undo must reach the palette too, not just the document.
    EXPECT_EQ(palette->ListeFeuille->item(0)->text(), QStringLiteral("Power"));

    // 300 letters are cut to 255.
    SheetsLayersActions::renameSheet(&document, 0, QString(300, u'a'));
    EXPECT_EQ(document.ListeFeuilles[0].size(), 255) << "as the file holds it";
}

// The open palette follows an edit that adds or removes sheets; a name typed
// in it is an edit too, which leaves the rows the typing goes on in.
TEST_F(LayersFixture, FollowsTheSheetsAnEditRemovesAndKeepsItsRowsWhileRenaming)
{
    // The support class starts this flag as false; it is set here so that the palette counts as
    // open and follows the edit.
    state.globals.set(Variables::Voir_Fen_Layer, true);
    document.SupprimerFeuille(0);
    ASSERT_EQ(palette->ListeFeuille->count(), 2);
    EXPECT_EQ(palette->ListeFeuille->item(0)->text(), QStringLiteral("Logic"));

    Keyboard::setKeyDown(Keyboard::Shift, true);
    // Row 1 is now "Connectors", as removing sheet 0 moved the others up by one.
    emit palette->ListeFeuille->itemPressed(palette->ListeFeuille->item(1));
    Keyboard::setKeyDown(Keyboard::Shift, false);
    palette->ListeFeuille->item(1)->setText(QStringLiteral("Plugs"));
    EXPECT_EQ(document.ListeFeuilles, QStringList({ "Logic", "Plugs" }));
    EXPECT_FALSE(palette->ListeFeuille->item(1)->flags() & Qt::ItemIsEditable) << "the typing ended in the row";
}

TEST_F(LayersFixture, OptionDoubleClickMovesSelectedObjectsOffLayerZero)
{
    // One track on each copper layer, and an edge on layer 0.
    std::vector<ZeSuperObjet*> made;
    // The first stands for an edge that must stay, the second has to move and the third is already
    // at the target. Option with a double click on row 3 thus turns layers 0, 2, 3 into 0, 3, 3.
    for (const int32_t layer : { 0, 2, 3 }) {
        auto track = std::make_unique<ZeRoutageCourbe>(&document);
        track->Couche_R = layer;
        track->X = { 0, 5000 };
        track->Y = { 0, 0 };
        track->Epaisseur = { 300, 300 };
        track->CalcMinMax();
        // The document owns the track; the list keeps plain pointers, which serve here because
        // nothing is undone.
        made.push_back(document.Objet_Ajouter(std::move(track), true));
    }
    for (ZeSuperObjet* object : made)
        document.Selectionner_InvEtat(object);
    Keyboard::setKeyDown(Keyboard::Option, true);
    palette->ListeCouche->setCurrentRow(3);
    emit palette->ListeCouche->itemDoubleClicked(palette->ListeCouche->item(3));
    EXPECT_EQ(made[0]->Couche_R, 0);
    EXPECT_EQ(made[1]->Couche_R, 3);
    EXPECT_EQ(made[2]->Couche_R, 3);
    EXPECT_TRUE(document.Modifie());
}

// Sending the selection to a layer or a sheet is an edit: Undo sends it back.
TEST_F(LayersFixture, OptionDoubleClicksMovingTheSelectionAreTakenBackByUndo)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&document);
    track->Couche_R = 2;
    track->X = { 0, 5000 };
    track->Y = { 0, 0 };
    track->Epaisseur = { 300, 300 };
    track->CalcMinMax();
    document.Objet_Ajouter(std::move(track), true);
    auto text = std::make_unique<ZeLogiqueTexte>(QStringLiteral("GND"), 10, 0, 0, &document);
    text->Couche_L = 1;
    document.Objet_Ajouter(std::move(text), true);
    // Undo may give the objects back anew.
    const auto onBoard = [this] { return document.Objets.at(0).get(); };
    const auto inSchematic = [this] { return document.Objets.at(1).get(); };
    const auto selectBoth = [&] {
        document.Selectionner_InvEtat(onBoard());
        document.Selectionner_InvEtat(inSchematic());
    };
    Keyboard::setKeyDown(Keyboard::Option, true);

    selectBoth();
    // The target is the item passed with the signal. The track goes from layer 2 to 3 and back
    // with Undo.
    emit palette->ListeCouche->itemDoubleClicked(palette->ListeCouche->item(3));
    ASSERT_EQ(onBoard()->Couche_R, 3);
    document.Annuler();
    EXPECT_EQ(onBoard()->Couche_R, 2);

    // Selected afresh, because the objects Undo gave back may not be those selected before.
    selectBoth();
    // The same gesture on the sheet list moves the text from sheet 1 to 2, and Undo brings it back
    // to 1.
    emit palette->ListeFeuille->itemDoubleClicked(palette->ListeFeuille->item(2));
    ASSERT_EQ(inSchematic()->Couche_L, 2);
    document.Annuler();
    EXPECT_EQ(inSchematic()->Couche_L, 1);
}

TEST_F(LayersFixture, DoubleClickOpensThePropertiesShowsTheNewNameAndUndoGivesTheOldOneBack)
{
    const QString before = document.Couches[3].Nom;
    // Runs while the dialog is up and types the name in place of a user.
    FenetreProprieteCouche::whileShownForTests
        = [](FenetreProprieteCouche& dialog) { dialog.NomCouche->setText(QStringLiteral("Inner 1")); };
    palette->ListeCouche->setCurrentRow(3);
    emit palette->ListeCouche->itemDoubleClicked(palette->ListeCouche->item(3));
    EXPECT_EQ(document.Couches[3].Nom, QStringLiteral("Inner 1"));
    EXPECT_EQ(palette->ListeCouche->item(3)->text(), QStringLiteral("Inner 1"));
    EXPECT_TRUE(document.Modifie());
    document.Annuler();
    EXPECT_EQ(document.Couches[3].Nom, before);
    EXPECT_EQ(palette->ListeCouche->item(3)->text(), before);

    // Clears what the rename and its undo left, so that the last check sees the second dialog
    // alone.
    DocumentTestAccess::setModified(document, false);
    FenetreProprieteCouche::whileShownForTests = [](FenetreProprieteCouche&) {};
    emit palette->ListeCouche->itemDoubleClicked(palette->ListeCouche->item(3));
    EXPECT_FALSE(document.Modifie()) << "closed without a change";
}

TEST_F(LayersFixture, PageFollowsTheEditedView)
{
    // Goes through the bridge, the way code outside the palette turns its page.
    PaletteBridge::current()->setLayerPage(1);
    EXPECT_EQ(palette->PanelLayers->currentIndex(), 1);
    PaletteBridge::current()->setLayerPage(0);
    EXPECT_EQ(palette->PanelLayers->currentIndex(), 0);
}

} // namespace
