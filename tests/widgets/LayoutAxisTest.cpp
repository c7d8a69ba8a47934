#include "widgets/LayoutAxis.h"

#include <gtest/gtest.h>

namespace {

using Item = LayoutAxis::Item;

// Left, right (exclusive), top, bottom and the width needed now.
Item item(int left, int right, int top, int bottom, int width)
{
    return { left, right, top, bottom, width };
}

// A label that needs 40 more pixels pushes the field after it, the box
// around both and the column beside the box, and the container grows by as
// much; the row below, which did not grow, keeps its place.
TEST(LayoutAxis, AGrownControlPushesItsRowAndTheBoxAroundIt)
{
    LayoutAxis axis({ item(10, 110, 10, 30, 140), item(112, 162, 10, 30, 50), item(0, 170, 0, 80, 170),
        item(10, 60, 40, 60, 50), item(200, 260, 0, 80, 60) });
    EXPECT_EQ(axis.start(0), 10);
    EXPECT_EQ(axis.end(0), 150);
    EXPECT_EQ(axis.start(1), 152) << "the gap of 2 is kept";
    EXPECT_EQ(axis.end(2), 210) << "the box keeps its inset after the field";
    EXPECT_EQ(axis.start(3), 10);
    EXPECT_EQ(axis.end(3), 60);
    EXPECT_EQ(axis.start(4), 240) << "the next column keeps its distance to the box";
    EXPECT_EQ(axis.containerSize(280), 320);
}

// Buttons laid out to overlap by a pixel stay beside each other; children
// inside a box that moves move with it.
TEST(LayoutAxis, TouchingButtonsAndTheContentsOfAMovedBoxFollow)
{
    LayoutAxis axis(
        { item(-1, 29, 0, 30, 60), item(28, 58, 0, 30, 30), item(70, 170, -5, 100, 100), item(80, 100, 50, 70, 20) });
    EXPECT_EQ(axis.start(1), 58);
    EXPECT_EQ(axis.start(2), 100);
    EXPECT_EQ(axis.start(3), 110);
    EXPECT_EQ(axis.end(2), 200);
}

// A child growing into free room does not grow its container; one that
// overhangs the edge keeps overhanging it by as much.
TEST(LayoutAxis, TheContainerGrowsOnlyWhereAChildWouldCrossItsEdge)
{
    LayoutAxis free({ item(20, 100, 0, 20, 150), item(20, 290, 30, 50, 270) });
    EXPECT_EQ(free.containerSize(300), 300);
    LayoutAxis overhanging({ item(-1, 175, 0, 100, 270) });
    EXPECT_EQ(overhanging.containerSize(173), 267);
}

} // namespace
