#include "output/FramePaper.h"

#include <gtest/gtest.h>

namespace {

// The paper proposed for a frame: the default one when it holds the frame,
// else the smallest offered that does, else the default one.
TEST(FramePaper, ProposesThePaperThatHoldsTheFrame)
{
    struct Case {
        QSize frame; // mm
        QPageSize::PageSizeId proposed;
        QPageLayout::Orientation orientation;
    };
    const QList<QPageSize> offered { QPageSize(QPageSize::Letter), QPageSize(QPageSize::A3), QPageSize(QPageSize::A4),
        QPageSize(QPageSize::A2) };
    const Case cases[] = {
        { { 297, 210 }, QPageSize::A4, QPageLayout::Landscape },
        { { 210, 297 }, QPageSize::A4, QPageLayout::Portrait },
        { { 100, 160 }, QPageSize::A4, QPageLayout::Portrait },
        { { 420, 297 }, QPageSize::A3, QPageLayout::Landscape },
        { { 297, 420 }, QPageSize::A3, QPageLayout::Portrait },
        { { 300, 215 }, QPageSize::A3, QPageLayout::Landscape },
        { { 421, 297 }, QPageSize::A2, QPageLayout::Landscape },
        { { 900, 600 }, QPageSize::A4, QPageLayout::Landscape },
        { { 0, 0 }, QPageSize::A4, QPageLayout::Portrait },
    };
    for (const Case& c : cases) {
        const QSize frame = c.frame * 1000;
        EXPECT_EQ(FramePaper::holding(frame, QPageSize(QPageSize::A4), offered).id(), c.proposed) << c.frame.width();
        EXPECT_EQ(FramePaper::orientation(frame), c.orientation) << c.frame.width();
    }
    // A Letter printer proposes A4 for an A4 frame, where it offers A4.
    EXPECT_EQ(FramePaper::holding(QSize(210000, 297000), QPageSize(QPageSize::Letter), offered).id(), QPageSize::A4);
    EXPECT_EQ(FramePaper::holding(QSize(210000, 297000), QPageSize(QPageSize::Letter), {}).id(), QPageSize::Letter);
}

} // namespace
