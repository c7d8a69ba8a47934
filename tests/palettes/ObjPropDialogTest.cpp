/*
 * Drives the object properties dialog over a live document, one kind of object after another, and
 * checks both what the dialog shows on opening and what OK, Cancel or Undo leaves behind. A test
 * adds objects to the document, then hands them with a script to applyEdit, which selects them,
 * sets the hook that receives the open dialog, and runs the document's own properties command. The
 * script types, ticks and closes the dialog; the checks after it read the objects themselves. A
 * counting window records redraws and announcements, so a test can also tell an edit from no edit.
 */
#include "NetsOfAWholeCheck.h"
#include "PaletteTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "palettes/Fenetre_ObjProp.h"
#include "ports/DocumentWindow.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueTexte.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QStackedWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// redraws counts the calls that include the document layer, while redrawsOf counts calls of any
// kind by view, at index 0 for the schematic and 1 for the rest. The two can therefore differ.
class CountingWindow : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 1000; }
    void activer_Document() override { }
    void Dessiner(Redraws layers, View side) override
    {
        redraws += layers.testFlag(Redraw::Document) ? 1 : 0;
        ++redrawsOf[side == View::Schematic ? 0 : 1];
    }
    void documentChanged(const DocumentChange& change) override
    {
        ++announcements;
        DocumentWindow::documentChanged(change);
    }
    int32_t redraws = 0;
    int32_t redrawsOf[2] = { 0, 0 };
    int32_t announcements = 0;
};

using Script = std::function<void(Fenetre_ObjProp&)>;

// A current document with a window; the dialog opens on the selection, as
// the window's properties command opens it, and a script answers it.
class ObjPropFixture : public ::testing::Test {
protected:
    ObjPropFixture()
    {
        state.showDocument(&document);
        // Metric units are fixed because field texts such as 2000 µm are compared letter by
        // letter. The sizes that follow are the ones a new pad or board text starts with, so the
        // tests can expect 2000, 1600 and 700 for a pad and 2000, 1000 and 100 for a text.
        state.globals.set(Variables::MesuresEnPouces, false);
        state.globals.set(Variables::PastilleHauteur, 2000);
        state.globals.set(Variables::PastilleLargeur, 1600);
        state.globals.set(Variables::PastilleTrou, 700);
        state.globals.set(Variables::Texte_Hauteur, 2000);
        state.globals.set(Variables::Texte_Largeur, 1000);
        state.globals.set(Variables::Texte_EpaisseurT, 100);
        document.MyWindow = &window;
        Fenetre_ObjProp::install();
    }
    ~ObjPropFixture() override
    {
        // The hook and the installed dialog are static and would reach into the next test, so they
        // are cleared here. MyWindow is reset because window, declared after document, is
        // destroyed first.
        document.Selection_Desselectionner();
        document.MyWindow = nullptr;
        Fenetre_ObjProp::whileShownForTests = nullptr;
        PropertiesDialog::install(nullptr);
    }

    template <class T> T& add(std::unique_ptr<T> object)
    {
        // The document takes ownership; the reference stays usable while the object remains in it.
        // Adding in this way does not mark the document modified, which the tests that end with
        // Modifie() false depend on.
        return static_cast<T&>(*document.Objet_Ajouter(std::move(object), false));
    }
    ZeRoutageCourbe& trackItem(int32_t layer, int32_t width)
    {
        auto track = std::make_unique<ZeRoutageCourbe>(&document);
        track->Couche_R = layer;
        // Two points make one segment of 5000 along y 0, with one width per point. CalcMinMax
        // comes last, after the coordinates and widths have their values.
        track->X = { 0, 5000 };
        track->Y = { 0, 0 };
        track->Epaisseur = { width, width };
        track->CalcMinMax();
        return add(std::move(track));
    }

    // Selects the objects and opens the dialog on them.
    void applyEdit(const std::vector<ZeSuperObjet*>& objects, const Script& script)
    {
        document.Selection_Desselectionner();
        for (ZeSuperObjet* object : objects)
            document.Selectionner_InvEtat(object);
        // The hook captures shown and script by reference, so the command must run the dialog to
        // its end before this function returns. The check on shown catches a dialog that never
        // opened: without it the expectations in the script would be skipped and the test could
        // still pass.
        bool shown = false;
        Fenetre_ObjProp::whileShownForTests = [&](Fenetre_ObjProp& dialog) {
            shown = true;
            script(dialog);
        };
        document.Selection_AfficherProprietes();
        EXPECT_TRUE(shown);
    }

    static void type(Fenetre_ObjProp& dialog, const char* field, const QString& text)
    {
        // Keys are sent one by one because QLineEdit reports typed text differently from
        // setText(), and typing is what ticks a size's box. at() throws on an unknown name, so a
        // misspelt field fails at once.
        QLineEdit* edit = dialog.fieldList.at(QString::fromLatin1(field));
        edit->clear();
        QTest::keyClicks(edit, text);
    }
    static void chooseBody(Fenetre_ObjProp& dialog, const QString& size)
    {
        for (QAction* action : dialog.Menu_Corps->menu()->actions())
            if (action->text() == size)
                action->trigger();
    }
    static bool tick(Fenetre_ObjProp& dialog, const char* box)
    {
        return dialog.cases.at(QString::fromLatin1(box))->isChecked();
    }
    static QString fieldNamed(Fenetre_ObjProp& dialog, const char* field)
    {
        return dialog.fieldList.at(QString::fromLatin1(field))->text();
    }

    PaletteTestState state;
    Class_Document document;
    CountingWindow window;
};

TEST_F(ObjPropFixture, SchematicTextFillsItsPageAndTakesANewTextAndSize)
{
    auto& text = add(std::make_unique<ZeLogiqueTexte>(QStringLiteral("GND"), 10, 0, 0, &document));
    // The page for texts opens at once with the whole text selected, ready to be typed over. Of
    // the two text size groups only the schematic one is enabled, as a board text has three
    // measures instead of one body size.
    applyEdit({ &text }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 1);
        EXPECT_EQ(dialog.height(), 350);
        EXPECT_TRUE(dialog.Bouton_onglets[1]->isChecked());
        EXPECT_EQ(dialog.Champ_Text->text(), QStringLiteral("GND"));
        EXPECT_EQ(dialog.Champ_Text->selectedText(), QStringLiteral("GND"));
        EXPECT_TRUE(dialog.Champ_Text->isEnabled());
        EXPECT_EQ(dialog.Menu_Corps->text(), QStringLiteral("10"));
        EXPECT_TRUE(tick(dialog, "ChangeCorpsTxt"));
        EXPECT_TRUE(dialog.Group_TxtLSize->isEnabled());
        EXPECT_FALSE(dialog.Group_TxtRSize->isEnabled());
        EXPECT_FALSE(dialog.Group_PinSize->isEnabled());
        dialog.Champ_Text->setText(QStringLiteral("VCC"));
        chooseBody(dialog, QStringLiteral("24"));
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(text.Texte, QStringLiteral("VCC"));
    EXPECT_EQ(text.Corps, 24);
    EXPECT_TRUE(document.Modifie());
    EXPECT_EQ(window.redraws, 2) << "both views";
}

TEST_F(ObjPropFixture, BusHandsTheRequestToItsLabel)
{
    auto& bus = add(std::make_unique<ZeLogiqueBus>(0, 0, QStringLiteral("DATA"), &document));
    applyEdit({ &bus }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 1);
        EXPECT_EQ(dialog.Champ_Text->text(), QStringLiteral("DATA"));
        dialog.Champ_Text->setText(QStringLiteral("ADDR"));
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(bus.ObjTexte->Texte, QStringLiteral("ADDR"));
}

TEST_F(ObjPropFixture, BoardTextSendsOnlyTheSizesTypedAndIgnoresZero)
{
    auto& text = add(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AB"), 0, 0, &document));
    applyEdit({ &text }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 1);
        EXPECT_EQ(fieldNamed(dialog, "Txt_H"), QString::fromUtf8("2000 µm"));
        // A text selected by itself opens with its size boxes ticked already, unlike the pad page,
        // where typing ticks them. The untouched thickness still comes out as 100.
        EXPECT_TRUE(tick(dialog, "CaseHTxt") && tick(dialog, "CaseLTxt") && tick(dialog, "CaseEpTXT"));
        EXPECT_TRUE(dialog.Group_TxtRSize->isEnabled());
        EXPECT_FALSE(dialog.Group_TxtLSize->isEnabled());
        type(dialog, "Txt_H", QStringLiteral("3000"));
        type(dialog, "Txt_L", QStringLiteral("0"));
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(text.Hauteur, 3000);
    EXPECT_EQ(text.Largeur, 1000) << "a size of 0 is no size";
    EXPECT_EQ(text.Epaisseur, 100);
}

TEST_F(ObjPropFixture, PadTakesTypedSizesWithinRangeOnly)
{
    auto& pad = add(std::make_unique<ZeRoutagePastille>(900, 800, &document));
    applyEdit({ &pad }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 2);
        EXPECT_EQ(fieldNamed(dialog, "Pastille_H"), QString::fromUtf8("2000 µm"));
        EXPECT_EQ(fieldNamed(dialog, "Pastille_L"), QString::fromUtf8("1600 µm"));
        EXPECT_EQ(fieldNamed(dialog, "Pastille_D"), QString::fromUtf8("700 µm"));
        EXPECT_FALSE(
            tick(dialog, "CaseHauteurPast") || tick(dialog, "CaseLargeurPast") || tick(dialog, "CaseTrouPast"));
        EXPECT_TRUE(dialog.Group_PinSize->isEnabled());
        EXPECT_FALSE(dialog.Group_Text->isEnabled());
        // A focus click alone ticks nothing; typing does.
        QTest::mouseClick(dialog.fieldList.at("Pastille_H"), Qt::LeftButton);
        EXPECT_FALSE(tick(dialog, "CaseHauteurPast"));
        type(dialog, "Pastille_D", QStringLiteral("1000"));
        EXPECT_TRUE(tick(dialog, "CaseTrouPast"));
        // Neither value is a usable size: one is 0 and 3000000000 is beyond 2147483647, the
        // largest 32-bit signed value. Both are refused on their own, while the hole typed before
        // them still goes from 700 to 1000.
        type(dialog, "Pastille_H", QStringLiteral("0"));
        type(dialog, "Pastille_L", QStringLiteral("3000000000"));
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(pad.DiametreTrou, 1000);
    EXPECT_EQ(pad.Hauteur, 2000);
    EXPECT_EQ(pad.Largeur, 1600);
}

TEST_F(ObjPropFixture, CustomPadShowsItsBoxAndRescalesItsShape)
{
    // The polygon runs from -2000 to 2000 and from -500 to 500, so the fields show its box, 4000
    // by 1000, and not the default pad sizes.
    auto& pad = add(std::make_unique<ZeRoutagePastilleEtendue>(
        0, 0, 800, std::make_unique<ZeRoutagePolygone>(-2000, -500, 2000, 500, &document), &document));
    applyEdit({ &pad }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 2);
        EXPECT_EQ(fieldNamed(dialog, "Pastille_L"), QString::fromUtf8("4000 µm"));
        EXPECT_EQ(fieldNamed(dialog, "Pastille_H"), QString::fromUtf8("1000 µm"));
        EXPECT_EQ(fieldNamed(dialog, "Pastille_D"), QString::fromUtf8("800 µm"));
        type(dialog, "Pastille_L", QStringLiteral("2000"));
        dialog.BoutonOK->click();
    });
    // Typing 2000 for a width of 4000 halves the shape in x alone; the height, which was not
    // typed, stays 1000.
    EXPECT_EQ(pad.XRMax - pad.XRMin, 2000);
    EXPECT_EQ(pad.YRMax - pad.YRMin, 1000);
}

TEST_F(ObjPropFixture, CopperTrackTakesItsWidthAndOtherTracksFillNothing)
{
    auto& track = trackItem(2, 250);
    applyEdit({ &track }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 3);
        EXPECT_TRUE(tick(dialog, "ChangePistes"));
        EXPECT_EQ(fieldNamed(dialog, "Pistes_Thisckness"), QString::fromUtf8("250 µm"));
        type(dialog, "Pistes_Thisckness", QStringLiteral("400"));
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(track.Epaisseur, (std::vector<int32_t> { 400, 400 }));
    EXPECT_EQ(window.announcements, 1);
    EXPECT_EQ(window.redrawsOf[1], 1) << "the board view, once, as the edit announced it";

    auto& line = trackItem(1, 150);
    applyEdit({ &line }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 0);
        for (QGroupBox* group :
            { dialog.Group_DeviceProp, dialog.Group_Text, dialog.Group_PinSize, dialog.Group_RoadSize })
            EXPECT_FALSE(group->isEnabled());
        EXPECT_EQ(dialog.ListeCommentaires->rowCount(), 0);
        EXPECT_EQ(dialog.texte->text(), QString::fromUtf8("Étiquette :"));
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(line.Epaisseur, (std::vector<int32_t> { 150, 150 }));
}

// A pad made taller in the dialog reaches the track of another net (a
// track touches what its centre line crosses): its group and the track's
// join, and both nets are marked short-circuited, as a whole check finds.
TEST_F(ObjPropFixture, APadEnlargedOntoAnotherNetsTrackJoinsThemAsAWholeCheckDoes)
{
    // The track lies along y 0. The pad sits at y 1400 with a height of 2000, so it starts at 400
    // and misses it; at 4000 it spans -600 to 3400 and crosses the track's centre line at its end,
    // x 5000.
    auto& track = trackItem(2, 250);
    auto& pad = add(std::make_unique<ZeRoutagePastille>(5000, 1400, &document));
    // Each link ends on one of the two board objects, at 0, 0 for the track and at 5000, 1400 for
    // the pad, which gives them separate groups to begin with.
    add(std::make_unique<ZeLien>(0, 0, 0, 0, &document));
    add(std::make_unique<ZeLien>(20000, 0, 5000, 1400, &document));
    checkWhole(document);
    // These must hold before the edit: had the nets been equal from the start, their equality
    // afterwards would prove nothing.
    ASSERT_NE(track.Potentiel_R, pad.Potentiel_R);
    ASSERT_NE(track.Potentiel_L, pad.Potentiel_L);
    ASSERT_NE(pad.Potentiel_L, 0);

    applyEdit({ &pad }, [](Fenetre_ObjProp& dialog) {
        type(dialog, "Pastille_H", QStringLiteral("4000"));
        dialog.BoutonOK->click();
    });
    ASSERT_EQ(pad.Hauteur, 4000);
    EXPECT_EQ(track.Potentiel_R, pad.Potentiel_R);
    EXPECT_TRUE(asAWholeCheckGives(document));
}

// An edit made through the dialog is one Undo away, as Edit > Undo does it.
TEST_F(ObjPropFixture, UndoAfterOkGivesTheObjectBack)
{
    auto& track = trackItem(2, 250);
    applyEdit({ &track }, [](Fenetre_ObjProp& dialog) {
        type(dialog, "Pistes_Thisckness", QStringLiteral("400"));
        dialog.BoutonOK->click();
    });
    ASSERT_EQ(track.Epaisseur, (std::vector<int32_t> { 400, 400 }));
    EXPECT_TRUE(document.Modifie());
    document.Annuler();
    ASSERT_EQ(document.Objets.size(), 1u);
    // The track is fetched from the document again, so the check does not depend on undo keeping
    // the same object that track refers to.
    const auto* restored = dynamic_cast<const ZeRoutageCourbe*>(document.Objets.front().get());
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->Epaisseur, (std::vector<int32_t> { 250, 250 }));
}

// Opening the dialog on any kind and pressing OK leaves the object and the
// document as they were, even where a shown value does not read back exactly.
TEST_F(ObjPropFixture, OkWithoutAChangeChangesNothing)
{
    // Inches make reading back hard: 1234568 µm is about 48.60504 inches, and a value rounded for
    // display need not return the same number of µm.
    state.globals.set(Variables::MesuresEnPouces, true);
    auto& schematic = add(std::make_unique<ZeLogiqueTexte>(QStringLiteral("GND"), 10, 0, 0, &document));
    auto& text = add(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("AB"), 0, 0, &document));
    text.Hauteur = 1234568;
    auto& pad = add(std::make_unique<ZeRoutagePastille>(0, 0, &document));
    auto& track = trackItem(2, 1234568);
    auto& group = add(std::make_unique<ZeEnsemble>(&document));
    group.Descri_Infos = { "Ref" };
    group.Infos = { "R1" };
    for (ZeSuperObjet* object : std::vector<ZeSuperObjet*> { &schematic, &text, &pad, &track, &group }) {
        applyEdit({ object }, [](Fenetre_ObjProp& dialog) {
            for (const auto& [name, field] : dialog.fieldList)
                QTest::mouseClick(field, Qt::LeftButton);
            dialog.BoutonOK->click();
        });
    }
    EXPECT_EQ(schematic.Corps, 10);
    EXPECT_EQ(text.Hauteur, 1234568);
    EXPECT_EQ(track.Epaisseur[0], 1234568);
    EXPECT_EQ(pad.Hauteur, 2000);
    EXPECT_EQ(group.Infos, QStringList { "R1" });
    EXPECT_FALSE(document.Modifie());
    EXPECT_EQ(window.redraws, 0);
}

// A component holding a pad, a text naming a field and a nested group with a
// second pad: its fields in the list, every page enabled, and the sizes sent
// to every member, the nested group's included.
TEST_F(ObjPropFixture, ComponentWithANestedGroupEditsFieldsAndMembers)
{
    auto component = std::make_unique<ZeEnsemble>(&document);
    component->Descri_Infos = { "Ref", "Value" };
    component->Infos = { "R1", "10k" };
    component->SousObjets.push_back(std::make_unique<ZeRoutagePastille>(0, 0, &document));
    component->SousObjets.push_back(std::make_unique<ZeLogiqueTexte>(QStringLiteral("Value"), 10, 0, 0, &document));
    auto nested = std::make_unique<ZeEnsemble>(&document);
    nested->SousObjets.push_back(std::make_unique<ZeRoutagePastille>(5000, 0, &document));
    component->SousObjets.push_back(std::move(nested));
    auto& group = add(std::move(component));
    // The casts are unchecked and rest on the order of the push_back calls above: pad at 0, text
    // at 1, nested group at 2.
    auto& outerPad = static_cast<ZeRoutagePastille&>(*group.SousObjets[0]);
    auto& label = static_cast<ZeLogiqueTexte&>(*group.SousObjets[1]);
    auto& innerPad = static_cast<ZeRoutagePastille&>(*static_cast<ZeEnsemble&>(*group.SousObjets[2]).SousObjets[0]);

    applyEdit({ &group }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 0);
        for (QGroupBox* group : { dialog.Group_DeviceProp, dialog.Group_Text, dialog.Group_PinSize,
                 dialog.Group_RoadSize, dialog.Group_TxtLSize, dialog.Group_TxtRSize })
            EXPECT_TRUE(group->isEnabled());
        // The text group is enabled for the sizes of the texts inside, but the component has no
        // single text of its own to edit.
        EXPECT_FALSE(dialog.Champ_Text->isEnabled());
        ASSERT_EQ(dialog.ListeCommentaires->rowCount(), 2);
        EXPECT_EQ(dialog.ListeCommentaires->item(1, 0)->text(), QStringLiteral("Value"));
        EXPECT_EQ(dialog.ListeCommentaires->item(1, 1)->text(), QStringLiteral("10k"));
        EXPECT_EQ(dialog.texte->text(), QStringLiteral("This device contains 3 objects."));
        dialog.Bouton_LigneMoins->click(); // no row selected: nothing
        EXPECT_EQ(dialog.ListeCommentaires->rowCount(), 2);
        // The label's text is the field name Value, so the new value in row 1 must also reach the
        // label's TexteAEcrire as 22k.
        dialog.ListeCommentaires->item(1, 1)->setText(QStringLiteral("22k"));
        dialog.Bouton_LignePlus->click();
        EXPECT_EQ(dialog.ListeCommentaires->item(2, 0)->text(), QStringLiteral("New Value"));
        dialog.ListeCommentaires->item(2, 1)->setText(QString(300, u'x'));
        type(dialog, "Pastille_D", QStringLiteral("900"));
        dialog.cases.at("ChangeCorpsTxt")->setChecked(true); // no size chosen: none sent
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(group.Descri_Infos, (QStringList { "Ref", "Value", "New Value" }));
    EXPECT_EQ(group.Infos.value(1), QStringLiteral("22k"));
    EXPECT_EQ(group.Infos.value(2).size(), 255) << "as the file holds it";
    EXPECT_EQ(label.TexteAEcrire, QStringLiteral("22k"));
    EXPECT_EQ(label.Corps, 10);
    EXPECT_EQ(outerPad.DiametreTrou, 900);
    EXPECT_EQ(innerPad.DiametreTrou, 900);
    EXPECT_TRUE(document.Modifie());
}

TEST_F(ObjPropFixture, CancelDiscardsEveryEdit)
{
    auto& group = add(std::make_unique<ZeEnsemble>(&document));
    group.Descri_Infos = { "Ref" };
    group.Infos = { "R1" };
    group.SousObjets.push_back(std::make_unique<ZeRoutagePastille>(0, 0, &document));
    applyEdit({ &group }, [](Fenetre_ObjProp& dialog) {
        // Three kinds of edit are made before Cancel: a changed value, an added row and a typed
        // hole size. The hole must still be the default 700 afterwards.
        dialog.ListeCommentaires->item(0, 1)->setText(QStringLiteral("R9"));
        dialog.Bouton_LignePlus->click();
        type(dialog, "Pastille_D", QStringLiteral("900"));
        dialog.BoutonAnnule->click();
    });
    EXPECT_EQ(group.Infos, QStringList { "R1" });
    EXPECT_EQ(static_cast<ZeRoutagePastille&>(*group.SousObjets[0]).DiametreTrou, 700);
    EXPECT_FALSE(document.Modifie());
}

TEST_F(ObjPropFixture, TabInAValueCellAddsARowWithAnEmptyName)
{
    auto& group = add(std::make_unique<ZeEnsemble>(&document));
    group.Descri_Infos = { "Ref" };
    group.Infos = { "R1" };
    applyEdit({ &group }, [](Fenetre_ObjProp& dialog) {
        dialog.show();
        QTableWidget* list = dialog.ListeCommentaires;
        list->setCurrentCell(0, 1);
        // The cell editor exists only while a cell is being edited, so editItem() opens it and the
        // test then finds it as a child of the list's viewport.
        list->editItem(list->item(0, 1));
        auto* editor = list->viewport()->findChild<QLineEdit*>();
        ASSERT_NE(editor, nullptr);
        // Tab in the last cell finds no next one, so it appends a row and moves to its first
        // column. Unlike the row from Bouton_LignePlus, named New Value, this one starts with an
        // empty name, and OK keeps it.
        QTest::keyClick(editor, Qt::Key_Tab);
        EXPECT_EQ(list->rowCount(), 2);
        EXPECT_EQ(list->currentRow(), 1);
        EXPECT_EQ(list->currentColumn(), 0);
        dialog.BoutonOK->click();
    });
    EXPECT_EQ(group.Descri_Infos, (QStringList { "Ref", "" }));
    EXPECT_EQ(group.Infos, (QStringList { "R1", "" }));
}

TEST_F(ObjPropFixture, SeveralObjectsShowNothingToEdit)
{
    auto& a = add(std::make_unique<ZeRoutagePastille>(0, 0, &document));
    auto& b = add(std::make_unique<ZeRoutagePastille>(5000, 0, &document));
    // Two pads would each accept pad sizes alone, yet selecting both leaves that group disabled;
    // the pages can still be browsed.
    applyEdit({ &a, &b }, [](Fenetre_ObjProp& dialog) {
        EXPECT_EQ(dialog.Onglets->currentIndex(), 0);
        EXPECT_FALSE(dialog.Group_PinSize->isEnabled());
        EXPECT_TRUE(dialog.Bouton_onglets[2]->isEnabled()) << "every page can be looked at";
        dialog.Bouton_onglets[2]->click();
        EXPECT_EQ(dialog.Onglets->currentIndex(), 2);
        // The dialog's height follows its page, 350 on the text page and 215 here, and OK sits 30
        // pixels above the bottom edge, at 185.
        EXPECT_EQ(dialog.height(), 215);
        EXPECT_EQ(dialog.BoutonOK->y(), 185);
        dialog.BoutonOK->click();
    });
    EXPECT_FALSE(document.Modifie());
}

} // namespace
