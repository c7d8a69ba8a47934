/*
 * Pins down geometric predicates of ZeSuperObjet with integer cases: whether two segments cross,
 * whether a point lies on a segment and whether two points coincide. For the first two, each table
 * row becomes a test of its own, named by the row. The objects carry no data that matters here;
 * they exist so that the methods can be called, and they have no document.
 */
#include "TestKinds.h"

#include <gtest/gtest.h>

namespace {

class ObjetNu : public ZeSuperObjet {
public:
    ObjetNu()
        : ZeSuperObjet(nullptr)
    {
    }
};

// Points 1 and 2 bound the first segment, points 3 and 4 the second. The roles are not
// interchangeable for collinear segments, so a swapped pair needs its own row.
struct CrossCase {
    // Becomes part of the test name, so it must be unique within the table and hold only letters,
    // digits or underscores.
    const char* name;
    int32_t x1, y1, x2, y2, x3, y3, x4, y4;
    bool expected;
};

class SegmentCroise : public ::testing::TestWithParam<CrossCase> { };

TEST_P(SegmentCroise, Answers)
{
    const CrossCase& c = GetParam();
    ObjetNu object;
    EXPECT_EQ(object.Segment_Croise(c.x1, c.y1, c.x2, c.y2, c.x3, c.y3, c.x4, c.y4), c.expected);
}

// Collinear segments meet when an end of the first lies on the second: 1..5 against 0..3 is true
// through the 1, while 0..6 against 2..4 is false and its swap is true. In the last row the
// coordinate differences reach 4000000000 and their products 1.6e19, beyond a signed 64-bit
// integer.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentCroise,
    ::testing::Values(CrossCase { "Diagonals", 0, 0, 4, 4, 0, 4, 4, 0, true },
        CrossCase { "SecondStartsOnFirst", 0, 0, 4, 0, 2, 0, 2, 3, true },
        CrossCase { "FirstStartsOnSecond", 2, 0, 2, 3, 0, 0, 4, 0, true },
        CrossCase { "Parallel", 0, 0, 4, 0, 0, 1, 4, 1, false },
        CrossCase { "CollinearDisjoint", 0, 0, 2, 0, 3, 0, 5, 0, false },
        CrossCase { "SharedEnd", 0, 0, 2, 2, 2, 2, 5, 0, true },
        CrossCase { "CollinearOverlap", 1, 0, 5, 0, 0, 0, 3, 0, true },
        CrossCase { "SecondInsideFirst", 0, 0, 6, 0, 2, 0, 4, 0, false },
        CrossCase { "FirstInsideSecond", 2, 0, 4, 0, 0, 0, 6, 0, true },
        CrossCase { "PointSegmentInsideFirst", 0, 0, 4, 0, 2, 0, 2, 0, false },
        CrossCase { "PointSegmentAsFirst", 2, 0, 2, 0, 0, 0, 4, 0, true },
        CrossCase { "NearMissBeyondEnd", 0, 0, 4, 4, 5, 0, 9, -4, false },
        CrossCase { "TShapeShort", 0, 0, 4, 0, 2, 1, 2, 3, false },
        CrossCase { "BoxesOverlapSegmentsApart", 0, 0, 4, 4, 3, 0, 4, 2, false },
        CrossCase { "BoxesShareOnlyACorner", 0, 0, 2, 2, 2, 2, 4, 5, true },
        CrossCase { "FarCoordinatesStayExact", -2000000000, -2000000000, 2000000000, 2000000000, -2000000000,
            2000000000, 2000000000, -2000000000, true }),
    [](const auto& info) { return std::string(info.param.name); });

struct TouchCase {
    const char* name;
    int32_t px, py, x1, y1, x2, y2;
    bool expected;
};

class SegmentTouch : public ::testing::TestWithParam<TouchCase> { };

TEST_P(SegmentTouch, AnswersTheSameForBothDirections)
{
    const TouchCase& c = GetParam();
    ObjetNu object;
    // Neither swapping the ends nor passing -1 or 250 as the last argument may change the answer.
    EXPECT_EQ(object.Segment_Touche(c.px, c.py, c.x1, c.y1, c.x2, c.y2, -1), c.expected);
    EXPECT_EQ(object.Segment_Touche(c.px, c.py, c.x2, c.y2, c.x1, c.y1, 250), c.expected);
}

// The test is exact, without tolerance: (2, 1) is on the line to (4, 2) because 2 * 2 equals 4 *
// 1, while (2, 2) misses the line to (4, 3) by half a unit in y.
INSTANTIATE_TEST_SUITE_P(Cases, SegmentTouch,
    ::testing::Values(TouchCase { "InsideHorizontal", 500, 0, 0, 0, 1000, 0, true },
        TouchCase { "InsideVertical", 0, 500, 0, 0, 0, 1000, true },
        TouchCase { "Inside45", 300, 300, 0, 0, 1000, 1000, true },
        TouchCase { "EndPoint", 1000, 1000, 0, 0, 1000, 1000, true },
        TouchCase { "BeyondEndOnLine", 1001, 1001, 0, 0, 1000, 1000, false },
        TouchCase { "OneBeside", 500, 1, 0, 0, 1000, 0, false },
        TouchCase { "OnLineOfOblique", 2, 1, 0, 0, 4, 2, true }, TouchCase { "NearOblique", 2, 2, 0, 0, 4, 3, false },
        TouchCase { "PointSegmentItself", 7, 7, 7, 7, 7, 7, true },
        TouchCase { "PointSegmentOther", 7, 8, 7, 7, 7, 7, false }),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SegmentPointSuperposes, ComparesBothCoordinates)
{
    ObjetNu object;
    EXPECT_TRUE(object.Segment_Point_Superposes(3, 4, 3, 4));
    // The same two numbers in swapped order must not match, which catches a comparison that mixes
    // x with y.
    EXPECT_FALSE(object.Segment_Point_Superposes(3, 4, 4, 3));
    EXPECT_FALSE(object.Segment_Point_Superposes(3, 4, 3, 5));
}

} // namespace
