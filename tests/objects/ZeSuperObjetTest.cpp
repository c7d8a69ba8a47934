/*
 * Checks the steps common to drawing objects: visibility, screen and print colour, layer
 * renumbering, mirroring, net display and record reading. The fixture puts ObjetTest objects in a
 * document, a test sets flags or layers on them, and the result is read from their fields or from
 * their log of hook calls. Larger rule sets are tables of named cases, each run on a fresh
 * fixture. The expected layer numbers and colours rest on the five layers, 0 to 4, of a new
 * document.
 */
#include "SettingsGuard.h"
#include "TestKinds.h"

#include "ports/PrefDocOpener.h"

#include "CoreTestState.h"

#include <gtest/gtest.h>

#include <array>

namespace {

class ZeSuperObjetTest : public ::testing::Test {
protected:
    // The document owns the object. The returned reference stays valid when a later add grows the
    // list, because each object has its own heap block, and the cast holds because this method
    // adds nothing but ObjetTest.
    ObjetTest& add(bool schema, bool onBoard)
    {
        doc.Objets.push_back(std::make_unique<ObjetTest>(&doc, schema, onBoard));
        return static_cast<ObjetTest&>(*doc.Objets.back());
    }

    SettingsGuard settings;
    Class_Document doc;
    ViewState canvas;
};

// --- Visibility ---

struct VisibilityCase {
    const char* name;
    View side;
    bool schema, onBoard, group;
    int32_t sheet, currentSheet, layer;
    bool layerVisible, drawn;
};

class Visibility : public ZeSuperObjetTest, public ::testing::WithParamInterface<VisibilityCase> { };

TEST_P(Visibility, DrawsOnlyWhatTheViewShows)
{
    const VisibilityCase& c = GetParam();
    ObjetTest& object = add(c.schema, c.onBoard);
    object.group = c.group;
    object.Couche_L = c.sheet;
    object.Couche_R = c.layer;
    doc.FeuilleEnCours = c.currentSheet;
    // Layer 3 is the one whose visibility varies, so a case about a hidden layer must put its
    // object there.
    doc.Couches[3].Visible = c.layerVisible;
    object.log.clear();
    object.Tracer(canvas, c.side);
    EXPECT_EQ(object.log.contains("Trace"), c.drawn);
}

// An object on sheet 0 is drawn while sheet 2 is current, whereas one on sheet 2 disappears when
// sheet 1 is current. On the board the layer must exist and be visible, so layer 9 draws nothing
// even with the flag true. A group skips both checks: it is drawn on hidden layer 3, and from
// sheet 5 while sheet 1 is current.
INSTANTIATE_TEST_SUITE_P(Cases, Visibility,
    ::testing::Values(VisibilityCase { "Sheet0OnEverySheet", View::Schematic, true, false, false, 0, 2, 0, true, true },
        VisibilityCase { "CurrentSheet", View::Schematic, true, false, false, 2, 2, 0, true, true },
        VisibilityCase { "OtherSheet", View::Schematic, true, false, false, 2, 1, 0, true, false },
        VisibilityCase { "SchematicObjectInBoardView", View::Board, true, false, false, 0, 0, 3, true, false },
        VisibilityCase { "VisibleLayer", View::Board, false, true, false, 0, 0, 3, true, true },
        VisibilityCase { "HiddenLayer", View::Board, false, true, false, 0, 0, 3, false, false },
        VisibilityCase { "LayerBeyondTheList", View::Board, false, true, false, 0, 0, 9, true, false },
        VisibilityCase { "BoardObjectInSchematicView", View::Schematic, false, true, false, 0, 0, 3, true, false },
        VisibilityCase { "GroupOnHiddenLayer", View::Board, false, true, true, 0, 0, 3, false, true },
        VisibilityCase { "GroupOnOtherSheet", View::Schematic, true, false, true, 5, 1, 0, true, true }),
    [](const auto& info) { return std::string(info.param.name); });

// --- Screen colour ---

struct ColourCase {
    const char* name;
    bool highlighted, selected, onBoard, solid;
    int32_t net, layer;
    QColor expected;
};

class ScreenColour : public ZeSuperObjetTest, public ::testing::WithParamInterface<ColourCase> { };

TEST_P(ScreenColour, FirstRuleThatAppliesWins)
{
    const ColourCase& c = GetParam();
    ObjetTest& object = add(!c.onBoard, c.onBoard);
    // A colour that no rule produces, so finding it again proves that the object kept its own.
    object.Couleur = QColor(1, 2, 3);
    object.Plein = c.solid;
    object.Couche_R = c.layer;
    object.Potentiel_L = c.net;
    doc.Potentiel_a_Montrer = 1003;
    object.HightLighted = c.highlighted;
    object.IsSelected = c.selected;
    object.SetGoodColor();
    EXPECT_EQ(object.Couleur_actual, c.expected);
}

// The first case meets the highlight, selection and shown net conditions at once and must give the
// highlight colour; the next two drop one condition each. After these, an unfilled board object
// takes its layer's colour, while a filled one does so on layer 2 but keeps its own on layers 0
// and 1. Layer 12 is not in the document, so the own colour is the fallback.
INSTANTIATE_TEST_SUITE_P(Cases, ScreenColour,
    ::testing::Values(ColourCase { "HighlightBeforeSelection", true, true, true, false, 1003, 2, QColor(255, 0, 204) },
        ColourCase { "Selected", false, true, true, false, 1003, 2, QColor(255, 0, 0) },
        ColourCase { "ShownNet", false, false, true, false, 1003, 2, QColor(255, 0, 255) },
        ColourCase { "SchematicOwnColour", false, false, false, true, 1004, 0, QColor(1, 2, 3) },
        ColourCase { "UnfilledTakesLayerColour", false, false, true, false, 0, 1, QColor(0x00, 0x00, 0xFF) },
        ColourCase { "FilledOnCopperTakesLayerColour", false, false, true, true, 0, 2, QColor(0x88, 0xFF, 0x00) },
        ColourCase { "FilledOnLegendKeepsOwn", false, false, true, true, 0, 1, QColor(1, 2, 3) },
        ColourCase { "FilledOnEdgesKeepsOwn", false, false, true, true, 0, 0, QColor(1, 2, 3) },
        ColourCase { "UnfilledOnMissingLayerKeepsOwn", false, false, true, false, 0, 12, QColor(1, 2, 3) }),
    [](const auto& info) { return std::string(info.param.name); });

// SetGoodColor is not called here, as each state change has to recolour the object itself. The
// highlight goes first because it would hide the selection colour.
TEST_F(ZeSuperObjetTest, SelectionAndHighlightRecolour)
{
    ObjetTest& object = add(true, false);
    object.Couleur = QColor(1, 2, 3);
    object.Hightlight(true);
    EXPECT_EQ(object.Couleur_actual, QColor(255, 0, 204));
    object.Hightlight(false);
    object.Selectionner();
    EXPECT_EQ(object.Couleur_actual, QColor(255, 0, 0));
    object.Desselectionner();
    EXPECT_EQ(object.Couleur_actual, QColor(1, 2, 3));
}

// --- Print colour ---

struct PrintCase {
    const char* name;
    bool colourPrint, schema, onBoard, solid;
    int32_t ownLayer, printedLayer;
    QColor expected;
};

class PrintColour : public ZeSuperObjetTest, public ::testing::WithParamInterface<PrintCase> { };

// The printed layer decides whether a filled object keeps its own colour, while the object's own
// layer supplies the layer colour. A filled object on layer 0 gives 10, 20, 30 in the pass for
// layer 2, but 1, 2, 3 in the pass for layer 1.
TEST_P(PrintColour, TypeFromPrintedLayerColourFromOwnLayer)
{
    const PrintCase& c = GetParam();
    Variables::ImprimeEnCouleur = c.colourPrint;
    doc.Couches[0].Couleur = QColor(10, 20, 30);
    ObjetTest& object = add(c.schema, c.onBoard);
    object.Couleur = QColor(1, 2, 3);
    object.Plein = c.solid;
    object.Couche_R = c.ownLayer;
    EXPECT_EQ(object.GetPrintColor(c.printedLayer), c.expected);
}

// Black is the result when colour printing is off and when the object belongs to neither view. A
// printed layer of -1, or one the document lacks such as 40, gives the object's own colour.
INSTANTIATE_TEST_SUITE_P(Cases, PrintColour,
    ::testing::Values(PrintCase { "ColourPrintingOff", false, false, true, false, 2, 2, QColor(0, 0, 0) },
        PrintCase { "SchematicAnyLayer", true, true, false, false, 0, 3, QColor(1, 2, 3) },
        PrintCase { "SchematicAsksMinusOne", true, true, false, true, 0, -1, QColor(1, 2, 3) },
        PrintCase { "BoardAskedWithMinusOne", true, false, true, false, 2, -1, QColor(1, 2, 3) },
        PrintCase { "NoView", true, false, false, false, 0, 2, QColor(0, 0, 0) },
        PrintCase { "FilledLayer0OnCopperPass", true, false, true, true, 0, 2, QColor(10, 20, 30) },
        PrintCase { "FilledLayer0OnLegendPass", true, false, true, true, 0, 1, QColor(1, 2, 3) },
        PrintCase { "UnfilledTakesOwnLayerColour", true, false, true, false, 1, 4, QColor(0x00, 0x00, 0xFF) },
        PrintCase { "PrintedLayerMissing", true, false, true, true, 1, 40, QColor(1, 2, 3) }),
    [](const auto& info) { return std::string(info.param.name); });

// --- Layer renumbering ---

struct RenumberCase {
    const char* name;
    std::vector<std::array<int32_t, 3>> calls; // insert, layer, new
    std::vector<int32_t> expected; // for objects on 0, 1, 2, 3, 4
};

class ChangeCouche : public ZeSuperObjetTest, public ::testing::WithParamInterface<RenumberCase> { };

TEST_P(ChangeCouche, ObjectsFollowTheirLayer)
{
    for (int32_t layer = 0; layer <= 4; ++layer)
        add(false, true).Couche_R = layer;
    for (const auto& call : GetParam().calls)
        doc.Couches_Changer(call[0] != 0, call[1], call[2], false);
    std::vector<int32_t> layers;
    for (const auto& object : doc.Objets)
        layers.push_back(object->Couche_R);
    EXPECT_EQ(layers, GetParam().expected);
    EXPECT_TRUE(doc.Modifie());
}

// Inserting at 2 raises layers 2 and up by one; deleting 2 lowers them by one, so its objects join
// layer 1. Moving a whole layer takes three calls. For layer 1 to index 3, inserting at 4 gives 0,
// 1, 2, 3, 5, moving 1 to 4 gives 0, 4, 2, 3, 5, and deleting the emptied layer 1 gives 0, 3, 1,
// 2, 4.
INSTANTIATE_TEST_SUITE_P(Cases, ChangeCouche,
    ::testing::Values(RenumberCase { "Insert2", { { 1, 2, -1 } }, { 0, 1, 3, 4, 5 } },
        RenumberCase { "Delete2", { { 0, 2, -1 } }, { 0, 1, 1, 2, 3 } },
        RenumberCase { "Move2To5", { { 1, 2, 5 } }, { 0, 1, 5, 3, 4 } },
        RenumberCase { "MoveLayer1ToIndex3", { { 1, 4, -1 }, { 1, 1, 4 }, { 0, 1, -1 } }, { 0, 3, 1, 2, 4 } },
        RenumberCase { "MoveLayer3ToIndex1", { { 1, 1, -1 }, { 1, 4, 1 }, { 0, 4, -1 } }, { 0, 2, 3, 1, 4 } }),
    [](const auto& info) { return std::string(info.param.name); });

// The hook receives the three arguments while Couche_R stays at 2; the same insertion would take a
// board object to 3.
TEST_F(ZeSuperObjetTest, ChangeCoucheOnSchematicObjectOnlyRaisesItsHook)
{
    ObjetTest& object = add(true, false);
    object.Couche_R = 2;
    object.ChangeCouche(true, 2, -1);
    EXPECT_EQ(object.log, QStringList { "DecalerCouche 1 2 -1" });
    EXPECT_EQ(object.Couche_R, 2);
}

TEST_F(ZeSuperObjetTest, ChangeCoucheOnSelectionOnly)
{
    ObjetTest& kept = add(false, true);
    ObjetTest& moved = add(false, true);
    kept.Couche_R = moved.Couche_R = 2;
    doc.ObjetsSelectionnes.push_back(&moved);
    // With the last argument true the call acts on the selection, not on the whole list, so the
    // unselected object on the same layer stays behind.
    doc.Couches_Changer(true, 2, 4, true);
    EXPECT_EQ(kept.Couche_R, 2);
    EXPECT_EQ(moved.Couche_R, 4);
}

// --- Mirror layer ---

class MirrorLayer : public ZeSuperObjetTest {
protected:
    MirrorLayer()
    {
        PrefDocOpener::install([this](int32_t page) { pages.push_back(page); });
    }
    // Removes the callback, which captured this and would otherwise point to a destroyed fixture.
    ~MirrorLayer() override { PrefDocOpener::install(nullptr); }

    std::vector<int32_t> pages;
};

// Layer 2 mirrors to 3 and layer 1 to 4. Miroir also recolours the object with the new layer's
// colour, and a valid mirror layer opens no page.
TEST_F(MirrorLayer, BoardObjectGoesToTheMirrorLayer)
{
    ObjetTest& object = add(false, true);
    object.Couche_R = 2;
    object.Miroir(0, 0, true, View::Board);
    EXPECT_EQ(object.Couche_R, 3);
    EXPECT_EQ(object.Couleur_actual, QColor(0x00, 0x88, 0x00));
    object.Couche_R = 1;
    object.Miroir_CoucheR();
    EXPECT_EQ(object.Couche_R, 4);
    EXPECT_TRUE(pages.empty());
}

// Layer 0 is its own mirror. The schematic object starts on 2, which would become 3 if the layer
// step ran.
TEST_F(MirrorLayer, Layer0StaysAndSchematicViewChangesNothing)
{
    ObjetTest& board = add(false, true);
    board.Miroir_CoucheR();
    EXPECT_EQ(board.Couche_R, 0);
    ObjetTest& schematic = add(true, false);
    schematic.Couche_R = 2;
    schematic.Miroir(0, 0, true, View::Schematic);
    EXPECT_EQ(schematic.Couche_R, 2);
}

TEST_F(MirrorLayer, MirrorBeyondTheLastLayerIsReportedAndClamped)
{
    // Layer 9 lies beyond the last layer, 4. The object is still moved, to 4, and takes that
    // layer's colour, after a report and one request for page 1.
    doc.Couches[1].Couche_Miroire = 9;
    ObjetTest& object = add(false, true);
    object.Couche_R = 1;
    RecordingErrorDisplay errors;
    object.Miroir_CoucheR();
    const std::string reported = errors.reported();
    EXPECT_EQ(object.Couche_R, 4);
    EXPECT_NE(reported.find("2 : Layer error… Redefine miror layers !"), std::string::npos) << reported;
    EXPECT_EQ(pages, std::vector<int32_t> { 1 });
    EXPECT_EQ(object.Couleur_actual, QColor(0x99, 0x99, 0xFF));
}

TEST_F(MirrorLayer, NegativeMirrorIsReportedAndGoesToLayer0)
{
    // The lower end is clamped too: -3 becomes 0 and is reported in the same way.
    doc.Couches[2].Couche_Miroire = -3;
    ObjetTest& object = add(false, true);
    object.Couche_R = 2;
    RecordingErrorDisplay errors;
    object.Miroir_CoucheR();
    const std::string reported = errors.reported();
    EXPECT_EQ(object.Couche_R, 0);
    EXPECT_NE(reported.find("Layer error"), std::string::npos);
    EXPECT_EQ(pages, std::vector<int32_t> { 1 });
}

// --- Hooks and the order of the common steps ---

class ObjetNu : public ZeSuperObjet {
public:
    explicit ObjetNu(Class_Document* document)
        : ZeSuperObjet(document)
    {
    }
};

TEST_F(ZeSuperObjetTest, UnhandledHooksGiveTheDefaults)
{
    ObjetNu object(&doc);
    ObjetNu other(&doc);
    object.Routage = true;
    // Starts with text, so a default that cleared the buffer or added to it would show.
    QByteArray gerber = "G01*";
    object.Exporter_Gerber(gerber, 2);
    EXPECT_EQ(gerber, "G01*");
    EXPECT_FALSE(object.Electric_Verif_Point(0, 0, View::Board));
    EXPECT_FALSE(object.Electric_VerifSegment(0, 0, 1, 1));
    EXPECT_FALSE(object.Electric_Touche_L(other));
    EXPECT_FALSE(object.Electric_Touche_R(other));
    EXPECT_FALSE(object.Point_SourisXY(0, 0, View::Board));
    EXPECT_EQ(object.Chercher_Texte("R1", true, true, ""), 0);
    EXPECT_EQ(object.NumeroterTexte(1, "R#?"), QString());
    EXPECT_EQ(object.Exporter_nomenclature(), QString());
    EXPECT_EQ(object.Electric_Nommer_Potentiel(), QString());
    EXPECT_EQ(object.Cloner(), nullptr);
    EXPECT_EQ(object.Get_CliquedPoignee(0, 0, View::Board), nullptr);
    EXPECT_EQ(object.Attirance_Proximite(0, 0, View::Board), ZeSuperObjet::NoTarget);
    EXPECT_FALSE(object.Purger());
    ByteWriter stream;
    object.Enregistrer(stream);
    EXPECT_EQ(stream.size(), 0);
    int32_t x = 5;
    int32_t y = 6;
    object.Attirance_RecupXY(x, y);
    EXPECT_EQ(x, 5);
    EXPECT_EQ(y, 6);
}

// Derived classes can rely on this order: selecting recolours before its hook and deselecting
// after it, while a new point reaches the hook before the extent is computed, so the extent can
// include it.
TEST_F(ZeSuperObjetTest, CommonStepsRunInTheirOrder)
{
    ObjetTest& object = add(true, false);
    object.Selectionner();
    object.Desselectionner();
    object.AjouterPoint(7, 8, -1);
    EXPECT_EQ(object.log,
        (QStringList { "SetGoodColor", "Selectionne 1", "Desselectionne 1", "SetGoodColor", "NouveauPoint 7 8 -1",
            "CalcMinMax" }));
}

// A net changes on an exact match: 1005 matches nothing, and 1003 changes Potentiel_L but not the
// -1003 in Potentiel_R. The hook runs for both calls, whether or not a field matched.
TEST_F(ZeSuperObjetTest, NetRenumberingTouchesOnlyTheMatchingNetButAlwaysRaises)
{
    ObjetTest& object = add(true, false);
    object.Potentiel_L = 1003;
    object.Potentiel_R = -1003;
    object.Potentiel_Changer(1005, 1002);
    EXPECT_EQ(object.Potentiel_L, 1003);
    object.Potentiel_Changer(1003, 1002);
    EXPECT_EQ(object.Potentiel_L, 1002);
    EXPECT_EQ(object.Potentiel_R, -1003);
    EXPECT_EQ(object.log, (QStringList { "Potentiel_Change 1005 1002", "Potentiel_Change 1003 1002" }));
}

TEST_F(ZeSuperObjetTest, SheetChangeMovesOnlySchematicObjects)
{
    ObjetTest& board = add(false, true);
    board.Couche_L = 1;
    board.Changer_Feuille(3);
    EXPECT_EQ(board.Couche_L, 1);
    EXPECT_EQ(board.log, QStringList { "ChangeFeuille 3" });
    ObjetTest& schematic = add(true, false);
    schematic.Changer_Feuille(3);
    EXPECT_EQ(schematic.Couche_L, 3);
}

// The empty log shows that the schematic object is refused before the hook is asked, not by the
// hook's answer.
TEST_F(ZeSuperObjetTest, SegmentCheckAsksOnlyBoardObjects)
{
    ObjetTest& schematic = add(true, false);
    EXPECT_FALSE(schematic.Electric_VerifSegment(0, 0, 1, 1));
    EXPECT_TRUE(schematic.log.isEmpty());
    ObjetTest& board = add(false, true);
    EXPECT_TRUE(board.Electric_VerifSegment(0, 0, 1, 1));
}

TEST_F(ZeSuperObjetTest, BonCoteNamesTheObjectsViews)
{
    EXPECT_TRUE(add(true, false).BonCote(View::Schematic));
    EXPECT_FALSE(add(true, false).BonCote(View::Board));
    EXPECT_TRUE(add(false, true).BonCote(View::Board));
    EXPECT_TRUE(add(true, true).BonCote(View::Schematic));
}

// --- Hit test and net display ---

TEST_F(ZeSuperObjetTest, HitShowsTheNetWhenAsked)
{
    // The hit itself publishes the net: it stores 1003 in the document and recolours the other
    // object on that net, without a further call from the test.
    Variables::MontrerPotentiel = true;
    ObjetTest& object = add(true, false);
    ObjetTest& other = add(true, false);
    object.Potentiel_L = 1003;
    other.Potentiel_L = 1003;
    EXPECT_TRUE(object.Point_SourisXY(0, 0, View::Schematic));
    EXPECT_EQ(doc.Potentiel_a_Montrer, 1003);
    EXPECT_EQ(other.Couleur_actual, QColor(255, 0, 255));
}

// The shown net stays at -1 without a net, in the wrong view and with the setting off. The last
// check also covers the board view call, which has none of its own.
TEST_F(ZeSuperObjetTest, HitWithoutNetOrInOtherViewShowsNothing)
{
    Variables::MontrerPotentiel = true;
    ObjetTest& object = add(true, false);
    EXPECT_TRUE(object.Point_SourisXY(0, 0, View::Schematic));
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
    object.Potentiel_L = 1003;
    EXPECT_FALSE(object.Point_SourisXY(0, 0, View::Board));
    Variables::MontrerPotentiel = false;
    EXPECT_TRUE(object.Point_SourisXY(0, 0, View::Schematic));
    EXPECT_EQ(doc.Potentiel_a_Montrer, -1);
}

// --- Reading a record ---

TEST_F(ZeSuperObjetTest, RecordReadMapsTheStoredLayer)
{
    // The position is the stored layer and the value is the document's layer, so stored layer 1
    // becomes 3.
    doc.Correspondance_Couche = { 0, 3 };
    ObjetTest written(&doc, false, true);
    written.Couche_R = 1;
    written.Couche_L = 2;
    ByteWriter stream;
    written.Enregistrer(stream);
    ByteReader reader(stream.bytes());
    // The kind name comes first in the stream and must be consumed here, as readRecord starts at
    // the fields after it.
    ASSERT_EQ(reader.readString(), "TEST");
    const auto read = ZeSuperObjet::readRecord<ObjetTest>(reader, &doc, 1);
    EXPECT_EQ(read->MonDoc, &doc);
    EXPECT_EQ(read->readVersion, 1);
    EXPECT_EQ(read->Couche_R, 3);
    EXPECT_EQ(read->Couche_L, 2);
    // The hook still sees layer 1, so the mapping comes after it; the colour is set last and is
    // therefore that of layer 3. Couche_L does not go through the table.
    EXPECT_EQ(read->log, (QStringList { "NouveauParFichier layer 1", "CalcMinMax", "SetGoodColor" }));
    EXPECT_EQ(read->Couleur_actual, QColor(0x00, 0x88, 0x00));
}

TEST_F(ZeSuperObjetTest, RecordWithAnUnknownStoredLayerGoesToLayer0ReportedOnce)
{
    doc.Correspondance_Couche = { 0, 1 };
    ByteWriter stream;
    // Two records written by hand, each with sheet 0 and then layer 7. The table above has two
    // entries, so 7 has no counterpart.
    for (int i = 0; i < 2; ++i) {
        stream.writeInt32(0);
        stream.writeInt32(7);
    }
    ByteReader reader(stream.bytes());
    RecordingErrorDisplay errors;
    const auto first = ZeSuperObjet::readRecord<ObjetTest>(reader, &doc, 0);
    const auto second = ZeSuperObjet::readRecord<ObjetTest>(reader, &doc, 0);
    const std::string reported = errors.reported();
    EXPECT_EQ(first->Couche_R, 0);
    EXPECT_EQ(second->Couche_R, 0);
    const std::string message = "2 : This layer does not exist : 7";
    const auto at = reported.find(message);
    ASSERT_NE(at, std::string::npos) << reported;
    // Searching again from one past the first match proves that the second record added no second
    // report.
    EXPECT_EQ(reported.find(message, at + 1), std::string::npos);
}

} // namespace
