/*
 * Drives the find palette with clicks and keys over a current document and checks its controls,
 * the objects it marks and the texts it changes. An empty replacement field means search, either
 * for text or for a net; typing a replacement turns the same button into replace. Results are read
 * from the document's selection and highlights, from the status line and from a log of redraws.
 * The palette is a single shared instance, so the fixture opens it over its own document and
 * deletes it afterwards.
 */
#include "PaletteTestSupport.h"
#include "core/View.h"

#include "board/ZeRoutageNewTexte.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeEnsemble.h"
#include "palettes/Palette_Cherche.h"
#include "platform/ByteWriter.h"
#include "ports/DocumentWindow.h"
#include "schematic/ZeLogiqueTexte.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

// Stands in for the document's window and records what it is asked to do. A redraw is logged as
// "draw 1" for the schematic and "draw 0" for another view, so a test can tell which sides were
// drawn.
class RedrawLog : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 500; }
    void activer_Document() override { log << QStringLiteral("front"); }
    void Dessiner(Redraws, View side) override { log << QStringLiteral("draw %1").arg(side == View::Schematic); }

    QStringList log;
};

// The find palette, open, over a current document that has a window.
class FindFixture : public ::testing::Test {
protected:
    FindFixture()
    {
        // Set to false first, so that a later true can only come from the palette having opened.
        state.globals.set(Variables::Voir_Fen_Chercher, false);
        state.showDocument(&doc);
        doc.MyWindow = &window;
        palette = Palette_Cherche::instance();
    }
    ~FindFixture() override
    {
        // Asks for the existing palette instead of using the member, so that the instance deleted
        // is the current one even after a test has replaced it.
        delete Palette_Cherche::existing();
        // Members are destroyed after this body, so the document goes away with no window
        // attached.
        doc.MyWindow = nullptr;
    }

    template <class Kind> Kind& add(std::unique_ptr<Kind> object)
    {
        // The document takes ownership and gives back the stored object as its base type. The cast
        // is sound because the object was built as Kind just before, and the reference lasts as
        // long as the document keeps it.
        return static_cast<Kind&>(*doc.Objet_Ajouter(std::move(object), true));
    }
    ZeLogiqueTexte& schema(const QString& text) { return add(std::make_unique<ZeLogiqueTexte>(text, 10, 0, 0, &doc)); }
    ZeRoutageNewTexte& board(const QString& text) { return add(std::make_unique<ZeRoutageNewTexte>(text, 0, 0, &doc)); }
    // A component of both views with a field "Ref" of that value.
    ZeEnsemble& component(const QString& value)
    {
        // Names and values are parallel lists: "Ref" and its value share index 0. The board text
        // is "U" and the schematic text is "Ref", so neither holds the value, and a search for
        // "R1" can match this component only through its field.
        auto group = std::make_unique<ZeEnsemble>(&doc);
        group->Descri_Infos << QStringLiteral("Ref");
        group->Infos << value;
        group->SousObjets.push_back(std::make_unique<ZeLogiqueTexte>(QStringLiteral("Ref"), 10, 0, 0, &doc));
        group->SousObjets.push_back(std::make_unique<ZeRoutageNewTexte>(QStringLiteral("U"), 0, 0, &doc));
        group->CalcMinMax();
        return add(std::move(group));
    }

    void type(QLineEdit* field, const QString& text)
    {
        // Typed keys are inserted into what the field holds, so the old text has to go first.
        field->clear();
        QTest::keyClicks(field, text);
    }
    void find() { QTest::mouseClick(palette->ChercheBouton, Qt::LeftButton); }
    void check(QCheckBox* box, bool on)
    {
        // A click toggles the box, so it is made only when the state differs. It has no effect on
        // a disabled box.
        if (box->isChecked() != on)
            box->click();
    }

    PaletteTestState state;
    RecordingStatusLine status;
    // The window comes before the document, so it is destroyed after it.
    RedrawLog window;
    Class_Document doc;
    Palette_Cherche* palette = nullptr;
};

TEST_F(FindFixture, OpensInSearchModeWithTextSelectedAndTheOptionsHidden)
{
    EXPECT_TRUE(Variables::Voir_Fen_Chercher);
    EXPECT_EQ(palette->ChercheBouton->text(), QStringLiteral("Search"));
    // Option[1] searches texts and Option[0] searches nets.
    EXPECT_TRUE(palette->Option[1]->isChecked());
    EXPECT_TRUE(palette->Option[0]->isEnabled() && palette->Option[1]->isEnabled());
    EXPECT_TRUE(palette->Case_Routage->isChecked() && palette->Case_Routage->isEnabled());
    EXPECT_TRUE(palette->Case_Schema->isChecked() && palette->Case_Schema->isEnabled());
    // Ticked but disabled: limiting the action to the selection matters only to replace, yet the
    // tick is already there when replace mode begins.
    EXPECT_TRUE(palette->ChercheOnSelection->isChecked());
    EXPECT_FALSE(palette->ChercheOnSelection->isEnabled());
    EXPECT_FALSE(palette->FlecheOption->isChecked());
    EXPECT_EQ(palette->height(), 106);
    palette->close();
    EXPECT_FALSE(Variables::Voir_Fen_Chercher);
}

TEST_F(FindFixture, AReplacementEntersReplaceModeAndDeletingItLeavesIt)
{
    // Starts from the net search, to show that a replacement forces the text option and locks
    // both.
    palette->Option[0]->click();
    ASSERT_TRUE(palette->Option[0]->isChecked());
    QTest::keyClicks(palette->Champ_Remplace, QStringLiteral("x"));
    EXPECT_EQ(palette->ChercheBouton->text(), QStringLiteral("Replace"));
    EXPECT_TRUE(palette->Option[1]->isChecked());
    EXPECT_FALSE(palette->Option[0]->isEnabled() || palette->Option[1]->isEnabled());
    EXPECT_TRUE(palette->ChercheOnSelection->isEnabled());
    EXPECT_TRUE(palette->Case_Routage->isEnabled() && palette->Case_Schema->isEnabled());

    // Emptying the field returns to search mode, but does not bring back the net option that was
    // chosen before.
    QTest::keyClick(palette->Champ_Remplace, Qt::Key_Backspace);
    EXPECT_EQ(palette->ChercheBouton->text(), QStringLiteral("Search"));
    EXPECT_TRUE(palette->Option[1]->isChecked()) << "text stays selected";
    EXPECT_TRUE(palette->Option[0]->isEnabled() && palette->Option[1]->isEnabled());
    EXPECT_FALSE(palette->ChercheOnSelection->isEnabled());
}

TEST_F(FindFixture, ElectricLevelDisablesTheViewBoxesAndKeepsTheirTicks)
{
    // Unticked beforehand, so that a tick kept through the net search can be told from one reset
    // to its default.
    check(palette->Case_Routage, false);
    palette->Option[0]->click();
    EXPECT_FALSE(palette->Case_Routage->isEnabled() || palette->Case_Schema->isEnabled());
    palette->Option[1]->click();
    EXPECT_TRUE(palette->Case_Routage->isEnabled() && palette->Case_Schema->isEnabled());
    EXPECT_FALSE(palette->Case_Routage->isChecked());
    EXPECT_TRUE(palette->Case_Schema->isChecked());
}

TEST_F(FindFixture, TheArrowAlternatesTheHeightAndTheFieldsStayVisibleWhenClosed)
{
    palette->FlecheOption->click();
    EXPECT_EQ(palette->height(), 268);
    palette->FlecheOption->click();
    EXPECT_EQ(palette->height(), 106);
    // Folded, the palette is 106 pixels high, so a control whose bottom edge reaches 106 would be
    // cut off.
    for (const QWidget* control : std::initializer_list<const QWidget*> {
             palette->ChampAchercher, palette->Champ_Remplace, palette->ChercheBouton, palette->FlecheOption })
        EXPECT_LT(control->geometry().bottom(), 106) << control->objectName().toStdString();
}

TEST_F(FindFixture, TheArrowFollowsTheHeightThePaletteOpensWith)
{
    struct Case {
        int32_t stored;
        bool open;
        int32_t height;
    };
    // 106 is the folded height and opens folded. 150 is neither of the two heights: it counts as
    // open and the palette grows to 268.
    for (const Case& c : { Case { 106, false, 106 }, Case { 150, true, 268 }, Case { 268, true, 268 } }) {
        // The old instance must go first, otherwise instance() would return it without reading the
        // stored height.
        delete Palette_Cherche::existing();
        Variables::Preferences->Val_Write(
            QStringLiteral("FloatingWindows"), QStringLiteral("Window_Search_height"), c.stored);
        palette = Palette_Cherche::instance();
        EXPECT_EQ(palette->FlecheOption->isChecked(), c.open) << c.stored;
        EXPECT_EQ(palette->height(), c.height) << c.stored;
    }
}

TEST_F(FindFixture, TextSearchClearsTheSelectionAndCountsTheObjectsFoundInTheTickedViews)
{
    // Searching "r1" ignores case and accepts part of a text, so "R1" and "r1 top" both match
    // while "C3" does not. The component lies in both views but counts once: label, board text and
    // component give 3, either view alone gives 2, and no view gives 0.
    ZeLogiqueTexte& label = schema(QStringLiteral("R1"));
    board(QStringLiteral("r1 top"));
    component(QStringLiteral("R1"));
    schema(QStringLiteral("C3"));
    struct Case {
        bool pcb, schematic;
        const char* message;
    };
    for (const Case& c :
        { Case { true, true, "3 occurrence(s) found." }, Case { true, false, "2 occurrence(s) found." },
            Case { false, true, "2 occurrence(s) found." }, Case { false, false, "0 occurrence(s) found." } }) {
        // Selected anew in each round, because the search before it emptied the selection.
        doc.Selectionner_InvEtat(&label);
        check(palette->Case_Routage, c.pcb);
        check(palette->Case_Schema, c.schematic);
        type(palette->ChampAchercher, QStringLiteral("r1"));
        find();
        EXPECT_EQ(status.current, QLatin1String(c.message)) << c.pcb << c.schematic;
        EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
        // The first round highlights the label and the second, with the schematic unticked, must
        // take that highlight away again.
        EXPECT_EQ(label.HightLighted, c.schematic);
    }
}

TEST_F(FindFixture, NetSearchShowsTheNamedNetAndWritesNothing)
{
    doc.Electric_Potentiels
        = { ObjetPotentiel(1001, QStringLiteral("VCC")), ObjetPotentiel(1002, QStringLiteral("GND")) };
    // Its text equals the name of a net, so a text search run by mistake would highlight it.
    ZeLogiqueTexte& label = schema(QStringLiteral("GND"));
    palette->Option[0]->click();
    status.current = QStringLiteral("before");
    // Case is ignored here too: "gnd" finds net 1002. An unknown name gives -1, which also
    // replaces the 1002 left by the first round.
    for (const auto& [name, shown] : { std::pair { "gnd", 1002 }, std::pair { "nothing", -1 } }) {
        doc.Selectionner_InvEtat(&label);
        type(palette->ChampAchercher, QLatin1String(name));
        find();
        EXPECT_EQ(doc.Potentiel_a_Montrer, shown) << name;
        EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    }
    EXPECT_FALSE(label.HightLighted) << "no text search";
    EXPECT_EQ(status.current, QStringLiteral("before"));
    EXPECT_EQ(state.errors.reported(), "");
}

TEST_F(FindFixture, WithoutADocumentTheButtonDoesNothing)
{
    Variables::setCurrentDocument(nullptr);
    status.current = QStringLiteral("before");
    type(palette->ChampAchercher, QStringLiteral("R1"));
    find();
    // A replacement switches the button to replace mode, so the second click covers that path
    // without a document as well.
    type(palette->Champ_Remplace, QStringLiteral("R2"));
    find();
    EXPECT_EQ(status.current, QStringLiteral("before"));
}

TEST_F(FindFixture, ReplaceActsOnTheSelectionOrEverythingAndShowsWhatCarriesTheReplacement)
{
    // "R1" is a whole match, "R10" only begins with the searched text, and the component carries
    // "r1" in its field.
    ZeLogiqueTexte& exact = schema(QStringLiteral("R1"));
    ZeLogiqueTexte& longer = schema(QStringLiteral("R10"));
    ZeEnsemble& group = component(QStringLiteral("r1"));
    // Takes an undo snapshot, so there is one to lose if a replace that changes nothing took its
    // own.
    doc.Annuler_Sauver();
    // A mark that tells this snapshot from a new one, which may take its
    // place in memory.
    doc.DocSauve->layerCount = -1;
    type(palette->ChampAchercher, QStringLiteral("r1"));
    type(palette->Champ_Remplace, QStringLiteral("R2"));
    ASSERT_TRUE(palette->ChercheOnSelection->isChecked());

    find();
    EXPECT_EQ(exact.Texte, QStringLiteral("R1")) << "only the selection, which is empty";
    EXPECT_EQ(doc.DocSauve->layerCount, -1) << "nothing changed: the last undo stays";
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(status.current, QStringLiteral("0 occurrence(s) found."));

    // "R10" alone is selected and the limit to the selection is lifted, so a change to the other
    // two shows that the replace went beyond the selection.
    doc.Selectionner_InvEtat(&longer);
    check(palette->ChercheOnSelection, false);
    // Drops earlier entries, so the redraws checked below come from this replace.
    window.log.clear();
    find();
    EXPECT_EQ(exact.Texte, QStringLiteral("R2"));
    EXPECT_EQ(longer.Texte, QStringLiteral("R10")) << "whole texts only";
    EXPECT_EQ(group.Infos, QStringList({ "R2" }));
    EXPECT_NE(doc.DocSauve->layerCount, -1) << "the replace took its own snapshot";
    EXPECT_TRUE(doc.Modifie());
    EXPECT_EQ(doc.ObjetsSelectionnes.size(), 1U) << "replace keeps the selection";
    // The highlight marks the objects that now carry "R2", not those that matched "r1", which no
    // longer hold that text.
    EXPECT_TRUE(exact.HightLighted && group.HightLighted);
    EXPECT_FALSE(longer.HightLighted);
    EXPECT_EQ(status.current, QStringLiteral("2 occurrence(s) found."));
    EXPECT_TRUE(window.log.contains(QStringLiteral("draw 1")) && window.log.contains(QStringLiteral("draw 0")));
}

TEST_F(FindFixture, TheReplacementIsKeptAsTheFileCanHoldIt)
{
    // Each of these characters takes two stored bytes, so 127 of them make 254 and one more would
    // make 256. The field cuts the 200 given to it down to 127.
    palette->Champ_Remplace->setText(QString(200, QChar(0xE9)));
    EXPECT_EQ(palette->Champ_Remplace->text(), QString(127, QChar(0xE9)));
    // The model must hold the cut text too, or the replace would write more than the field shows.
    EXPECT_EQ(palette->viewModel().replacement(), palette->Champ_Remplace->text());
    EXPECT_EQ(ByteWriter::storedBytes(palette->Champ_Remplace->text()).size(), 254);
}

} // namespace
