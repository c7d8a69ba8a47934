// Undo on a real board: after each editing command, Undo gives back every
// object, its nets and the net table exactly as they were, and can do so twice.
#include "CoreTestState.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board_generator/BoardGenerator.h"
#include "core/View.h"
#include "document/BoxGrid.h"
#include "document/Class_Document.h"
#include "document/nets/NetTables.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BackgroundDisposal.h"
#include "platform/BlockPool.h"
#include "platform/ByteWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <utility>

namespace {

// Every object's record and the nets of its parts, then the net table.
QByteArray state(Class_Document& doc)
{
    ByteWriter stream;
    for (const auto& object : doc.Objets) {
        object->Enregistrer(stream);
        object->forEachPart([&stream](ZeSuperObjet& part) {
            stream.writeInt32(part.Potentiel_L);
            stream.writeInt32(part.Potentiel_R);
        });
    }
    for (const ObjetPotentiel& net : doc.Electric_Potentiels) {
        stream.writeInt32(net.Numero_Potentiel);
        stream.writeString(net.Names.join(u','));
    }
    return stream.bytes();
}

// The electrical lists hold the entries of the document's objects, as a
// rebuild gives them, in any order; the lists themselves are left as they are.
::testing::AssertionResult listsHoldTheObjectsEntries(Class_Document& doc)
{
    std::array<ElectricList*, 3> lists { &doc.Electric_List_Objet_Schema, &doc.Electric_List_Objet_Routage,
        &doc.Electric_List_Bus };
    std::array<ElectricList, 3> held;
    for (size_t i = 0; i < lists.size(); ++i)
        held[i] = std::exchange(*lists[i], {});
    for (size_t i = doc.Objets.size(); i-- > 0;)
        doc.Objets[i]->Electric_ExtraireObjet();
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    for (size_t i = 0; i < lists.size(); ++i) {
        ElectricList rebuilt = std::exchange(*lists[i], held[i]);
        std::ranges::sort(held[i]);
        std::ranges::sort(rebuilt);
        if (held[i] != rebuilt && result)
            result = ::testing::AssertionFailure()
                << "electrical list " << i << " holds " << held[i].size() << " entries, a rebuild " << rebuilt.size();
    }
    return result;
}

// An Undo leaves nothing selected, whatever the edit took or kept.
::testing::AssertionResult nothingSelected(const Class_Document& doc)
{
    if (!doc.ObjetsSelectionnes.empty())
        return ::testing::AssertionFailure() << doc.ObjetsSelectionnes.size() << " objects in the selection";
    for (const auto& object : doc.Objets) {
        size_t selected = 0;
        object->forEachPart([&selected](const ZeSuperObjet& part) { selected += part.IsSelected ? 1 : 0; });
        if (object->IsSelected || selected > 0)
            return ::testing::AssertionFailure() << "an object of " << doc.Objets.size() << " is marked selected";
    }
    return ::testing::AssertionSuccess();
}

void selectLayer(Class_Document& doc, int32_t layer)
{
    doc.Selection_Desselectionner();
    doc.Selectionner_Couche(layer, false, View::Board);
}

// The first object of a kind the test looks for, selected alone.
void selectFirst(Class_Document& doc, const std::function<bool(const ZeSuperObjet&)>& wanted)
{
    doc.Selection_Desselectionner();
    for (const auto& object : doc.Objets)
        if (wanted(*object)) {
            doc.Selectionner_InvEtat(object.get());
            return;
        }
}

std::unique_ptr<ZeRoutageCourbe> trackItem(Class_Document& doc, const std::vector<int32_t>& xs)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->Couche_R = 2;
    track->X = xs;
    track->Y = std::vector<int32_t>(xs.size(), 700);
    track->Epaisseur = std::vector<int32_t>(xs.size(), 300);
    track->CalcMinMax();
    return track;
}

// The selection, from every layer, to one layer, its copper groups then recomputed.
void moveBoardToLayer(Class_Document& doc, int32_t target)
{
    doc.Annuler_Sauver();
    for (int32_t layer = 1; layer <= doc.lastLayerIndex(); ++layer)
        doc.Couches_Changer(true, layer, target, true);
    doc.Electric_Potentiel_Selection_R();
}

struct Edition {
    const char* name;
    std::function<void(Class_Document&)> prepare;
    std::function<void(Class_Document&)> edit; // takes its own snapshot
};

const Edition edits[] = {
    { "delete the copper layer", [](Class_Document& doc) { selectLayer(doc, 2); },
        [](Class_Document& doc) { doc.Selection_Supprimer(); } },
    // The check rebuilds the lists the delete left: the Undo cannot put the
    // entries back at the places they left.
    { "delete a component then check the whole document",
        [](Class_Document& doc) { selectFirst(doc, [](const auto& o) { return o.Routage && o.Schema; }); },
        [](Class_Document& doc) {
            doc.Selection_Supprimer();
            VerifDeFond(doc, true, true, true).Event_Run();
        } },
    // The check rebuilds the lists, in another order: the Undo cannot cut
    // them back to their lengths at the snapshot.
    { "duplicate the copper layer then check the whole document", [](Class_Document& doc) { selectLayer(doc, 2); },
        [](Class_Document& doc) {
            doc.Selection_Dupliquer();
            VerifDeFond(doc, true, true, true).Event_Run();
        } },
    { "move a pad", [](Class_Document& doc) { selectFirst(doc, [](const auto& o) { return o.Routage && !o.Schema; }); },
        [](Class_Document& doc) {
            doc.Annuler_Sauver();
            doc.Selection_Translater(2540, -1270, View::Board);
        } },
    { "move a component",
        [](Class_Document& doc) { selectFirst(doc, [](const auto& o) { return o.Routage && o.Schema; }); },
        [](Class_Document& doc) {
            doc.Annuler_Sauver();
            doc.Selection_Translater(2540, -1270, View::Board);
        } },
    { "rotate a component",
        [](Class_Document& doc) { selectFirst(doc, [](const auto& o) { return o.Routage && o.Schema; }); },
        [](Class_Document& doc) { doc.Selection_Tourner(0, 0, 90, View::Board); } },
    { "mirror the schematic", [](Class_Document& doc) { doc.Selectionner_Tout(true, false); },
        [](Class_Document& doc) { doc.Selection_Miroir(1000, 1000, true, View::Schematic); } },
    { "group the copper layer", [](Class_Document& doc) { selectLayer(doc, 2); },
        [](Class_Document& doc) { doc.Selection_Assembler(); } },
    { "dissociate everything", [](Class_Document& doc) { doc.Selectionner_Tout(true, true); },
        [](Class_Document& doc) { doc.Selection_Dissocier(); } },
    { "dissociate two components beside a degenerate track",
        [](Class_Document& doc) {
            doc.Objet_Ajouter(trackItem(doc, { 9, 9 }), true);
            // As a whole check leaves them, so that the ungroup reorders them itself.
            doc.Electric_ExtractionDesObjets();
            selectFirst(doc, [](const auto& o) { return o.Routage && o.Schema; });
            for (size_t i = doc.Objets.size(); i-- > 0;)
                if (doc.Objets[i]->Routage && doc.Objets[i]->Schema && !doc.Objets[i]->IsSelected) {
                    doc.Selectionner_InvEtat(doc.Objets[i].get());
                    break;
                }
        },
        [](Class_Document& doc) { doc.Selection_Dissocier(); } },
    { "dissociate a component",
        [](Class_Document& doc) {
            doc.Electric_ExtractionDesObjets();
            selectFirst(doc, [](const auto& o) { return o.Routage && o.Schema; });
        },
        [](Class_Document& doc) { doc.Selection_Dissocier(); } },
    { "dissociate the group just made of the copper layer",
        [](Class_Document& doc) {
            doc.Electric_ExtractionDesObjets();
            selectLayer(doc, 2);
            doc.Selection_Assembler();
        },
        [](Class_Document& doc) { doc.Selection_Dissocier(); } },
    { "change widths", [](Class_Document& doc) { doc.Selectionner_Tout(true, true); },
        [](Class_Document& doc) {
            doc.Annuler_Sauver();
            doc.Selection_ModifObjets(1, 777);
        } },
    { "bevel", [](Class_Document& doc) { doc.Selectionner_Tout(false, true); },
        [](Class_Document& doc) { doc.Selection_Biseauter(); } },
    { "number the designators",
        [](Class_Document& doc) {
            doc.Chercher_Remplacer_Texte(QStringLiteral("U1"), QStringLiteral("U#?"), true, true, false);
        },
        [](Class_Document& doc) { doc.NumeroterLesTextes(); } },
    { "replace a text", [](Class_Document&) {},
        [](Class_Document& doc) {
            doc.Chercher_Remplacer_Texte(QStringLiteral("U1"), QStringLiteral("U99"), true, true, false);
        } },
    { "scale the board", [](Class_Document&) {},
        [](Class_Document& doc) {
            doc.Annuler_Sauver();
            doc.Echelle(1500, View::Board);
        } },
    { "move the selection to layer 3", [](Class_Document& doc) { selectLayer(doc, 2); },
        [](Class_Document& doc) {
            doc.Annuler_Sauver();
            doc.Couches_Changer(false, 2, 3, true);
        } },
    // Components' legend lines reach a copper layer, copper a legend layer:
    // the lists keep what the objects registered before.
    { "move the whole board to copper", [](Class_Document& doc) { doc.Selectionner_Tout(false, true); },
        [](Class_Document& doc) { moveBoardToLayer(doc, 3); } },
    { "move the whole board to a legend layer", [](Class_Document& doc) { doc.Selectionner_Tout(false, true); },
        [](Class_Document& doc) { moveBoardToLayer(doc, 4); } },
    { "purge",
        [](Class_Document& doc) {
            // A track with a repeated vertex loses it, one with aligned
            // vertices the middle one; one left with a single vertex goes.
            for (const std::vector<int32_t>& xs : { std::vector<int32_t> { 0, 0, 500 }, std::vector<int32_t> { 9, 9 },
                     std::vector<int32_t> { 0, 250, 500 } })
                doc.Objet_Ajouter(trackItem(doc, xs), true);
            // A flat pad and an empty text go, and so does a group's degenerate member.
            auto pad = std::make_unique<ZeRoutagePastille>(3000, 3000, &doc);
            pad->Largeur = 0;
            doc.Objet_Ajouter(std::move(pad), true);
            doc.Objet_Ajouter(std::make_unique<ZeRoutageNewTexte>(QString(), 0, 0, &doc), true);
            auto group = std::make_unique<ZeEnsemble>(&doc);
            group->SousObjets.push_back(trackItem(doc, { 4, 4 }));
            group->SousObjets.push_back(trackItem(doc, { 0, 1000 }));
            group->CalcMinMax();
            doc.Objet_Ajouter(std::move(group), true);
        },
        [](Class_Document& doc) { doc.Purger(); } },
};

// A small generated board, checked whole as opening it does.
BoardGenerator::Board checkedBoard()
{
    BoardGenerator::Options options;
    options.columns = 4;
    options.rowGroups = 1;
    BoardGenerator::Board board = BoardGenerator(options).build();
    VerifDeFond(*board.document, true, true, true).Event_Run();
    return board;
}

class UndoOnABoard : public ::testing::TestWithParam<Edition> {
protected:
    CoreTestState core;
    RecordingErrorDisplay errors;
};

TEST_P(UndoOnABoard, GivesBackExactlyWhatWasThere)
{
    BoardGenerator::Board board = checkedBoard();
    Class_Document& doc = *board.document;
    GetParam().prepare(doc);
    const QByteArray before = state(doc);
    GetParam().edit(doc);
    EXPECT_NE(state(doc), before) << "the edit changes something";
    doc.Annuler();
    EXPECT_EQ(state(doc), before);
    EXPECT_TRUE(listsHoldTheObjectsEntries(doc));
    EXPECT_TRUE(nothingSelected(doc));
    GetParam().prepare(doc);
    const QByteArray again = state(doc);
    GetParam().edit(doc);
    doc.Annuler();
    EXPECT_EQ(state(doc), again) << "the same edit on the restored objects";
}

// Edit after edit, each undone, the objects take no more memory once what
// the Undo left is freed: nothing keeps the objects replaced or taken away.
TEST_P(UndoOnABoard, EditsAndTheirUndoTakeNoMoreMemoryOneAfterAnother)
{
    BoardGenerator::Board board = checkedBoard();
    Class_Document& doc = *board.document;
    GetParam().prepare(doc);
    GetParam().edit(doc);
    doc.Annuler();
    for (int round = 0; round < 2; ++round) {
        // Some preparations add objects.
        GetParam().prepare(doc);
        const size_t held = BlockPool::bytesInUse();
        GetParam().edit(doc);
        doc.Annuler();
        BackgroundDisposal::drain();
        EXPECT_LE(BlockPool::bytesInUse(), held) << "round " << round;
    }
}

// A delete, a group made of the objects and an ungroup keep the lookup
// tables of the nets in step with the lists, and so does their Undo: the
// edit that follows costs what it changes rather than building them again.
TEST(UndoOnABoardTables, RemovalsUngroupsAndTheirUndoKeepTheNetTables)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    const auto deleteSelection = [](Class_Document& doc) { doc.Selection_Supprimer(); };
    const auto group = [](Class_Document& doc) { doc.Selection_Assembler(); };
    const auto copperLayer = [](Class_Document& doc) { selectLayer(doc, 2); };
    // The components' texts are copied for the Undo, glyphs and all.
    const auto boardView = [](Class_Document& doc) { doc.Selectionner_Tout(false, true); };
    const auto ungroup = [](Class_Document& doc) { doc.Selection_Dissocier(); };
    // Every tenth component, so that groups stay between those dissolved.
    const auto someComponents = [](Class_Document& doc) {
        doc.Selection_Desselectionner();
        size_t seen = 0;
        for (const auto& object : doc.Objets)
            if (dynamic_cast<ZeEnsemble*>(object.get()) != nullptr && seen++ % 10 == 0)
                doc.Selectionner_InvEtat(object.get());
    };
    // A group made since the last rebuild: its Undo gives its entries back
    // in place of the members' at the front of the lists.
    const auto newGroup = [](Class_Document& doc) {
        selectLayer(doc, 2);
        doc.Selection_Assembler();
        doc.Selection_Desselectionner();
        doc.Selectionner_InvEtat(doc.Objets.back().get());
    };
    const struct {
        const char* name;
        std::function<void(Class_Document&)> select;
        std::function<void(Class_Document&)> remove;
    } removals[] = {
        { "delete the copper layer", copperLayer, deleteSelection },
        { "group the copper layer", copperLayer, group },
        { "group the board view", boardView, group },
        { "ungroup some components", someComponents, ungroup },
        { "ungroup a group just made", newGroup, ungroup },
    };
    for (const auto& [name, select, remove] : removals) {
        BoardGenerator::Board board = checkedBoard();
        Class_Document& doc = *board.document;
        select(doc);
        const QByteArray before = state(doc);
        remove(doc);
        ASSERT_NE(doc.keptNetTables(), nullptr) << name;
        EXPECT_TRUE(doc.keptNetTables()->current()) << name;
        doc.Annuler();
        ASSERT_NE(doc.keptNetTables(), nullptr) << "undo of " << name;
        EXPECT_TRUE(doc.keptNetTables()->current()) << "undo of " << name;
        EXPECT_EQ(state(doc), before) << "undo of " << name;
    }
}

// What a rubber band over the zone takes, read from every object in order.
std::vector<ZeSuperObjet*> takenByAScan(Class_Document& doc, const BoxGrid::Zone& zone, bool schematic)
{
    std::vector<ZeSuperObjet*> taken;
    for (const auto& object : doc.Objets) {
        const bool inView = schematic ? object->Schema && object->Couche_L == doc.FeuilleEnCours : object->Routage;
        const int32_t xMin = schematic ? object->XLMin : object->XRMin;
        const int32_t xMax = schematic ? object->XLMax : object->XRMax;
        const int32_t yMin = schematic ? object->YLMin : object->YRMin;
        const int32_t yMax = schematic ? object->YLMax : object->YRMax;
        if (inView && xMin >= zone.xMin && xMax <= zone.xMax && yMin >= zone.yMin && yMax <= zone.yMax)
            taken.push_back(object.get());
    }
    return taken;
}

// Rubber bands over the whole view, its quarters and its middle, on every
// sheet, take what a scan of every object takes: the index they ask follows
// the edit.
::testing::AssertionResult rubberBandsTakeWhatAScanTakes(Class_Document& doc)
{
    for (const bool schematic : { true, false }) {
        BoxGrid::Zone extent { INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN };
        for (const auto& object : doc.Objets) {
            extent.xMin = std::min<int64_t>(extent.xMin, schematic ? object->XLMin : object->XRMin);
            extent.yMin = std::min<int64_t>(extent.yMin, schematic ? object->YLMin : object->YRMin);
            extent.xMax = std::max<int64_t>(extent.xMax, schematic ? object->XLMax : object->XRMax);
            extent.yMax = std::max<int64_t>(extent.yMax, schematic ? object->YLMax : object->YRMax);
        }
        const auto at = [&extent](int64_t quarterX, int64_t quarterY) {
            return std::pair { static_cast<int32_t>(extent.xMin + (extent.xMax - extent.xMin) * quarterX / 4),
                static_cast<int32_t>(extent.yMin + (extent.yMax - extent.yMin) * quarterY / 4) };
        };
        const std::pair<int, int> corners[][2] = { { { 0, 0 }, { 4, 4 } }, { { 0, 0 }, { 2, 2 } },
            { { 4, 0 }, { 2, 2 } }, { { 0, 4 }, { 2, 2 } }, { { 4, 4 }, { 2, 2 } }, { { 1, 1 }, { 3, 3 } } };
        for (int32_t sheet = 0; sheet <= (schematic ? doc.lastSheetIndex() : 0); ++sheet) {
            doc.FeuilleEnCours = sheet;
            for (const auto& [from, to] : corners) {
                const auto [x1, y1] = at(from.first, from.second);
                const auto [x2, y2] = at(to.first, to.second);
                doc.Selection_Desselectionner();
                doc.Selectionner_Zone(x1, x2, y1, y2, schematic ? View::Schematic : View::Board);
                const BoxGrid::Zone zone { std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2) };
                if (doc.ObjetsSelectionnes != takenByAScan(doc, zone, schematic))
                    return ::testing::AssertionFailure()
                        << (schematic ? "schematic" : "board") << " sheet " << sheet << ", zone " << x1 << ',' << y1
                        << " to " << x2 << ',' << y2 << ": took " << doc.ObjetsSelectionnes.size();
            }
        }
    }
    doc.FeuilleEnCours = 0;
    doc.Selection_Desselectionner();
    return ::testing::AssertionSuccess();
}

TEST_P(UndoOnABoard, RubberBandsAfterTheEditAndItsUndoTakeWhatAScanTakes)
{
    BoardGenerator::Board board = checkedBoard();
    Class_Document& doc = *board.document;
    EXPECT_TRUE(rubberBandsTakeWhatAScanTakes(doc)) << "before";
    GetParam().prepare(doc);
    GetParam().edit(doc);
    EXPECT_TRUE(rubberBandsTakeWhatAScanTakes(doc)) << "after the edit";
    doc.Annuler();
    EXPECT_TRUE(rubberBandsTakeWhatAScanTakes(doc)) << "after its Undo";
    GetParam().prepare(doc);
    GetParam().edit(doc);
    EXPECT_TRUE(rubberBandsTakeWhatAScanTakes(doc)) << "after the edit again";
}

INSTANTIATE_TEST_SUITE_P(
    BoardEdits, UndoOnABoard, ::testing::ValuesIn(edits), [](const ::testing::TestParamInfo<Edition>& info) {
        QString name = QString::fromLatin1(info.param.name);
        name.replace(u' ', u'_');
        return name.toStdString();
    });

} // namespace
