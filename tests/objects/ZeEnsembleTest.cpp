/*
 * Checks how a ZeEnsemble, an object that owns other objects and nested groups, answers box,
 * drawing, hit, snap, move, copy, purge and extraction calls through its members. The fixture puts
 * a group in a document and addMember fills it; CalcMinMax then sets the box and the view flags.
 * Members given the journal note the calls they receive, so arguments and order can be compared as
 * text. A hit test leaves LastCliquedObj and a snap query leaves MinObj, which later calls use or
 * clear. The move rules also depend on Caps Lock, the document's selection and static flags that
 * outlive the group.
 */
#include "GroupKinds.h"
#include "SettingsGuard.h"

#include "CoreTestState.h"
#include "platform/Keyboard.h"

#include <gtest/gtest.h>

namespace {

// The document is declared after the state and settings guards, so it is destroyed before them,
// together with the groups it owns.
class ZeEnsembleTest : public ::testing::Test {
protected:
    // A known radius for the snap test: a member 900 away is still a candidate, while one 4100
    // away is refused.
    ZeEnsembleTest() { doc.snapRadius = 1000; }

    // The document owns the group. The reference survives later additions to Objets because the
    // list holds pointers, so growing it does not move the group itself.
    ZeEnsemble& newGroup()
    {
        doc.Objets.push_back(std::make_unique<ZeEnsemble>(&doc));
        return static_cast<ZeEnsemble&>(*doc.Objets.back());
    }
    static std::pair<int32_t, int32_t> pos(const ZeObjt_MonoPt& object) { return { object.X, object.Y }; }

    CoreTestState state;
    SettingsGuard settings;
    Class_Document doc;
    QStringList journal;
};

// --- Structure and box ---

TEST_F(ZeEnsembleTest, NewGroupIsEmptyInNoViewAndNeverHitOrSnapped)
{
    ZeEnsemble& group = newGroup();
    EXPECT_FALSE(group.Schema);
    EXPECT_FALSE(group.Routage);
    // The empty box is inverted: the minima start very high so that the first member pulls them
    // down, while the maxima start at 0 and can only rise from there.
    EXPECT_EQ(group.XLMin, 100000000);
    EXPECT_EQ(group.YRMin, 100000000);
    EXPECT_EQ(group.XLMax, 0);
    EXPECT_EQ(group.YRMax, 0);
    EXPECT_FALSE(group.Point_SourisXY(0, 0, View::Schematic));
    EXPECT_EQ(group.Attirance_Proximite(0, 0, View::Schematic), ZeSuperObjet::NoTarget);
    EXPECT_EQ(group.LastCliquedObj, nullptr);
    EXPECT_EQ(group.MinObj, nullptr);
}

TEST_F(ZeEnsembleTest, BoxCoversTheMembersOfEachViewAndStartsFromZeroMaxima)
{
    // Each view has its own box. In the schematic, X -500 and 2000 with Y 300 and 4000 give
    // exactly those four limits; the member at (-100, -200) counts for the board alone.
    ZeEnsemble& group = newGroup();
    addMember<NoeudTest>(group, -500, 300, &doc, true);
    addMember<NoeudTest>(group, 2000, 4000, &doc, true);
    addMember<NoeudTest>(group, -100, -200, &doc, false);
    group.CalcMinMax();
    EXPECT_TRUE(group.Schema);
    EXPECT_TRUE(group.Routage);
    EXPECT_EQ(
        (std::array { group.XLMin, group.XLMax, group.YLMin, group.YLMax }), (std::array { -500, 2000, 300, 4000 }));
    // The only board member lies at negative coordinates: the maxima stay 0.
    EXPECT_EQ((std::array { group.XRMin, group.XRMax, group.YRMin, group.YRMax }), (std::array { -100, 0, -200, 0 }));
}

TEST_F(ZeEnsembleTest, BoxComputationRecomputesNestedMembersFirst)
{
    ZeEnsemble& group = newGroup();
    auto& nested = addMember<ZeEnsemble>(group, &doc);
    auto& deep = addMember<NoeudTest>(nested, 100, 100, &doc, true);
    group.CalcMinMax();
    deep.X = 7000; // moved without telling anyone
    // A wrong cached limit. The value 7000 can reach nested and then group only if the innermost
    // box is rebuilt from X before the outer ones read it.
    deep.XLMax = 0;
    group.CalcMinMax();
    EXPECT_EQ(nested.XLMax, 7000);
    EXPECT_EQ(group.XLMax, 7000);
    EXPECT_FALSE(group.Routage);
}

// --- Forwarding ---

TEST_F(ZeEnsembleTest, GeometryGoesToEveryMemberAndOnlyMirrorLeavesTheBox)
{
    // The schematic point (1000, 0) turns to (0, 1000), then a scale of 2000 thousandths doubles
    // it to (0, 2000), and the mirror sends it to (0, -2000). The box follows the first two steps
    // by itself but shows -2000 only after CalcMinMax.
    ZeEnsemble& group = newGroup();
    addMember<TestMember>(group, 1000, 0, &doc, true, &journal);
    addMember<TestMember>(group, 2000, 0, &doc, false, &journal);
    group.CalcMinMax();

    group.Tourner(0, 0, 90, View::Schematic);
    EXPECT_EQ(group.YLMax, 1000) << "rotation updates the box at once";
    group.Zoomer(2000, 2000, 0, 0, View::Schematic);
    EXPECT_EQ(group.YLMax, 2000);
    group.Miroir(0, 0, false, View::Schematic);
    EXPECT_EQ(group.YLMax, 2000) << "the caller recomputes after a mirror";
    group.CalcMinMax();
    EXPECT_EQ(group.YLMin, -2000);
    // Both members note each call although one is on the board: the group passes the view along
    // and leaves it to the member to decide whether the call concerns it.
    EXPECT_EQ(journal,
        QStringList({ "Tourner 0 0 90 1", "Tourner 0 0 90 1", "Zoomer 2000 2000 0 0 1", "Zoomer 2000 2000 0 0 1",
            "Miroir 0 0 0 1", "Miroir 0 0 0 1" }));
}

TEST_F(ZeEnsembleTest, OtherCommandsReachEveryMemberUnchanged)
{
    ZeEnsemble& group = newGroup();
    auto& first = addMember<TestMember>(group, 1, 0, &doc, false, &journal);
    auto& second = addMember<TestMember>(group, 2, 0, &doc, true, &journal);
    Class_Document other;
    group.Changer_Document(&other);
    EXPECT_EQ(group.MonDoc, &other);
    EXPECT_EQ(first.MonDoc, &other);
    // The second document is a local that dies before the fixture's one, so the group has to
    // return to doc before the test ends. The two changes on two members make four journal
    // entries.
    group.Changer_Document(&doc);
    group.ChangeCouche(true, 3, 4);
    group.ChangerProprietes(7, 8);
    group.Potentiel_Changer(5, 6);
    QByteArray gerber;
    group.Exporter_Gerber(gerber, 10);
    // Both members append to the same buffer, in member order.
    EXPECT_EQ(gerber, "G11;G12;");
    EXPECT_EQ(journal,
        QStringList({ "Changer_Document", "Changer_Document", "Changer_Document", "Changer_Document", "Couche 1 3 4",
            "Couche 1 3 4", "Propriete 7 8", "Propriete 7 8", "Potentiel 5 6", "Potentiel 5 6" }));
    journal.clear();

    // The sheet change walks the members from the last to the first.
    group.Changer_Feuille(3);
    EXPECT_EQ(group.Couche_L, 3);
    // The bevel reaches only selected members, without the tool's point.
    second.IsSelected = true;
    group.Biseauter(250, 40, 50);
    // The first number in these entries is the member's X: 2 before 1 shows the reverse walk, and
    // the tool's point 40, 50 arrives as 0 0. The unselected member 1 gets no bevel entry.
    EXPECT_EQ(journal, QStringList({ "Feuille 2 3", "Feuille 1 3", "Biseau 2 250 0 0" }));
}

TEST_F(ZeEnsembleTest, SelectionAndHighlightReachEveryMember)
{
    ZeEnsemble& group = newGroup();
    auto& a = addMember<NoeudTest>(group, 0, 0, &doc, true);
    auto& b = addMember<NoeudTest>(group, 5, 5, &doc, true);
    group.Selectionner();
    EXPECT_TRUE(group.IsSelected && a.IsSelected && b.IsSelected);
    // The colour changes within the same call, so no separate colour refresh is needed after
    // selecting or highlighting.
    EXPECT_EQ(b.Couleur_actual, Variables::Color_SelectedObjets);
    group.Desselectionner();
    EXPECT_FALSE(group.IsSelected || a.IsSelected || b.IsSelected);
    group.Hightlight(true);
    EXPECT_TRUE(group.HightLighted && a.HightLighted && b.HightLighted);
    EXPECT_EQ(a.Couleur_actual, Variables::Color_LightedObjets);
}

// --- Drawing ---

struct CullCase {
    // Becomes part of the test's name, so it has to be unique within the suite and made of letters
    // and digits.
    const char* name;
    View side;
    // The limits of the visible rectangle, in the same units as the members' coordinates.
    int32_t xMin, xMax, yMin, yMax;
    bool drawn;
};

class Culling : public ZeEnsembleTest, public ::testing::WithParamInterface<CullCase> { };

TEST_P(Culling, DrawsMembersOnlyWhenTheBoxOverlapsStrictly)
{
    // The rectangle must pass the box strictly on each side. With the box ending at X 3000, a
    // rectangle starting at 2999 draws, but one starting at 3000 only touches it and draws
    // nothing.
    const CullCase& c = GetParam();
    ZeEnsemble& group = newGroup();
    // Schematic box 1000..3000 x 1000..2000; board box 5000..6000 x 5000..5000.
    addMember<TestMember>(group, 1000, 1000, &doc, true, &journal);
    addMember<TestMember>(group, 3000, 2000, &doc, true, &journal);
    addMember<TestMember>(group, 5000, 5000, &doc, false, &journal);
    addMember<TestMember>(group, 6000, 5000, &doc, false, &journal);
    group.CalcMinMax();
    doc.Couches[0].Visible = true;
    ViewState canvas;
    canvas.WinXMin = c.xMin;
    canvas.WinXMax = c.xMax;
    canvas.WinYMin = c.yMin;
    canvas.WinYMax = c.yMax;
    group.Tracer(canvas, c.side);
    const QString trace = QStringLiteral("Trace %1").arg(int(c.side == View::Schematic));
    // Four members but two entries at most: the two that belong to the other view leave no trace.
    EXPECT_EQ(journal, c.drawn ? QStringList({ trace, trace }) : QStringList());
}

// The flat board box has no height, Y 5000 to 5000, and still counts as overlapped because 4999 <
// 5000 < 5001. A rectangle whose top limit is 1000 misses the schematic box that begins at 1000.
INSTANTIATE_TEST_SUITE_P(Cases, Culling,
    ::testing::Values(CullCase { "SchematicInside", View::Schematic, 0, 10000, 0, 10000, true },
        CullCase { "SchematicPartly", View::Schematic, 2999, 4000, 1999, 4000, true },
        CullCase { "SchematicTouchesRightEdge", View::Schematic, 3000, 4000, 0, 10000, false },
        CullCase { "SchematicTouchesTopEdge", View::Schematic, 0, 10000, 0, 1000, false },
        CullCase { "SchematicAside", View::Schematic, 4000, 9000, 0, 10000, false },
        CullCase { "BoardInside", View::Board, 4000, 7000, 4000, 6000, true },
        CullCase { "BoardTouchesLeftEdge", View::Board, 6000, 7000, 4000, 6000, false },
        CullCase { "BoardFlatBoxAcrossTheRectangle", View::Board, 4000, 7000, 4999, 5001, true }),
    [](const auto& info) { return std::string(info.param.name); });

// --- Hit test ---

TEST_F(ZeEnsembleTest, FirstMemberHitBecomesLastClickedAlongTheNestedPath)
{
    ZeEnsemble& group = newGroup();
    auto& first = addMember<NoeudTest>(group, 100, 100, &doc, true);
    // Lies at the same place as the first node, so the order of the members alone decides which
    // one is hit.
    addMember<NoeudTest>(group, 100, 100, &doc, true);
    auto& nested = addMember<ZeEnsemble>(group, &doc);
    auto& deep = addMember<TexteTest>(nested, "R", 500, 500, &doc, true);
    group.CalcMinMax();

    EXPECT_TRUE(group.Point_SourisXY(100, 100, View::Schematic));
    EXPECT_EQ(group.LastCliquedObj, &first);
    EXPECT_TRUE(group.Point_SourisXY(500, 500, View::Schematic));
    EXPECT_EQ(group.LastCliquedObj, &nested);
    // Each level remembers only its direct member, so the clicked text is found by following
    // LastCliquedObj from group to nested to deep. The Caps Lock rules rely on this chain.
    EXPECT_EQ(nested.LastCliquedObj, &deep);
    EXPECT_FALSE(group.Point_SourisXY(501, 500, View::Schematic));
    EXPECT_EQ(group.LastCliquedObj, &nested) << "a miss keeps the last click";
    // A group of the schematic alone is skipped in the board view.
    EXPECT_FALSE(group.Point_SourisXY(100, 100, View::Board));
}

// --- Caps Lock move rules ---

class CapsLockMove : public ZeEnsembleTest {
protected:
    // Builds group { pin 0, text 100, nested { pin 200, text 300 } }, the numbers being X, so that
    // a click at one of these positions picks a known member. The box is computed before the tests
    // click, since the hit test goes by the view flags.
    void SetUp() override
    {
        ZeEnsemble& g = newGroup();
        group = &g;
        pin = &addMember<TestMember>(g, 0, 0, &doc, true);
        texte = &addMember<TexteTest>(g, "Ref", 100, 0, &doc, true);
        nested = &addMember<ZeEnsemble>(g, &doc);
        nestedPin = &addMember<TestMember>(*nested, 200, 0, &doc, true);
        nestedText = &addMember<TexteTest>(*nested, "Val", 300, 0, &doc, true);
        g.CalcMinMax();
        // One entry in the selection is the condition for handing a move to a nested group; a
        // second entry turns that rule off.
        doc.ObjetsSelectionnes.push_back(group);
        Keyboard::setCapsLock(true);
    }
    // Rang1 is static, so a value left behind by one test would carry over to the next in the same
    // process.
    void TearDown() override { ZeEnsemble::Rang1 = true; }
    // X of pin, text, nested pin and nested text.
    std::array<int32_t, 4> xs() const { return { pin->X, texte->X, nestedPin->X, nestedText->X }; }

    // These pointers own nothing: the group holds its members and the document holds the group.
    ZeEnsemble* group = nullptr;
    NoeudTest* pin = nullptr;
    TexteTest* texte = nullptr;
    ZeEnsemble* nested = nullptr;
    NoeudTest* nestedPin = nullptr;
    TexteTest* nestedText = nullptr;
};

TEST_F(CapsLockMove, CapsLockUpMovesEveryMemberAndClearsTheFlags)
{
    Keyboard::setCapsLock(false);
    // Raised by hand so that the final check shows the move lowering them, rather than finding
    // them already false.
    Variables::DeplacerTexte = true;
    Variables::DeplacerSousEnsemble_SCH = true;
    // Under Caps Lock this click would make the text move alone. With the key up it has no
    // influence: each X gains 10, and the box follows from 300 to 310.
    group->Point_SourisXY(100, 0, View::Schematic);
    group->Translater(10, 5, View::Schematic);
    EXPECT_EQ(xs(), (std::array { 10, 110, 210, 310 }));
    EXPECT_EQ(texte->Y, 5);
    EXPECT_EQ(group->XLMax, 310);
    EXPECT_FALSE(
        Variables::DeplacerTexte || Variables::DeplacerSousEnsemble_SCH || Variables::DeplacerSousEnsemble_PCB);
}

TEST_F(CapsLockMove, LastClickedTextMovesAlone)
{
    group->Point_SourisXY(100, 0, View::Schematic);
    group->Translater(10, 0, View::Schematic);
    // Only the text goes from 100 to 110. The group's right limit stays at 300, set by the nested
    // text.
    EXPECT_EQ(xs(), (std::array { 0, 110, 200, 300 }));
    // The move raises these flags itself: one for the text and one for the schematic. The board
    // flag stays down because the move was made in the schematic.
    EXPECT_TRUE(Variables::DeplacerTexte);
    EXPECT_TRUE(Variables::DeplacerSousEnsemble_SCH);
    EXPECT_FALSE(Variables::DeplacerSousEnsemble_PCB);
    EXPECT_EQ(group->XLMax, 300);
}

TEST_F(CapsLockMove, SingleSelectedGroupHandsTheMoveToTheClickedNestedGroupOneLevelDeep)
{
    group->Point_SourisXY(300, 0, View::Schematic); // the nested group's text
    group->Translater(10, 0, View::Schematic);
    // The group hands the move to nested, its last clicked member. Nested applies the text rule in
    // turn, so its text goes from 300 to 310 and its pin stays.
    EXPECT_EQ(xs(), (std::array { 0, 100, 200, 310 }));
    group->Point_SourisXY(200, 0, View::Schematic); // the nested group's pin
    group->Translater(10, 0, View::Schematic);
    // The last member clicked in nested is now a pin, so no text rule applies there and the whole
    // nested group moves: 200 to 210 and 310 to 320. The outer pin and text stay.
    EXPECT_EQ(xs(), (std::array { 0, 100, 210, 320 }));
    EXPECT_TRUE(ZeEnsemble::Rang1);
}

TEST_F(CapsLockMove, TwoSelectedObjectsMoveEveryMemberWithTheTextRuleInsideNestedGroups)
{
    NoeudTest other(0, 0, &doc, true);
    doc.ObjetsSelectionnes.push_back(&other);
    group->Point_SourisXY(300, 0, View::Schematic);
    group->Translater(10, 0, View::Schematic);
    // With two objects selected the outer group moves its pin and text and forwards the move to
    // nested as well. Nested still remembers a clicked text, so only that text moves there and the
    // nested pin stays at 200.
    EXPECT_EQ(xs(), (std::array { 10, 110, 200, 310 }));
}

TEST_F(CapsLockMove, BoardViewHasNoNestedGroupRule)
{
    group->Point_SourisXY(200, 0, View::Schematic);
    group->Translater(10, 0, View::Board);
    // Every member gets the board move; the schematic members ignore it.
    EXPECT_EQ(xs(), (std::array { 0, 100, 200, 300 }));
    // Joins nested, whose last clicked member is a pin, so the text rule does not hold the move
    // back and the new member receives it through both levels.
    auto& boardPin = addMember<NoeudTest>(*nested, 0, 0, &doc, false);
    group->Translater(10, 0, View::Board);
    EXPECT_EQ(boardPin.X, 10);
}

TEST_F(CapsLockMove, SchematicTextClickedThenBoardMoveMovesNothing)
{
    auto& boardPin = addMember<NoeudTest>(*group, 0, 0, &doc, false);
    group->Point_SourisXY(100, 0, View::Schematic);
    // The text rule does not look at the view: the board move goes to the clicked text alone. That
    // text belongs to the schematic and ignores it, and the board pin is never reached.
    group->Translater(10, 0, View::Board);
    EXPECT_EQ(boardPin.X, 0);
    EXPECT_EQ(xs(), (std::array { 0, 100, 200, 300 }));
}

TEST_F(CapsLockMove, CopyHasNoLastClickedMemberSoEverythingMoves)
{
    group->Point_SourisXY(100, 0, View::Schematic);
    auto copy = group->Cloner();
    auto& copied = static_cast<ZeEnsemble&>(*copy);
    // A pointer taken over from the source would name a member of the source. Left null, it turns
    // off both the text rule and the nested group rule for the copy.
    EXPECT_EQ(copied.LastCliquedObj, nullptr);
    copied.Translater(10, 0, View::Schematic);
    // The copy keeps the order of the members, so index 1 is the text, moved from 100 to 110, and
    // index 0 the pin, moved from 0 to 10.
    EXPECT_EQ(pos(static_cast<TexteTest&>(*copied.SousObjets[1])), std::make_pair(110, 0));
    EXPECT_EQ(pos(static_cast<TestMember&>(*copied.SousObjets[0])), std::make_pair(10, 0));
}

// --- Snapping ---

TEST_F(ZeEnsembleTest, SnapsThroughTheNearestMemberWithinTheRadius)
{
    ZeEnsemble& group = newGroup();
    auto& far = addMember<NoeudTest>(group, 900, 0, &doc, true);
    auto& near = addMember<NoeudTest>(group, 300, 0, &doc, true);
    auto& tie = addMember<NoeudTest>(group, -300, 0, &doc, true);
    group.CalcMinMax();
    // The distances are 900, 300 and 300. The third member is no closer than the second, so it
    // does not replace it.
    EXPECT_EQ(group.Attirance_Proximite(0, 0, View::Schematic), 300);
    EXPECT_EQ(group.MinObj, &near) << "the earlier member wins a tie";
    int32_t x = 0;
    int32_t y = 0;
    group.Attirance_RecupXY(x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(300, 0));

    // The closest member is 4100 away, beyond the radius of 1000. Callers have to look at the
    // result before asking for coordinates, because MinObj still names the earlier target.
    EXPECT_EQ(group.Attirance_Proximite(5000, 0, View::Schematic), ZeSuperObjet::NoTarget);
    EXPECT_EQ(group.MinObj, &near) << "no member within the radius keeps the last one";
    EXPECT_EQ(group.Attirance_Proximite(0, 0, View::Board), ZeSuperObjet::NoTarget) << "no board member";
    (void)far;
    (void)tie;
}

// --- Copy ---

TEST_F(ZeEnsembleTest, CloneIsDeepAndCarriesFieldsAndSheetButNoBox)
{
    ZeEnsemble& group = newGroup();
    group.Couche_L = 2;
    group.Descri_Infos = QStringList { "Ref", "Value" };
    group.Infos = QStringList { "R1", "10k" };
    auto& nested = addMember<ZeEnsemble>(group, &doc);
    nested.Descri_Infos = QStringList { "Case" };
    nested.Infos = QStringList { "0805" };
    addMember<TexteTest>(nested, "Ref", 100, 200, &doc, true);
    addMember<ZeLien>(group, 1, 2, 3, 4, &doc);
    // Gives the source a box and view flags, so that their absence in the copy is a real
    // difference; a copy needs its own CalcMinMax before use.
    group.CalcMinMax();
    group.Selectionner();

    auto copy = group.Cloner();
    auto& c = static_cast<ZeEnsemble&>(*copy);
    EXPECT_EQ(c.MonDoc, &doc);
    EXPECT_EQ(c.Couche_L, 2);
    EXPECT_EQ(c.Descri_Infos, group.Descri_Infos);
    EXPECT_EQ(c.Infos, group.Infos);
    EXPECT_FALSE(c.IsSelected);
    EXPECT_FALSE(c.Schema) << "boxes wait for the caller";
    ASSERT_EQ(c.SousObjets.size(), 2u);
    // The reference casts throw if a member was copied as another type, so they also check that
    // each copy keeps the kind of its source.
    auto& nestedCopy = dynamic_cast<ZeEnsemble&>(*c.SousObjets[0]);
    EXPECT_NE(&nestedCopy, &nested);
    EXPECT_EQ(nestedCopy.Infos, QStringList { "0805" });
    auto& textCopy = dynamic_cast<TexteTest&>(*nestedCopy.SousObjets[0]);
    textCopy.Translater(5, 0, View::Schematic);
    EXPECT_EQ(static_cast<TexteTest&>(*nested.SousObjets[0]).X, 100);
    EXPECT_EQ(dynamic_cast<ZeLien&>(*c.SousObjets[1]).YRout, 4);
}

// --- Ungroup and purge ---

TEST_F(ZeEnsembleTest, UngroupHandsEveryMemberToTheDocumentAndKeepsNothing)
{
    ZeEnsemble& group = newGroup();
    auto& a = addMember<JonctionTest>(group, 0, 0, &doc);
    auto& b = addMember<NoeudTest>(group, 10, 10, &doc, true);
    group.CalcMinMax();
    group.Selectionner();
    // The click and the snap query fill both pointers, which must not outlast the members' stay in
    // the group.
    group.Point_SourisXY(10, 10, View::Schematic);
    group.Attirance_Proximite(0, 0, View::Schematic);

    group.Dissocier();
    EXPECT_TRUE(group.SousObjets.empty());
    EXPECT_EQ(group.LastCliquedObj, nullptr);
    EXPECT_EQ(group.MinObj, nullptr);
    EXPECT_FALSE(group.Schema);
    // The emptied group keeps slot 0 and the members follow in their order. Only their owner
    // changes, not their address, so a and b remain valid references.
    ASSERT_EQ(doc.Objets.size(), 3u);
    EXPECT_EQ(doc.Objets[1].get(), &a);
    EXPECT_EQ(doc.Objets[2].get(), &b);
    EXPECT_FALSE(a.IsSelected || b.IsSelected);
    EXPECT_EQ(doc.Electric_List_Objet_Schema, ElectricList { &a }) << "added with the check";
}

TEST_F(ZeEnsembleTest, PurgeDropsEmptyMembersOnceEachAndForgetsThem)
{
    ZeEnsemble& group = newGroup();
    auto& a = addMember<TestMember>(group, 0, 0, &doc, true);
    auto& b = addMember<TestMember>(group, 50, 0, &doc, true);
    auto& c = addMember<TestMember>(group, 100, 0, &doc, true);
    auto& d = addMember<TestMember>(group, 150, 0, &doc, true);
    group.CalcMinMax();
    // The click picks b and the snap picks c, the two members about to be removed, so both
    // pointers would dangle if the purge kept them.
    group.Point_SourisXY(50, 0, View::Schematic);
    group.Attirance_Proximite(100, 0, View::Schematic);
    ASSERT_EQ(group.MinObj, &c);
    b.empty = true;
    // The two empty members are neighbours: a walk that moved on after removing b would skip c,
    // which slides into its place.
    c.empty = true;
    Class_Document other;
    d.MonDoc = &other;

    EXPECT_FALSE(group.Purger());
    ASSERT_EQ(group.SousObjets.size(), 2u);
    EXPECT_EQ(group.SousObjets[0].get(), &a);
    EXPECT_EQ(group.SousObjets[1].get(), &d);
    // The purge also sets the document of the members it keeps, here d, which had been pointed
    // elsewhere.
    EXPECT_EQ(d.MonDoc, &doc);
    EXPECT_EQ(group.LastCliquedObj, nullptr);
    EXPECT_EQ(group.MinObj, nullptr);
    EXPECT_EQ(group.XLMax, 150);

    a.empty = true;
    d.empty = true;
    // The result tells whether the group itself is now empty: false while a and d remained, true
    // once nothing is left.
    EXPECT_TRUE(group.Purger());
    EXPECT_TRUE(group.SousObjets.empty());
}

// --- Electrical extraction ---

TEST_F(ZeEnsembleTest, VRefNamesTheDirectJunctionNodesAndNestedGroupsUseTheirOwn)
{
    ZeEnsemble& group = newGroup();
    // Descri_Infos holds the field names and Infos the values at the same index. Names compare
    // without regard to case, so entries 0 and 2 both match and VCC replaces GND.
    group.Descri_Infos = QStringList { "#vref", "Ref", "#VREF" };
    group.Infos = QStringList { "GND", "U1", "VCC" };
    auto& node = addMember<JonctionTest>(group, 0, 0, &doc);
    auto& text = addMember<TexteTest>(group, "#VRef", 10, 0, &doc, true);
    auto& nested = addMember<ZeEnsemble>(group, &doc);
    nested.Descri_Infos = QStringList { "#VRef" };
    nested.Infos = QStringList { "5V" };
    auto& deepNode = addMember<JonctionTest>(nested, 20, 0, &doc);
    group.CalcMinMax();

    group.Electric_ExtraireObjet();
    EXPECT_EQ(node.Nom_Potentiel, "VCC") << "the last #VRef field wins";
    EXPECT_EQ(deepNode.Nom_Potentiel, "5V");
    EXPECT_EQ(text.shown(), "#VRef") << "only junction nodes get #VRef";
    // The group adds nodes in member order and goes down into nested; the groups and the text are
    // not listed.
    EXPECT_EQ(doc.Electric_List_Objet_Schema, (ElectricList { &node, &deepNode }));
}

} // namespace

TEST(ZeEnsembleNets, CopyCarriesTheNetsOfEveryMemberAtEveryDepth)
{
    Class_Document doc;
    auto inner = std::make_unique<ZeEnsemble>(&doc);
    auto leaf = std::make_unique<ZeEnsemble>(&doc);
    leaf->Potentiel_L = 1003;
    leaf->Potentiel_R = -1002;
    // The nesting is outer, inner, leaf, so the leaf's nets are reached only if the copying goes
    // down two levels.
    inner->SousObjets.push_back(std::move(leaf));
    ZeEnsemble outer(&doc);
    outer.Potentiel_L = 1001;
    outer.SousObjets.push_back(std::move(inner));

    const std::unique_ptr<ZeSuperObjet> copy = outer.Cloner();
    // Clearing the copy's nets first makes sure the values checked below come from copyNetsTo and
    // not from Cloner.
    copy->Potentiel_L = 0;
    auto& copiedInner = static_cast<ZeEnsemble&>(*static_cast<ZeEnsemble&>(*copy).SousObjets[0]);
    copiedInner.SousObjets[0]->Potentiel_L = 0;
    copiedInner.SousObjets[0]->Potentiel_R = 0;
    outer.copyNetsTo(*copy);
    EXPECT_EQ(copy->Potentiel_L, 1001);
    EXPECT_EQ(copiedInner.SousObjets[0]->Potentiel_L, 1003);
    // Negative net numbers are carried over with their sign.
    EXPECT_EQ(copiedInner.SousObjets[0]->Potentiel_R, -1002);
}
