/*
 * Tests the layer operations on a generated board directly, without the preferences window. The
 * fixture records the layer of the objects and the names and mirrors of the layers before a test
 * acts. The parameterised tests then apply one move, addition or deletion and pass a map from old
 * to new layer index to a shared check, which verifies that objects, working layer and mirrors
 * were renumbered together. The remaining tests cover refusals, clamping, undo, editing and the
 * arithmetic that turns a drop position into a row.
 */
#include "preferences/LayerManager.h"
#include "PrefDocTestSupport.h"

#include <gtest/gtest.h>

namespace {

// The generated board as the current document, its working layer on layer 3.
class LayerManagerFixture : public ::testing::Test {
protected:
    LayerManagerFixture()
    {
        state.showDocument(&doc);
        doc.RoutageCoucheDeTravail = 3;
        // These records must be taken before a test changes anything, since the later checks
        // translate them through the index map.
        before = objectLayers(doc.Objets);
        for (const Couche& layer : doc.Couches) {
            names.push_back(layer.Nom);
            mirrors.push_back(layer.Couche_Miroire);
        }
    }

    // Every object, the working layer and every mirror index followed its
    // layer to the index the map gives it.
    void expectFollowed(const std::vector<int32_t>& newIndex)
    {
        // Relies on the objects being listed in the same order before and after. With the map { 0,
        // 3, 1, 2, 4 }, an object recorded on layer 2 must now be on 1.
        const std::vector<int32_t> after = objectLayers(doc.Objets);
        ASSERT_EQ(after.size(), before.size());
        for (size_t i = 0; i < after.size(); ++i)
            ASSERT_EQ(after[i], newIndex[static_cast<size_t>(before[i])]) << "object " << i;
        // Index 3 is where the constructor put the working layer, so a test that changes it
        // beforehand cannot use this check.
        EXPECT_EQ(doc.RoutageCoucheDeTravail, newIndex[3]);
        for (size_t old = 0; old < static_cast<size_t>(names.size()); ++old) {
            const auto now = static_cast<size_t>(newIndex[old]);
            // A deleted layer maps to the index of the layer that took its objects, where another
            // name stands; that layer's mirror is checked on its own turn.
            if (doc.Couches[now].Nom != names[old])
                continue; // a deleted layer
            // The mirror is an index too, so it goes through the same map. After moving layer 1 to
            // 3, its mirror 4 is still 4, while layer 2, now at 1, has its mirror 3 renumbered to
            // 2.
            EXPECT_EQ(doc.Couches[now].Couche_Miroire, newIndex[static_cast<size_t>(mirrors[old])])
                << names[old].toStdString();
        }
    }

    PrefDocTestState state;
    ScriptedLayerDialog dialog;
    // The board owns the document, so it must be declared before the reference taken from it.
    BoardGenerator::Board board = smallBoard();
    Class_Document& doc = *board.document;
    std::vector<int32_t> before;
    QStringList names;
    std::vector<int32_t> mirrors;
};

// Guards the other tests: a layer without objects would let a wrong renumbering of that layer pass
// unnoticed.
TEST_F(LayerManagerFixture, TheGeneratedBoardUsesEveryLayer)
{
    for (int32_t layer = 0; layer <= 4; ++layer)
        EXPECT_NE(std::count(before.begin(), before.end(), layer), 0) << layer;
    EXPECT_EQ(mirrors, (std::vector<int32_t> { 0, 4, 3, 2, 1 }));
}

TEST_F(LayerManagerFixture, ListShowsEachLayerWithItsMirrorInTheirColours)
{
    // Index 9 lies outside the five layers, so the row must come out with no mirror name and no
    // colour instead of reading past the list.
    doc.Couches[2].Couche_Miroire = 9;
    const std::vector<LayerManager::Row> rows = LayerManager::GenererListeCouches(doc);
    ASSERT_EQ(rows.size(), 5U);
    EXPECT_EQ(rows[0].nameText, names[0]);
    EXPECT_EQ(rows[0].mirrorLayer, QString()); // row 0 has no mirror cell
    EXPECT_EQ(rows[1].nameText, names[1]);
    EXPECT_EQ(rows[1].colour, doc.Couches[1].Couleur);
    EXPECT_EQ(rows[1].mirrorLayer, names[4]);
    EXPECT_EQ(rows[1].mirrorColour, doc.Couches[4].Couleur);
    EXPECT_EQ(rows[2].mirrorLayer, QString());
    EXPECT_FALSE(rows[2].mirrorColour.has_value());
}

struct Move {
    int32_t from;
    int32_t to;
    std::vector<int32_t> newIndex; // old layer index to new
};

class LayerMove : public LayerManagerFixture, public ::testing::WithParamInterface<Move> { };

TEST_P(LayerMove, ObjectsWorkingLayerAndMirrorsFollowTheirLayers)
{
    const Move& move = GetParam();
    // An unchanged map stands for a refused or pointless move; it must return false and leave the
    // document unmodified.
    const bool changes = move.newIndex != std::vector<int32_t> { 0, 1, 2, 3, 4 };
    EXPECT_EQ(LayerManager::DragReorderRows(doc, move.from, move.to), changes);
    expectFollowed(move.newIndex);
    // A move deletes nothing, so here all names must be found at their new index. The shared check
    // alone would skip a layer whose name did not match.
    for (size_t old = 0; old < static_cast<size_t>(names.size()); ++old)
        EXPECT_EQ(doc.Couches[static_cast<size_t>(move.newIndex[old])].Nom, names[old]);
    EXPECT_EQ(doc.Modifie(), changes);
}

// The layers between the two positions shift by one to close the gap: moving 2 to 4 brings 3 to 2
// and 4 to 3.
INSTANTIATE_TEST_SUITE_P(Drops, LayerMove,
    ::testing::Values(Move { 1, 3, { 0, 3, 1, 2, 4 } }, // layers 1, 2, 3 go to 3, 1, 2
        Move { 3, 1, { 0, 2, 3, 1, 4 } }, // layers 3, 1, 2 go to 1, 2, 3
        Move { 4, 1, { 0, 2, 3, 4, 1 } }, Move { 2, 4, { 0, 1, 4, 2, 3 } },
        Move { 1, 9, { 0, 4, 1, 2, 3 } }, // below the last row is the last row
        Move { 2, 2, { 0, 1, 2, 3, 4 } }, // its own place
        Move { 2, 0, { 0, 1, 2, 3, 4 } }, // above row 0
        Move { 0, 3, { 0, 1, 2, 3, 4 } }, // row 0 stays first
        Move { -1, 3, { 0, 1, 2, 3, 4 } }));

// The map covers the five existing layers; the new one takes the index after the selected one.
// With 2 selected it becomes 3, and the former 3 and 4 become 4 and 5.
struct Insertion {
    int32_t selected;
    std::vector<int32_t> newIndex;
};

class LayerAdd : public LayerManagerFixture, public ::testing::WithParamInterface<Insertion> { };

TEST_P(LayerAdd, NewLayerAfterTheSelectedOneStartsEmpty)
{
    const Insertion& add = GetParam();
    dialog.script = [](Couche& layer) {
        layer.Nom = QStringLiteral("Inner");
        layer.Couche_Miroire = 3; // "Copper on copper side", before the insertion
    };
    ASSERT_TRUE(LayerManager::BoutonAjouter(doc, add.selected));
    // The dialog still sees five layers, so the new one is inserted only after it closes, and a
    // mirror chosen there uses the old numbering.
    EXPECT_EQ(dialog.layersSeen, 5U);
    ASSERT_EQ(doc.Couches.size(), 6U);
    const Couche& added = doc.Couches[static_cast<size_t>(add.selected + 1)];
    EXPECT_EQ(added.Nom, QStringLiteral("Inner"));
    EXPECT_EQ(added.Type, Couche::TypeComposants);
    EXPECT_TRUE(added.Visible);
    // Compared by name because the index may have shifted: the chosen 3 becomes 4 when the layer
    // is added after 0 or 2, but stays 3 when it is added after 4.
    EXPECT_EQ(doc.Couches[static_cast<size_t>(added.Couche_Miroire)].Nom, names[3]);
    expectFollowed(add.newIndex);
    const std::vector<int32_t> after = objectLayers(doc.Objets);
    EXPECT_EQ(std::count(after.begin(), after.end(), add.selected + 1), 0);
    EXPECT_TRUE(doc.Modifie());
}

INSTANTIATE_TEST_SUITE_P(Selections, LayerAdd,
    ::testing::Values(Insertion { 0, { 0, 2, 3, 4, 5 } }, // layer 0 keeps the pads and edges
        Insertion { 2, { 0, 1, 2, 4, 5 } }, Insertion { 4, { 0, 1, 2, 3, 4 } })); // after the last: nothing moves

// The deleted layer and the one before it share an index in the map. Deleting 2 sends its objects
// to 1, and layers 3 and 4 become 2 and 3.
struct Deletion {
    int32_t selected;
    std::vector<int32_t> newIndex;
};

class LayerDelete : public LayerManagerFixture, public ::testing::WithParamInterface<Deletion> { };

TEST_P(LayerDelete, ObjectsOfTheDeletedLayerGoToTheOneBefore)
{
    const Deletion& deletion = GetParam();
    doc.RoutageCoucheDeTravail = 3;
    ASSERT_TRUE(LayerManager::BoutonSupprimer(doc, deletion.selected));
    ASSERT_EQ(doc.Couches.size(), 4U);
    EXPECT_EQ(std::count(names.begin(), names.end(), doc.Couches[static_cast<size_t>(deletion.selected - 1)].Nom), 1);
    expectFollowed(deletion.newIndex);
    for (const Couche& layer : doc.Couches) {
        EXPECT_GE(layer.Couche_Miroire, 0);
        EXPECT_LE(layer.Couche_Miroire, 3);
    }
    EXPECT_TRUE(doc.Modifie());
}

INSTANTIATE_TEST_SUITE_P(Selections, LayerDelete,
    ::testing::Values(Deletion { 1, { 0, 0, 1, 2, 3 } }, Deletion { 2, { 0, 1, 1, 2, 3 } },
        Deletion { 3, { 0, 1, 2, 2, 3 } }, // the working layer goes with its objects
        Deletion { 4, { 0, 1, 2, 3, 3 } }));

TEST_F(LayerManagerFixture, LayerZeroAndNoSelectionAreRefusedWithAMessage)
{
    EXPECT_FALSE(LayerManager::BoutonAjouter(doc, -1));
    EXPECT_FALSE(LayerManager::BoutonSupprimer(doc, 0));
    EXPECT_FALSE(LayerManager::BoutonSupprimer(doc, -1));
    // Index 5 is one past the last layer. It is refused with the same message as layer 0 and no
    // selection, which makes four messages in all.
    EXPECT_FALSE(LayerManager::BoutonSupprimer(doc, 5));
    const std::string refusal = "3 : You can't modify the layer 0 !\n";
    EXPECT_EQ(state.errors.reported(), refusal + refusal + refusal + refusal);
    EXPECT_EQ(dialog.shown, 0);
    expectFollowed({ 0, 1, 2, 3, 4 });
    EXPECT_FALSE(doc.Modifie());
}

TEST_F(LayerManagerFixture, DeletingTheLastLayerKeepsTheWorkingLayerOnTheList)
{
    doc.RoutageCoucheDeTravail = 4;
    doc.Couches[1].Couche_Miroire = 4;
    ASSERT_TRUE(LayerManager::BoutonSupprimer(doc, 4));
    // With four layers left the highest index is 3, so both the working layer and the mirror that
    // pointed at 4 must come down to it.
    EXPECT_EQ(doc.RoutageCoucheDeTravail, 3);
    EXPECT_EQ(doc.Couches[1].Couche_Miroire, 3);
}

TEST_F(LayerManagerFixture, OutOfRangeIndicesAreClampedToTheList)
{
    doc.RoutageCoucheDeTravail = 40;
    doc.Couches[2].Couche_Miroire = -3;
    doc.Couches[3].Couche_Miroire = 12;
    // Swapping layers 1 and 2 is enough to trigger the clamping: 40 and 12 become the last index
    // 4, and -3 becomes 0. Layer 3 does not move, yet its mirror is corrected as well.
    ASSERT_TRUE(LayerManager::DragReorderRows(doc, 1, 2));
    EXPECT_EQ(doc.RoutageCoucheDeTravail, 4);
    EXPECT_EQ(doc.Couches[1].Couche_Miroire, 0); // the former layer 2
    EXPECT_EQ(doc.Couches[3].Couche_Miroire, 4);
}

TEST_F(LayerManagerFixture, UndoAfterALayerChangeBringsObjectsBackOntoTheirLayers)
{
    // The snapshot holds the old layer numbers. The layers are not put back by the undo, so its
    // objects must be renumbered: those of layer 1 return on 3, and those of the deleted layer 4
    // also on 3.
    doc.Annuler_Sauver();
    ASSERT_TRUE(LayerManager::DragReorderRows(doc, 1, 3));
    ASSERT_TRUE(LayerManager::BoutonSupprimer(doc, 4));
    const std::vector<int32_t> afterChanges = objectLayers(doc.Objets);
    doc.Annuler();
    EXPECT_EQ(objectLayers(doc.Objets), afterChanges);
}

TEST_F(LayerManagerFixture, EditingMarksTheDocumentModifiedOnlyWhenTheLayerChanged)
{
    // The result tells that the row could be edited, not that something changed: without a script
    // the layer stays as it was, and the document stays unmodified.
    EXPECT_TRUE(LayerManager::DoubleClick(doc, 2));
    EXPECT_EQ(dialog.shown, 1);
    EXPECT_FALSE(doc.Modifie());

    dialog.script = [](Couche& layer) { layer.Nom = QStringLiteral("Top copper"); };
    EXPECT_TRUE(LayerManager::DoubleClick(doc, 2));
    EXPECT_EQ(doc.Couches[2].Nom, QStringLiteral("Top copper"));
    EXPECT_TRUE(doc.Modifie());
    expectFollowed({ 0, 1, 2, 3, 4 });

    EXPECT_FALSE(LayerManager::DoubleClick(doc, -1));
    EXPECT_FALSE(LayerManager::DoubleClick(doc, 5));
    EXPECT_EQ(dialog.shown, 2);
}

struct Drop {
    int32_t from;
    int32_t insertion; // the row the drop goes before
    int32_t to;
};

class DropPlace : public ::testing::TestWithParam<Drop> { };

TEST_P(DropPlace, IsTheIndexTheRowTakes)
{
    const Drop& drop = GetParam();
    // The insertion row is counted with the dragged row still in place, so moving down loses one:
    // from 1 before row 4 gives 3. Insertions 2 and 3 both leave row 2 where it is.
    EXPECT_EQ(LayerManager::RangApresDepot(drop.from, drop.insertion, 5), drop.to);
}

// Positions outside the five rows are clamped: 99 gives the last row 4, and -2 gives 0. Row 0 is a
// valid result here; it is the move itself that refuses it.
INSTANTIATE_TEST_SUITE_P(Rows, DropPlace,
    ::testing::Values(Drop { 1, 4, 3 }, Drop { 3, 1, 1 }, Drop { 2, 2, 2 }, Drop { 2, 3, 2 }, Drop { 1, 5, 4 },
        Drop { 1, 99, 4 }, Drop { 3, 0, 0 }, Drop { 3, -2, 0 }));

} // namespace
