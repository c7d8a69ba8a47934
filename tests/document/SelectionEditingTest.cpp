/*
 * Checks the edits that work on a selection, from delete, move, duplicate, group and purge to
 * bevel and copy, along with scaling and page origins. The fixture builds a small design with
 * known connections; a test selects objects, runs an edit and compares geometry, nets, selection,
 * the Undo snapshot in DocSauve and the modified mark. Net numbers are compared with each other or
 * with zero, never with fixed values, because an edit may renumber them. netsConsistent then
 * checks the document as a whole.
 */
#include "EditingSupport.h"
#include "core/View.h"

#include "ButtonDown.h"
#include "DocumentTestAccess.h"
#include "platform/Keyboard.h"
#include "ports/PropertiesDialog.h"

#include <functional>

namespace {

// A small design: wires w1 and w2 meet at (10000, 0) and the link l ties
// w1's end (0, 0) to the start of track t1 on copper, which ends on the pad
// p; w3 and t2 stand apart, each on its own net or group.
class SelectionEditing : public EditingTest {
protected:
    // The initialisers run in the order of declaration, so that is also the order in which the
    // design is built. The members are references to objects owned by the document: once a test
    // has deleted one, its reference must not be used.
    ZeLogiqueCourbe& w1 = wire({ { 0, 0 }, { 10000, 0 } });
    ZeLogiqueCourbe& w2 = wire({ { 10000, 0 }, { 10000, 10000 } });
    // Starts 5000 to the right of the end of w1, as t2 starts 5000 to the right of the corner of
    // t1; the same move to the left therefore joins either one to its neighbour.
    ZeLogiqueCourbe& w3 = wire({ { 15000, 0 }, { 25000, 0 } });
    ZeLien& l = link(0, 0, 0, 0);
    ZeRoutageCourbe& t1 = track({ { 0, 0 }, { 20000, 0 }, { 20000, 20000 } });
    ZeRoutagePastille& p = pad(20000, 20000);
    ZeRoutageCourbe& t2 = track({ { 25000, 0 }, { 35000, 0 } });

    // Relies on a new group being appended at the end of the document. Gives null when the last
    // object is of another kind, so the tests check the result before they use it.
    ZeEnsemble* lastGroup() const { return dynamic_cast<ZeEnsemble*>(doc.Objets.back().get()); }
    // Counts the groups at the top level of the document; one nested in another group is not seen.
    size_t groupCount() const
    {
        return std::ranges::count_if(
            doc.Objets, [](const auto& object) { return dynamic_cast<ZeEnsemble*>(object.get()) != nullptr; });
    }
};

// Confirms the connections the other tests start from, so a failure here points to the fixture or
// the net rules and not to an edit.
TEST_F(SelectionEditing, TheDesignAsBuilt)
{
    EXPECT_NE(w1.Potentiel_L, 0);
    EXPECT_EQ(w2.Potentiel_L, w1.Potentiel_L);
    EXPECT_EQ(l.Potentiel_L, w1.Potentiel_L);
    EXPECT_NE(w3.Potentiel_L, w1.Potentiel_L);
    EXPECT_NE(t1.Potentiel_R, 0);
    EXPECT_EQ(l.Potentiel_R, t1.Potentiel_R);
    EXPECT_EQ(p.Potentiel_R, t1.Potentiel_R);
    EXPECT_EQ(t1.Potentiel_L, w1.Potentiel_L) << "the group takes the net of its link";
    EXPECT_NE(t2.Potentiel_R, t1.Potentiel_R);
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, DeleteDropsTheNetsOfWhatGoesAndChecksTheRestAgain)
{
    const ZeSuperObjet* gone = &w2;
    select({ &w2 });
    doc.Selection_Supprimer();
    EXPECT_FALSE(inDocument(*gone));
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
    // The net both wires shared goes with w2, so w1 needs a new one; a zero would mean that the
    // check of the remaining objects left it out.
    EXPECT_NE(w1.Potentiel_L, 0);
    EXPECT_EQ(l.Potentiel_L, w1.Potentiel_L);
    EXPECT_EQ(t1.Potentiel_L, w1.Potentiel_L) << "the board members of the link's group get the new net";
    EXPECT_TRUE(netsConsistent(doc));

    // The track held the pad and the link together: each gets a group of its own.
    select({ &t1 });
    doc.Selection_Supprimer();
    EXPECT_NE(p.Potentiel_R, 0);
    EXPECT_NE(l.Potentiel_R, 0);
    EXPECT_NE(p.Potentiel_R, l.Potentiel_R);
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, DeleteWithNothingSelectedStillTakesTheSnapshotAndMarksTheDocument)
{
    const size_t count = doc.Objets.size();
    doc.Selection_Supprimer();
    EXPECT_EQ(doc.Objets.size(), count);
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, AMoveRecomputesTheNetsOnlyOnceTheButtonIsUp)
{
    const int32_t before = w3.Potentiel_L;
    select({ &w3 });
    {
        // The button counts as pressed until this object goes out of scope at the end of the
        // block.
        const ButtonDown held(doc);
        doc.Selection_Translater(-5000, 0, View::Schematic);
        // The start is now at (10000, 0), where w1 and w2 meet, yet the net has to stay the old
        // one as long as the button is down.
        EXPECT_EQ(points(w3), (Points { { 10000, 0 }, { 20000, 0 } }));
        EXPECT_EQ(w3.Potentiel_L, before);
        EXPECT_TRUE(doc.Modifie());
        EXPECT_EQ(doc.DocSauve, nullptr) << "the window takes the snapshot of a drag";
    }
    // Moves nothing; with the button up, the call is there to have the nets recomputed.
    doc.Selection_Translater(0, 0, View::Schematic);
    EXPECT_EQ(w3.Potentiel_L, w1.Potentiel_L);
    EXPECT_TRUE(netsConsistent(doc));
}

struct GeometricEdit {
    const char* name;
    View side;
    // Receives the view as an argument, so one function serves both the schematic and the board
    // row.
    std::function<void(Class_Document&, View)> edit;
    int32_t trackLayer = 2; // a mirrored board object goes to the mirror layer: from 3 to 2
};

// Uses WithParamInterface because SelectionEditing is already a GoogleTest fixture; TestWithParam
// would add a second Test base.
class GeometricEdits : public SelectionEditing, public ::testing::WithParamInterface<GeometricEdit> { };

// w3 and t2 are both selected; each edit brings the one of the edited view
// onto its neighbour's net, and the other one stays where it was.
TEST_P(GeometricEdits, TheEditedViewMovesAndJoinsWhatItNowTouches)
{
    const View side = GetParam().side;
    const Points schematicBefore = points(w3);
    const Points boardBefore = points(t2);
    const int32_t netBefore = w3.Potentiel_L;
    const int32_t groupBefore = t2.Potentiel_R;
    // Written straight into the object, with no edit of the document. The mirrored track starts on
    // layer 3 and has to arrive on layer 2, where t1 lies, to join it; in the other rows the layer
    // is 2 throughout.
    t2.Couche_R = GetParam().trackLayer;
    select({ &w3, &t2 });
    GetParam().edit(doc, side);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));
    if (side == View::Schematic) {
        EXPECT_NE(points(w3), schematicBefore);
        EXPECT_EQ(w3.Potentiel_L, w1.Potentiel_L);
        EXPECT_EQ(points(t2), boardBefore);
        EXPECT_EQ(t2.Potentiel_R, groupBefore);
    } else {
        EXPECT_NE(points(t2), boardBefore);
        EXPECT_EQ(t2.Couche_R, 2);
        EXPECT_EQ(t2.Potentiel_R, t1.Potentiel_R);
        // By joining the group of t1, the track also takes the schematic net that the link l
        // brings to that group.
        EXPECT_EQ(t2.Potentiel_L, w1.Potentiel_L);
        EXPECT_EQ(points(w3), schematicBefore);
        EXPECT_EQ(w3.Potentiel_L, netBefore);
    }
}

// Brings w3 from 15000..25000 to 10000..20000, starting where w1 ends, and t2 from 25000..35000 to
// 20000..30000, starting at the corner of t1.
void moveLeft(Class_Document& doc, View side)
{
    doc.Selection_Translater(-5000, 0, side);
}

// A half turn about (12500, 0) sends x to 25000 - x. The ends of w3 go from 15000 and 25000 to
// 10000 and 0, onto w1; the start of t2 goes from 25000 to 0, onto the start of t1.
void turnHalf(Class_Document& doc, View side)
{
    doc.Selection_Tourner(12500, 0, 180, side);
}

// Both lines lie on y = 0, so mirroring about x = 12500 puts their ends where the half turn does.
// On the board the change of layer comes on top.
void mirror(Class_Document& doc, View side)
{
    doc.Selection_Miroir(12500, 0, true, side);
}

INSTANTIATE_TEST_SUITE_P(SelectionEditing, GeometricEdits,
    ::testing::Values(GeometricEdit { "MoveSchematic", View::Schematic, moveLeft },
        GeometricEdit { "MoveBoard", View::Board, moveLeft },
        GeometricEdit { "RotateSchematic", View::Schematic, turnHalf },
        GeometricEdit { "RotateBoard", View::Board, turnHalf },
        GeometricEdit { "MirrorSchematic", View::Schematic, mirror },
        GeometricEdit { "MirrorBoard", View::Board, mirror, 3 }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SelectionEditing, ARotationByNoAngleTakesTheSnapshotAndChangesNothing)
{
    select({ &w3 });
    // The snapshot is taken even for an angle of zero, but the document is not marked as modified.
    doc.Selection_Tourner(0, 0, 0, View::Schematic);
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(points(w3), (Points { { 15000, 0 }, { 25000, 0 } }));
    EXPECT_TRUE(netsConsistent(doc));
}

// The expected offsets carry L for the schematic copy and R for the board copy. There is no
// vertical offset for the board, because the track's copy is expected at y = 0 in all the rows.
struct DuplicateCase {
    const char* name;
    bool right;
    bool below;
    int32_t dxL;
    int32_t dyL;
    int32_t dxR;
};

class Duplicate : public SelectionEditing, public ::testing::WithParamInterface<DuplicateCase> { };

// The window's grid steps are 500 (schematic) and 635 (board).
TEST_P(Duplicate, ClonesAreOffsetByTheGridStepsAndBecomeTheSelection)
{
    const DuplicateCase& c = GetParam();
    Variables::DupliqueADroite = c.right;
    Variables::DupliqueEnBas = c.below;
    // The track is selected before the wire, and the copies are expected in that same order.
    select({ &t2, &w3 });
    doc.Selection_Dupliquer();
    ASSERT_EQ(doc.ObjetsSelectionnes.size(), 2u);
    auto* trackCopy = dynamic_cast<ZeRoutageCourbe*>(doc.ObjetsSelectionnes[0]);
    auto* wireCopy = dynamic_cast<ZeLogiqueCourbe*>(doc.ObjetsSelectionnes[1]);
    ASSERT_NE(trackCopy, nullptr);
    ASSERT_NE(wireCopy, nullptr);
    EXPECT_NE(trackCopy, &t2);
    EXPECT_NE(wireCopy, &w3);
    EXPECT_FALSE(t2.IsSelected);
    EXPECT_EQ(points(*wireCopy), (Points { { 15000 + c.dxL, c.dyL }, { 25000 + c.dxL, c.dyL } }));
    EXPECT_EQ(points(*trackCopy), (Points { { 25000 + c.dxR, 0 }, { 35000 + c.dxR, 0 } }));
    // A clone starts without nets, so a number other than zero shows that the duplicates were
    // given theirs on joining the document.
    EXPECT_NE(wireCopy->Potentiel_L, 0);
    EXPECT_NE(trackCopy->Potentiel_R, 0);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
    EXPECT_TRUE(netsConsistent(doc));
}

// The downward step counts only together with the step to the right: BelowAlone expects the copies
// right on their sources, as InPlace does.
INSTANTIATE_TEST_SUITE_P(SelectionEditing, Duplicate,
    ::testing::Values(DuplicateCase { "InPlace", false, false, 0, 0, 0 },
        DuplicateCase { "Right", true, false, 500, 0, 635 }, DuplicateCase { "BelowAlone", false, true, 0, 0, 0 },
        DuplicateCase { "RightAndBelow", true, true, 500, 500, 635 }),
    [](const auto& info) { return std::string(info.param.name); });

// Only the tool engine tidies or drops the degenerate objects it makes:
// Duplicate and Group hand their objects over exactly as they are.
TEST_F(SelectionEditing, DuplicateAndGroupKeepDegenerateObjectsAsTheyAre)
{
    // The middle point lies on the line between the other two and adds nothing to the shape, while
    // the second curve has one point and no length. A tidying step would change the first and drop
    // the second.
    const Points straight { { 0, 30000 }, { 5000, 30000 }, { 10000, 30000 } };
    const Points single { { 40000, 30000 } };
    // The constructor places the first point, so just the other two are added.
    auto made = std::make_unique<ZeLogiqueCourbe>(straight[0].first, straight[0].second, 1, &doc);
    made->AjouterPoint(straight[1].first, straight[1].second, -1);
    made->AjouterPoint(straight[2].first, straight[2].second, -1);
    auto* bent = dynamic_cast<ZeLogiqueCourbe*>(doc.Objet_Ajouter(std::move(made), true));
    ASSERT_NE(bent, nullptr);
    auto* dot = dynamic_cast<ZeLogiqueCourbe*>(
        doc.Objet_Ajouter(std::make_unique<ZeLogiqueCourbe>(single[0].first, single[0].second, 1, &doc), true));
    ASSERT_NE(dot, nullptr);

    select({ bent, dot });
    doc.Selection_Dupliquer();
    ASSERT_EQ(doc.ObjetsSelectionnes.size(), 2u);
    EXPECT_EQ(points(dynamic_cast<ZeLogiqueCourbe&>(*doc.ObjetsSelectionnes[0])), straight);
    EXPECT_EQ(points(dynamic_cast<ZeLogiqueCourbe&>(*doc.ObjetsSelectionnes[1])), single);
    EXPECT_EQ(points(*bent), straight);

    // Takes the duplicates out of the selection; otherwise they would enter the group as well and
    // it would have four members instead of two.
    doc.Selection_Desselectionner();
    select({ bent, dot });
    doc.Selection_Assembler();
    ZeEnsemble* group = lastGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->SousObjets.size(), 2u);
    // Compared by address: the group holds the very objects that were in the document, not clones
    // of them.
    EXPECT_EQ(group->SousObjets[0].get(), bent);
    EXPECT_EQ(group->SousObjets[1].get(), dot);
    EXPECT_EQ(points(*bent), straight);
    EXPECT_EQ(points(*dot), single);
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, GroupingOneObjectWithoutOptionIsRefused)
{
    const size_t count = doc.Objets.size();
    select({ &w3 });
    doc.Selection_Assembler();
    EXPECT_EQ(errors.reported(), "3 : Create a group needs at least 2 objects.\n");
    EXPECT_EQ(doc.Objets.size(), count);
    // The refusal comes before the snapshot, so Undo gets no step for an edit that did not happen,
    // and the selection stays as it was.
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.ObjetsSelectionnes, std::vector<ZeSuperObjet*> { &w3 });
}

// The wire's net is dropped when it leaves the document; in the group it
// touches nothing, so it must come back with a net of the table.
TEST_F(SelectionEditing, WithOptionOneObjectMakesAGroupOfOneWithAFreshNet)
{
    // With Option held down, the minimum of two objects no longer applies.
    Keyboard::setKeyDown(Keyboard::Option, true);
    const size_t count = doc.Objets.size();
    select({ &w3 });
    doc.Selection_Assembler();
    EXPECT_EQ(errors.reported(), "");
    // One object leaves the top level and one group arrives, so the count stays the same.
    ASSERT_EQ(doc.Objets.size(), count);
    ZeEnsemble* group = lastGroup();
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->SousObjets.size(), 1u);
    EXPECT_EQ(group->SousObjets[0].get(), &w3);
    // The wire still exists, but as a member of the group it no longer counts as an object of the
    // document itself.
    EXPECT_FALSE(inDocument(w3));
    EXPECT_EQ(doc.ObjetsSelectionnes, std::vector<ZeSuperObjet*> { group });
    // The member keeps its own mark although the selection list names the group alone.
    EXPECT_TRUE(w3.IsSelected);
    EXPECT_NE(w3.Potentiel_L, 0);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, WithOptionAndNothingSelectedAnEmptyGroupIsAddedAndSelected)
{
    Keyboard::setKeyDown(Keyboard::Option, true);
    const size_t count = doc.Objets.size();
    doc.Selection_Assembler();
    // Nothing leaves the document, so the empty group makes it one object longer.
    ASSERT_EQ(doc.Objets.size(), count + 1);
    ZeEnsemble* group = lastGroup();
    ASSERT_NE(group, nullptr);
    EXPECT_TRUE(group->SousObjets.empty());
    EXPECT_EQ(doc.ObjetsSelectionnes, std::vector<ZeSuperObjet*> { group });
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, GroupsNestAndTheirMembersKeepTheirConnections)
{
    select({ &w1, &w2 });
    doc.Selection_Assembler();
    ZeEnsemble* inner = lastGroup();
    ASSERT_NE(inner, nullptr);
    EXPECT_EQ(inner->SousObjets.size(), 2u);
    EXPECT_NE(w1.Potentiel_L, 0);
    EXPECT_EQ(w2.Potentiel_L, w1.Potentiel_L);
    EXPECT_EQ(l.Potentiel_L, w1.Potentiel_L);
    EXPECT_TRUE(netsConsistent(doc));

    select({ &t1, &p, &w3 });
    // The new group stays selected after grouping, so with the three objects added here the
    // selection holds four.
    ASSERT_EQ(doc.NmbOBJSel(), 4);
    doc.Selection_Assembler();
    ZeEnsemble* outer = lastGroup();
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->SousObjets.size(), 4u);
    // The inner group was selected first and therefore comes first among the members.
    EXPECT_EQ(outer->SousObjets[0].get(), inner);
    // These nets now run through two levels of groups, while the link that ties the views together
    // stays outside both; the connections must come out as they did for the loose objects.
    EXPECT_EQ(w2.Potentiel_L, w1.Potentiel_L);
    EXPECT_EQ(l.Potentiel_L, w1.Potentiel_L);
    EXPECT_EQ(p.Potentiel_R, t1.Potentiel_R);
    EXPECT_EQ(l.Potentiel_R, t1.Potentiel_R);
    EXPECT_EQ(t1.Potentiel_L, w1.Potentiel_L);
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, UngroupPutsTheMembersBackAndUndoBringsTheGroupBack)
{
    select({ &w1, &w2 });
    doc.Selection_Assembler();
    // Grouping has set the mark already; clearing it makes sure that the one found below comes
    // from the ungroup.
    DocumentTestAccess::setModified(doc, false);
    select({ &w3 });
    ASSERT_EQ(doc.NmbOBJSel(), 2);
    doc.Selection_Dissocier();
    // Counts the group alone: w3 is selected too, but it has nothing to take apart and is merely
    // deselected.
    EXPECT_EQ(status.current, "1 Groups dissociated.");
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_FALSE(w3.IsSelected);
    EXPECT_EQ(groupCount(), 0u);
    EXPECT_TRUE(inDocument(w1));
    EXPECT_TRUE(inDocument(w2));
    EXPECT_TRUE(inDocument(w3));
    EXPECT_EQ(w2.Potentiel_L, w1.Potentiel_L);
    EXPECT_TRUE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));

    // Afterwards the test looks at the document as a whole, because Undo may give objects back as
    // fresh ones to which the old references do not lead.
    doc.Annuler();
    EXPECT_EQ(groupCount(), 1u);
    EXPECT_TRUE(netsConsistent(doc));
}

// An ungroup checks an entry left without its net, even when the ungroup
// before, which its Undo took back, had counted none.
TEST_F(SelectionEditing, UngroupChecksAnEntryLeftWithoutItsNet)
{
    select({ &w1, &w2 });
    doc.Selection_Assembler();
    doc.Selection_Dissocier();
    doc.Annuler();
    // The wire is no member of the group, yet the ungroup has to notice that its net is missing
    // and give it one.
    w3.SetPotentiel_L(0);
    // The group is looked up again because Undo has just brought it back.
    select({ lastGroup() });
    doc.Selection_Dissocier();
    EXPECT_NE(w3.Potentiel_L, 0);
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, UngroupWithoutGroupsDeselectsAndDeletesNothing)
{
    const size_t count = doc.Objets.size();
    select({ &w3 });
    doc.Selection_Dissocier();
    // The count is reported even when it is zero.
    EXPECT_EQ(status.current, "0 Groups dissociated.");
    EXPECT_EQ(doc.Objets.size(), count);
    EXPECT_FALSE(w3.IsSelected);
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, PurgeRemovesDegenerateObjectsAndRebuildsTheElectricalLists)
{
    const ZeSuperObjet* gone = &w3;
    // Puts the second point onto the first, so the wire has no length left. The arrays are written
    // directly, without an edit that could tidy the wire beforehand.
    w3.X[1] = w3.X[0];
    w3.Y[1] = w3.Y[0];
    // This wire is sound and survives the purge; it is selected to show that the purge deselects
    // what it keeps.
    select({ &w1 });
    doc.Purger();
    EXPECT_FALSE(inDocument(*gone));
    EXPECT_EQ(std::ranges::count(doc.Electric_List_Objet_Schema, gone), 0);
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
    EXPECT_FALSE(w1.IsSelected);
    EXPECT_NE(doc.DocSauve, nullptr);
    // The purge takes a snapshot but leaves the modified mark alone, even though it has removed an
    // object.
    EXPECT_FALSE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));
}

// A board big enough to be scanned in slices on threads: the degenerate
// pads of every slice go, the others stay in their order, and the selected
// ones of every slice are deselected.
TEST_F(SelectionEditing, PurgeOfABigBoardFindsEveryDegenerateAndSelectedObject)
{
    Class_Document big;
    std::vector<const ZeSuperObjet*> kept;
    for (size_t i = 0; i < 70000; ++i) {
        auto pad = std::make_unique<ZeRoutagePastille>(static_cast<int32_t>(i) * 10, 0, &big);
        // Makes nine pads degenerate by a width of zero: the multiples of 9973 from 0 to 69811 and
        // the very last one. The first and last places are included because the outer slices begin
        // and end there.
        if (i % 9973 == 0 || i == 69999)
            pad->Largeur = 0;
        else
            kept.push_back(pad.get());
        // Selects seven pads, from place 5 to place 60047. None of them is degenerate, so all
        // seven stay in the document and have to be deselected there.
        if (i % 10007 == 5)
            big.Selectionner_InvEtat(pad.get());
        // Comes last in the loop, because the local pointer is null once the pad has been moved
        // into the document.
        big.Objets.push_back(std::move(pad));
    }
    big.Purger();
    std::vector<const ZeSuperObjet*> left;
    for (const auto& object : big.Objets)
        left.push_back(object.get());
    // Comparing addresses in sequence shows both that the right pads went and that the others kept
    // their order.
    EXPECT_EQ(left, kept);
    EXPECT_EQ(std::ranges::count_if(big.Objets, [](const auto& object) { return object->IsSelected; }), 0);
    EXPECT_TRUE(big.ObjetsSelectionnes.empty());
}

// After a purge, the next one reads only what changed since: a track an edit
// flattened, then the flat track an Undo gave back as a fresh object, are
// both found.
TEST_F(SelectionEditing, APurgeAfterAPurgeFindsWhatEditsAndUndoFlattened)
{
    // Sets the starting point: nothing is degenerate yet, and the second purge has to find what
    // happens from here on.
    doc.Purger();
    select({ &t2 });
    // A snapshot precedes each of the two moves, so the single Undo below takes back the second
    // one alone.
    doc.Annuler_Sauver();
    // Moves the second point of t2 from 35000 to 25000, onto the first one, which leaves the track
    // without length.
    doc.Selection_TranslaterPoint(1, -10000, 0, false, View::Board);
    ASSERT_TRUE(t2.purgeWouldChange());
    doc.Annuler_Sauver();
    // Stretches the track to 35000 again; the Undo that follows returns it to its flat state.
    doc.Selection_TranslaterPoint(1, 10000, 0, false, View::Board);
    doc.Annuler();
    // Looks through the document instead of asking t2, since after the Undo the flat track may be
    // another object.
    const auto flat = [this] {
        return std::ranges::count_if(doc.Objets, [](const auto& object) { return object->purgeWouldChange(); });
    };
    ASSERT_EQ(flat(), 1);
    select({ &w1 });
    doc.Purger();
    EXPECT_EQ(flat(), 0);
    // The design has seven objects, and the flat track is the one that goes.
    EXPECT_EQ(doc.Objets.size(), 6U);
    EXPECT_FALSE(w1.IsSelected);
    EXPECT_TRUE(doc.ObjetsSelectionnes.empty());
}

TEST_F(SelectionEditing, BevelOfTheSelectionCutsEveryCornerOfItsTracks)
{
    select({ &t1, &w1 });
    doc.Selection_Biseauter();
    // The corner at (20000, 0) is replaced by two points, each 1270 away along its segment: 20000
    // - 1270 = 18730 on the way in and 0 + 1270 on the way out.
    EXPECT_EQ(points(t1), (Points { { 0, 0 }, { 18730, 0 }, { 20000, 1270 }, { 20000, 20000 } }));
    // With two points the wire has no corner to cut.
    EXPECT_EQ(points(w1), (Points { { 0, 0 }, { 10000, 0 } }));
    EXPECT_TRUE(doc.Modifie());
    EXPECT_NE(doc.DocSauve, nullptr);
    // The bevel leaves the ends of the track in place, so the pad at (20000, 20000) stays in its
    // group.
    EXPECT_EQ(p.Potentiel_R, t1.Potentiel_R);
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, BevelOfNothingLeavesTheDocumentUnmarked)
{
    // The track t1 has a corner, but it is not selected and has to keep it.
    doc.Selection_Biseauter();
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(points(t1), (Points { { 0, 0 }, { 20000, 0 }, { 20000, 20000 } }));
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, CopyAppendsClonesToTheClipboardEachTime)
{
    select({ &w3, &t2 });
    doc.Selection_Copier();
    // The second call adds to the clipboard instead of replacing its contents, hence four clones
    // from two objects.
    doc.Selection_Copier();
    ASSERT_EQ(Variables::ObjetsCopier.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        const ZeSuperObjet& copy = *Variables::ObjetsCopier[i];
        EXPECT_FALSE(copy.IsSelected);
        EXPECT_EQ(copy.Potentiel_L, 0);
        // The clones carry no nets because they belong to no connection yet; they still point to
        // the document they came from.
        EXPECT_EQ(copy.Potentiel_R, 0);
        EXPECT_EQ(copy.MonDoc, &doc);
        EXPECT_FALSE(inDocument(copy));
    }
    // Places 2 and 3 hold the clones of the second call, in the order of the selection.
    EXPECT_EQ(points(dynamic_cast<ZeLogiqueCourbe&>(*Variables::ObjetsCopier[2])), points(w3));
    EXPECT_EQ(points(dynamic_cast<ZeRoutageCourbe&>(*Variables::ObjetsCopier[3])), points(t2));
    EXPECT_EQ(doc.NmbOBJSel(), 2);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, APropertyChangeGoesToEverySelectedObjectAlone)
{
    select({ &w3, &t1 });
    doc.Selection_ModifObjets(1, 800);
    // The track has three points and one width for each, and all three take the new value; t2 is
    // not selected and keeps its 500.
    EXPECT_EQ(t1.Epaisseur, (std::vector<int32_t> { 800, 800, 800 }));
    EXPECT_EQ(t2.Epaisseur, (std::vector<int32_t> { 500, 500 }));
    // This call neither marks the document nor takes a snapshot.
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_TRUE(netsConsistent(doc));
}

// Stands in for the properties window and records each list of objects it is asked to load. It
// installs itself while it lives and removes itself in the destructor, so no pointer to it remains
// after the test.
class LoadingDialog : public PropertiesDialog {
public:
    LoadingDialog() { PropertiesDialog::install(this); }
    ~LoadingDialog() override { PropertiesDialog::install(nullptr); }
    void setChecked(const QString&, bool) override { }
    void setFieldText(const QString&, const QString&) override { }
    void Groupes_Enable(int32_t, bool, bool, bool, bool, bool, bool) override { }
    void Charger_Objets(const std::vector<ZeSuperObjet*>& objects) override { loads.push_back(objects); }

    std::vector<std::vector<ZeSuperObjet*>> loads;
};

TEST_F(SelectionEditing, ThePropertiesWindowOpensOnASelectionOnly)
{
    LoadingDialog dialog;
    doc.Selection_AfficherProprietes();
    EXPECT_TRUE(dialog.loads.empty());
    select({ &t2, &w1 });
    doc.Selection_AfficherProprietes();
    // Exactly one load, in the order of the selection; the earlier call with nothing selected must
    // not have reached the window.
    EXPECT_EQ(dialog.loads, (std::vector<std::vector<ZeSuperObjet*>> { { &t2, &w1 } }));
}

TEST_F(SelectionEditing, TheOriginGoesToThePageOfTheNamedView)
{
    const int32_t boardX = doc.PageR->OrigineX;
    const int32_t boardY = doc.PageR->OrigineY;
    // The two values differ in size and sign, so swapped coordinates would show.
    doc.SetOrigine(1270, -2540, View::Schematic);
    EXPECT_EQ(doc.PageL->OrigineX, 1270);
    EXPECT_EQ(doc.PageL->OrigineY, -2540);
    EXPECT_EQ(doc.PageR->OrigineX, boardX);
    EXPECT_EQ(doc.PageR->OrigineY, boardY);
    doc.SetOrigine(5, 6, View::Board);
    EXPECT_EQ(doc.PageR->OrigineX, 5);
    EXPECT_EQ(doc.PageR->OrigineY, 6);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_TRUE(netsConsistent(doc));
}

TEST_F(SelectionEditing, ScaleMultipliesTheCoordinatesOfOneViewWithoutOverflow)
{
    ZeLogiqueCourbe& w = wire({ { 5000, 4000 }, { 5000, 4200 } });
    // The factor is in thousandths, so 1000 leaves the coordinates as they are.
    doc.Echelle(1000, View::Schematic);
    EXPECT_EQ(points(w), (Points { { 5000, 4000 }, { 5000, 4200 } }));
    // A factor of 500. The product 5000 * 500000 is 2500000000, beyond the 2147483647 a 32-bit
    // integer can hold, while the result 2500000 fits; the multiplication therefore needs a wider
    // type before the division by 1000.
    doc.Echelle(500000, View::Schematic);
    EXPECT_EQ(points(w), (Points { { 2500000, 2000000 }, { 2500000, 2100000 } }));
    EXPECT_EQ(points(w3), (Points { { 7500000, 0 }, { 12500000, 0 } }));
    EXPECT_EQ(points(t2), (Points { { 25000, 0 }, { 35000, 0 } }));
    EXPECT_EQ(l.XRout, 0);
    EXPECT_FALSE(doc.Modifie());
    EXPECT_EQ(doc.DocSauve, nullptr);
    EXPECT_TRUE(netsConsistent(doc));
}

struct BevelAtPointCase {
    const char* name;
    EditingTest::Points vertices;
    int32_t x;
    int32_t y;
    EditingTest::Points expected;
};

class BevelAtPoint : public EditingTest, public ::testing::WithParamInterface<BevelAtPointCase> { };

TEST_P(BevelAtPoint, OnlyTheCornerAtTheClickedPointIsCut)
{
    ZeRoutageCourbe& t = track(GetParam().vertices);
    // Needs no selection: the track is found from the clicked point.
    doc.BiseauterPoint(GetParam().x, GetParam().y);
    EXPECT_EQ(points(t), GetParam().expected);
    // Holds for all the rows, including the one where no vertex lies at the point and the track
    // stays unchanged.
    EXPECT_TRUE(doc.Modifie());
    EXPECT_EQ(doc.DocSauve, nullptr) << "the delayed bevel action takes it";
    EXPECT_TRUE(netsConsistent(doc));
}

// In the first row the corner (20000, 10000) becomes (18730, 10000) and (20000, 11270), and the
// next corner stays. Two rows put the corner at x = 0 or y = 0, since a zero coordinate must count
// like any other. In the last row the point lies on a segment but not on a vertex, so nothing is
// cut.
INSTANTIATE_TEST_SUITE_P(SelectionEditing, BevelAtPoint,
    ::testing::Values(
        BevelAtPointCase { "InnerCorner", { { 0, 10000 }, { 20000, 10000 }, { 20000, 30000 }, { 40000, 30000 } }, 20000,
            10000, { { 0, 10000 }, { 18730, 10000 }, { 20000, 11270 }, { 20000, 30000 }, { 40000, 30000 } } },
        BevelAtPointCase { "CornerOnTheYAxis", { { 20000, 20000 }, { 0, 20000 }, { 0, 40000 }, { 20000, 40000 } }, 0,
            20000, { { 20000, 20000 }, { 1270, 20000 }, { 0, 21270 }, { 0, 40000 }, { 20000, 40000 } } },
        BevelAtPointCase { "CornerOnTheXAxis", { { 0, 20000 }, { 20000, 20000 }, { 20000, 0 }, { 40000, 0 } }, 20000, 0,
            { { 0, 20000 }, { 20000, 20000 }, { 20000, 1270 }, { 21270, 0 }, { 40000, 0 } } },
        BevelAtPointCase { "NoVertexThere", { { 0, 10000 }, { 20000, 10000 }, { 20000, 30000 } }, 10000, 10000,
            { { 0, 10000 }, { 20000, 10000 }, { 20000, 30000 } } }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditingTest, BevelAtAPadCornerTakesThePadOutOfTheTracksGroup)
{
    ZeRoutageCourbe& t = track({ { 0, 0 }, { 20000, 0 }, { 20000, 20000 } });
    ZeRoutagePastille& corner = pad(20000, 0);
    // The pad sits on the corner of the track and shares its group; without that, the difference
    // found after the bevel would mean nothing.
    ASSERT_EQ(corner.Potentiel_R, t.Potentiel_R);
    // The track now goes from (18730, 0) straight to (20000, 1270) and passes by the pad at
    // (20000, 0), so each needs a group of its own.
    doc.BiseauterPoint(20000, 0);
    EXPECT_NE(corner.Potentiel_R, 0);
    EXPECT_NE(t.Potentiel_R, 0);
    EXPECT_NE(corner.Potentiel_R, t.Potentiel_R);
    EXPECT_FALSE(t.IsSelected);
    EXPECT_TRUE(netsConsistent(doc));
}

} // namespace
