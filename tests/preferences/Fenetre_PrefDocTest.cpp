/*
 * Drives the document preferences window through its real widgets and checks what reaches the
 * document, its canvases and its undo state. The base fixture points the data folder at a small
 * page catalogue, loads it and makes a document current before a window exists. Tests of opening
 * go through Ouvrir, with a hook that acts on the window while it is shown; the others take the
 * instance and work its combo boxes and buttons directly. The layer tests derive from a second
 * fixture that shows the layers tab, with a scripted dialog standing in for the person, and end by
 * comparing Gerber exports of two boards.
 */
#include "preferences/Fenetre_PrefDoc.h"
#include "../output/GerberChecker.h"
#include "DocumentTestAccess.h"
#include "PrefDocTestSupport.h"
#include "TranslationState.h"
#include "core/ClassPage.h"
#include "core/View.h"
#include "output/ExportGerber.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"
#include "palettes/Palette.h"
#include "palettes/PaletteLayer.h"
#include "ports/PrefDocOpener.h"
#include "preferences/ListeCouches.h"
#include "widgets/TxtTraduit.h"
#include "window/Window_Document.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

namespace {

// The window goes once the event that closed it has returned.
void runDeferredDeletes()
{
    // DeferredDelete is named explicitly because processEvents called outside an event loop leaves
    // such deletions pending, and the window would still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

// A current document on pages of a small catalogue, with its window model.
class PrefDocWindowFixture : public ::testing::Test {
protected:
    PrefDocWindowFixture()
    {
        // The folder must be set before the file is written and loaded, and the load must come
        // before PagesList is indexed. In a record the first number is the one found again in
        // SizeH, so A3 H has a SizeH of 420000.
        state.globals.set(Variables::DossierData, state.core.data.path() + QStringLiteral("English/"));
        writeCatalogue(
            record("A4 H", 297000, 210000) + record("A3 H", 420000, 297000) + record("Euro", 100000, 160000));
        Variables::LoadPages();
        doc.SetPage(*Variables::PagesList[0], View::Schematic);
        // This page is built by hand with a lower-case name, so it differs from the catalogue's
        // "Euro". That lets the tests tell the document's own page from the list entry it is
        // matched with.
        doc.SetPage(ClassPage(100000, 160000, 0, 0, true, QStringLiteral("euro")), View::Board);
        state.showDocument(&doc);
    }
    ~PrefDocWindowFixture() override
    {
        // The body of the destructor runs before the members go, so the window is deleted while
        // the document and the state still exist. When no window is left the pointer is null and
        // the delete does nothing.
        delete Fenetre_PrefDoc::existing();
        // The hooks capture local variables of a test body by reference, and those are gone by
        // now; a hook left in place would be called with dangling references by a later test.
        Fenetre_PrefDoc::whileShownForTests = nullptr;
        // A window assigned here was a local of the test body and has already been destroyed, so
        // the document must not keep its address while it is destroyed itself.
        doc.MyWindow = nullptr;
    }

    void writeCatalogue(const QByteArray& text)
    {
        state.core.data.write(QStringLiteral("English/pages_description.txt"), text);
    }

    // Reads the texts of one column from top to bottom: 0 holds the layer names, 1 the names of
    // their mirrors. A window must exist, as its pointer is dereferenced unchecked.
    QStringList rows(int column) const
    {
        QStringList texts;
        const ListeCouches& list = *Fenetre_PrefDoc::existing()->ListeGauche;
        for (int i = 0; i < list.topLevelItemCount(); ++i)
            texts << list.topLevelItem(i)->text(column);
        return texts;
    }

    PrefDocTestState state;
    ScriptedLayerDialog dialog;
    Class_Document doc;
};

TEST_F(PrefDocWindowFixture, OpeningAndPressingOkChangesNothing)
{
    RecordingDocumentWindow window;
    doc.MyWindow = &window;
    // The addresses are kept rather than the contents, so that replacing a page by an equal copy
    // would also count as a change.
    const ClassPage* pageL = doc.PageL.get();
    const ClassPage* pageR = doc.PageR.get();
    int shown = 0;
    // The hook has to be set before Ouvrir, because it runs during that call: the counter is
    // already 1 when Ouvrir returns.
    Fenetre_PrefDoc::whileShownForTests = [&](Fenetre_PrefDoc& prefs) {
        ++shown;
        EXPECT_EQ(prefs.TabPreference->currentIndex(), Fenetre_PrefDoc::OngletCouches);
        EXPECT_EQ(prefs.windowTitle(), QStringLiteral("Document Preferences"));
        EXPECT_EQ(prefs.Taille_L->currentText(), QStringLiteral("A4 H"));
        EXPECT_EQ(prefs.Taille_R->currentText(), QStringLiteral("Euro")); // by name, ignoring case
        EXPECT_EQ(prefs.Taille_L->count(), 3);
        EXPECT_EQ(rows(0).size(), 5);
        prefs.BoutonOK->click();
    };
    Fenetre_PrefDoc::Ouvrir(Fenetre_PrefDoc::OngletCouches);
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(doc.PageL.get(), pageL);
    EXPECT_EQ(doc.PageR.get(), pageR);
    EXPECT_FALSE(doc.Modifie());
    // A null DocSauve shows that no undo snapshot was taken, so filling the combo boxes was not
    // mistaken for a choice of size.
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_TRUE(window.fitted.empty());
    EXPECT_EQ(window.activations, 1);
    runDeferredDeletes();
    // Closing only schedules the deletion; the instance becomes null once the deferred deletes
    // have been run.
    EXPECT_EQ(Fenetre_PrefDoc::existing(), nullptr);
}

TEST(PrefDocTranslation, EveryTextOfTheWindowIsInItsChapter)
{
    PrefDocTestState state;
    TempDataFolder data { true };
    TranslationState lang;
    // The language is loaded before the window is created, so that the window is built with these
    // texts available.
    ASSERT_TRUE(lang.load(QStringLiteral("English")));
    Class_Document doc;
    state.showDocument(&doc);
    // There is no fixture to delete the window here, so the pointer owns it. Being declared after
    // the document, it is destroyed first.
    std::unique_ptr<Fenetre_PrefDoc> prefs(Fenetre_PrefDoc::instance());
    prefs->TabPreference->setCurrentIndex(Fenetre_PrefDoc::OngletCouches);
    prefs->show();
    EXPECT_EQ(prefs->StaticText2->text(), QStringLiteral("Miror Layers :"));
    EXPECT_EQ(prefs->TabPreference->tabText(Fenetre_PrefDoc::OngletTaille), QStringLiteral("Document size"));
    EXPECT_EQ(prefs->BoutonAjouter->text(), QStringLiteral("Add…"));
    EXPECT_EQ(lang.history, QStringList());
}

TEST_F(PrefDocWindowFixture, AnOpenerWaitsForTheEventLoopAndASecondOneOnlyTurnsTheTab)
{
    Fenetre_PrefDoc::install();
    int shown = 0;
    Fenetre_PrefDoc::whileShownForTests = [&](Fenetre_PrefDoc& prefs) {
        ++shown;
        prefs.show();
        // This second call comes while the first window is still open. It must return with the tab
        // changed and without running the hook again, which is why the counter ends at 1.
        Fenetre_PrefDoc::Ouvrir(Fenetre_PrefDoc::OngletTaille);
        EXPECT_EQ(prefs.TabPreference->currentIndex(), Fenetre_PrefDoc::OngletTaille);
        prefs.BoutonOK->click();
    };
    PrefDocOpener::open(Fenetre_PrefDoc::OngletCouches);
    // The opener only queues the request: nothing exists until processEvents runs, and then the
    // hook both uses and closes the window within that one call.
    EXPECT_EQ(Fenetre_PrefDoc::existing(), nullptr);
    QCoreApplication::processEvents();
    // The installed opener is global, so it is emptied before the test ends and later tests do not
    // open this window through it.
    PrefDocOpener::install({});
    EXPECT_EQ(shown, 1);
    // Whether the closed window has already been deleted depends on the event processing, so both
    // outcomes are accepted as long as nothing remains visible.
    const Fenetre_PrefDoc* left = Fenetre_PrefDoc::existing();
    EXPECT_TRUE(left == nullptr || !left->isVisible());
}

TEST_F(PrefDocWindowFixture, ChoosingABoardSizeFitsTheBoardViewAndSurvivesAReload)
{
    Window_Document window(doc);
    doc.MyWindow = &window;
    // Both canvases get the same size and the same zoom of 40. A changed zoom on the board and an
    // unchanged one on the schematic then show that only the chosen side was fitted.
    window.canvas(View::Schematic).setSize(602, 296);
    window.canvas(View::Board).setSize(602, 296);
    window.Set_Zoom(40, View::Schematic, false);
    window.Set_Zoom(40, View::Board, false);
    Fenetre_PrefDoc& prefs = *Fenetre_PrefDoc::instance();

    // Index 1 is A3 H; the box stood at 2, the Euro entry. The change takes effect at once,
    // without pressing OK.
    prefs.Taille_R->setCurrentIndex(1);
    EXPECT_EQ(doc.PageR->Name, QStringLiteral("A3 H"));
    EXPECT_EQ(window.canvas(View::Board).MaPage, doc.PageR.get());
    EXPECT_NE(window.canvas(View::Board).Zoom(), 40);
    const ViewState& board = window.canvas(View::Board).Layers.View;
    // The sum is taken in 64 bits so that adding the two edges cannot overflow. The middle should
    // be 420000 / 2 = 210000, and the tolerance of 1 absorbs integer rounding.
    EXPECT_NEAR((int64_t { board.WinXMin } + board.WinXMax) / 2, 420000 / 2, 1); // the whole page, centred
    EXPECT_EQ(window.canvas(View::Schematic).Zoom(), 40);
    EXPECT_EQ(doc.PageL->Name, QStringLiteral("A4 H"));
    EXPECT_TRUE(doc.Modifie());

    // The new catalogue keeps the name A3 H but gives it a size of 1000. Reloading must only
    // refill the lists and select by name again: the document's page stays at 420000, and A4 H
    // stays on the schematic although its entry is gone.
    writeCatalogue(record("A3 H", 1000, 1000) + record("Long", 900000, 100000));
    prefs.LoadSize_btn->click();
    EXPECT_EQ(prefs.Taille_R->count(), 2);
    EXPECT_EQ(prefs.Taille_R->currentText(), QStringLiteral("A3 H"));
    EXPECT_EQ(prefs.Taille_L->currentIndex(), -1); // no entry named A4 H any more
    EXPECT_EQ(window.canvas(View::Board).MaPage, doc.PageR.get());
    EXPECT_EQ(doc.PageR->SizeH, 420000);
    EXPECT_EQ(doc.PageL->Name, QStringLiteral("A4 H"));

    prefs.OpenSize_btn->click();
    // The address goes to the test services, which record it, so the press can be checked by
    // counting.
    EXPECT_EQ(state.core.services.urls.size(), 1);
}

// The page-size choice takes its own undo snapshot: Undo gives the page back
// and fits the view to it again.
TEST_F(PrefDocWindowFixture, UndoGivesBackThePageSizeChosenBefore)
{
    Window_Document window(doc);
    doc.MyWindow = &window;
    Fenetre_PrefDoc& prefs = *Fenetre_PrefDoc::instance();
    // Taken before the size changes, this is the zoom that fits the original page on this canvas;
    // undo must arrive at the same value.
    const int32_t fitted = window.canvas(View::Board).Zoom();
    prefs.Taille_R->setCurrentIndex(1);
    ASSERT_EQ(doc.PageR->Name, QStringLiteral("A3 H"));
    // The flag left by the size change is cleared, so the undo below is exercised on a document
    // that counts as unmodified.
    DocumentTestAccess::setModified(doc, false);

    window._EditUndo_Action();
    // The lower-case name proves that the document's own earlier page came back, not the catalogue
    // entry of the same size.
    EXPECT_EQ(doc.PageR->Name, QStringLiteral("euro"));
    EXPECT_EQ(doc.PageR->SizeH, 100000);
    EXPECT_EQ(window.canvas(View::Board).MaPage, doc.PageR.get());
    EXPECT_EQ(window.canvas(View::Board).Zoom(), fitted);
    EXPECT_EQ(doc.PageL->Name, QStringLiteral("A4 H"));
}

// The list as a person drives it: select, press, drop, double-click.
class LayerTab : public PrefDocWindowFixture {
protected:
    LayerTab()
    {
        // The tab is selected and the window shown first, because the tests use item rectangles
        // and mouse positions, which need a laid-out list.
        prefs.TabPreference->setCurrentIndex(Fenetre_PrefDoc::OngletCouches);
        prefs.show();
    }

    void select(int row) { list.setCurrentItem(list.topLevelItem(row)); }
    // Drops the selected row on the upper or lower half of a
    // row, or below the last row when row is the row count.
    void drop(int row, bool lowerHalf)
    {
        // Starts from the middle of the row, and the shift of 3 pixels then picks the half: upper
        // means before the row, lower means after it. Past the last row it starts 2 pixels above
        // the bottom of the viewport.
        QPoint point = row < list.topLevelItemCount() ? list.visualItemRect(list.topLevelItem(row)).center()
                                                      : QPoint(10, list.viewport()->height() - 2);
        point.ry() += lowerHalf ? 3 : -3;
        list.Deposer(point);
    }

    // The base fixture is already constructed here, so the window is created on the current
    // document. This member must stay before the list, which is initialised from it.
    Fenetre_PrefDoc& prefs = *Fenetre_PrefDoc::instance();
    ListeCouches& list = *prefs.ListeGauche;
};

TEST_F(LayerTab, RowZeroNeitherMovesNorIsDeletedAndNothingGoesAboveIt)
{
    EXPECT_FALSE(list.topLevelItem(0)->flags().testFlag(Qt::ItemIsDragEnabled));
    EXPECT_TRUE(list.topLevelItem(1)->flags().testFlag(Qt::ItemIsDragEnabled));
    const QStringList layers = rows(0);
    select(0);
    prefs.BoutonSupprimer->click();
    EXPECT_EQ(state.errors.reported(), "3 : You can't modify the layer 0 !\n");
    select(0); // the rebuilt list has no selection
    prefs.BoutonAjouter->click(); // adds after layer 0
    EXPECT_EQ(rows(0).size(), 6);
    select(3);
    // After the addition the selected row 3 holds the former layer 2. The upper half of row 0
    // would place it first, so the drop must leave it at row 3.
    drop(0, false);
    EXPECT_EQ(rows(0).size(), 6);
    EXPECT_EQ(rows(0)[3], layers[2]);
    list.clearSelection();
    prefs.BoutonAjouter->click();
    EXPECT_EQ(rows(0).size(), 6);
    // Only the first addition reached the dialog; without a selection the second is refused before
    // it is shown.
    EXPECT_EQ(dialog.shown, 1);
}

TEST_F(LayerTab, MirrorColumnShowsTheMirrorLayerByName)
{
    // The layers mirror each other in pairs, 1 with 4 and 2 with 3, while row 0 has an empty
    // mirror cell. Each cell takes the colour of the layer it names, not of its row.
    EXPECT_EQ(rows(1),
        QStringList({ QString(), doc.Couches[4].Nom, doc.Couches[3].Nom, doc.Couches[2].Nom, doc.Couches[1].Nom }));
    EXPECT_EQ(list.topLevelItem(1)->foreground(0).color(), doc.Couches[1].Couleur);
    EXPECT_EQ(list.topLevelItem(1)->foreground(1).color(), doc.Couches[4].Couleur);
}

// Fixed answers to the export's questions: routing on, all layers, clipboard as destination. Both
// boards are exported with them, so a difference in the text comes from the boards alone.
class ReferenceControls : public ExportGerberControls {
public:
    bool CaseRoutage() const override { return true; }
    int32_t ModeCouches() const override { return ToutesCouches; }
    bool BoutonDestination(int32_t index) const override { return index == PressePapiers; }
};

class ClipboardText : public ExportGerberDestination {
public:
    QString ChoisirFichier(const QString&) override { return QString(); }
    // Keeps the exported text in memory, so the system clipboard is not touched and the two
    // exports can be compared.
    void PressePapiers(const QString& gerber) override { text = gerber; }
    QString text;
};

QString gerberOf(Class_Document& document)
{
    ReferenceControls controls;
    ClipboardText clipboard;
    ExportGerber(controls, clipboard).Executer(&document);
    return clipboard.text;
}

// Add, move by drag, edit and delete on the generated board, through the
// window; the Gerber text afterwards is byte for byte that of the same board
// whose layers and objects were set directly to where they should be.
TEST_F(LayerTab, UndoGivesBackTheLayersProperties)
{
    // This has to be a copy: the dialog edits the layer in place, and a reference would show the
    // new values.
    const Couche before = doc.Couches[2];
    doc.Couches[3].Visible = false;
    dialog.script = [](Couche& layer) {
        layer.Nom = QStringLiteral("Inner");
        layer.Couleur = QColor(1, 2, 3);
        layer.Couche_Miroire = 4;
    };
    const QPoint row = list.visualItemRect(list.topLevelItem(2)).center();
    // The click comes first because Qt's item views accept a double click only on the row that was
    // pressed before. The events go to the viewport, whose coordinates visualItemRect uses.
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row);
    ASSERT_EQ(doc.Couches[2].Nom, QStringLiteral("Inner"));
    EXPECT_TRUE(doc.Modifie());

    doc.Annuler();
    EXPECT_EQ(doc.Couches[2].Nom, before.Nom);
    EXPECT_EQ(doc.Couches[2].Couleur, before.Couleur);
    EXPECT_EQ(doc.Couches[2].Couche_Miroire, before.Couche_Miroire);
    EXPECT_FALSE(doc.Couches[3].Visible) << "what is shown is not an edit";
}

// The layers palette beside the window lists every layer once a layer's
// properties change, the one the window added just before among them.
TEST_F(LayerTab, TheLayersPaletteListsALayerAddedOnceALayerChanges)
{
    state.globals.set(Variables::Voir_Fen_Layer, true);
    const std::unique_ptr<Palette> tools(Palette::instance());
    const std::unique_ptr<PaletteLayer> palette(PaletteLayer::instance());
    DocumentPalettes::current()->RefaireListe(
        doc.ListeFeuilles, doc.FeuilleEnCours, doc.Couches, doc.RoutageCoucheDeTravail);
    ASSERT_EQ(palette->ListeCouche->count(), 5);
    // The new layer goes in after layer 2, so it is row 3, the one edited below. The palette is
    // only required to have caught up after that edit.
    select(2);
    prefs.BoutonAjouter->click();
    ASSERT_EQ(doc.Couches.size(), 6U);

    dialog.script = [](Couche& layer) { layer.Nom = QStringLiteral("Inner"); };
    const QPoint row = list.visualItemRect(list.topLevelItem(3)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, row);
    ASSERT_EQ(doc.Couches[3].Nom, QStringLiteral("Inner"));
    ASSERT_EQ(palette->ListeCouche->count(), 6);
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(palette->ListeCouche->item(i)->text(), doc.Couches[static_cast<size_t>(i)].Nom) << i;
}

TEST_F(LayerTab, GerberAfterTheChangesMatchesTheLayersShown)
{
    BoardGenerator::Board board = smallBoard();
    Class_Document& generated = *board.document;
    generated.RoutageCoucheDeTravail = 2;
    state.showDocument(&generated);
    // The window was created on the fixture's document, so its rows must be rebuilt after another
    // document becomes current.
    prefs.GenererListeCouches();
    const QStringList names = rows(0);

    dialog.script = [](Couche& layer) {
        layer.Nom = QStringLiteral("Inner");
        layer.Type = Couche::TypeCuivre;
        layer.Couche_Miroire = 2;
    };
    select(2);
    ASSERT_EQ(list.LigneChoisie(), 2);
    prefs.BoutonAjouter->click(); // 0 1 2 Inner 3 4
    ASSERT_EQ(rows(0).size(), 6);
    select(1);
    drop(4, true); // after the former layer 3: 0 2 Inner 3 1 4
    select(5);
    drop(5, false); // on its own place
    dialog.script = [](Couche& layer) { layer.Nom = QStringLiteral("Bottom legend"); };
    const QPoint last = list.visualItemRect(list.topLevelItem(5)).center();
    QTest::mouseClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, last);
    QTest::mouseDClick(list.viewport(), Qt::LeftButton, Qt::NoModifier, last);
    select(3);
    // The working layer follows its layer through all this: it stays at 2 when Inner is added
    // behind it, moves to 1 when layer 1 is dragged away from above, and remains there after the
    // deletion.
    prefs.BoutonSupprimer->click(); // the former layer 3 goes onto Inner: 0 2 Inner 1 4

    EXPECT_EQ(rows(0),
        QStringList({ names[0], names[2], QStringLiteral("Inner"), names[1], QStringLiteral("Bottom legend") }));
    // The mirror of the deleted layer is the layer its objects went to.
    EXPECT_EQ(rows(1),
        QStringList({ QString(), QStringLiteral("Inner"), names[2], QStringLiteral("Bottom legend"), names[1] }));
    EXPECT_EQ(generated.RoutageCoucheDeTravail, 1);
    EXPECT_EQ(state.errors.reported(), "");

    BoardGenerator::Board reference = smallBoard();
    Class_Document& expected = *reference.document;
    // Maps each original layer to its final row: 1 was dragged to 3, 2 moved up to 1, and 3 was
    // deleted so its objects sit on Inner at 2.
    const std::vector<int32_t> newIndex { 0, 3, 1, 2, 4 };
    for (const auto& object : expected.Objets)
        moveLayers(*object, newIndex);
    // The layers are copied from the edited board, so the comparison tests where the window's
    // operations put the objects.
    expected.Couches = { generated.Couches[0], generated.Couches[1], generated.Couches[2], generated.Couches[3],
        generated.Couches[4] };

    const QString text = gerberOf(generated);
    EXPECT_EQ(checkGerber(text), QString());
    // Compared inside EXPECT_TRUE so that a failure does not print two whole Gerber texts.
    EXPECT_TRUE(text == gerberOf(expected));
    for (int32_t layer = 0; layer < 5; ++layer)
        EXPECT_TRUE(text.contains(QStringLiteral("layer%1 : %2*").arg(layer).arg(rows(0)[layer]))) << layer;
}

} // namespace
