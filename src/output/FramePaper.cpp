/*
 * Proposes a paper and an orientation for a frame measured in micrometres. The default paper is
 * tried first, then the smallest of the offered papers that holds the frame. Fit is judged
 * whichever way the paper is turned, so the orientation is worked out separately, from the frame's
 * sides alone.
 */
#include "output/FramePaper.h"

#include <algorithm>

namespace {

// Paper sizes are given to a fraction of a millimetre.
constexpr double Tolerance = 0.5; // mm

// Short side is compared with short side and long with long: A4, 210 x 297 mm, holds a frame of
// 297000 x 210000 µm.
bool holds(const QPageSize& paper, QSize frame)
{
    if (!paper.isValid())
        return false;
    const QSizeF size = paper.size(QPageSize::Millimeter);
    const QSizeF wanted = QSizeF(frame) / 1000.0;
    return std::min(size.width(), size.height()) + Tolerance >= std::min(wanted.width(), wanted.height())
        && std::max(size.width(), size.height()) + Tolerance >= std::max(wanted.width(), wanted.height());
}

double area(const QPageSize& paper)
{
    const QSizeF size = paper.size(QPageSize::Millimeter);
    return size.width() * size.height();
}

} // namespace

QList<QPageSize> FramePaper::standard()
{
    QList<QPageSize> sizes;
    for (const QPageSize::PageSizeId id : { QPageSize::A5, QPageSize::A4, QPageSize::A3, QPageSize::A2, QPageSize::A1,
             QPageSize::A0, QPageSize::B5, QPageSize::B4, QPageSize::B3, QPageSize::Letter, QPageSize::Legal,
             QPageSize::Tabloid, QPageSize::AnsiC, QPageSize::AnsiD, QPageSize::AnsiE })
        sizes << QPageSize(id);
    return sizes;
}

QPageSize FramePaper::holding(QSize frame, const QPageSize& defaultPaper, const QList<QPageSize>& offered)
{
    if (holds(defaultPaper, frame))
        return defaultPaper;
    const QPageSize* best = nullptr;
    for (const QPageSize& paper : offered) {
        // Among papers of equal area, the first one offered stays.
        if (holds(paper, frame) && (best == nullptr || area(paper) < area(*best)))
            best = &paper;
    }
    return best != nullptr ? *best : defaultPaper;
}

QPageLayout::Orientation FramePaper::orientation(QSize frame)
{
    // A square frame gives Portrait.
    return frame.width() > frame.height() ? QPageLayout::Landscape : QPageLayout::Portrait;
}
