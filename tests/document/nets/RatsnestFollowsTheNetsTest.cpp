// The ratsnest shown while a board is being routed: after every command and
// its Undo, in either view, the lines are those a ratsnest drawn afresh has,
// net by net.

#include "ButtonDown.h"
#include "ConnectivityReference.h"
#include "RatsnestMeasure.h"
#include "board/ZeRoutageCourbe.h"
#include "board_generator/BoardGenerator.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperCheveu.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using State = BoardGenerator::State;

// The area the commands act on: columns 0 to 7 and rows 0 to 7 of the
// generated board, with what joins them, on each view.
constexpr int32_t BoardArea[4] = { 15000, 137500, 15000, 95000 };
constexpr int32_t SchematicArea[4] = { 25000, 420000, 15000, 159500 };
constexpr int32_t CopperTop = 2;
constexpr int32_t CopperBottom = 3;

::testing::AssertionResult followsTheNets(Class_Document& doc)
{
    const RatsnestMeasure shown = RatsnestMeasure::of(doc.ratsnestLines());
    const RatsnestMeasure fresh = ConnectivityReference::freshRatsnest(doc);
    if (shown == fresh)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "shown: " << shown.text() << "\nfresh: " << fresh.text();
}

void selectArea(Class_Document& doc, View side)
{
    const int32_t* area = side == View::Schematic ? SchematicArea : BoardArea;
    doc.Selection_Desselectionner();
    doc.Selectionner_Zone(area[0], area[1], area[2], area[3], side);
}

void selectOnly(Class_Document& doc, ZeSuperObjet& object)
{
    doc.Selection_Desselectionner();
    object.Selectionner();
    doc.ObjetsSelectionnes.push_back(&object);
}

ZeEnsemble& component(Class_Document& doc, size_t rank)
{
    for (const auto& object : doc.Objets)
        if (auto* group = dynamic_cast<ZeEnsemble*>(object.get()); group != nullptr && rank-- == 0)
            return *group;
    throw std::out_of_range("no such component");
}

// The window's commands, as its menus, keys and palettes give them.
struct Command {
    std::string name;
    std::function<void(Class_Document&, View)> run;
};

void arrowKey(Class_Document& doc, View side, int32_t steps)
{
    doc.edit([&] { doc.Selection_Translater(steps * doc.gridStep(side), 0, side); },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side));
}

const std::vector<Command>& commands()
{
    static const std::vector<Command> all {
        { "duplicate", [](Class_Document& doc, View) { doc.Selection_Dupliquer(); } },
        { "arrow key", [](Class_Document& doc, View side) { arrowKey(doc, side, 1); } },
        { "mouse drag",
            [](Class_Document& doc, View side) {
                doc.Annuler_Sauver();
                {
                    const ButtonDown held(doc);
                    for (int32_t step = 0; step < 10; ++step)
                        doc.Selection_Translater(doc.gridStep(side), doc.gridStep(side), side);
                }
                if (side == View::Schematic)
                    doc.Electric_Potentiel_Selection_L();
                else
                    doc.Electric_Potentiel_Selection_R();
            } },
        { "rotate",
            [](Class_Document& doc, View side) {
                const int32_t* area = side == View::Schematic ? SchematicArea : BoardArea;
                doc.Selection_Tourner(area[0], area[2], 90, side);
            } },
        { "mirror",
            [](Class_Document& doc, View side) {
                doc.Selection_Miroir(side == View::Schematic ? SchematicArea[1] : BoardArea[1], 0, true, side);
            } },
        { "delete", [](Class_Document& doc, View) { doc.Selection_Supprimer(); } },
        { "group", [](Class_Document& doc, View) { doc.Selection_Assembler(); } },
        { "ungroup", [](Class_Document& doc, View) { doc.Selection_Dissocier(); } },
        { "sheet or layer",
            [](Class_Document& doc, View side) {
                doc.Annuler_Sauver();
                if (side == View::Schematic) {
                    doc.Selection_Changer_Feuille(1);
                    return;
                }
                for (int32_t layer = 1; layer <= doc.lastLayerIndex(); ++layer)
                    doc.Couches_Changer(true, layer, CopperBottom, true);
                doc.Electric_Potentiel_Selection_R();
            } },
        { "properties",
            [](Class_Document& doc, View) {
                doc.edit([&] { doc.Selection_ModifObjets(1, 777); },
                    DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets),
                    Class_Document::EditNets::Selection);
            } },
        { "purge", [](Class_Document& doc, View) { doc.Purger(); } },
        { "number", [](Class_Document& doc, View) { doc.NumeroterLesTextes(); } },
    };
    return all;
}

struct Board {
    explicit Board(State state)
    {
        BoardGenerator::Options options;
        options.columns = 10;
        options.rowGroups = 3;
        options.state = state;
        generated = BoardGenerator(options).build();
        VerifDeFond(doc(), true, true, true).Event_Run();
        doc().AjouterFeuille(QStringLiteral("Sheet 2"));
        doc().Electric_Chevelu(true);
    }
    Class_Document& doc() { return *generated.document; }
    BoardGenerator::Board generated;
};

class RatsnestOnABoardBeingRouted : public ::testing::TestWithParam<State> {
protected:
    ~RatsnestOnABoardBeingRouted() override { Variables::VoirChevelu = false; }
    Board board { GetParam() };
    Class_Document& doc = board.doc();
};

TEST_P(RatsnestOnABoardBeingRouted, EveryCommandAndItsUndoInEitherViewLeaveTheLinesOfAFreshRatsnest)
{
    ASSERT_GT(doc.ratsnestLines().size(), 0u);
    ASSERT_TRUE(followsTheNets(doc));
    for (const View side : { View::Board, View::Schematic }) {
        for (const Command& command : commands()) {
            const std::string what = command.name + (side == View::Board ? " on the board" : " on the schematic");
            selectArea(doc, side);
            command.run(doc, side);
            EXPECT_TRUE(followsTheNets(doc)) << what;
            doc.Annuler();
            EXPECT_TRUE(followsTheNets(doc)) << "undo of " << what;
        }
    }
}

// The symbol leaves the wires its pins touched: each pin is a net of its
// own, and the net it left loses a pad; its Undo brings both back.
TEST_P(RatsnestOnABoardBeingRouted, ASymbolMovedOffItsWiresAndItsUndo)
{
    ZeEnsemble& part = component(doc, 13);
    selectOnly(doc, part);
    arrowKey(doc, View::Schematic, 4);
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

// A track drawn over a line joins its two groups: the line goes at once,
// and comes back when the track is deleted.
TEST_P(RatsnestOnABoardBeingRouted, ATrackThatCompletesAConnectionTakesItsLineAndItsDeleteGivesItBack)
{
    const auto* line = dynamic_cast<const ZeSuperCheveu*>(doc.ratsnestLines().lines().front());
    ASSERT_NE(line, nullptr);
    const int32_t net = line->Potentiel_L;
    const size_t before = doc.ratsnestLines().linesOf(net).size();
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->Couche_R = CopperTop;
    track->Epaisseur = { 300, 300 };
    track->X = { line->X1, line->X2 };
    track->Y = { line->Y1, line->Y2 };
    track->LastNmb_Points = 1;
    track->CalcMinMax();
    std::vector<std::unique_ptr<ZeSuperObjet>> drawn;
    drawn.push_back(std::move(track));
    ZeSuperObjet* added = nullptr;
    doc.edit([&] { added = doc.Objets_Ajouter(std::move(drawn)).front(); },
        DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Board));
    EXPECT_EQ(doc.ratsnestLines().linesOf(net).size(), before - 1);
    EXPECT_TRUE(followsTheNets(doc));
    selectOnly(doc, *added);
    doc.Selection_Supprimer();
    EXPECT_EQ(doc.ratsnestLines().linesOf(net).size(), before);
    EXPECT_TRUE(followsTheNets(doc));
}

TEST_P(RatsnestOnABoardBeingRouted, AComponentDeletedAndUndone)
{
    selectOnly(doc, component(doc, 21));
    doc.Selection_Supprimer();
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

// Its pads grow over their neighbours: the component's four nets short.
TEST_P(RatsnestOnABoardBeingRouted, APadEnlargedOntoItsNeighbour)
{
    selectOnly(doc, component(doc, 7));
    doc.edit(
        [&] {
            doc.keepForUndo(doc.ObjetsSelectionnes);
            for (ZeSuperObjet* object : doc.ObjetsSelectionnes) {
                object->ChangerProprietes(3, 4000);
                object->CalcMinMax();
            }
        },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets), Class_Document::EditNets::Selection);
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

TEST_P(RatsnestOnABoardBeingRouted, ASheetAndALayerDeleted)
{
    selectArea(doc, View::Schematic);
    doc.edit([&] { doc.Selection_Changer_Feuille(1); },
        DocumentChange(DocumentChange::Objects | DocumentChange::Nets, View::Schematic));
    doc.SupprimerFeuille(1);
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
    // As the layer manager deletes a layer: its objects go to the one before.
    doc.Couches.erase(doc.Couches.begin() + CopperBottom);
    doc.Couches_Changer(false, CopperBottom, -1, false);
    EXPECT_TRUE(followsTheNets(doc));
    VerifDeFond(doc, false, true, true).Event_Run();
    EXPECT_TRUE(followsTheNets(doc));
}

TEST_P(RatsnestOnABoardBeingRouted, TheWholeBoardPastedIntoANewDocument)
{
    Class_Document pasted;
    std::vector<std::unique_ptr<ZeSuperObjet>> clones;
    for (const auto& object : doc.Objets) {
        std::unique_ptr<ZeSuperObjet> clone = object->Cloner();
        clone->Changer_Document(&pasted);
        clones.push_back(std::move(clone));
    }
    pasted.edit([&] { pasted.Objets_Ajouter(std::move(clones)); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets));
    EXPECT_GT(pasted.ratsnestLines().size(), 0u);
    EXPECT_TRUE(followsTheNets(pasted));
    pasted.Annuler();
    EXPECT_TRUE(followsTheNets(pasted));
}

TEST_P(RatsnestOnABoardBeingRouted, AWholeCheckWhileTheRatsnestIsShown)
{
    selectArea(doc, View::Board);
    arrowKey(doc, View::Board, 3);
    VerifDeFond(doc, true, true, true).Event_Run();
    EXPECT_TRUE(followsTheNets(doc));
    doc.Annuler();
    EXPECT_TRUE(followsTheNets(doc));
}

INSTANTIATE_TEST_SUITE_P(States, RatsnestOnABoardBeingRouted, ::testing::Values(State::HalfRouted, State::BigNet),
    [](const auto& info) { return info.param == State::HalfRouted ? "HalfRouted" : "BigNet"; });

} // namespace
