// Edits and their Undo, through the lookup tables the document keeps between
// edits, leave what a whole check gives, on small documents that reach the
// corners of those tables.

#include "ConnectivityDoubles.h"
#include "NetsOfAWholeCheck.h"
#include "document/nets/NetTables.h"
#include "document/undo/DocumentSauve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {

void select(Class_Document& doc, const std::vector<ZeSuperObjet*>& objects)
{
    doc.Selection_Desselectionner();
    for (ZeSuperObjet* object : objects)
        doc.Selectionner_InvEtat(object);
}

std::vector<uint32_t> sorted(std::vector<uint32_t> places)
{
    std::ranges::sort(places);
    return places;
}

// The kept tables answer what tables built afresh over the document answer:
// the members and nets of every group and net, and the number of each entry.
::testing::AssertionResult keptTablesAgree(Class_Document& doc)
{
    NetTables* kept = doc.keptNetTables();
    if (kept == nullptr)
        return ::testing::AssertionFailure() << "the document keeps no tables";
    if (!kept->resume())
        return ::testing::AssertionFailure() << "the kept tables no longer match the document";
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    const auto differ = [&result](const char* what, int32_t number) {
        if (result)
            result = ::testing::AssertionFailure() << what << " " << number;
    };
    // Before fresh tables are built, which key every entry again.
    for (size_t i = 0; i < doc.Electric_List_Objet_Schema.size(); ++i)
        if (kept->schematicPlace(*doc.Electric_List_Objet_Schema[i]) != static_cast<int32_t>(i)
            || kept->schematicNetAt(i) != doc.Electric_List_Objet_Schema[i]->Potentiel_L)
            differ("schematic entry", static_cast<int32_t>(i));
    for (size_t i = 0; i < doc.Electric_List_Objet_Routage.size(); ++i)
        if (kept->boardPlace(*doc.Electric_List_Objet_Routage[i]) != static_cast<int32_t>(i)
            || kept->boardGroupAt(i) != doc.Electric_List_Objet_Routage[i]->Potentiel_R
            || kept->boardNetAt(i) != doc.Electric_List_Objet_Routage[i]->Potentiel_L)
            differ("board entry", static_cast<int32_t>(i));
    const std::unique_ptr<NetTables> fresh = NetTables::toKeep(doc);
    std::set<int32_t> groups(doc.Electric_Groupes_Pistes.begin(), doc.Electric_Groupes_Pistes.end());
    groups.insert(0);
    for (const int32_t group : groups)
        if (sorted(kept->groupMembers(group)) != sorted(fresh->groupMembers(group))
            || kept->groupNet(group) != fresh->groupNet(group) || kept->groupNets(group) != fresh->groupNets(group))
            differ("group", group);
    std::set<int32_t> nets { 0 };
    for (const ObjetPotentiel& entry : doc.Electric_Potentiels)
        nets.insert(entry.Numero_Potentiel);
    for (const int32_t net : nets)
        if (sorted(kept->boardNetMembers(net)) != sorted(fresh->boardNetMembers(net))
            || sorted(kept->schematicNetMembers(net)) != sorted(fresh->schematicNetMembers(net))
            || kept->groupCount(net) != fresh->groupCount(net) || kept->netIndex(net) != fresh->netIndex(net))
            differ("net", net);
    kept->keep();
    return result;
}

// Pad 2 and the stub of track on it are moved onto the track of pad 1;
// pad 2 comes first in the board list, the stub after it and pad 1 last.
// Checked from the last to the first, the stub forms a group of its own and
// pad 2, joining last, merges it with the track's: each pad (a link) keeps
// its net, the stub takes pad 1's, and both nets are short-circuited.
TEST(NetsAfterEdits, APadJoiningATrackLastGivesTheNetsAndShortOfAWholeCheck)
{
    Circuit c;
    Terminal& pad1 = c.add(Terminal::Lien);
    Terminal& track = c.copper({ &pad1 });
    Terminal& stub = c.copper();
    Terminal& pad2 = c.add(Terminal::Lien);
    stub.touchesRight.push_back(&pad2);
    checkWhole(c.doc);
    const auto& board = c.doc.Electric_List_Objet_Routage;
    ASSERT_EQ(board[0], &pad2);
    ASSERT_EQ(board[board.size() - 1], &pad1);
    ASSERT_NE(pad1.Potentiel_L, pad2.Potentiel_L);
    ASSERT_NE(track.Potentiel_R, stub.Potentiel_R);

    c.doc.Annuler_Sauver();
    pad2.touchesRight.push_back(&track);
    select(c.doc, { &pad2, &stub });
    c.doc.Electric_Potentiel_Selection_R();
    EXPECT_EQ(pad2.Potentiel_R, track.Potentiel_R);
    EXPECT_EQ(stub.Potentiel_R, track.Potentiel_R);
    EXPECT_TRUE(c.net(pad1.Potentiel_L)->CourtCircuit);
    EXPECT_TRUE(asAWholeCheckGives(c.doc));
}

// A group whose schematic entries head their list (the objects after it in
// the document have board entries alone) is dissolved, then the ungroup
// undone: the tables the document keeps follow both.
TEST(NetsAfterEdits, UndoingAnUngroupAtTheFrontOfOneListOnlyKeepsTablesAsFreshOnes)
{
    Circuit c;
    Terminal& wire = c.wireItem();
    Terminal& link = c.add(Terminal::Lien, { &wire });
    Terminal& other = c.wireItem();
    c.add(Terminal::Lien, { &other });
    select(c.doc, { &wire, &link });
    c.doc.Selection_Assembler();
    ZeSuperObjet* group = c.doc.Objets.back().get();
    // Two tracks of groups of their own, before the group's link in the board list.
    c.copper();
    c.copper();
    checkWhole(c.doc);
    const auto& schema = c.doc.Electric_List_Objet_Schema;
    ASSERT_TRUE(std::ranges::is_permutation(
        std::vector<ZeSuperObjet*>(schema.begin(), schema.begin() + 2), std::vector<ZeSuperObjet*> { &wire, &link }))
        << "the group heads the schematic list";
    ASSERT_NE(c.doc.Electric_List_Objet_Routage.front(), &link) << "but not the board list";
    ASSERT_TRUE(keptTablesAgree(c.doc));

    select(c.doc, { group });
    c.doc.Selection_Dissocier();
    ASSERT_TRUE(c.doc.DocSauve->ungroupedLists.has_value()) << "the ungroup moved no entry";
    ASSERT_TRUE(keptTablesAgree(c.doc)) << "after the ungroup";
    c.doc.Annuler();
    EXPECT_TRUE(keptTablesAgree(c.doc)) << "after its Undo";
}

// An object added without its check, once the lists are rebuilt, is an
// entry without a net. Deleted, it leaves none; the Undo of the delete
// brings it back without one, and the next edit that checks only the
// entries left without a number (an ungroup, which deletes the group) still
// finds it.
TEST(NetsAfterEdits, AnEntryLeftWithoutANetByAnUndoGetsItsNetAtTheNextEdit)
{
    Circuit c;
    Terminal& wire = c.wireItem();
    Terminal& link = c.add(Terminal::Lien, { &wire });
    select(c.doc, { &wire, &link });
    c.doc.Selection_Assembler();
    ZeSuperObjet* group = c.doc.Objets.back().get();
    for (int32_t k = 0; k < 4; ++k)
        c.copper();
    checkWhole(c.doc);
    auto unchecked = std::make_unique<Terminal>(&c.doc, Terminal::SchematicKind);
    Terminal& orphan = static_cast<Terminal&>(*c.doc.Objet_Ajouter(std::move(unchecked), false));
    c.doc.Electric_ExtractionDesObjets();
    ASSERT_EQ(orphan.Potentiel_L, 0);

    select(c.doc, { &orphan });
    c.doc.Selection_Supprimer();
    c.doc.Annuler();
    Terminal& back = static_cast<Terminal&>(*c.doc.Objets.back());
    ASSERT_EQ(back.Potentiel_L, 0) << "the Undo gives back the numbers of before";

    select(c.doc, { group });
    c.doc.Selection_Dissocier();
    ASSERT_TRUE(c.doc.DocSauve->ungroupedLists.has_value()) << "the ungroup moved the entries";
    EXPECT_NE(back.Potentiel_L, 0);
    EXPECT_TRUE(asAWholeCheckGives(c.doc));
}

} // namespace
