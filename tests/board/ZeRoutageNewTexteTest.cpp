/*
 * Checks the board text object, which turns a string into one group of stroke polygons for each
 * character that has a glyph. The fixture fills the font with a few block-shaped glyphs, so that
 * the place of every stroke can be worked out by hand from the text's height, width and reference
 * point. A text built from a string is laid out at once, while one read from a record has its box
 * alone until layOutIfChanged makes the strokes. Sized glyphs are shared between texts, so several
 * tests compare what a text shows with a fresh layout. The font table and the default sizes are
 * shared state that the fixture sets for each test.
 */
#include "board/ZeRoutageNewTexte.h"
#include "BoardTestState.h"
#include "board/Polices.h"
#include "board/SizedGlyphs.h"
#include "board/ZeRoutagePolygone.h"
#include "core/UnitConversions.h"
#include "objects/ZeEnsemble.h"
#include "ports/PropertiesDialog.h"

#include <gtest/gtest.h>

#include <functional>
#include <tuple>
#include <vector>

namespace {

// A glyph whose one outline fills its whole cell: 4 mm of the cell's width
// on each side would be too wide, so the outline spans (−2000, −6000) to
// (2000, 4000) about the reference point, plus a square on layer 1.
std::unique_ptr<ZeEnsemble> cellGlyph(int32_t code)
{
    // The glyph belongs to no document; it serves as a pattern from which texts make their own
    // strokes.
    auto glyph = std::make_unique<ZeEnsemble>(nullptr);
    auto outline = std::make_unique<ZeRoutagePolygone>(-2000, -6000, 2000, 4000, nullptr);
    // The outline on layer 0 takes the layer of the text when it is laid out, while the legend
    // square keeps its own layer. Having both in one glyph lets a test tell the two rules apart.
    outline->Couche_R = 0;
    auto legend = std::make_unique<ZeRoutagePolygone>(0, 0, 10, 10, nullptr);
    legend->Couche_R = LegendLayerNo;
    // The order matters to the tests: member 0 is the outline and member 1 the legend square.
    glyph->SousObjets.push_back(std::move(outline));
    glyph->SousObjets.push_back(std::move(legend));
    // Names and values are parallel lists, so each name added here needs its value at the same
    // index in Infos.
    glyph->Descri_Infos << QStringLiteral("ascii");
    glyph->Infos << QString::number(code);
    // Comes after the members are added, because the box of the group is taken from them.
    glyph->CalcMinMax();
    return glyph;
}

// Gives one stroke of a laid-out text. The glyph index counts the characters that have a glyph,
// not the places in the string: in "AxB", index 1 is the B. The casts are unchecked and rely on
// each character being a group. A new layout may replace the strokes, so the reference should not
// be kept across one.
const ZeSuperObjet& strokeOf(const ZeRoutageNewTexte& text, size_t glyph, size_t member = 0)
{
    return *static_cast<const ZeEnsemble&>(*text.characters().at(glyph)).SousObjets.at(member);
}

// Fixture with a document, a small font and fixed default sizes for new texts.
class BoardText : public ::testing::Test {
protected:
    BoardText()
    {
        // Every expected number below starts from these sizes. Against the glyph cell of 4000 by
        // 10000, a width of 1000 and a height of 2000 give scales of 250 and 200 per mille.
        Variables::Texte_Hauteur = 2000;
        Variables::Texte_Largeur = 1000;
        Variables::Texte_EpaisseurT = 150;
        // These are A, B, C, e, é and ÿ. Other characters have no glyph, and several tests count
        // on that: "ref" on its own shows one glyph, for its e.
        for (int32_t code : { 65, 66, 67, 101, 0xE9, 0xFF })
            Polices::define(code, cellGlyph(code));
    }
    // The font table is static and outlives the test, so it is emptied here to keep glyphs from
    // leaking into the next one.
    ~BoardText() override { Polices::clearAll(); }

    std::unique_ptr<ZeRoutageNewTexte> texte(const QString& s, int32_t x = 0, int32_t y = 0)
    {
        // The constructor also lays the text out, with the layer and sizes in force at this
        // moment, so a test sets those first.
        return std::make_unique<ZeRoutageNewTexte>(s, x, y, &doc);
    }

    // Declared before the document, so it is built first and destroyed last.
    BoardTestState state;
    Class_Document doc;
};

TEST_F(BoardText, SlotsBoxAndScale)
{
    auto two = texte(QStringLiteral("AB"));
    // Two slots of 1000 are centred on the reference point, which gives -1000 to 1000; the height
    // of 2000 gives the same range vertically.
    EXPECT_EQ(two->boxRect()->XRMin, -1000);
    EXPECT_EQ(two->boxRect()->XRMax, 1000);
    EXPECT_EQ(two->boxRect()->YRMin, -1000);
    EXPECT_EQ(two->boxRect()->YRMax, 1000);
    ASSERT_EQ(two->characters().size(), 2u);
    // Scaled by 250 per mille across and 200 down about the reference point.
    EXPECT_EQ(strokeOf(*two, 0).XRMin, -1000);
    EXPECT_EQ(strokeOf(*two, 0).XRMax, 0);
    // The strokes need not stay within the box: -6000 x 0.2 = -1200 lies below its lower edge at
    // -1000.
    EXPECT_EQ(strokeOf(*two, 0).YRMin, -1200);
    EXPECT_EQ(strokeOf(*two, 0).YRMax, 800);
    // The second slot is centred on 500 and the glyph reaches 500 to each side, so it starts at 0.
    EXPECT_EQ(strokeOf(*two, 1).XRMin, 0);

    // A character without a glyph keeps its slot.
    auto three = texte(QStringLiteral("AxB"));
    three->ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, 1001);
    EXPECT_EQ(three->StringWidth, 3003);
    // Half of 3003 is 1501.5, and the fraction is dropped on both sides.
    EXPECT_EQ(three->boxRect()->XRMin, -1501);
    EXPECT_EQ(three->boxRect()->XRMax, 1501);
    // The x has no glyph and so adds no character to the list, though its slot still counts in the
    // width of 3003.
    ASSERT_EQ(three->characters().size(), 2u);
    EXPECT_EQ(strokeOf(*three, 1).XRMin, 1001 - 500); // slot 3 centred on 1001

    auto empty = texte(QString(), 0, 500);
    // Without characters the box has no width but keeps the height of the text: 500 - 1000 = -500.
    // Purger then answers true, as there is nothing to show.
    EXPECT_EQ(empty->boxRect()->XRMin, 0);
    EXPECT_EQ(empty->boxRect()->XRMax, 0);
    EXPECT_EQ(empty->boxRect()->YRMin, -500);
    EXPECT_TRUE(empty->characters().empty());
    EXPECT_TRUE(empty->Purger());
}

TEST_F(BoardText, CodesMapToTheirCodePoints)
{
    // "é" is code 233 and "ÿ" 255, the last code with a glyph; beyond 255
    // none, and the slot stays blank.
    auto text = texte(QStringLiteral("é\u00FF\u0100e"));
    ASSERT_EQ(text->characters().size(), 3u);
    EXPECT_EQ(text->StringWidth, 4000);
    // The four slots are centred on -1500, -500, 500 and 1500. The ÿ in the second starts at -500
    // - 500 = -1000, and the e in the fourth at 1500 - 500 = 1000, past the blank third slot.
    EXPECT_EQ(strokeOf(*text, 1).XRMin, -1000);
    EXPECT_EQ(strokeOf(*text, 2).XRMin, 1000);
}

TEST_F(BoardText, StrokesTakeTheTextLayerAndWidth)
{
    // The working layer is set before the text is built because the constructor reads it.
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    auto onCopper = texte(QStringLiteral("A"));
    EXPECT_EQ(strokeOf(*onCopper, 0).Couche_R, CopperLayerNo);
    // The legend square does not follow the text to the copper layer.
    EXPECT_EQ(strokeOf(*onCopper, 0, 1).Couche_R, LegendLayerNo);
    EXPECT_EQ(static_cast<const ZeRoutagePolygone&>(strokeOf(*onCopper, 0)).Epaisseur, 150);
    EXPECT_EQ(onCopper->boxRect()->Couche_R, CopperLayerNo);
    EXPECT_TRUE(onCopper->boxRect()->Plein);

    doc.RoutageCoucheDeTravail = EdgesLayerNo;
    auto onEdges = texte(QStringLiteral("A"));
    EXPECT_EQ(strokeOf(*onEdges, 0).Couche_R, EdgesLayerNo);
}

TEST_F(BoardText, TurnMirrorAndZoom)
{
    auto text = texte(QStringLiteral("AB"));
    text->Tourner(0, 0, 0, View::Board);
    // A turn by nothing must leave the angle as it was.
    EXPECT_EQ(text->LAngle, 0);
    text->Tourner(0, 0, -90, View::Board);
    EXPECT_EQ(text->LAngle, -90);
    // The box stands upright; the board box is its turned extent.
    EXPECT_EQ(text->boxRect()->XRMin, -1000);
    EXPECT_EQ(text->boxRect()->XRMax, 1000);
    EXPECT_EQ(text->boxRect()->YRMin, -1000);
    // "AB" is 2000 wide and 2000 high, so a quarter turn cannot be seen in its box. With the
    // height halved, the turned box must measure 1000 across and 2000 in height.
    text->ChangerProprietes(ZeRoutageNewTexte::CodeHauteur, 1000);
    EXPECT_EQ(text->boxRect()->XRMax - text->boxRect()->XRMin, 1000);
    EXPECT_EQ(text->boxRect()->YRMax - text->boxRect()->YRMin, 2000);
    EXPECT_EQ(text->XRMax - text->XRMin, 1000);
    EXPECT_EQ(text->YRMax - text->YRMin, 2000);
    text->Tourner(0, 0, -300, View::Board);
    // The turns add up to -390, which comes back within one full turn as -30.
    EXPECT_EQ(text->LAngle, -30);

    auto mirrored = texte(QStringLiteral("A"), 300, 1000);
    mirrored->Miroir(0, 0, false, View::Board);
    // The mirror changes the sign of y and adds a half turn and the flip; x stays at 300.
    EXPECT_EQ(mirrored->Y, -1000);
    EXPECT_EQ(mirrored->LAngle, 180);
    EXPECT_TRUE(mirrored->Inverse);
    // The half turn and the flip give the glyph upside down, not reversed.
    EXPECT_EQ(strokeOf(*mirrored, 0).YRMin, -1000 - 800);
    EXPECT_EQ(strokeOf(*mirrored, 0).XRMin, -200);
    mirrored->Miroir(0, 0, false, View::Board);
    // A second mirror about the same point must undo the place, the angle and the flip together.
    EXPECT_EQ(mirrored->Y, 1000);
    EXPECT_EQ(mirrored->LAngle, 0);
    EXPECT_FALSE(mirrored->Inverse);

    auto zoomed = texte(QStringLiteral("A"), 1000, 0);
    zoomed->Epaisseur = 100;
    zoomed->Zoomer(2000, 1000, 0, 0, View::Board);
    EXPECT_EQ(zoomed->X, 2000);
    // The width follows the horizontal factor and the height the vertical one, so just the width
    // doubles. The stroke thickness is not scaled.
    EXPECT_EQ(zoomed->Largeur, 2000);
    EXPECT_EQ(zoomed->Hauteur, 2000);
    EXPECT_EQ(zoomed->Epaisseur, 100);
    zoomed->Zoomer(2000, 2000, 0, 0, View::Schematic);
    // Scaling for the schematic view leaves a board text where it was.
    EXPECT_EQ(zoomed->X, 2000);
}

TEST_F(BoardText, MoveCarriesTheStrokesWithoutNewLayout)
{
    auto text = texte(QStringLiteral("A"));
    // A field no layout gives shows that the glyph moved is the one laid out.
    auto& glyph = static_cast<ZeEnsemble&>(*text->characters().front());
    // The mark needs a name and a value, as the two lists run in parallel.
    glyph.Descri_Infos << QStringLiteral("marked");
    glyph.Infos << QStringLiteral("1");
    text->Translater(100, 200, View::Board);
    EXPECT_TRUE(static_cast<const ZeEnsemble&>(*text->characters().front()).Descri_Infos.contains("marked"));
    // The glyph reached from -500 before the move, and 100 is added. The box moves with it: -1000
    // + 200 = -800.
    EXPECT_EQ(strokeOf(*text, 0).XRMin, -400);
    EXPECT_EQ(text->boxRect()->YRMin, -800);
    EXPECT_EQ(text->XRMin, -400);
}

// What a drawing and an export read of an object: its box, layer, colour
// and selection.
void expectSameLook(const ZeSuperObjet& copied, const ZeSuperObjet& laidOut)
{
    // Comparing the values as one tuple makes a failure show all of them side by side.
    EXPECT_EQ(std::tie(copied.XRMin, copied.YRMin, copied.XRMax, copied.YRMax, copied.Couche_R, copied.IsSelected),
        std::tie(laidOut.XRMin, laidOut.YRMin, laidOut.XRMax, laidOut.YRMax, laidOut.Couche_R, laidOut.IsSelected));
    EXPECT_EQ(copied.Couleur, laidOut.Couleur);
}

// A copy takes the strokes of its source, as a layout of the copy gives
// them, whatever the source's turn, flip, layer, shown field or selection.
TEST_F(BoardText, CopiesTakeTheStrokesALayoutGives)
{
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    // Each source differs from a plain text in one way: place, turn, flip, selection, a shown
    // field, or no characters at all.
    std::vector<std::unique_ptr<ZeRoutageNewTexte>> sources;
    sources.push_back(texte(QStringLiteral("AB"), 300, -200));
    sources.push_back(texte(QStringLiteral("ABC"), 1000, 0));
    sources.back()->Tourner(0, 0, -30, View::Board);
    sources.push_back(texte(QStringLiteral("eA"), 0, 700));
    sources.back()->Miroir(0, 0, true, View::Board);
    sources.push_back(texte(QStringLiteral("B")));
    sources.back()->Selectionner();
    sources.push_back(texte(QStringLiteral("ref")));
    // The text named ref now shows ABC. A copy that took the text's own string would have one
    // glyph instead of three.
    sources.back()->Set_Info(QStringLiteral("ref"), QStringLiteral("ABC"));
    sources.push_back(texte(QString()));
    for (const auto& source : sources) {
        SCOPED_TRACE(source->Texte.toStdString());
        // Two clones of the same source: one stays as Cloner made it, the other is laid out again
        // and serves as the measure.
        const std::unique_ptr<ZeSuperObjet> copy = source->Cloner();
        const std::unique_ptr<ZeSuperObjet> laidOut = source->Cloner();
        auto& fresh = static_cast<ZeRoutageNewTexte&>(*laidOut);
        fresh.Definir_Rectangle_Cara();
        const auto& copied = static_cast<const ZeRoutageNewTexte&>(*copy);
        expectSameLook(copied, fresh);
        EXPECT_EQ(copied.StringWidth, fresh.StringWidth);
        expectSameLook(*copied.boxRect(), *fresh.boxRect());
        // Must stop the test on a difference, because the loop below indexes both lists with the
        // same number.
        ASSERT_EQ(copied.characters().size(), fresh.characters().size());
        for (size_t g = 0; g < copied.characters().size(); ++g) {
            expectSameLook(*copied.characters()[g], *fresh.characters()[g]);
            for (size_t member = 0; member < 2; ++member)
                expectSameLook(strokeOf(copied, g, member), strokeOf(fresh, g, member));
        }
    }
}

// What a drawing and an export read of each glyph and stroke of a text.
std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, bool, QColor, int32_t>> looksOf(
    const ZeRoutageNewTexte& text)
{
    // Holds values, not references, so the list stays as it is when the text is laid out again.
    // Each group is followed by its strokes; a group has no thickness of its own, and a 0 fills
    // that place.
    std::vector<std::tuple<int32_t, int32_t, int32_t, int32_t, int32_t, bool, QColor, int32_t>> looks;
    for (size_t g = 0; g < text.characters().size(); ++g) {
        const auto& group = static_cast<const ZeEnsemble&>(*text.characters()[g]);
        looks.emplace_back(
            group.XRMin, group.YRMin, group.XRMax, group.YRMax, group.Couche_R, group.IsSelected, group.Couleur, 0);
        for (const auto& member : group.SousObjets) {
            looks.emplace_back(member->XRMin, member->YRMin, member->XRMax, member->YRMax, member->Couche_R,
                member->IsSelected, member->Couleur, static_cast<const ZeRoutagePolygone&>(*member).Epaisseur);
        }
    }
    return looks;
}

// Every stroke of a text as a layout with no glyph sized before gives it.
void expectLaidOutAnew(ZeRoutageNewTexte& text)
{
    // The order matters. The current look is kept first, then the shared sized glyphs are
    // forgotten, then the text is laid out. Without the forgetting, the new layout could take the
    // same shared glyphs and would agree with any mistake in them.
    const auto kept = looksOf(text);
    SizedGlyphs::forget();
    text.Definir_Rectangle_Cara();
    EXPECT_EQ(kept, looksOf(text));
}

// Texts share the glyphs sized for them: a text laid out after another of
// the same sizes, or of other sizes, on another layer or layer kind, turned
// or flipped, selected, or after the font changed, has the strokes a layout
// from the font itself gives.
TEST_F(BoardText, GlyphsSizedForAnotherTextAreThoseALayoutGives)
{
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    // Built before the cases so that sized glyphs for A and B are already there to be shared. It
    // also keeps the old shape of A for the comparison at the end.
    const auto first = texte(QStringLiteral("AB"), 300, -200);
    // Each change touches one thing that may decide whether a glyph already sized can be used. A
    // change that was not told apart would show as strokes with the wrong size, layer, colour or
    // selection.
    const std::vector<std::pair<const char*, std::function<void(ZeRoutageNewTexte&)>>> cases {
        { "the same sizes elsewhere", [](ZeRoutageNewTexte& t) { t.Translater(-7001, 4003, View::Board); } },
        { "another width", [](ZeRoutageNewTexte& t) { t.ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, 1001); } },
        { "another height", [](ZeRoutageNewTexte& t) { t.ChangerProprietes(ZeRoutageNewTexte::CodeHauteur, 3000); } },
        { "another stroke", [](ZeRoutageNewTexte& t) { t.ChangerProprietes(ZeRoutageNewTexte::CodeEpaisseur, 300); } },
        { "another layer", [](ZeRoutageNewTexte& t) { t.ChangeCouche(true, CopperLayerNo, LegendLayerNo); } },
        { "turned", [](ZeRoutageNewTexte& t) { t.Tourner(0, 0, -30, View::Board); } },
        { "flipped", [](ZeRoutageNewTexte& t) { t.Miroir(0, 0, true, View::Board); } },
        { "selected", [](ZeRoutageNewTexte& t) { t.Selectionner(); } },
        { "its layer another kind",
            [this](ZeRoutageNewTexte& t) {
                // This changes the document and not just the text, so it lasts for the rest of the
                // test; that is why it stands last in the list.
                doc.Couches[CopperLayerNo].Type = Couche::TypeComposants;
                // Setting the kind of a layer lays no text out, so it is asked for here.
                t.Definir_Rectangle_Cara();
            } },
    };
    for (const auto& [name, change] : cases) {
        SCOPED_TRACE(name);
        // The same two glyphs in the other order and at another place, so that a shared glyph must
        // be moved to its slot and not merely reused where it was.
        const auto text = texte(QStringLiteral("BA"), 5000, 9000);
        change(*text);
        expectLaidOutAnew(*text);
    }

    // A new glyph for A, twice as tall: a text of the same sizes shows it.
    auto tall = cellGlyph(65);
    // Doubles the height about the origin: the outline goes from 10000 to 20000 units, so at the
    // same text size the strokes are twice as tall.
    tall->Zoomer(1000, 2000, 0, 0, View::Board);
    // Replacing a glyph must also put out of use what was sized from the old one, or the next text
    // would still show the short A.
    Polices::define(65, std::move(tall));
    const auto after = texte(QStringLiteral("AB"), 300, -200);
    EXPECT_GT(
        strokeOf(*after, 0).YRMax - strokeOf(*after, 0).YRMin, strokeOf(*first, 0).YRMax - strokeOf(*first, 0).YRMin);
    expectLaidOutAnew(*after);
}

TEST_F(BoardText, DateFormulaWidths)
{
    auto text = texte(QStringLiteral("#DATE"));
    // The displayed date is not a fixed string, so its length is asked for and not written here as
    // a number.
    const int32_t expanded = static_cast<int32_t>(MethodesGlobales::FormulesAffichage(QStringLiteral("#DATE")).size());
    EXPECT_EQ(text->boxRect()->XRMax - text->boxRect()->XRMin, expanded * 1000);
    // The two boxes differ on purpose: boxRect follows the expanded date, while the extent of the
    // text itself counts the five characters of #DATE.
    EXPECT_EQ(text->XRMax - text->XRMin, 5000);
}

// An angle set on a text and the one expected after normalising.
struct Normalisation {
    int32_t angle;
    int32_t normalised;
};

class NormaliseAngle : public BoardText, public ::testing::WithParamInterface<Normalisation> { };

TEST_P(NormaliseAngle, ReadsUpright)
{
    auto text = texte(QStringLiteral("A"));
    // Set directly and not through Tourner, so that the exact angle, such as -270, reaches the
    // code under test.
    text->LAngle = GetParam().angle;
    text->ChangerProprietes(ZeRoutageNewTexte::CodeNormaliserAngle, 0);
    EXPECT_EQ(text->LAngle, GetParam().normalised);
}

// A changed angle differs from the one before by a single half turn: 200 gives 20, -90 gives 90,
// and -270 gives -90 and not 90. An angle of 90 stays.
INSTANTIATE_TEST_SUITE_P(Code13, NormaliseAngle,
    ::testing::Values(Normalisation { 200, 20 }, Normalisation { 180, 0 }, Normalisation { 90, 90 },
        Normalisation { -90, 90 }, Normalisation { -270, -90 }));

TEST_F(BoardText, PropertyCodes)
{
    auto text = texte(QStringLiteral("A"));
    text->ChangerProprietes(ZeRoutageNewTexte::CodeEpaisseur, 300);
    EXPECT_EQ(static_cast<const ZeRoutagePolygone&>(strokeOf(*text, 0)).Epaisseur, 300);
    text->ChangerProprietes(ZeRoutageNewTexte::CodeLargeur, 4000);
    // The width equals that of the glyph cell, so the scale is 1000 per mille and the outline
    // keeps its own 4000.
    EXPECT_EQ(strokeOf(*text, 0).XRMax - strokeOf(*text, 0).XRMin, 4000);
    // A code for another kind changes no field but lays the text out again:
    // a glyph moved by hand comes back to its place.
    const auto place = [&text] {
        // The stroke is looked up at each call, because a layout may put new glyph objects in
        // place of the old ones. The result is a tuple of values, so an earlier one can be
        // compared with a later one.
        const ZeSuperObjet& stroke = strokeOf(*text, 0);
        return std::tuple(stroke.XRMin, stroke.YRMin, stroke.XRMax, stroke.YRMax);
    };
    const auto laidOut = place();
    text->characters().front()->Translater(5000, 700, View::Board);
    // Makes sure the glyph really moved; otherwise the last comparison would hold without any new
    // layout.
    ASSERT_NE(place(), laidOut);
    text->ChangerProprietes(1, 999);
    EXPECT_EQ(place(), laidOut);
    EXPECT_EQ(text->Epaisseur, 300);
}

// Stands in for the properties dialog and writes each call as one line of text, in the order of
// the calls. A test can then check what a text sends and in which order.
class DialogueTemoin : public PropertiesDialog {
public:
    void setChecked(const QString& box, bool on) override
    {
        // A checked box ends in a plus, an unchecked one in a minus.
        rowList << box + (on ? QStringLiteral("+") : QStringLiteral("-"));
    }
    void setFieldText(const QString& field, const QString& text) override
    {
        rowList << field + QStringLiteral("=") + text;
    }
    void Groupes_Enable(
        int32_t page, bool component, bool tracks, bool pads, bool text, bool schematic, bool board) override
    {
        // The page comes first, then the six flags as 0 or 1 in the order of the parameters.
        rowList << QStringLiteral("%1 %2%3%4%5%6%7")
                       .arg(page)
                       .arg(component)
                       .arg(tracks)
                       .arg(pads)
                       .arg(text)
                       .arg(schematic)
                       .arg(board);
    }
    void Set_TxtAChanger(const QString& text) override { rowList << QStringLiteral("txt=") + text; }
    QStringList rowList;
};

TEST_F(BoardText, PropertiesPage)
{
    DialogueTemoin dialog;
    PropertiesDialog::install(&dialog);
    auto text = texte(QStringLiteral("AB"));
    text->GetProperties_Fenetre_ObjProp();
    // Uninstalled before the checks, so that no pointer to this local dialog stays behind once the
    // test ends.
    PropertiesDialog::install(nullptr);
    EXPECT_EQ(dialog.rowList.size(), 8);
    EXPECT_EQ(dialog.rowList.first(), QStringLiteral("txt=AB"));
    EXPECT_EQ(dialog.rowList[1], QStringLiteral("Txt_H=") + MethodesGlobales::Afficher_Mesure(2000, true, true));
    EXPECT_EQ(dialog.rowList[6], QStringLiteral("CaseEpTXT+"));
    // Page 1 with just two groups enabled: the fourth flag is text and the sixth is board.
    EXPECT_EQ(dialog.rowList.last(), QStringLiteral("1 000101"));
}

TEST_F(BoardText, SearchAndReplace)
{
    auto text = texte(QStringLiteral("Alpha"));
    // The third argument decides about letter case: with true, LPH is found in Alpha; with false,
    // as on the next line, it is not.
    EXPECT_EQ(text->Chercher_Texte(QStringLiteral("LPH"), true, true, QString()), 1);
    EXPECT_EQ(text->Chercher_Texte(QStringLiteral("LPH"), true, false, QString()), 0);
    EXPECT_EQ(text->Chercher_Texte(QStringLiteral("ALPHA"), true, true, QString()), 1);
    // The searches so far had a null replacement, which must leave the text as it is.
    EXPECT_EQ(text->Texte, QStringLiteral("Alpha"));
    // A whole match with a replacement given changes the text and answers 0, not 1. The two glyphs
    // counted below show that the text was laid out again.
    EXPECT_EQ(text->Chercher_Texte(QStringLiteral("ALPHA"), true, true, QStringLiteral("AB")), 0);
    EXPECT_EQ(text->Texte, QStringLiteral("AB"));
    EXPECT_EQ(text->characters().size(), 2u);
    // Only the whole text is replaced.
    EXPECT_EQ(text->Chercher_Texte(QStringLiteral("A"), true, true, QStringLiteral("C")), 1);
    EXPECT_EQ(text->Texte, QStringLiteral("AB"));
}

TEST_F(BoardText, ComponentFieldsShowInClonedTexts)
{
    ZeEnsemble component(&doc);
    // Field names and values share their index: Ref is ABC and Value is 10k.
    component.Descri_Infos << QStringLiteral("Ref") << QStringLiteral("Value");
    component.Infos << QStringLiteral("ABC") << QStringLiteral("10k");
    component.SousObjets.push_back(texte(QStringLiteral("ref")));
    component.SousObjets.push_back(texte(QStringLiteral("other")));
    // Called on the group, this hands its fields down to the texts it holds; filling the lists
    // alone does not reach them.
    component.Set_Info(QString(), QString());
    auto& legend = static_cast<ZeRoutageNewTexte&>(*component.SousObjets[0]);
    // The text ref finds the field Ref, so letter case does not count in the match. Texte keeps
    // the name, and the value goes to TexteAEcrire.
    EXPECT_EQ(legend.TexteAEcrire, QStringLiteral("ABC"));
    EXPECT_EQ(legend.characters().size(), 3u);
    // No field is called other, so nothing is put in place of the text's own string.
    EXPECT_TRUE(static_cast<ZeRoutageNewTexte&>(*component.SousObjets[1]).TexteAEcrire.isEmpty());

    auto copy = component.Cloner();
    const auto& copied = static_cast<ZeRoutageNewTexte&>(*static_cast<ZeEnsemble&>(*copy).SousObjets[0]);
    // The clone shows the value without a call to Set_Info of its own.
    EXPECT_EQ(copied.TexteAEcrire, QStringLiteral("ABC"));
    EXPECT_EQ(copied.characters().size(), 3u);

    // An emptied value must also clear what the text showed before, once the fields are handed
    // down again.
    component.Infos[0].clear();
    component.Set_Info(QString(), QString());
    EXPECT_TRUE(legend.TexteAEcrire.isEmpty());
    // The field value is never searched nor saved.
    EXPECT_EQ(legend.Chercher_Texte(QStringLiteral("ABC"), true, true, QString()), 0);
}

// A component read from a file: each text shows its field (in a nested
// group, the outer group's over its own), or its own text when no field has
// its name, with the strokes and box a layout gives.
TEST_F(BoardText, ComponentReadFromAFileShowsItsFields)
{
    auto inner = std::make_unique<ZeEnsemble>(&doc);
    inner->Descri_Infos << QStringLiteral("Value");
    // The inner value differs from the outer Be in letter case alone, yet the two look different:
    // E has no glyph and e has one.
    inner->Infos << QStringLiteral("BE");
    inner->SousObjets.push_back(texte(QStringLiteral("value"), 5000, 0));
    inner->SousObjets.push_back(texte(QStringLiteral("ref"), 9000, 0));
    ZeEnsemble component(&doc);
    component.Descri_Infos << QStringLiteral("Ref") << QStringLiteral("Value");
    // The outer group has both fields, so its Be must win over the inner BE, and its ABC must also
    // reach the inner ref, which has no field of that name in its own group.
    component.Infos << QStringLiteral("ABC") << QStringLiteral("Be");
    component.SousObjets.push_back(texte(QStringLiteral("ref"), 300, -400));
    component.SousObjets.push_back(texte(QStringLiteral("AB"), -3000, 0));
    // Moved in as the third member, hence the index 2 used after reading; inner is empty from here
    // on.
    component.SousObjets.push_back(std::move(inner));
    component.Set_Info(QString(), QString());

    ByteReader stream(record(component));
    const std::unique_ptr<ZeSuperObjet> read = doc.Fichier_LireObjet(stream);
    ASSERT_NE(read, nullptr);
    const auto& group = static_cast<ZeEnsemble&>(*read);
    const auto& nested = static_cast<ZeEnsemble&>(*group.SousObjets.at(2));
    // Pairs each text read with the field value it should show. The second has no matching field
    // and so an empty value.
    const std::vector<std::pair<ZeSuperObjet*, QString>> shown { { group.SousObjets[0].get(), "ABC" },
        { group.SousObjets[1].get(), "" }, { nested.SousObjets.at(0).get(), "Be" },
        { nested.SousObjets.at(1).get(), "ABC" } };
    for (const auto& [member, field] : shown) {
        auto& text = static_cast<ZeRoutageNewTexte&>(*member);
        SCOPED_TRACE(text.Texte.toStdString());
        EXPECT_EQ(text.TexteAEcrire, field);
        // This tuple holds references and follows the text, while the next one holds copies.
        // Comparing them after the layout shows that the box made on reading was already the right
        // one.
        const auto box = std::tie(text.XRMin, text.YRMin, text.XRMax, text.YRMax);
        const auto kept = std::tuple(text.XRMin, text.YRMin, text.XRMax, text.YRMax);
        EXPECT_TRUE(text.characters().empty()) << "read with its box alone";
        // Makes the strokes that reading left out; the check after it then has something to
        // compare with a fresh layout.
        text.layOutIfChanged();
        expectLaidOutAnew(text);
        EXPECT_EQ(box, kept);
    }
    EXPECT_EQ(static_cast<ZeRoutageNewTexte&>(*group.SousObjets[0]).characters().size(), 3u);
    // The box of the whole component was right without any strokes having been made for its texts.
    EXPECT_EQ(std::tie(group.XRMin, group.YRMin, group.XRMax, group.YRMax),
        std::tie(component.XRMin, component.YRMin, component.XRMax, component.YRMax));
}

// How far the strokes of a text, as drawn, reach past its box.
int64_t reachOfStrokes(const ZeRoutageNewTexte& text)
{
    // Starts at 0, so strokes wholly inside the box give no reach instead of a negative one.
    int64_t reach = 0;
    for (const auto& glyph : text.characters()) {
        for (const auto& m : static_cast<const ZeEnsemble&>(*glyph).SousObjets) {
            // The pen's own overhang is added to the box of each stroke. Kept in 64 bits, it makes
            // the sums below 64-bit as well, so they cannot overflow near the ends of the
            // coordinates.
            const int64_t pen = m->drawingOverhang();
            reach = std::max({ reach, text.XRMin - (m->XRMin - pen), m->XRMax + pen - text.XRMax,
                text.YRMin - (m->YRMin - pen), m->YRMax + pen - text.YRMax });
        }
    }
    return reach;
}

// A text read from its record has its box alone; its strokes, made when
// something needs them, are those of the text written. The reach past the
// box it gives before holds them: just so, but for the rounding of turned
// points (this glyph's outline is its box). Its copy waits for them too.
TEST_F(BoardText, ReadTextsMakeTheirStrokesWhenNeeded)
{
    // One way of placing the text before it is written: an angle in degrees, and whether it is
    // then flipped.
    struct Case {
        const char* what;
        int32_t angle;
        bool flipped;
    };
    for (const Case& c :
        { Case { "upright", 0, false }, Case { "flipped", 0, true }, Case { "quarter turn", 90, false },
            Case { "turned", 30, false }, Case { "turned and flipped", 135, true } }) {
        SCOPED_TRACE(c.what);
        auto written = texte(QStringLiteral("AeB"), 3000, -2000);
        // A thick pen makes the strokes reach clearly past the box, so the reach compared below is
        // more than a rounding difference.
        written->ChangerProprietes(ZeRoutageNewTexte::CodeEpaisseur, 700);
        // The turn and the flip are about the text's own reference point, so the text stays at its
        // place.
        written->Tourner(3000, -2000, c.angle, View::Board);
        if (c.flipped)
            written->Miroir(3000, -2000, true, View::Board);
        ByteReader stream(record(*written));
        const std::unique_ptr<ZeSuperObjet> read = doc.Fichier_LireObjet(stream);
        ASSERT_NE(read, nullptr);
        auto& text = static_cast<ZeRoutageNewTexte&>(*read);
        EXPECT_TRUE(text.characters().empty());
        expectSameLook(*text.boxRect(), *written->boxRect());
        EXPECT_EQ(std::tie(text.XRMin, text.YRMin, text.XRMax, text.YRMax),
            std::tie(written->XRMin, written->YRMin, written->XRMax, written->YRMax));
        // Asked for while there are no strokes, so it has to come from the box, the sizes and the
        // font.
        const int32_t reachBefore = text.drawingOverhang();
        const std::unique_ptr<ZeSuperObjet> copy = text.Cloner();
        // The copy is taken after the reach was asked for and still has no characters, so neither
        // step made the strokes.
        EXPECT_TRUE(static_cast<const ZeRoutageNewTexte&>(*copy).characters().empty());
        EXPECT_EQ(copy->drawingOverhang(), reachBefore);

        text.layOutIfChanged();
        // The strokes made late must match those of the written text, which were laid out from the
        // start.
        EXPECT_EQ(looksOf(text), looksOf(*written));
        const int64_t strokes = reachOfStrokes(text);
        EXPECT_GT(strokes, 0);
        // At multiples of 90 degrees no turned point needs rounding, so the two must agree
        // exactly. At other angles the earlier answer may be larger, by 2 units at most, but not
        // smaller, or part of a stroke could lie outside it.
        if (c.angle % 90 == 0)
            EXPECT_EQ(reachBefore, strokes);
        else
            EXPECT_LE(strokes, reachBefore);
        EXPECT_LE(reachBefore, strokes + 2);
    }
}

// A net shown before a read text's strokes are made shows in them.
TEST_F(BoardText, StrokesMadeLaterShowTheTextsHighlight)
{
    auto written = texte(QStringLiteral("AB"));
    ByteReader stream(record(*written));
    const std::unique_ptr<ZeSuperObjet> read = doc.Fichier_LireObjet(stream);
    ASSERT_NE(read, nullptr);
    auto& text = static_cast<ZeRoutageNewTexte&>(*read);
    // Comes before the strokes exist, so the text itself has to remember the highlight and pass it
    // on when they are made.
    text.Hightlight(true);
    text.layOutIfChanged();
    // Stops here if a glyph is missing, because the loop below looks up both.
    ASSERT_EQ(text.characters().size(), 2u);
    for (size_t g = 0; g < 2; ++g)
        EXPECT_TRUE(strokeOf(text, g).HightLighted) << g;
}

TEST_F(BoardText, LayerDeletionBelowMovesTextBoxAndStrokes)
{
    doc.RoutageCoucheDeTravail = 3;
    auto text = texte(QStringLiteral("A"));
    // Removes layer 1, so what was on layer 3 moves down to 2. The text, its box and its outline
    // stroke must all follow, or the text would be drawn on another layer than the one it names.
    text->ChangeCouche(false, 1, -1);
    EXPECT_EQ(text->Couche_R, 2);
    EXPECT_EQ(text->boxRect()->Couche_R, 2);
    EXPECT_EQ(strokeOf(*text, 0).Couche_R, 2);
    // The legend member was on the deleted layer: it keeps its renumbering rule.
    EXPECT_EQ(strokeOf(*text, 0, 1).Couche_R, 0);
}

TEST_F(BoardText, HitAndContactThroughTheBox)
{
    doc.RoutageCoucheDeTravail = CopperLayerNo;
    auto text = texte(QStringLiteral("AB"));
    // The box runs from -1000 to 1000 both ways, so (900, 900) is inside and 1001 lies one unit
    // past the edge.
    EXPECT_TRUE(text->Point_SourisXY(900, 900, View::Board));
    EXPECT_FALSE(text->Point_SourisXY(1001, 0, View::Board));
    EXPECT_TRUE(text->Electric_Verif_Point(0, 0, View::Board));
    text->Electric_ExtraireObjet();
    EXPECT_TRUE(text->Electric);
    // The list gets the text as a single object, not its box or its strokes.
    ASSERT_EQ(doc.Electric_List_Objet_Routage.size(), 1u);
    EXPECT_EQ(doc.Electric_List_Objet_Routage[0], text.get());
}

TEST_F(BoardText, CurrentRecordWrittenByteForByte)
{
    auto text = texte(QStringLiteral("AB"), 300, -400);
    // The fields are set directly, without a new layout, as the record is written from them and
    // not from the strokes.
    text->Couche_R = 3;
    text->LAngle = -90;
    text->Inverse = true;
    // After the string come layer, angle, stroke thickness, height and width, then the flip as the
    // word Oui, and the reference point last.
    const QByteArray expected
        = Octets().tag("R_VTexte").tag("AB").i32({ 3, -90, 150, 2000, 1000 }).tag("Oui").i32({ 300, -400 }).bytes();
    EXPECT_EQ(record(*text), expected);
}

TEST_F(BoardText, BothRecordFormsRead)
{
    // Entries 2 and 4 are exchanged, so the stored layer 2 must come back as 4.
    doc.Correspondance_Couche = { 0, 1, 4, 3, 2 };
    // The reader's texts ignore letter case.
    const QByteArray current
        = Octets().tag("R_VTexte").tag("AB").i32({ 2, 90, 150, 2000, 1000 }).tag("OUI").i32({ 300, -400 }).bytes();
    ByteReader stream(current);
    auto read = doc.Fichier_LireObjet(stream);
    ASSERT_NE(read, nullptr);
    auto& text = static_cast<ZeRoutageNewTexte&>(*read);
    EXPECT_EQ(text.Couche_R, 4);
    EXPECT_EQ(text.boxRect()->Couche_R, 4);
    // Reading leaves the text without strokes, so they are made here before one is looked at.
    text.layOutIfChanged();
    // The strokes go to the mirror layer of layer 4, while the text and its box stay on 4 itself.
    EXPECT_EQ(strokeOf(text, 0).Couche_R, doc.Couches[4].Couche_Miroire);
    EXPECT_TRUE(text.Inverse);
    EXPECT_EQ(text.LAngle, 90);
    EXPECT_EQ(text.characters().size(), 2u);

    // The older form stores one size, and the height is 125 times that: 16 gives 2000 and 1 gives
    // 125. The width is half the height with the fraction dropped, so 125 gives 62.
    for (const auto& [size, height, width] : { std::tuple { 16, 2000, 1000 }, std::tuple { 1, 125, 62 } }) {
        const QByteArray old = Octets().tag("R_Texte").i32({ 1, 0 }).tag("A").i32({ size, 10, 20 }).bytes();
        ByteReader oldStream(old);
        auto oldRead = doc.Fichier_LireObjet(oldStream);
        ASSERT_NE(oldRead, nullptr);
        auto& oldText = static_cast<ZeRoutageNewTexte&>(*oldRead);
        EXPECT_EQ(oldText.Hauteur, height);
        EXPECT_EQ(oldText.Largeur, width);
        // The older form has no stroke thickness, and the text gets 0 and not the default of 150
        // set by the fixture.
        EXPECT_EQ(oldText.Epaisseur, 0);
        EXPECT_EQ(oldText.X, 10);
        EXPECT_FALSE(oldText.Inverse);
    }
    // Neither form may report an error on the way.
    EXPECT_EQ(state.reported(), "");
}

} // namespace
