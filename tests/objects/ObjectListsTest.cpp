/*
 * Checks the commands that MethodesGlobales applies to a whole list: finding its middle point,
 * then moving, turning and mirroring it. The fixture owns the objects, while the commands see a
 * plain list of raw pointers. The middle tests hand boxes in directly; the command tests use
 * point-based kinds and read back coordinates, boxes and layers.
 */
#include "SettingsGuard.h"
#include "TestKinds.h"

#include "objects/ObjectLists.h"

#include <gtest/gtest.h>

namespace {

class ObjectListsFixture : public ::testing::Test {
protected:
    // An object of one view whose box is given directly.
    ObjetTest& boxed(int32_t xMin, int32_t xMax, int32_t yMin, int32_t yMax, bool schematic)
    {
        // CalcMinMax of this kind only logs, so the box written below stays as given. Growing the
        // vector moves the owning pointers and not the objects, so references returned earlier
        // stay valid.
        objects.push_back(std::make_unique<ObjetTest>(&doc, schematic, !schematic));
        ObjetTest& object = *objects.back();
        if (schematic) {
            object.XLMin = xMin;
            object.XLMax = xMax;
            object.YLMin = yMin;
            object.YLMax = yMax;
        } else {
            object.XRMin = xMin;
            object.XRMax = xMax;
            object.YRMin = yMin;
            object.YRMax = yMax;
        }
        list.push_back(&object);
        return object;
    }

    SettingsGuard settings;
    // Declared before the objects, and so destroyed after them, because each object is given its
    // address.
    Class_Document doc;
    std::vector<std::unique_ptr<ObjetTest>> objects;
    std::vector<ZeSuperObjet*> list;
};

TEST_F(ObjectListsFixture, MiddleOfAnEmptyListIsNearHalfTheRange)
{
    int32_t x = 0;
    int32_t y = 0;
    MethodesGlobales::Obj_PtMilieu(list, x, y, 2540, View::Schematic);
    // With no box to narrow the range, the answer is 196850 steps of 2540, the last grid point
    // below 500000000.
    EXPECT_EQ(x, 499999000);
    EXPECT_EQ(y, 499999000);
}

TEST_F(ObjectListsFixture, MiddleOfOneSchematicObjectOnTheGrid)
{
    boxed(1000, 3000, 2000, 6000, true);
    int32_t x = 0;
    int32_t y = 0;
    MethodesGlobales::Obj_PtMilieu(list, x, y, 2540, View::Schematic);
    // The raw middle is (2000, 4000); the nearest multiples of 2540 are 2540 and 5080.
    EXPECT_EQ(x, 2540);
    EXPECT_EQ(y, 5080);
}

TEST_F(ObjectListsFixture, MiddleOfTwoBoardObjects)
{
    boxed(0, 10000, 100, 200, false);
    boxed(20000, 30000, 100, 300, false);
    int32_t x = 0;
    int32_t y = 0;
    MethodesGlobales::Obj_PtMilieu(list, x, y, 1, View::Board);
    EXPECT_EQ(x, 15000);
    EXPECT_EQ(y, 200);
}

TEST_F(ObjectListsFixture, BoxesBelowZeroStillReachZero)
{
    boxed(-5000, -1000, 0, 0, true);
    int32_t x = 0;
    int32_t y = 0;
    MethodesGlobales::Obj_PtMilieu(list, x, y, 1, View::Schematic);
    // The upper bound acts as 0 although the box ends at -1000: (-5000 + 0) / 2 is -2500, not
    // -3000. A step of 2000 then rounds it to -2000.
    EXPECT_EQ(x, -2500);
    MethodesGlobales::Obj_PtMilieu(list, x, y, 2000, View::Schematic);
    EXPECT_EQ(x, -2000);
}

TEST_F(ObjectListsFixture, EveryObjectCountsInTheMiddleWhateverItsView)
{
    boxed(0, 4000, 0, 4000, true);
    ObjetTest& board = boxed(0, 0, 0, 0, false);
    // The schematic box of a board object still counts: 0..8000 gives 4000, where the first object
    // alone would give 2000.
    board.XLMin = 8000;
    board.XLMax = 8000;
    int32_t x = 0;
    int32_t y = 0;
    MethodesGlobales::Obj_PtMilieu(list, x, y, 1, View::Schematic);
    EXPECT_EQ(x, 4000);
}

TEST_F(ObjectListsFixture, CommandsGoToEachObjectThenItsBox)
{
    CourbeTest schematic(&doc, true);
    schematic.setPoints({ { 1000, 0 }, { 2000, 0 } });
    CourbeTest board(&doc, false);
    board.Couche_R = 2;
    board.setPoints({ { 1000, 0 } });
    NoeudTest node(1000, 0, &doc, true);
    const std::vector<ZeSuperObjet*> mixed { &schematic, &board, &node };

    MethodesGlobales::Obj_Translation(mixed, 100, 200, View::Schematic);
    EXPECT_EQ(schematic.points(), (std::vector<std::pair<int32_t, int32_t>> { { 1100, 200 }, { 2100, 200 } }));
    EXPECT_EQ(board.points()[0], (std::pair<int32_t, int32_t> { 1000, 0 }));
    EXPECT_EQ(node.X, 1100);
    EXPECT_EQ(schematic.XLMax, 2100);

    // The centre is the node's new place, so the node stays, while (2100, 200), 1000 away along x,
    // goes to (1100, 1200).
    MethodesGlobales::Obj_Tourner(mixed, 1100, 200, 90, View::Schematic);
    EXPECT_EQ(schematic.points()[1], (std::pair<int32_t, int32_t> { 1100, 1200 }));
    EXPECT_EQ(node.X, 1100);
    EXPECT_EQ(board.points()[0], (std::pair<int32_t, int32_t> { 1000, 0 }));

    MethodesGlobales::Obj_Miroir(mixed, 0, 0, true, View::Board);
    EXPECT_EQ(board.points()[0], (std::pair<int32_t, int32_t> { -1000, 0 }));
    EXPECT_EQ(board.Couche_R, 3);
    EXPECT_EQ(schematic.points()[1], (std::pair<int32_t, int32_t> { 1100, 1200 }));
}

TEST_F(ObjectListsFixture, BoxesOfTheOtherViewAreRecomputedToo)
{
    // Schema is off for this object, yet each of the three schematic commands still calls its
    // CalcMinMax once.
    ObjetTest& object = boxed(0, 0, 0, 0, false);
    MethodesGlobales::Obj_Translation(list, 5, 5, View::Schematic);
    MethodesGlobales::Obj_Miroir(list, 5, 5, true, View::Schematic);
    MethodesGlobales::Obj_Tourner(list, 5, 5, 90, View::Schematic);
    EXPECT_EQ(object.log, (QStringList { "CalcMinMax", "CalcMinMax", "CalcMinMax" }));
}

} // namespace
