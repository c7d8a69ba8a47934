#include "document/undo/DocumentSauve.h"
#include "document/Class_Document.h"

#include "DocumentDoubles.h"
#include "DocumentTestAccess.h"

#include <gtest/gtest.h>

namespace {

// A wire on net 1000, a component whose two members carry net 1001 and
// copper group -1000, and a board object on layer 4; nets 1000 and 1001 in
// the table, copper group -1000 in use.
class Undo : public ::testing::Test {
protected:
    Undo()
    {
        auto wire = std::make_unique<Element>(&doc, 1, true, false);
        wire->inSchemaList = true;
        wire->Potentiel_L = 1000;
        doc.Objet_Ajouter(std::move(wire), false);
        auto group = std::make_unique<PlainGroup>(&doc, 2);
        for (int id : { 3, 4 }) {
            auto member = std::make_unique<Element>(&doc, id, true, true);
            member->inSchemaList = true;
            member->inBoardList = true;
            member->Potentiel_L = 1001;
            member->Potentiel_R = -1000;
            group->members.push_back(std::move(member));
        }
        doc.Objet_Ajouter(std::move(group), false);
        auto pad = std::make_unique<Element>(&doc, 5, false, true);
        pad->Couche_R = 4;
        doc.Objet_Ajouter(std::move(pad), false);
        ObjetPotentiel named(1001, QStringLiteral("GND"));
        named.Names << QStringLiteral("0V");
        named.Finished = true;
        doc.Electric_Potentiels = { ObjetPotentiel(1000, QString()), named };
        doc.Electric_Groupes_Pistes = { -1000 };
    }

    // Each object as "id:net/group", members after their group.
    QStringList state() const
    {
        QStringList result;
        for (const auto& object : doc.Objets) {
            result << describe(*object);
            if (const auto* group = dynamic_cast<const PlainGroup*>(object.get()))
                for (const auto& member : group->members)
                    result << describe(*member);
        }
        return result;
    }
    static QString describe(const ZeSuperObjet& object)
    {
        return QStringLiteral("%1:%2/%3").arg(object.Couleur.red()).arg(object.Potentiel_L).arg(object.Potentiel_R);
    }
    QStringList nets() const
    {
        QStringList result;
        for (const ObjetPotentiel& net : doc.Electric_Potentiels)
            result << QStringLiteral("%1 %2 %3%4")
                          .arg(net.Numero_Potentiel)
                          .arg(net.Names.join(u','))
                          .arg(int(net.CourtCircuit))
                          .arg(int(net.Finished));
        return result;
    }
    // An edit, announced as the document's edits announce theirs: the wire
    // joins the component's net, whose table entry goes, a member changes
    // group, and the last object is deleted.
    void edit()
    {
        doc.Objets[0]->SetPotentiel_L(1001);
        QList<ObjetPotentiel>& nets = doc.Electric_Potentiels;
        nets.erase(nets.begin());
        doc.Electric_Groupes_Pistes = { -1001 };
        static_cast<PlainGroup&>(*doc.Objets[1]).member(1).SetPotentiel_R(-1001);
        doc.keepOrderForUndo();
        doc.handToUndo(std::move(doc.Objets.back()));
        doc.Objets.pop_back();
    }

    DocumentGlobalsGuard globals;
    Class_Document doc;
    const QStringList before { "1:1000/0", "2:0/0", "3:1001/-1000", "4:1001/-1000", "5:0/0" };
};

TEST_F(Undo, WithoutSnapshotNothingChanges)
{
    ZeSuperObjet* first = doc.Objets[0].get();
    doc.Annuler();
    EXPECT_EQ(doc.Objets[0].get(), first);
    EXPECT_EQ(state(), before);
}

TEST_F(Undo, RestoresObjectsNetsAndGroupsAndCanBeRepeated)
{
    doc.Annuler_Sauver();
    edit();
    doc.Annuler();
    EXPECT_EQ(state(), before);
    EXPECT_EQ(nets(), QStringList({ "1000  00", "1001 GND,0V 01" }));
    EXPECT_EQ(doc.Electric_Groupes_Pistes, QList<int32_t> { -1000 });
    edit();
    doc.Annuler();
    EXPECT_EQ(state(), before) << "restoring does not use the snapshot up";
    EXPECT_EQ(nets(), QStringList({ "1000  00", "1001 GND,0V 01" }));
    EXPECT_EQ(doc.Electric_Groupes_Pistes, QList<int32_t> { -1000 });
}

TEST_F(Undo, OneLevelOnly)
{
    doc.Annuler_Sauver();
    edit();
    doc.Annuler_Sauver();
    doc.Objets[0]->SetPotentiel_L(7);
    doc.Annuler();
    EXPECT_EQ(state(), QStringList({ "1:1001/0", "2:0/0", "3:1001/-1000", "4:1001/-1001" }));
}

// An object whose numbers alone changed stays, given its numbers back (a
// mark that no copy carries tells it); one kept before a change comes back
// as kept, its box measured again. What is restored can change and be
// restored again.
TEST_F(Undo, UnchangedObjectsStayAndChangedOnesComeBackMeasured)
{
    doc.Annuler_Sauver();
    static_cast<Element&>(*doc.Objets[0]).boxComputations = -100;
    doc.Objets[0]->SetPotentiel_L(5);
    doc.keepForUndo(*doc.Objets[2]);
    doc.Objets[2]->Couche_R = 3;
    doc.Annuler();
    EXPECT_EQ(static_cast<Element&>(*doc.Objets[0]).boxComputations, -100);
    EXPECT_EQ(doc.Objets[0]->Potentiel_L, 1000);
    EXPECT_EQ(doc.Objets[2]->Couche_R, 4);
    EXPECT_EQ(doc.Objets[2]->MonDoc, &doc);
    EXPECT_GE(static_cast<Element&>(*doc.Objets[2]).boxComputations, 1);
    doc.Objets[0]->SetPotentiel_L(6);
    doc.Annuler();
    EXPECT_EQ(doc.Objets[0]->Potentiel_L, 1000);
}

// What is kept first wins: an object changed, then copied, then changed
// again, or deleted after its nets changed, comes back as at the snapshot.
TEST_F(Undo, TheFirstStateKeptWins)
{
    doc.Annuler_Sauver();
    ZeSuperObjet& group = *doc.Objets[1];
    static_cast<PlainGroup&>(group).member(0).SetPotentiel_L(77);
    doc.keepForUndo(group);
    static_cast<PlainGroup&>(group).member(0).SetPotentiel_L(78);
    doc.Objets[0]->SetPotentiel_L(9);
    doc.keepOrderForUndo();
    doc.handToUndo(std::move(doc.Objets.front()));
    doc.Objets.erase(doc.Objets.begin());
    doc.Annuler();
    EXPECT_EQ(state(), before);
}

// Objects added after the snapshot go; the list order is the snapshot's even
// when objects left and came back at the end.
TEST_F(Undo, AddedObjectsGoAndTheOrderIsKept)
{
    doc.Annuler_Sauver();
    doc.Objet_Ajouter(std::make_unique<Element>(&doc, 8, true, false), false);
    doc.keepOrderForUndo();
    std::unique_ptr<ZeSuperObjet> moved = std::move(doc.Objets.front());
    doc.Objets.erase(doc.Objets.begin());
    doc.keepForUndo(*moved);
    doc.Objet_Ajouter(std::move(moved), false);
    doc.Annuler();
    EXPECT_EQ(state(), before);
}

// The tests run with the snapshot checked against a full copy: a change
// made without telling the snapshot stops the program.
TEST_F(Undo, AChangeNotAnnouncedIsCaught)
{
    if (!qEnvironmentVariableIsSet("ONDES_VERIFY_UNDO"))
        GTEST_SKIP() << "the check is off";
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_DEATH(
        {
            doc.Annuler_Sauver();
            doc.Objets[0]->Potentiel_L = 3;
            doc.Annuler();
        },
        "missed a change to object 0");
}

TEST_F(Undo, NothingIsSelectedAfterwardsAndModifiedIsKept)
{
    for (const auto& object : doc.Objets) {
        object->Selectionner();
        doc.ObjetsSelectionnes.push_back(object.get());
    }
    doc.AttiranceLastObj = doc.Objets[0].get();
    doc.Annuler_Sauver();
    DocumentTestAccess::setModified(doc, true);
    doc.Annuler();
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    for (const auto& object : doc.Objets)
        EXPECT_FALSE(object->IsSelected);
    EXPECT_EQ(doc.AttiranceLastObj, nullptr);
    EXPECT_TRUE(doc.Modifie());
    DocumentTestAccess::setModified(doc, false);
    doc.Annuler();
    EXPECT_FALSE(doc.Modifie());
}

// One edit is one undo step and marks the document; an edit that reports it
// changed nothing leaves the step before it and the flag as they were.
TEST_F(Undo, AnEditIsOneUndoStepUnlessItChangedNothing)
{
    doc.edit([this] { edit(); }, DocumentChange());
    EXPECT_TRUE(doc.Modifie());
    DocumentTestAccess::setModified(doc, false);
    const QStringList edited = state();
    bool asked = false;
    doc.edit(
        [&asked] {
            asked = true;
            return false;
        },
        DocumentChange());
    EXPECT_TRUE(asked);
    EXPECT_FALSE(doc.Modifie());
    doc.Annuler();
    EXPECT_EQ(state(), before) << "the first edit is undone, not the empty one";
    EXPECT_NE(state(), edited);
}

TEST_F(Undo, AnEditChecksTheNetsItNamesOnceItsChangeIsMade)
{
    QStringList log;
    doc.connectivity = std::make_unique<RecordingConnectivity>(log);
    doc.edit([&log] { log << "change"; }, DocumentChange());
    doc.edit([&log] { log << "change"; }, DocumentChange(), Class_Document::EditNets::SchematicSelection);
    EXPECT_EQ(log, QStringList({ "change", "change", "Selection_L" }));
}

TEST_F(Undo, ElectricalListsAreRebuiltLastObjectFirstWithoutAnyCheck)
{
    QStringList log;
    doc.connectivity = std::make_unique<RecordingConnectivity>(log);
    doc.Annuler_Sauver();
    doc.Annuler();
    QStringList schema;
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Schema)
        schema << QString::number(entry->Couleur.red());
    QStringList board;
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Routage)
        board << QString::number(entry->Couleur.red());
    EXPECT_EQ(schema, QStringList({ "3", "4", "1" }));
    EXPECT_EQ(board, QStringList({ "3", "4" }));
    for (const ZeSuperObjet* entry : doc.Electric_List_Objet_Schema)
        EXPECT_EQ(entry->MonDoc, &doc);
    EXPECT_TRUE(log.isEmpty());
}

TEST_F(Undo, SheetsLayersAndPagesAreNotPartOfIt)
{
    doc.Annuler_Sauver();
    doc.AjouterFeuille(QStringLiteral("Power"));
    doc.Couches.emplace_back(QColor(1, 2, 3), 2, QStringLiteral("Inner"), 5);
    doc.PageL->SizeH = 1234;
    doc.Potentiel_a_Montrer = 1001;
    doc.Annuler();
    EXPECT_EQ(doc.ListeFeuilles.size(), 2);
    EXPECT_EQ(doc.Couches.size(), 6u);
    EXPECT_EQ(doc.PageL->SizeH, 1234);
    EXPECT_EQ(doc.Potentiel_a_Montrer, 1001);
}

// A layer deleted since the snapshot: what was on it goes to the last layer.
TEST_F(Undo, ObjectsOfALayerDeletedSinceGoToTheLastLayer)
{
    auto deep = std::make_unique<PlainGroup>(&doc, 6);
    deep->members.push_back(std::make_unique<Element>(&doc, 7, false, true));
    deep->members[0]->Couche_R = 3;
    doc.Objet_Ajouter(std::move(deep), false);
    doc.Annuler_Sauver();
    doc.Couches.pop_back();
    doc.Couches.pop_back();
    doc.Annuler();
    EXPECT_EQ(doc.Objets[2]->Couche_R, 2);
    EXPECT_EQ(static_cast<PlainGroup&>(*doc.Objets[3]).member(0).Couche_R, 2);
    EXPECT_EQ(doc.Objets[1]->Couche_R, 0) << "the component itself stays on layer 0";
}

TEST_F(Undo, TheOpenNetsPaletteIsRefilled)
{
    QStringList log;
    RecordingPalettes palettes(log);
    // Undo is announced as an edit is, the palettes open or not.
    const QString announced = QStringLiteral("changed Objects+Selection+Nets in 11");
    doc.Annuler_Sauver();
    doc.Annuler();
    EXPECT_EQ(log, QStringList { announced });
    log.clear();
    Variables::Voir_Fen_Potentiel = true;
    Variables::Voir_Fen_Layer = true;
    doc.Annuler();
    EXPECT_EQ(log, (QStringList { "GenererLIste", announced }));
}

} // namespace
