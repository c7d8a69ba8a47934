/*
 * Tests how a drawing tool keeps the objects it is still building and gives them up to the
 * document. The tests push objects straight into the tool's pending list, owned by the tool though
 * built with a pointer to the document. Suivre then makes them follow the pointer, by reshaping or
 * by shifting, and handOver moves what is fit to keep into the document. What a test checks is
 * therefore the state of the objects themselves, in the list or in the document.
 */
#include "CoreTestState.h"
#include "core/View.h"

#include "board/ZeRoutageCourbe.h"
#include "document/Class_Document.h"
#include "objects/ZeLien.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"
#include "window/tools/ActionClass.h"
#include "window/tools/ZeMesureObj.h"

#include <gtest/gtest.h>

namespace {

class ActionClassTest : public ::testing::Test {
protected:
    // Members are destroyed in reverse order, so the tool and its pending objects go before the
    // document they point to, and this state outlives them both.
    CoreTestState state;
    RecordingErrorDisplay errors;
    Class_Document doc;
    ActionClass tool;

    // The returned pointer does not own the knot. It stays good after handOver because ownership
    // moves to the document while the object stays where it is.
    ZeLogiqueNoeud* knot(int32_t x, int32_t y)
    {
        tool.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueNoeud>(x, y, &doc));
        return static_cast<ZeLogiqueNoeud*>(tool.ObjetsEnAttente.back().get());
    }

    // As the window hands a finished tool's objects to the document.
    void handOver() { doc.Objets_Ajouter(tool.objectsToHandOver()); }
};

TEST_F(ActionClassTest, StartsEmptyWithTheGreenPointAndNoRepeat)
{
    EXPECT_EQ(tool.NextAction, 0);
    EXPECT_TRUE(tool.Actions.empty());
    EXPECT_TRUE(tool.ListMessages.isEmpty());
    EXPECT_TRUE(tool.AfficherPointVert);
    EXPECT_FALSE(tool.Repeter);
    EXPECT_EQ(tool.MouseCursor, CursorShape::Aucun);
    EXPECT_FALSE(tool.Schema_Routage(View::Schematic));
    EXPECT_FALSE(tool.Schema_Routage(View::Board));
    handOver();
    tool.Suivre(10, 10, 10, 10, View::Schematic);
    EXPECT_EQ(doc.NmbOBJTot(), 0);
}

// Five objects wait and three arrive, in the order c, b, a. Comparing addresses proves that the
// objects themselves are moved, not copies of them.
TEST_F(ActionClassTest, HandsOverLastFirstAndNeverToolOrDegenerateObjects)
{
    ZeSuperObjet* a = knot(1000, 0);
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeMesureObj>(&doc, View::Schematic));
    ZeSuperObjet* b = knot(2000, 0);
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeRoutageCourbe>(&doc)); // no vertex: degenerate
    ZeSuperObjet* c = knot(3000, 0);
    handOver();
    ASSERT_EQ(doc.NmbOBJTot(), 3);
    EXPECT_EQ(doc.Objets[0].get(), c);
    EXPECT_EQ(doc.Objets[1].get(), b);
    EXPECT_EQ(doc.Objets[2].get(), a);
    EXPECT_TRUE(tool.ObjetsEnAttente.empty());
}

TEST_F(ActionClassTest, AnOvalDrawnUpAndLeftIsHandedOverWithPositiveSizes)
{
    auto oval = std::make_unique<ZeLogiqueRond>(0, 0, 10, 10, &doc);
    // Drawn from (5000, 4000) with sizes -3000 and -1000, the opposite corner is at 5000 - 3000 =
    // 2000 and 4000 - 1000 = 3000. That corner becomes X and Y, and the bounds must match it.
    oval->X = 5000;
    oval->Y = 4000;
    oval->Largeur = -3000;
    oval->Hauteur = -1000;
    tool.ObjetsEnAttente.push_back(std::move(oval));
    handOver();
    ASSERT_EQ(doc.NmbOBJTot(), 1);
    const auto& handed = dynamic_cast<const ZeLogiqueRond&>(*doc.Objets[0]);
    // The extra parentheses keep the commas inside the braces from splitting the macro's
    // arguments.
    EXPECT_EQ(
        (std::array { handed.X, handed.Y, handed.Largeur, handed.Hauteur }), (std::array { 2000, 3000, 3000, 1000 }));
    EXPECT_EQ((std::array { handed.XLMin, handed.YLMin, handed.XLMax, handed.YLMax }),
        (std::array { 2000, 3000, 5000, 4000 }));
}

TEST_F(ActionClassTest, ALoneObjectUnderConstructionReshapesAndAnythingElseMoves)
{
    struct Case {
        Step step;
        int objects;
        bool reshaped;
    };
    for (const Case c :
        { Case { Step::AddPoint, 1, true }, Case { Step::AddSinglePoint, 1, true }, Case { Step::FinishShape, 1, true },
            Case { Step::Drop, 1, true }, Case { Step::PerformDelayed, 1, true }, Case { Step::Finish, 1, false },
            Case { Step::PlaceInOtherView, 1, false }, Case { Step::AddPoint, 2, false } }) {
        SCOPED_TRACE(testing::Message() << "step " << static_cast<int32_t>(c.step) << ", " << c.objects << " objects");
        ActionClass moving;
        moving.Actions = { c.step };
        for (int i = 0; i < c.objects; ++i)
            moving.ObjetsEnAttente.push_back(std::make_unique<ZeLogiqueTexte>("T", 9, 100, 100, &doc));
        // The first move counts from the origin and takes the text from (100, 100) to (4800,
        // 5700); the second adds (300, 400), which gives (5100, 6100). A reshaped text ignores
        // both shifts.
        moving.Suivre(4700, 5600, 4700, 5600, View::Schematic);
        moving.Suivre(5000, 6000, 300, 400, View::Schematic);
        // A text's rubber band puts it at the pointer; a move shifts it by
        // where the pointer went since the view's last move.
        const auto& text = dynamic_cast<const ZeLogiqueTexte&>(*moving.ObjetsEnAttente.front());
        EXPECT_EQ(std::make_pair(text.X, text.Y), c.reshaped ? std::make_pair(5000, 6000) : std::make_pair(5100, 6100));
    }
}

// Each view's part follows from where it stood in that view: a view not
// moved in yet takes it from the origin, whatever the other view did.
TEST_F(ActionClassTest, EachViewsPartFollowsFromWhereItStoodInThatView)
{
    ActionClass placing;
    placing.Actions = { Step::PlaceInOtherView, Step::Finish };
    auto link = std::make_unique<ZeLien>(1000, 2000, 3000, 4000, &doc);
    const ZeLien& placed = *link;
    placing.ObjetsEnAttente.push_back(std::move(link));
    placing.Suivre(20000, 10000, 20000, 10000, View::Schematic);
    placing.Suivre(24000, 12000, 4000, 2000, View::Schematic);
    // The shift passed here is measured from the schematic's last pointer position, (24000,
    // 12000). The board part must not use it: it moves by the full (50800, 25400), from (3000,
    // 4000) to (53800, 29400).
    placing.Suivre(50800, 25400, 26800, 13400, View::Board);
    EXPECT_EQ(QPoint(placed.XSchem, placed.YSchem), QPoint(25000, 14000));
    EXPECT_EQ(QPoint(placed.XRout, placed.YRout), QPoint(53800, 29400));
}

TEST_F(ActionClassTest, SaysWhichViewsItsObjectsBelongTo)
{
    tool.ObjetsEnAttente.push_back(std::make_unique<ZeRoutageCourbe>(&doc));
    EXPECT_FALSE(tool.Schema_Routage(View::Schematic));
    EXPECT_TRUE(tool.Schema_Routage(View::Board));
    // One object of a view is enough, so adding a knot beside the track makes the schematic count
    // as well.
    knot(0, 0);
    EXPECT_TRUE(tool.Schema_Routage(View::Schematic));
}

} // namespace
