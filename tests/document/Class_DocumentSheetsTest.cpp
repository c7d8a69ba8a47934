/*
 * Checks what adding, deleting and reassigning schematic sheets does to a document and to the
 * objects that name their sheet by index. A fixture builds a document with three sheets and gives
 * it a recording connectivity, so that net recomputations and palette notices land in one ordered
 * log. Tests add objects, run a sheet operation, then compare the sheet names, the objects as
 * "id:sheet" text, the current sheet, the modified flag or the log.
 */
#include "document/Class_Document.h"

#include "DocumentDoubles.h"
#include "DocumentTestAccess.h"

#include <gtest/gtest.h>

namespace {

// Three sheets, schematic objects named by their id, and a board-only object.
class Sheets : public ::testing::Test {
protected:
    Sheets()
    {
        doc.connectivity = std::make_unique<RecordingConnectivity>(log);
        doc.AjouterFeuille(QStringLiteral("Power"));
        doc.AjouterFeuille(QStringLiteral("IO"));
    }

    // The id goes in through the constructor and objects() reads it back as the red part of the
    // colour, so ids must stay within 0 to 255. The document owns the object; the reference lasts
    // as long as the document keeps it.
    Element& add(int id, int32_t sheet, bool schema = true, bool onBoard = false)
    {
        auto made = std::make_unique<Element>(&doc, id, schema, onBoard);
        made->Couche_L = sheet;
        return static_cast<Element&>(*doc.Objet_Ajouter(std::move(made), false));
    }
    // Each object as "id:sheet", in list order.
    QStringList objects() const
    {
        QStringList result;
        for (const auto& object : doc.Objets)
            result << QStringLiteral("%1:%2").arg(object->Couleur.red()).arg(object->Couche_L);
        return result;
    }
    // Both steps are needed: the object's own selection call and its entry in the document's list
    // of raw pointers.
    void select(Element& object)
    {
        object.Selectionner();
        doc.ObjetsSelectionnes.push_back(&object);
    }

    // Members die in reverse order, so the document goes first, while the log its connectivity was
    // given still exists.
    DocumentGlobalsGuard globals;
    QStringList log;
    Class_Document doc;
};

// Alone it tells no one: the edit that adds it, as the menu does, announces
// the new sheet.
TEST_F(Sheets, AddingASheetChangesNothingElse)
{
    RecordingPalettes palettes(log);
    Variables::Voir_Fen_Layer = true;
    doc.FeuilleEnCours = 1;
    doc.AjouterFeuille(QStringLiteral("Sheet 4"));
    EXPECT_EQ(doc.ListeFeuilles, QStringList({ "Sheet 1", "Power", "IO", "Sheet 4" }));
    EXPECT_EQ(doc.FeuilleEnCours, 1);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Sheets, MovingTheSelectionToASheet)
{
    doc.Selection_Changer_Feuille(2);
    EXPECT_FALSE(doc.Modifie()) << "an empty selection leaves the document unmodified";
    EXPECT_EQ(log, QStringList { "Selection_L" });
    log.clear();
    Element& first = add(1, 0);
    add(2, 0);
    Element& board = add(3, 0, false, true);
    select(first);
    select(board);
    doc.Selection_Changer_Feuille(2);
    EXPECT_EQ(objects(), QStringList({ "1:2", "2:0", "3:0" })) << "a board-only object keeps its sheet";
    EXPECT_TRUE(doc.Modifie());
    EXPECT_EQ(log, QStringList { "Selection_L" }) << "the nets of the selection are recomputed";
    EXPECT_EQ(doc.DocSauve, nullptr) << "no undo snapshot";
    log.clear();
    // Valid indexes run from 0 to 2, so 3 and -1 are the nearest wrong ones on either side.
    doc.Selection_Changer_Feuille(3);
    doc.Selection_Changer_Feuille(-1);
    EXPECT_EQ(objects(), QStringList({ "1:2", "2:0", "3:0" })) << "a sheet that does not exist is refused";
    EXPECT_TRUE(log.isEmpty());
}

struct Deletion {
    int32_t sheet;
    int32_t current;
    QStringList sheetsLeft;
    QStringList objectsLeft;
    int32_t currentAfter;
};

class SheetDeletion : public Sheets, public ::testing::WithParamInterface<Deletion> { };

TEST_P(SheetDeletion, DeletesItsObjectsAndMovesTheLaterSheetsDown)
{
    add(1, 0);
    add(2, 1);
    add(3, 2);
    add(4, 1);
    add(5, 0, false, true);
    doc.FeuilleEnCours = GetParam().current;
    doc.SupprimerFeuille(GetParam().sheet);
    EXPECT_EQ(doc.ListeFeuilles, GetParam().sheetsLeft);
    EXPECT_EQ(objects(), GetParam().objectsLeft);
    EXPECT_EQ(doc.FeuilleEnCours, GetParam().currentAfter);
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
}

// Deleting sheet 1 drops objects 2 and 4 and turns "3:2" into "3:1"; board-only object 5 stays in
// all four cases. A current index on a deleted last sheet falls from 2 to 1, while deleting
// current sheet 1 keeps index 1, now "IO".
INSTANTIATE_TEST_SUITE_P(Cases, SheetDeletion,
    ::testing::Values(
        // Sheet 0's objects, shown on every sheet, go; sheet 1's become sheet-0 objects.
        Deletion { 0, 0, { "Power", "IO" }, { "2:0", "3:1", "4:0", "5:0" }, 0 },
        Deletion { 1, 0, { "Sheet 1", "IO" }, { "1:0", "3:1", "5:0" }, 0 },
        Deletion { 2, 2, { "Sheet 1", "Power" }, { "1:0", "2:1", "4:1", "5:0" }, 1 },
        Deletion { 1, 1, { "Sheet 1", "IO" }, { "1:0", "3:1", "5:0" }, 1 }));

TEST_F(Sheets, AComponentOnTheDeletedSheetGoesWithItsBoardSide)
{
    // Member 11 is reachable through the group alone, so losing group 10 takes it along, although
    // board-only objects in the document's own list survive a deletion.
    auto group = std::make_unique<PlainGroup>(&doc, 10);
    group->Couche_L = 1;
    group->members.push_back(std::make_unique<Element>(&doc, 11, false, true));
    doc.Objet_Ajouter(std::move(group), false);
    add(2, 2);
    doc.SupprimerFeuille(1);
    EXPECT_EQ(objects(), QStringList { "2:1" });
}

TEST_F(Sheets, TheLastSheetAndSheetsThatDoNotExistAreKept)
{
    doc.SupprimerFeuille(3);
    doc.SupprimerFeuille(-1);
    EXPECT_EQ(doc.ListeFeuilles.size(), 3);
    // Highest index first: after deleting 1, index 2 would no longer exist.
    doc.SupprimerFeuille(2);
    doc.SupprimerFeuille(1);
    add(1, 0);
    // The earlier deletions set the flag; cleared here, it shows whether the refused call sets it
    // again.
    DocumentTestAccess::setModified(doc, false);
    doc.SupprimerFeuille(0);
    EXPECT_EQ(doc.ListeFeuilles, QStringList { "Sheet 1" });
    EXPECT_EQ(doc.Objets.size(), 1u);
    EXPECT_FALSE(doc.Modifie());
}

TEST_F(Sheets, ThePalettesAreToldOfADeletion)
{
    RecordingPalettes palettes(log);
    Variables::Voir_Fen_Layer = true;
    doc.SupprimerFeuille(1);
    EXPECT_EQ(log.last(), QStringLiteral("changed SelectedObjects+Nets+SheetsAndLayers in 11"));
}

// Sheet names are not part of the snapshot: the objects come back, on the
// last sheet when theirs is gone.
TEST_F(Sheets, UndoAfterADeletionBringsTheObjectsBackOnExistingSheets)
{
    add(1, 0);
    add(2, 2);
    doc.SupprimerFeuille(2);
    EXPECT_EQ(objects(), QStringList { "1:0" });
    // The snapshot holds object 2 on sheet 2, but the sheets left are 0 and 1, so it returns as
    // "2:1".
    doc.Annuler();
    EXPECT_EQ(doc.ListeFeuilles, QStringList({ "Sheet 1", "Power" }));
    EXPECT_EQ(objects(), QStringList({ "1:0", "2:1" }));
}

} // namespace
