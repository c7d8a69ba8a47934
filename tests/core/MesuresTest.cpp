/*
 * Checks the unit-to-pixel conversion, the rounding to a grid step and the segment length with
 * fixed numbers, including coordinates at both ends of the int range.
 */
#include "core/Mesures.h"

#include <gtest/gtest.h>

namespace {

using namespace MethodesGlobales;

TEST(Mesures, UnitToPixelTruncatesTowardZero)
{
    EXPECT_EQ(ConvertUnitToPix(12700, 100, 0), 100);
    EXPECT_EQ(ConvertUnitToPix(-100, 100, 0), 0);
    // The origin is subtracted before scaling: (25400 - 12700) * 200 / 12700 = 200.
    EXPECT_EQ(ConvertUnitToPix(25400, 200, 12700), 200);
    EXPECT_EQ(ConvertUnitToPix(63, 100, 0), 0);
    EXPECT_EQ(ConvertUnitToPix(-63, 100, 0), 0);
}

TEST(Mesures, UnitToPixelFarAwaySaturates)
{
    EXPECT_EQ(ConvertUnitToPix(2000000000, 1600, 0), 251968503);
    EXPECT_EQ(ConvertUnitToPix(2147483647, 1024000, -2147483647 - 1), 2147483647);
    EXPECT_EQ(ConvertUnitToPix(-2147483647 - 1, 1024000, 2147483647), -2147483647 - 1);
}

TEST(Mesures, RoundToTheGrid)
{
    EXPECT_EQ(Convert_Arrondir_um(3900, 2540), 5080);
    EXPECT_EQ(Convert_Arrondir_um(3800, 2540), 2540);
    EXPECT_EQ(Convert_Arrondir_um(1200, 2540), 0);
    // -1270 / 2540 is -0.5, and a half rounds away from zero, giving one full step down.
    EXPECT_EQ(Convert_Arrondir_um(-1270, 2540), -2540);
    EXPECT_EQ(Convert_Arrondir_um(1234.6, 0), 1235);
}

TEST(Mesures, SegmentLength)
{
    EXPECT_FLOAT_EQ(LongueurSegment(0, 0, 300, 400), 500.0f);
    EXPECT_FLOAT_EQ(LongueurSegment(-2147483647 - 1, 0, 2147483647, 0), 4294967295.0f);
}

} // namespace
