/*
 * Checks how Class_Document keeps its object list: adding with or without a connectivity check,
 * drawing, printing, listing parts and deleting a selection. The test objects and the recording
 * connectivity write to one shared log, so a test can compare which calls were made and in what
 * order. Objects are built first, given their flags, then handed to Objet_Ajouter, which takes
 * ownership. Tests clear the log between steps so that each comparison covers only the latest
 * calls.
 */
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/drawing/CanvasLayers.h"

#include "DocumentDoubles.h"

#include <QImage>

#include <gtest/gtest.h>

namespace {

class ObjectList : public ::testing::Test {
protected:
    ObjectList() { doc.connectivity = std::make_unique<RecordingConnectivity>(log); }

    // The object is not in the document yet, so a test can still set its flags before handing it
    // over.
    std::unique_ptr<Element> element(int id, bool schema, bool onBoard)
    {
        auto made = std::make_unique<Element>(&doc, id, schema, onBoard);
        made->log = &log;
        return made;
    }
    Element& add(int id, bool schema, bool onBoard)
    {
        // The cast holds because Objet_Ajouter returns the very object it was given. It returns
        // null for a tool object, so those must not go through here.
        return static_cast<Element&>(*doc.Objet_Ajouter(element(id, schema, onBoard), false));
    }

    DocumentGlobalsGuard globals;
    // Declared before doc: members are destroyed in reverse order, so the document and its
    // objects, which point to the log, go first.
    QStringList log;
    Class_Document doc;
};

TEST_F(ObjectList, WithoutCheckTheObjectIsOnlyAppended)
{
    add(1, true, false);
    auto link = element(2, true, true);
    // The object asks for both electric lists, yet they stay empty below: without the check,
    // nothing is registered.
    link->inSchemaList = true;
    link->inBoardList = true;
    ZeSuperObjet* kept = doc.Objet_Ajouter(std::move(link), false);
    ASSERT_EQ(doc.Objets.size(), 2u);
    EXPECT_EQ(doc.Objets.back().get(), kept);
    EXPECT_TRUE(doc.Electric_List_Objet_Schema.empty());
    EXPECT_TRUE(doc.Electric_List_Objet_Routage.empty());
    EXPECT_TRUE(log.isEmpty());
}

// A link registers in the board list and then the schematic one; the
// schematic entries are checked first.
TEST_F(ObjectList, WithCheckTheEntriesTheObjectMadeAreChecked)
{
    auto wire = element(1, true, false);
    wire->inSchemaList = true;
    doc.Objet_Ajouter(std::move(wire), true);
    // Forgets the wire's own check, so that the log below shows only what adding the link causes.
    log.clear();
    auto link = element(2, true, true);
    link->inSchemaList = true;
    link->inBoardList = true;
    doc.Objet_Ajouter(std::move(link), true);
    EXPECT_EQ(log, QStringList({ "Verif_L 2", "Verif_R 2" })) << "the wire already in the list is not checked again";
    // The wire and the link; the board list holds the link alone.
    EXPECT_EQ(doc.Electric_List_Objet_Schema.size(), 2u);
    EXPECT_EQ(doc.Electric_List_Objet_Routage.size(), 1u);
    log.clear();
    doc.Objet_Ajouter(element(3, true, false), true);
    EXPECT_TRUE(log.isEmpty()) << "a graphic object registers nothing and starts no check";
    EXPECT_EQ(doc.Objets.size(), 3u);
}

TEST_F(ObjectList, AGroupHasItsMembersCheckedNotItself)
{
    auto group = std::make_unique<PlainGroup>(&doc, 10);
    for (int id : { 11, 12, 13, 14 }) {
        auto member = element(id, true, false);
        member->inSchemaList = true;
        group->members.push_back(std::move(member));
    }
    doc.Objet_Ajouter(std::move(group), true);
    EXPECT_EQ(log, QStringList({ "Verif_L 11", "Verif_L 12", "Verif_L 13", "Verif_L 14" }));
    // The members stay inside their group: the list gains one entry, not five.
    EXPECT_EQ(doc.Objets.size(), 1u);
}

// Dropping degenerate objects is the tool engine's business: the document
// keeps whatever it is handed, checked or not.
TEST_F(ObjectList, ToolObjectsNeverEnterAndDegenerateOnesAreKept)
{
    auto measure = element(1, true, false);
    measure->tool = true;
    // A tool object is refused with null whether or not a check is asked for, as the next one
    // shows, and leaves no trace in the lists or the log.
    EXPECT_EQ(doc.Objet_Ajouter(std::move(measure), false), nullptr);
    auto action = element(2, false, true);
    action->tool = true;
    action->inBoardList = true;
    EXPECT_EQ(doc.Objet_Ajouter(std::move(action), true), nullptr);
    EXPECT_EQ(doc.Objet_Ajouter(nullptr, true), nullptr);
    EXPECT_TRUE(doc.Objets.empty());
    EXPECT_TRUE(doc.Electric_List_Objet_Routage.empty());
    EXPECT_TRUE(log.isEmpty());
    auto checked = element(3, true, false);
    checked->degenerate = true;
    checked->inSchemaList = true;
    EXPECT_NE(doc.Objet_Ajouter(std::move(checked), true), nullptr);
    EXPECT_EQ(doc.Electric_List_Objet_Schema.size(), 1u);
    EXPECT_EQ(log, QStringList { "Verif_L 3" });
    auto read = element(4, true, false);
    read->degenerate = true;
    EXPECT_NE(doc.Objet_Ajouter(std::move(read), false), nullptr) << "a file keeps what it holds";
    EXPECT_EQ(doc.Objets.size(), 2u);
}

bool drawn(const QImage& picture, int x)
{
    // A test object paints the pixel whose x is its number, so 2 shows at x = 2; the canvas must
    // be wider than the highest number tested. Zero alpha means nothing was painted there.
    return qAlpha(picture.pixel(x, 0)) != 0;
}

// Objects 1 to 3 and a ratsnest line 4; 3 and then 1 selected.
TEST_F(ObjectList, UnselectedObjectsAndTheRatsnestInTheDocumentLayerSelectionAbove)
{
    Element& first = add(1, true, false);
    add(2, true, false);
    Element& third = add(3, true, false);
    // On the board only, so it must not appear in the schematic drawing below.
    add(5, false, true);
    doc.Objets_Cheveux.add(element(4, true, true));
    // Selecting takes two steps here, the object's own flag and the document's selection list, and
    // both must agree. Picking 3 before 1 makes the selection order differ from the list order.
    third.Selectionner();
    doc.ObjetsSelectionnes.push_back(&third);
    first.Selectionner();
    doc.ObjetsSelectionnes.push_back(&first);
    CanvasLayers canvas(View::Schematic, 8, 2);
    canvas.View.WinXMax = 1000000;
    canvas.View.WinYMax = 1000000;

    doc.Dessiner_Objets(canvas);
    // Selected objects 1 and 3 are left out, and the ratsnest line, kept in a list of its own,
    // comes after the objects.
    EXPECT_EQ(log, QStringList({ "Trace 2", "Trace 4" }));
    ASSERT_EQ(canvas.Graph_Doc.size(), QSize(8, 2));
    EXPECT_TRUE(drawn(canvas.Graph_Doc, 2));
    EXPECT_TRUE(drawn(canvas.Graph_Doc, 4));
    EXPECT_FALSE(drawn(canvas.Graph_Doc, 1)) << "undrawn pixels stay transparent";
    EXPECT_FALSE(drawn(canvas.Graph_Doc, 3));
    log.clear();

    doc.Dessiner_selection(canvas);
    EXPECT_EQ(log, QStringList({ "Trace 3", "Trace 1" })) << "in the order of selection";
    EXPECT_TRUE(drawn(canvas.Graph_Temp, 1));
    EXPECT_TRUE(drawn(canvas.Graph_Temp, 3));
    EXPECT_FALSE(drawn(canvas.Graph_Temp, 2));
    log.clear();

    doc.Selection_Desselectionner();
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    doc.Dessiner_Objets(canvas);
    doc.Dessiner_selection(canvas);
    // All four traces come from Dessiner_Objets; with an empty selection, Dessiner_selection
    // traces nothing.
    EXPECT_EQ(log, QStringList({ "Trace 1", "Trace 2", "Trace 3", "Trace 4" }))
        << "deselected objects go back to their place in the drawing order";
    EXPECT_FALSE(drawn(canvas.Graph_Temp, 1)) << "a new temporary layer replaces the old one";
}

TEST_F(ObjectList, BoardCanvasDrawsOnlyTheVisibleLayers)
{
    add(1, true, false);
    add(2, false, true).Couche_R = 2;
    add(3, false, true).Couche_R = 3;
    // Object 3 lies on this hidden layer and object 1 is not on the board, which leaves object 2
    // alone to draw.
    doc.Couches[3].Visible = false;
    CanvasLayers canvas(View::Board, 4, 1);
    doc.Dessiner_Objets(canvas);
    EXPECT_EQ(log, QStringList { "Trace 2" });
}

TEST_F(ObjectList, PrintAndPartsListWalkTheListInTheirOrders)
{
    // With no objects, the parts list is an empty string, without even a separator.
    EXPECT_EQ(doc.IO_Exporter_Nomenclature(), QString());

    add(1, true, false).row = QStringLiteral("A\tR1");
    // Has no row, so it adds nothing to the parts list.
    add(2, false, true);
    add(3, true, true).row = QStringLiteral("B\tC1");
    QImage image(4, 4, QImage::Format_ARGB32_Premultiplied);
    // Declared after the image it draws on, so it is destroyed first.
    Graphics picture(&image);
    doc.IO_ImprimerPage(2, picture, View::Board);
    // The log gives the page, then the object. Object 3 belongs to both views, so it is printed
    // here and again for the schematic.
    EXPECT_EQ(log, QStringList({ "Imprime 2 2", "Imprime 2 3" })) << "only the objects of the view asked";
    log.clear();
    doc.IO_ImprimerPage(0, picture, View::Schematic);
    EXPECT_EQ(log, QStringList({ "Imprime 0 1", "Imprime 0 3" }));

    // The rows run from the last object to the first, each preceded by a carriage return: object
    // 3, then object 1.
    EXPECT_EQ(doc.IO_Exporter_Nomenclature(), QStringLiteral("\rB\tC1\rA\tR1"));
}

// Wire 1 and link 2 on net 1000 (the link in copper group -1000 with pad 3);
// deleting the link drops its net and group and re-checks what is left.
TEST_F(ObjectList, DeletingTheSelectionDropsItsNetsAndRechecksTheOrphans)
{
    auto wire = element(1, true, false);
    wire->inSchemaList = true;
    wire->Potentiel_L = 1000;
    doc.Objet_Ajouter(std::move(wire), false);
    auto link = element(2, true, true);
    link->inSchemaList = true;
    link->inBoardList = true;
    link->Potentiel_L = 1000;
    link->Potentiel_R = -1000;
    Element& linkKept = static_cast<Element&>(*doc.Objet_Ajouter(std::move(link), false));
    auto pad = element(3, false, true);
    pad->inBoardList = true;
    pad->Potentiel_L = 1000;
    pad->Potentiel_R = -1000;
    doc.Objet_Ajouter(std::move(pad), false);
    // Adding without a check left the electric lists empty, so the objects are extracted before
    // the deletion has to work on their nets.
    doc.Electric_ExtractionDesObjets();
    // No object is on net 1001; it must survive, since only the deleted link's net goes.
    doc.Electric_Potentiels = { ObjetPotentiel(1000, QStringLiteral("VCC")), ObjetPotentiel(1001, QString()) };
    linkKept.Selectionner();
    doc.ObjetsSelectionnes.push_back(&linkKept);
    // Points at the object about to be deleted; the deletion must reset it, or it would refer to
    // an object no longer in the list.
    doc.AttiranceLastObj = &linkKept;

    doc.Selection_Supprimer();
    ASSERT_EQ(doc.Objets.size(), 2u);
    // The wire and the pad move up to places 0 and 1 once the link is gone, and both fall back
    // from net 1000 to 0.
    EXPECT_EQ(doc.Objets[0]->Potentiel_L, 0);
    EXPECT_EQ(doc.Objets[1]->Potentiel_L, 0);
    EXPECT_EQ(doc.Objets[1]->Potentiel_R, 0);
    ASSERT_EQ(doc.Electric_Potentiels.size(), 1u);
    EXPECT_EQ(doc.Electric_Potentiels[0].Numero_Potentiel, 1001);
    // The wire is registered on the schematic side and the pad on the board side, so each gets
    // only the check of its own side.
    EXPECT_EQ(log, QStringList({ "Verif_L 1", "Verif_R 3" }));
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_EQ(doc.AttiranceLastObj, nullptr);
    EXPECT_TRUE(doc.Modifie());
    // Undo must bring back the net table as well as the link, so the snapshot has to precede both
    // changes.
    doc.Annuler();
    EXPECT_EQ(doc.Objets.size(), 3u) << "the snapshot was taken first";
    EXPECT_EQ(doc.Electric_Potentiels.size(), 2u);
}

} // namespace
