/*
 * Draws rectangles, lines, ovals, polygons and text without smoothing on a paint device. Shapes
 * are broken into rectangles or pixel runs that go through fillArea, which cuts them to the
 * drawable area and either writes opaque colours straight into the image or uses a QPainter. Text
 * goes through the painter, which is opened at first use and closed by end or the destructor. The
 * cached pixel address is dropped whenever a painter opens or end is called. Coordinates are those
 * of the whole picture, even when only a part or a band of rows is held.
 */
#include "objects/Graphics.h"

#include <QFontMetrics>
#include <QPaintDevice>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <utility>
#include <vector>

namespace {

struct Segment {
    double x0, y0, x1, y1;
};

// Liang-Barsky: cuts the segment to the box; false when nothing is left.
bool clipSegment(Segment& s, double xmin, double ymin, double xmax, double ymax)
{
    const double dx = s.x1 - s.x0;
    const double dy = s.y1 - s.y0;
    // Each box edge becomes the condition t * p <= q, with t running from 0 to 1 along the
    // segment. A negative p means the line enters across that edge and raises t0; a positive one
    // means it leaves and lowers t1. From (-10, 0) to (10, 0) with xmin 0, p is -20 and q is -10,
    // so t0 is 0.5 and the cut segment starts at x 0.
    const double p[4] = { -dx, dx, -dy, dy };
    const double q[4] = { s.x0 - xmin, xmax - s.x0, s.y0 - ymin, ymax - s.y0 };
    double t0 = 0.0;
    double t1 = 1.0;
    for (int i = 0; i < 4; ++i) {
        // A segment parallel to this edge never crosses it, so its side alone decides, without a
        // division by zero.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return false;
            continue;
        }
        const double r = q[i] / p[i];
        if (p[i] < 0.0)
            t0 = std::max(t0, r);
        else
            t1 = std::min(t1, r);
        if (t0 > t1)
            return false;
    }
    s = { s.x0 + t0 * dx, s.y0 + t0 * dy, s.x0 + t1 * dx, s.y0 + t1 * dy };
    return true;
}

// The ellipse inscribed in a rectangle, filled by the pixels whose centres
// lie inside it; computed row by row so that any size stays exact.
struct Ellipse {
    double left, top, width, height;

    // First and last pixel of row y inside the ellipse, if any.
    std::optional<std::pair<int64_t, int64_t>> span(int64_t y) const
    {
        const double rx = width / 2.0;
        const double ry = height / 2.0;
        // The distance of the row's centre from the oval's centre, in vertical radii: at 1 or
        // beyond, the row misses the oval.
        const double t = (double(y) + 0.5 - (top + ry)) / ry;
        if (t * t >= 1.0)
            return std::nullopt;
        const double half = rx * std::sqrt(1.0 - t * t);
        const double centre = left + rx;
        // A pixel whose centre lies exactly on the curve is left out. For a 4 by 4 oval at the
        // origin, row 0 has a half width of about 1.32, so first is 1 and last is 2.
        const auto first = static_cast<int64_t>(std::floor(centre - half - 0.5)) + 1;
        const auto last = static_cast<int64_t>(std::ceil(centre + half - 0.5)) - 1;
        if (first > last)
            return std::nullopt;
        return std::make_pair(first, last);
    }
};

bool inside(int64_t x, int64_t y, double xmin, double ymin, double xmax, double ymax)
{
    return double(x) >= xmin && double(x) <= xmax && double(y) >= ymin && double(y) <= ymax;
}

bool writtenDirectly(QImage::Format format)
{
    // An opaque colour has the same value in the three 32-bit formats, so fillArea can treat them
    // alike.
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32
        || format == QImage::Format_ARGB32_Premultiplied || format == QImage::Format_RGB16;
}

// The 16-bit pixel of an opaque colour, as the painter's solid fill gives
// it: each component cut to its top bits.
quint16 pixel16(QRgb colour)
{
    // Red and blue keep five bits, green six: 0xFF8040C0 becomes 0x8000 | 0x0200 | 0x0018, or
    // 0x8218.
    return static_cast<quint16>(((colour >> 8) & 0xF800) | ((colour >> 5) & 0x07E0) | ((colour >> 3) & 0x001F));
}

} // namespace

Graphics::Graphics(QPaintDevice* device)
    : device(device)
    , bounds(0, 0, device->width(), device->height())
    , held(bounds)
    , lineEnds(device->height())
{
    if (device->devType() != QInternal::Image)
        return;
    auto* picture = static_cast<QImage*>(device);
    if (writtenDirectly(picture->format()))
        image = picture;
}

Graphics::Graphics(QImage& part, QSize whole, QSize inside)
    : Graphics(&part)
{
    // The delegated constructor has set held to the part's size. Only bounds grows to the whole,
    // so lines are clipped as on the full picture while fillArea writes just what the part holds.
    bounds = QRect(QPoint(0, 0), whole.expandedTo(part.size()));
    lineEnds = bounds.height();
    watched = inside;
}

// Draws on the rows from firstRow to before endRow, through an image laid over the given pixels
// without a copy, so that memory must outlive this object. bounds keeps the whole picture's size,
// so a line is clipped alike in each band. The format must be one that writtenDirectly accepts, as
// fillArea writes here in 16-bit or 32-bit units.
Graphics::Graphics(QImage& picture, uchar* pixels, int32_t firstRow, int32_t endRow)
    : band(pixels + qsizetype { firstRow } * picture.bytesPerLine(), picture.width(), endRow - firstRow,
        picture.bytesPerLine(), picture.format())
    , device(&band)
    , image(&band)
    , bounds(0, 0, picture.width(), picture.height())
    , held(bounds)
    , firstLine(firstRow)
    , lineEnds(endRow)
    , origineY(firstRow)
{
}

Graphics::~Graphics()
{
    end();
}

void Graphics::end()
{
    if (activePainter.isActive())
        activePainter.end();
    bits = nullptr;
}

QPainter& Graphics::painter()
{
    if (!activePainter.isActive()) {
        activePainter.begin(device);
        activePainter.setRenderHint(QPainter::Antialiasing, false);
        activePainter.setPen(Qt::NoPen);
        // In a band starting at row 100, the picture's row 105 is the band's row 5.
        if (origineY != 0)
            activePainter.translate(0, -origineY);
        // The painter may have taken a copy of a shared picture.
        bits = nullptr;
    }
    return activePainter;
}

uchar* Graphics::pixels()
{
    // bits() detaches a shared QImage, which copies its pixels, so the address is fetched once and
    // kept.
    if (image != nullptr && bits == nullptr)
        bits = image->bits();
    return bits;
}

// Fills from x1 to before x2 and from y1 to before y2. An empty or reversed range paints nothing,
// so callers need not check their sizes.
void Graphics::fillArea(int64_t x1, int64_t y1, int64_t x2, int64_t y2)
{
    x1 = std::max<int64_t>(x1, bounds.left());
    y1 = std::max<int64_t>(y1, firstLine);
    x2 = std::min<int64_t>(x2, bounds.right() + 1);
    y2 = std::min<int64_t>(y2, lineEnds);
    if (x1 >= x2 || y1 >= y2)
        return;
    // This comes before the cut to held, which would hide what lies beyond the part. With a part
    // 100 wide in a whole of 200, a fill from 90 to 150 is checked with x2 at 150, then written up
    // to 100.
    if (!watched.isEmpty())
        noteOutside(x2, y2);
    x2 = std::min<int64_t>(x2, held.right() + 1);
    y2 = std::min<int64_t>(y2, held.bottom() + 1);
    if (x1 >= x2 || y1 >= y2)
        return;
    // An opaque colour replaces what lies under it, in the value the
    // painter's solid fill gives the pixel.
    const QRgba64 colour = ForeColor.rgba64();
    if (colour.isOpaque() && pixels() != nullptr) {
        const qsizetype stride = image->bytesPerLine();
        if (image->depth() == 16) {
            const quint16 value = pixel16(colour.toArgb32());
            for (int64_t y = y1; y < y2; ++y) {
                auto* row = reinterpret_cast<quint16*>(bits + (y - origineY) * stride);
                std::fill(row + x1, row + x2, value);
            }
            return;
        }
        const uint32_t value = colour.toArgb32();
        for (int64_t y = y1; y < y2; ++y) {
            auto* row = reinterpret_cast<uint32_t*>(bits + (y - origineY) * stride);
            std::fill(row + x1, row + x2, value);
        }
        return;
    }
    painter().fillRect(
        QRect(static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2 - x1), static_cast<int>(y2 - y1)),
        ForeColor);
}

void Graphics::noteOutside(int64_t x2, int64_t y2)
{
    if (x2 <= watched.width() && y2 <= watched.height())
        return;
    // Transparent and white fills do not count as marks outside.
    if (ForeColor.alpha() == 0 || ForeColor.rgb() == qRgb(255, 255, 255))
        return;
    outside = true;
    // One mark settles the answer; an empty watched size stops fillArea from asking again.
    watched = QSize();
}

void Graphics::FillRect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    // The sums are made in 64 bits so that a far edge cannot wrap round.
    fillArea(left, top, int64_t { left } + width, int64_t { top } + height);
}

void Graphics::DrawRect(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (!penDraws() || width <= 0 || height <= 0)
        return;
    const int64_t x1 = left;
    const int64_t y1 = top;
    const int64_t x2 = x1 + width;
    const int64_t y2 = y1 + height;
    if (2 * int64_t { PenWidth } >= width || 2 * int64_t { PenHeight } >= height) {
        fillArea(x1, y1, x2, y2);
        return;
    }
    // The strips stay inside the rectangle and do not overlap, so a translucent colour is blended
    // once per pixel. A 10 by 6 rectangle with a pen of 2 gives two strips of 10 by 2 and two of 2
    // by 2.
    fillArea(x1, y1, x2, y1 + PenHeight);
    fillArea(x1, y2 - PenHeight, x2, y2);
    fillArea(x1, y1 + PenHeight, x1 + PenWidth, y2 - PenHeight);
    fillArea(x2 - PenWidth, y1 + PenHeight, x2, y2 - PenHeight);
}

void Graphics::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    if (!penDraws())
        return;
    // Only pen positions within one pen size of the device can paint it.
    const double xmin = -double(PenWidth);
    const double ymin = -double(PenHeight);
    const double xmax = bounds.width();
    const double ymax = bounds.height();
    int64_t x = x1;
    int64_t y = y1;
    int64_t endX = x2;
    int64_t endY = y2;
    // Clipping first keeps the walk below from stepping through a long stretch off the device.
    if (!inside(x, y, xmin, ymin, xmax, ymax) || !inside(endX, endY, xmin, ymin, xmax, ymax)) {
        // Only a cut segment has ends between pixels.
        Segment s { double(x1), double(y1), double(x2), double(y2) };
        if (!clipSegment(s, xmin, ymin, xmax, ymax))
            return;
        x = std::llround(s.x0);
        y = std::llround(s.y0);
        endX = std::llround(s.x1);
        endY = std::llround(s.y1);
    }
    const int64_t dx = std::llabs(endX - x);
    const int64_t dy = std::llabs(endY - y);
    const int64_t sx = x < endX ? 1 : -1;
    const int64_t sy = y < endY ? 1 : -1;
    const bool xMajor = dx >= dy;
    // Bresenham; the pen stamps of one row (or column) are filled at once.
    int64_t runX = x;
    int64_t runY = y;
    auto flush = [&] {
        // The pen extends right and down from its position, so its size is added to the larger
        // end, whichever way the line runs.
        fillArea(std::min(runX, x), std::min(runY, y), std::max(runX, x) + PenWidth, std::max(runY, y) + PenHeight);
    };
    // A run ends when the minor axis moves. From (0, 0) to (4, 1) err starts at 3 and the third
    // step also moves y, so a unit pen fills columns 0 to 2 of row 0, then 3 to 4 of row 1.
    int64_t err = dx - dy;
    while (x != endX || y != endY) {
        int64_t nextX = x;
        int64_t nextY = y;
        const int64_t e2 = 2 * err;
        if (e2 > -dy) {
            err -= dy;
            nextX += sx;
        }
        if (e2 < dx) {
            err += dx;
            nextY += sy;
        }
        if (xMajor ? nextY != y : nextX != x) {
            flush();
            runX = nextX;
            runY = nextY;
        }
        x = nextX;
        y = nextY;
    }
    // The last run is still unpainted here, as is the single stamp of a line of no length.
    flush();
}

void Graphics::FillOval(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (width <= 0 || height <= 0)
        return;
    const Ellipse oval { double(left), double(top), double(width), double(height) };
    // Rows that cannot be drawn are skipped up front, so a huge oval costs only its visible rows.
    for (int64_t y = std::max<int64_t>(top, firstLine); y < std::min<int64_t>(int64_t { top } + height, lineEnds);
         ++y) {
        if (const auto span = oval.span(y))
            fillArea(span->first, y, span->second + 1, y + 1);
    }
}

void Graphics::DrawOval(int32_t left, int32_t top, int32_t width, int32_t height)
{
    if (!penDraws() || width <= 0 || height <= 0)
        return;
    if (2 * int64_t { PenWidth } >= width || 2 * int64_t { PenHeight } >= height) {
        FillOval(left, top, width, height);
        return;
    }
    const Ellipse outer { double(left), double(top), double(width), double(height) };
    const Ellipse inner { double(left) + PenWidth, double(top) + PenHeight, double(width) - 2.0 * PenWidth,
        double(height) - 2.0 * PenHeight };
    for (int64_t y = std::max<int64_t>(top, firstLine); y < std::min<int64_t>(int64_t { top } + height, lineEnds);
         ++y) {
        const auto out = outer.span(y);
        if (!out)
            continue;
        const auto in = inner.span(y);
        // Rows that miss the inner oval are filled right across. The others get two runs, one up
        // to the inner oval's first pixel and one from just after its last.
        if (!in) {
            fillArea(out->first, y, out->second + 1, y + 1);
            continue;
        }
        fillArea(out->first, y, in->first, y + 1);
        fillArea(in->second + 1, y, out->second + 1, y + 1);
    }
}

void Graphics::FillPolygon(const QList<QPoint>& points)
{
    if (points.size() < 3)
        return;
    int64_t top = points[0].y();
    int64_t bottom = top;
    for (const QPoint& p : points) {
        top = std::min<int64_t>(top, p.y());
        bottom = std::max<int64_t>(bottom, p.y());
    }
    // Even-odd rule on pixel centres, row by row: exact at any size.
    std::vector<double> crossings;
    for (int64_t y = std::max<int64_t>(top, firstLine); y < std::min<int64_t>(bottom, lineEnds); ++y) {
        const double centre = double(y) + 0.5;
        crossings.clear();
        for (qsizetype i = 0; i < points.size(); ++i) {
            const QPoint& a = points[i];
            const QPoint& b = points[(i + 1) % points.size()];
            // Whole-number corners never lie on a centre line, so an edge is either crossed or
            // not, horizontal edges drop out, and the crossings of a row come in pairs.
            if ((a.y() <= centre) == (b.y() <= centre))
                continue;
            const double t = (centre - a.y()) / (double(b.y()) - a.y());
            crossings.push_back(a.x() + t * (double(b.x()) - a.x()));
        }
        std::sort(crossings.begin(), crossings.end());
        for (size_t i = 0; i + 1 < crossings.size(); i += 2) {
            const double from = std::clamp(crossings[i], -1.0, double(bounds.width()) + 1.0);
            const double to = std::clamp(crossings[i + 1], -1.0, double(bounds.width()) + 1.0);
            // A centre on the left crossing is in and one on the right is out, so polygons sharing
            // an edge do not both paint it. The triangle (0, 0), (4, 0), (0, 4) crosses row 0 at 0
            // and 3.5, which fills columns 0 to 2.
            fillArea(static_cast<int64_t>(std::ceil(from - 0.5)), y, static_cast<int64_t>(std::ceil(to - 0.5)), y + 1);
        }
    }
}

void Graphics::DrawPolygon(const QList<QPoint>& points)
{
    const qsizetype n = points.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QPoint& a = points[i];
        // The index wraps round to close the outline.
        const QPoint& b = points[(i + 1) % n];
        DrawLine(a.x(), a.y(), b.x(), b.y());
    }
}

QFont Graphics::textFont() const
{
    QFont font(TextFont);
    font.setPixelSize(std::max<int32_t>(TextSize, 1));
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void Graphics::DrawString(const QString& text, int32_t x, int32_t baseline, int32_t wrapWidth)
{
    if (TextSize < 1 || text.isEmpty())
        return;
    const QFont font = textFont();
    // drawText lays lines out from the top of the area, so the top is the baseline less the
    // ascent. The great height leaves room for wrapped lines.
    const QRect area(x, baseline - QFontMetrics(font).ascent(), std::max<int32_t>(wrapWidth, 1), 1 << 20);
    if (device->devType() == QInternal::Image && device->depth() == 16) {
        drawStringThroughPiece(text, font, area);
        return;
    }
    QPainter& p = painter();
    p.setFont(font);
    p.setPen(ForeColor);
    p.drawText(area, TextFlags, text);
    p.setPen(Qt::NoPen);
}

// Qt blits unsmoothed glyphs into a 16-bit picture partly onto other rows,
// half a picture's width away: the text is drawn on a 32-bit piece of the
// picture's size at most, which is then laid over it.
void Graphics::drawStringThroughPiece(const QString& text, const QFont& font, const QRect& area)
{
    // Glyphs can overhang their measured box, so the piece gets a margin of one text size on each
    // side.
    const int32_t margin = std::max<int32_t>(TextSize, 1);
    const QRect piece = QFontMetrics(font)
                            .boundingRect(area, TextFlags, text)
                            .adjusted(-margin, -margin, margin, margin)
                            .intersected(bounds);
    if (piece.isEmpty())
        return;
    QImage glyphs(piece.size(), QImage::Format_ARGB32_Premultiplied);
    glyphs.fill(Qt::transparent);
    QPainter onPiece(&glyphs);
    onPiece.setFont(font);
    onPiece.setPen(ForeColor);
    // The text is shifted by the piece's corner, which drawImage then adds back.
    onPiece.drawText(area.translated(-piece.topLeft()), TextFlags, text);
    onPiece.end();
    painter().drawImage(piece.topLeft(), glyphs);
}

int32_t Graphics::StringWidth(const QString& text) const
{
    if (TextSize < 1)
        return 0;
    return QFontMetrics(textFont()).horizontalAdvance(text);
}

int32_t Graphics::StringHeight(const QString& text, int32_t wrapWidth) const
{
    if (TextSize < 1)
        return 0;
    // The same least width, height and flags as in DrawString make the measured lines break where
    // the drawn ones do.
    const QRect area(0, 0, std::max<int32_t>(wrapWidth, 1), 1 << 20);
    return QFontMetrics(textFont()).boundingRect(area, TextFlags, text).height();
}
