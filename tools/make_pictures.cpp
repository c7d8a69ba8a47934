// Draws the program's pictures (the icons of buttons, the labels beside size
// fields, the error window's icons and the About window's pictures) and its
// mouse cursors, each at the size of the control that shows it. Pictures are
// drawn on white, the colour that the transparent ones do not show; cursors
// on a transparent ground. The program embeds what this writes.
//
// Usage: make_pictures data/pictures
// (writes picture_<number>.png and cursor_<number>.png, and the program's
// icon for the desktop, application_icon.png)

#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace {

using Draw = std::function<void(QPainter&, const QSizeF&)>;

// One image to make: the number goes into the file name, and the width and height are both the
// pixel size of the image and the size handed to draw. The tables fill it by position, so the
// order of the fields matters.
struct Piece {
    int number;
    int width;
    int height;
    // Called once by write(), with a new painter for each piece, so pens, brushes and transforms
    // left set by one piece never reach the next. Within a piece they do carry over from one
    // helper to the next.
    Draw draw;
};

// The palette stands before the helpers because text() and arrow() take Ink as their default
// colour.
const QColor Ink(30, 30, 30);
const QColor Copper(200, 110, 20);
const QColor Wire(0, 120, 0);
const QColor Blue(40, 80, 200);
const QColor Red(200, 30, 30);

// Solid line with round ends and corners. A round end reaches half the width past the end point: a
// line of width 2 that stops at x = 2 paints up to x = 1. Dashed, dotted and square-ended lines
// are made with QPen directly.
QPen pen(const QColor& colour, qreal width = 2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The size is in pixels, so the label keeps its height whatever the resolution of the paint
// device. The font and the pen stay set on the painter afterwards.
void text(QPainter& p, const QRectF& box, const QString& label, int pixels, const QColor& colour = Ink)
{
    QFont font = p.font();
    font.setPixelSize(pixels);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(box, Qt::AlignCenter, label);
}

// Fills a triangle 6 long and 6 wide at its base. The point "from" gives the direction alone, not
// the length, and must differ from the tip, as the vector between them is divided by its length.
// It leaves the painter with no pen and with the colour as brush, so the next shape must set its
// own.
void arrowHead(QPainter& p, QPointF tip, QPointF from, const QColor& colour)
{
    const QPointF d = tip - from;
    const qreal length = std::hypot(d.x(), d.y());
    // u is the direction scaled to 6 and n is at right angles to it, half as long. With from (28,
    // 10) and tip (12, 10), u is (-6, 0) and n is (0, -3), which gives the corners (12, 10), (18,
    // 7) and (18, 13).
    const QPointF u = d / length * 6, n(-u.y() / 2, u.x() / 2);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(QPolygonF({ tip, tip - u + n, tip - u - n }));
}

// The head is drawn after the line so that it covers the line's end. As arrowHead() changes pen
// and brush, pieces with outlined shapes draw those first or set the pen again.
void arrow(QPainter& p, QPointF from, QPointF to, const QColor& colour = Ink)
{
    p.setPen(pen(colour));
    p.drawLine(from, to);
    arrowHead(p, to, from, colour);
}

void pad(QPainter& p, QRectF box, bool round = true)
{
    p.setPen(pen(Copper.darker(130), 1));
    p.setBrush(Copper);
    if (round)
        p.drawEllipse(box);
    else
        p.drawRect(box);
    // The two numbers given to drawEllipse are radii, so the hole is a third of the pad in each
    // direction and follows an oblong pad: a 14 x 10 box gets radii of about 2.3 and 1.7. The hole
    // is painted white, not cut out, so it stays white on a transparent ground too.
    const QPointF c = box.center();
    p.setBrush(Qt::white);
    p.drawEllipse(c, box.width() / 6, box.height() / 6);
}

// Where a piece also has pads at the ends of the track, it draws them afterwards, so that they
// cover the round ends.
void track(QPainter& p, const QPolygonF& points)
{
    p.setPen(pen(Copper, 4));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(points);
}

void sheet(QPainter& p, QRectF box)
{
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(250, 250, 240));
    // The upper right corner is cut by 6 pixels whatever the size of the box: for a box at (6, 3)
    // of 18 x 24 the cut runs from (18, 3) to (24, 9).
    QPolygonF page({ box.topLeft(), box.topRight() - QPointF(6, 0), box.topRight() + QPointF(0, 6), box.bottomRight(),
        box.bottomLeft() });
    p.drawPolygon(page);
}

void folder(QPainter& p, QRectF box)
{
    p.setPen(pen(QColor(150, 110, 20), 1));
    p.setBrush(QColor(240, 200, 90));
    // The tab has a fixed size: it rises between 8 and 10 pixels from the left, ends at 18 and is
    // 4 high. The box must therefore be at least 18 wide, and the body of the folder begins 4
    // below its top.
    QPolygonF shape({ box.bottomLeft(), box.topLeft() + QPointF(0, 4), box.topLeft() + QPointF(8, 4),
        box.topLeft() + QPointF(10, 0), box.topLeft() + QPointF(18, 0), box.topLeft() + QPointF(18, 4),
        box.topRight() + QPointF(0, 4), box.bottomRight() });
    p.drawPolygon(shape);
}

// The leads stick out 4 pixels above and below the body, so the caller leaves that room around it.
void component(QPainter& p, QRectF body)
{
    p.setPen(pen(Ink, 1.5));
    p.setBrush(QColor(60, 60, 60));
    p.drawRect(body);
    p.setPen(pen(QColor(170, 170, 170), 2));
    // The first lead is 3 from the left edge and the others follow every 5 pixels. A body from x =
    // 4 to x = 18 gets three on each side, at 7, 12 and 17.
    for (qreal x = body.left() + 3; x < body.right(); x += 5) {
        p.drawLine(QPointF(x, body.top()), QPointF(x, body.top() - 4));
        p.drawLine(QPointF(x, body.bottom()), QPointF(x, body.bottom() + 4));
    }
}

// Draws three quarters of a ring with the figure 90 inside. The ring is inset by 6 pixels, which
// leaves room for the half of the arrow head that stands outside it.
void rotation(QPainter& p, QSizeF s, bool clockwise)
{
    const QRectF ring(6, 6, s.width() - 12, s.height() - 12);
    p.setPen(pen(Blue, 2.5));
    p.setBrush(Qt::NoBrush);
    // drawArc counts in sixteenths of a degree, from three o'clock, with positive angles
    // counter-clockwise. The clockwise arc goes from 100 down to -170 degrees and leaves the upper
    // left open; the other goes from 80 up to 350 and leaves the upper right open.
    p.drawArc(ring, clockwise ? 100 * 16 : 80 * 16, clockwise ? -270 * 16 : 270 * 16);
    const QPointF tip = clockwise ? QPointF(s.width() / 2 - 1, 6) : QPointF(s.width() / 2 + 1, 6);
    // The second point lies 4 pixels behind the tip just to give the direction: the head points
    // right for clockwise and left for counter-clockwise, at the top of the ring.
    arrowHead(p, tip, tip + QPointF(clockwise ? -4 : 4, 0), Blue);
    text(p, QRectF(QPointF(0, 0), s), QStringLiteral("90"), 9, Blue);
}

// Draws a filled triangle, a dashed axis and the triangle's white reflection. The coordinates of
// the triangle are fixed and suit a 32 x 32 picture.
void mirror(QPainter& p, QSizeF s, bool horizontal)
{
    const qreal w = s.width(), h = s.height();
    p.save();
    // The other direction is the same drawing turned a quarter about the centre: the axis becomes
    // level and the filled triangle comes on top. The turn swaps width and height, so the picture
    // has to be square to stay within its edges.
    if (!horizontal) {
        p.translate(w / 2, h / 2);
        p.rotate(90);
        p.translate(-w / 2, -h / 2);
    }
    p.setPen(QPen(Ink, 1, Qt::DashLine));
    p.drawLine(QPointF(w / 2, 3), QPointF(w / 2, h - 3));
    const QPolygonF shape({ QPointF(4, 8), QPointF(13, 16), QPointF(4, 24) });
    p.setPen(pen(Blue, 1));
    p.setBrush(QColor(120, 150, 230));
    p.drawPolygon(shape);
    p.setBrush(Qt::white);
    // The matrix maps x to w - x and keeps y. With w = 32, the corners at x = 4 and x = 13 land on
    // 28 and 19.
    p.drawPolygon(QTransform(-1, 0, 0, 1, w, 0).map(shape));
    p.restore();
}

void magnifier(QPainter& p, QRectF lens, const QString& sign)
{
    p.setPen(pen(Ink, 2));
    p.setBrush(QColor(220, 235, 255));
    p.drawEllipse(lens);
    p.setPen(pen(Ink, 3));
    // The rim of a circle crosses the diagonal at about 0.35 of its width from the centre in x and
    // in y, so the handle starts right on the rim. For a lens at (1, 1) of 8 x 8 it runs from
    // (7.8, 7.8) to (11, 11); the picture must leave room for this below and to the right of the
    // lens.
    p.drawLine(lens.center() + QPointF(lens.width() * 0.35, lens.height() * 0.35),
        lens.bottomRight() + QPointF(lens.width() * 0.25, lens.height() * 0.25));
    // An empty sign gives a plain lens, as in picture 181.
    if (!sign.isEmpty())
        text(p, lens, sign, static_cast<int>(lens.height() * 0.8));
}

// The pencil is drawn lying along the x axis around the origin, and the transform moves it to the
// centre and turns it so that the point is at the lower right.
void pencil(QPainter& p, QSizeF s)
{
    p.save();
    p.translate(s.width() / 2, s.height() / 2);
    p.rotate(45);
    // At a width of 32, l is 14.4 and t is 3.84: the barrel runs from -14.4 to 7.2, the point from
    // there to 14.4, and the end piece from -18.24 to -14.4. This fits because half the diagonal
    // is about 22.6.
    const qreal l = s.width() * 0.45, t = s.width() * 0.12;
    p.setPen(pen(Ink, 1));
    p.setBrush(QColor(240, 190, 40));
    p.drawRect(QRectF(-l, -t, l * 1.5, 2 * t));
    p.setBrush(QColor(240, 210, 170));
    p.drawPolygon(QPolygonF({ QPointF(l * 0.5, -t), QPointF(l, 0), QPointF(l * 0.5, t) }));
    p.setBrush(QColor(230, 120, 130));
    p.drawRect(QRectF(-l - t, -t, t, 2 * t));
    p.restore();
}

// Two arrows leave the centre of the given size and stop 2 pixels from its edges. The size need
// not be that of the picture: pictures 171 and 172 pass another one to place the arrows beside the
// pad.
void sizeArrow(QPainter& p, QSizeF s, bool vertical)
{
    const qreal w = s.width(), h = s.height();
    if (vertical) {
        arrow(p, QPointF(w / 2, h / 2), QPointF(w / 2, 2), Blue);
        arrow(p, QPointF(w / 2, h / 2), QPointF(w / 2, h - 2), Blue);
    } else {
        arrow(p, QPointF(w / 2, h / 2), QPointF(2, h / 2), Blue);
        arrow(p, QPointF(w / 2, h / 2), QPointF(w - 2, h / 2), Blue);
    }
}

// The letter is made of strokes, not of a font's glyph, so the caller can set its thickness and
// squeeze it by passing a smaller size. It fills the size from 20 to 80 percent across and from 15
// to 85 percent down.
void letterA(QPainter& p, QSizeF s, qreal stroke)
{
    p.setPen(pen(Ink, stroke));
    p.setBrush(Qt::NoBrush);
    const qreal w = s.width(), h = s.height();
    p.drawPolyline(QPolygonF({ QPointF(w * 0.2, h * 0.85), QPointF(w * 0.5, h * 0.15), QPointF(w * 0.8, h * 0.85) }));
    // At 60 percent of the height the legs stand at about 0.31 and 0.69 of the width. The bar
    // stops just short of them, and the thickness of the strokes closes the gap.
    p.drawLine(QPointF(w * 0.32, h * 0.6), QPointF(w * 0.68, h * 0.6));
}

void caution(QPainter& p, QSizeF s)
{
    const qreal w = s.width(), h = s.height();
    p.setPen(pen(Ink, 2));
    p.setBrush(QColor(255, 204, 0));
    p.drawPolygon(QPolygonF({ QPointF(w / 2, h * 0.05), QPointF(w * 0.97, h * 0.93), QPointF(w * 0.03, h * 0.93) }));
    // The box runs from 20 to 95 percent of the height, so the sign is centred below the middle,
    // where the triangle is wide enough for it.
    text(p, QRectF(0, h * 0.2, w, h * 0.75), QStringLiteral("!"), static_cast<int>(h * 0.55));
}

void stopSign(QPainter& p, QSizeF s)
{
    // The eight corners combine four distances, all taken from the width, so the picture must be
    // square. At 64 they are about 2.6, 19.2, 44.8 and 61.4, which gives straight sides of 25.6
    // and slanted ones of about 23.5.
    const qreal w = s.width(), a = w * 0.04, b = w * 0.3, c = w * 0.7, d = w * 0.96;
    p.setPen(pen(Qt::white, 3));
    p.setBrush(QColor(204, 0, 0));
    p.drawPolygon(QPolygonF({ QPointF(b, a), QPointF(c, a), QPointF(d, b), QPointF(d, c), QPointF(c, d), QPointF(b, d),
        QPointF(a, c), QPointF(a, b) }));
    p.fillRect(QRectF(w * 0.2, w * 0.42, w * 0.6, w * 0.16), Qt::white);
}

void information(QPainter& p, QSizeF s)
{
    p.setPen(pen(QColor(0, 51, 153), 2));
    p.setBrush(QColor(51, 102, 204));
    // The inset of 3 leaves room for the outer half of the 2 pixel outline.
    p.drawEllipse(QRectF(3, 3, s.width() - 6, s.height() - 6));
    text(p, QRectF(QPointF(0, 0), s), QStringLiteral("i"), static_cast<int>(s.height() * 0.6), Qt::white);
}

void logo(QPainter& p, QSizeF s)
{
    // A sine wave through a pad, and the name.
    const qreal h = s.height();
    QPainterPath wave;
    wave.moveTo(4, h / 2);
    // One full period over the 56 pixels from x = 4 to x = 60. As y grows downwards, the sine is
    // subtracted to make the first half rise: with a height of 33 the crest at x = 18 is at about
    // y = 5. The name starts at x = 64, clear of the wave.
    for (int x = 4; x <= 60; ++x)
        wave.lineTo(x, h / 2 - std::sin((x - 4) / 56.0 * 2 * 3.14159265) * h * 0.35);
    p.setPen(pen(Wire, 3));
    // drawPath also fills a path with the current brush, even an open one, so logo() expects a
    // painter without a brush. Both uses meet this: picture 168 starts with it, and picture 182
    // has until then called fillRect, which does not set the brush.
    p.drawPath(wave);
    text(p, QRectF(64, 0, s.width() - 64, h), QStringLiteral("Ondes"), static_cast<int>(h * 0.75), Blue);
}

// A board with the wave of the name and a track between two pads, on a
// transparent ground, as the desktop shows programs.
void applicationIcon(QPainter& p, QSizeF s)
{
    // All measures are fractions of the width, so the icon can be made at another size as long as
    // it is square.
    const qreal w = s.width();
    const QRectF board(w * 0.06, w * 0.06, w * 0.88, w * 0.88);
    p.setPen(pen(QColor(10, 70, 30), w / 32));
    p.setBrush(QColor(20, 120, 60));
    p.drawRoundedRect(board, w * 0.12, w * 0.12);
    // One period between 0.16 and 0.84 of the width, swinging 0.14 about a middle line at 0.34. At
    // 128 that is x from about 20.5 to 107.5 and y from about 25.6 to 61.4, above the pads and the
    // right part of the track.
    const auto waveY
        = [w](qreal x) { return w * 0.34 - std::sin((x - w * 0.16) / (w * 0.68) * 2 * 3.14159265) * w * 0.14; };
    QPainterPath wave(QPointF(w * 0.16, waveY(w * 0.16)));
    for (qreal x = w * 0.16 + 1; x <= w * 0.84; x += 1)
        wave.lineTo(x, waveY(x));
    p.setPen(pen(QColor(230, 255, 230), w / 16));
    // The green brush of the board is still set, and drawPath would fill the bends of the wave
    // with it.
    p.setBrush(Qt::NoBrush);
    p.drawPath(wave);
    p.setPen(pen(Copper, w / 14));
    p.drawPolyline(
        QPolygonF({ QPointF(w * 0.24, w * 0.74), QPointF(w * 0.44, w * 0.58), QPointF(w * 0.76, w * 0.58) }));
    // The pads are centred on the two ends of the track, (0.24, 0.74) and (0.76, 0.58) of the
    // width, and are drawn after it to cover them. Move an end and its pad together.
    pad(p, QRectF(w * 0.14, w * 0.64, w * 0.2, w * 0.2));
    pad(p, QRectF(w * 0.66, w * 0.48, w * 0.2, w * 0.2), false);
}

// Each number must occur once in this table, since a second piece with the same number would
// replace the first one's file. Functions that ignore the size they are given hold coordinates for
// the stated width and height, so a new size there means new coordinates.
std::vector<Piece> pictures()
{
    return {
        { 168, 209, 33, logo },
        { 169, 64, 64, information },
        { 170, 64, 64, caution },
        { 171, 30, 20,
            [](QPainter& p, QSizeF s) {
                pad(p, QRectF(2, 5, 14, 10));
                // Widening the size from 30 to 46 puts the arrows at x = 23, midway between the
                // right edge of the pad at 16 and that of the picture at 30.
                sizeArrow(p, QSizeF(s.width() + 16, s.height()), true);
            } },
        { 172, 20, 30,
            [](QPainter& p, QSizeF s) {
                pad(p, QRectF(5, 16, 10, 12));
                // A height of 16 puts the arrows at y = 8, in the space above the pad.
                sizeArrow(p, QSizeF(s.width(), 16), false);
            } },
        { 173, 30, 20,
            [](QPainter& p, QSizeF) {
                pad(p, QRectF(2, 2, 16, 16));
                // The tip at x = 12 lies just inside the hole, whose edge is at about 12.7.
                arrow(p, QPointF(28, 10), QPointF(12, 10), Blue);
            } },
        { 174, 64, 64, stopSign },
        { 177, 24, 24, [](QPainter& p, QSizeF s) { letterA(p, s, 5); } },
        { 178, 24, 24,
            [](QPainter& p, QSizeF s) {
                // The letter takes three quarters of the height, 18 of 24 pixels, which leaves the
                // row at y = 21 free for the arrows. Picture 179 does the same with the width.
                letterA(p, QSizeF(s.width(), s.height() * 0.75), 1.5);
                arrow(p, QPointF(12, 21), QPointF(2, 21), Blue);
                arrow(p, QPointF(12, 21), QPointF(22, 21), Blue);
            } },
        { 179, 24, 24,
            [](QPainter& p, QSizeF s) {
                letterA(p, QSizeF(s.width() * 0.75, s.height()), 1.5);
                arrow(p, QPointF(21, 12), QPointF(21, 2), Blue);
                arrow(p, QPointF(21, 12), QPointF(21, 22), Blue);
            } },
        { 180, 32, 32, pencil },
        { 181, 14, 15, [](QPainter& p, QSizeF) { magnifier(p, QRectF(1, 1, 8, 8), QString()); } },
        { 182, 415, 115,
            [](QPainter& p, QSizeF s) {
                p.fillRect(QRectF(QPointF(0, 0), s), QColor(235, 242, 255));
                p.save();
                // logo() draws from the origin of the painter, so the origin is moved for it; the
                // restore afterwards brings the later coordinates back to the corner of the
                // picture.
                p.translate(10, 28);
                logo(p, QSizeF(230, 56));
                p.restore();
                track(p, QPolygonF({ QPointF(260, 90), QPointF(300, 50), QPointF(380, 50) }));
                pad(p, QRectF(250, 80, 20, 20));
                pad(p, QRectF(372, 40, 20, 20), false);
                // The text is a literal and must be changed here by hand.
                text(p, QRectF(250, 92, 165, 20), QStringLiteral("4.0"), 14, Ink);
            } },
        { 183, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Blue, 2));
                p.setBrush(QColor(120, 150, 230));
                p.drawPolygon(QPolygonF({ QPointF(4, 26), QPointF(10, 5), QPointF(28, 10), QPointF(24, 28) }));
            } },
        { 186, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 2));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(4, 8, 24, 16));
            } },
        { 187, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Wire, 2.5));
                p.drawPolyline(QPolygonF({ QPointF(3, 26), QPointF(14, 26), QPointF(14, 8), QPointF(29, 8) }));
                p.setBrush(Wire);
                p.drawEllipse(QPointF(14, 26), 2.5, 2.5);
            } },
        { 188, 32, 32, [](QPainter& p, QSizeF) { pad(p, QRectF(6, 6, 20, 20)); } },
        { 189, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 2));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(5, 8, 22, 16));
            } },
        { 190, 32, 32,
            [](QPainter& p, QSizeF) {
                track(p, QPolygonF({ QPointF(3, 27), QPointF(13, 17), QPointF(13, 6), QPointF(29, 6) }));
            } },
        { 191, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Wire, 2));
                p.drawLine(QPointF(3, 8), QPointF(14, 8));
                track(p, QPolygonF({ QPointF(18, 24), QPointF(29, 24) }));
                // pen() makes solid lines alone, so the dashed link from the end of the wire to
                // the start of the track has its own QPen.
                p.setPen(QPen(Blue, 1.5, Qt::DashLine));
                p.drawLine(QPointF(14, 8), QPointF(18, 24));
            } },
        { 192, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Wire, 2));
                p.drawLine(QPointF(3, 16), QPointF(29, 16));
                p.drawLine(QPointF(16, 16), QPointF(16, 29));
                p.setBrush(Wire);
                p.drawEllipse(QPointF(16, 16), 4, 4);
            } },
        { 193, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 2));
                p.drawLine(QPointF(4, 27), QPointF(28, 5));
            } },
        { 194, 30, 30,
            [](QPainter& p, QSizeF) {
                component(p, QRectF(4, 12, 14, 10));
                arrow(p, QPointF(26, 4), QPointF(18, 11), Blue);
            } },
        { 195, 30, 30,
            [](QPainter& p, QSizeF) {
                folder(p, QRectF(3, 12, 24, 15));
                arrow(p, QPointF(15, 1), QPointF(15, 18), Blue);
            } },
        { 196, 30, 30,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1.5));
                p.setBrush(QColor(200, 200, 200));
                p.drawRect(QRectF(7, 9, 16, 18));
                p.drawLine(QPointF(5, 8), QPointF(25, 8));
                p.drawLine(QPointF(12, 5), QPointF(18, 5));
                for (qreal x : { 11.0, 15.0, 19.0 })
                    p.drawLine(QPointF(x, 12), QPointF(x, 24));
            } },
        { 197, 30, 30,
            [](QPainter& p, QSizeF) {
                folder(p, QRectF(3, 8, 24, 17));
                // The box sits 2 lower than the folder's, which centres the sign on the body below
                // the tab: the body runs from y = 12 to 25, and both have their middle at 18.5.
                text(p, QRectF(3, 10, 24, 17), QStringLiteral("+"), 16);
            } },
        { 198, 30, 30,
            [](QPainter& p, QSizeF) {
                folder(p, QRectF(2, 12, 18, 14));
                folder(p, QRectF(10, 4, 18, 14));
            } },
        { 199, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1));
                p.setBrush(Qt::white);
                p.drawPolygon(QPolygonF({ QPointF(9, 4), QPointF(9, 26), QPointF(14, 21), QPointF(18, 29),
                    QPointF(21, 27), QPointF(17, 20), QPointF(24, 20) }));
            } },
        { 200, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Blue, 2.5));
                p.setBrush(Qt::NoBrush);
                // The arc runs counter-clockwise from 200 to 460 degrees, that is to 100, and
                // leaves the upper left open. The head stands at its start and points down along
                // it.
                p.drawArc(QRectF(6, 6, 20, 20), 200 * 16, 260 * 16);
                arrowHead(p, QPointF(8, 22), QPointF(5, 16), Blue);
                text(p, QRectF(6, 6, 20, 20), QStringLiteral("1"), 10, Blue);
            } },
        { 202, 16, 16, [](QPainter& p, QSizeF) { magnifier(p, QRectF(1, 1, 10, 10), QStringLiteral("+")); } },
        { 203, 16, 16, [](QPainter& p, QSizeF) { magnifier(p, QRectF(1, 1, 10, 10), QStringLiteral("-")); } },
        { 204, 30, 30,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 2));
                p.setBrush(QColor(255, 230, 0));
                p.drawPolygon(QPolygonF({ QPointF(17, 2), QPointF(7, 16), QPointF(14, 16), QPointF(11, 28),
                    QPointF(23, 12), QPointF(16, 12) }));
            } },
        { 206, 30, 30,
            [](QPainter& p, QSizeF) {
                sheet(p, QRectF(6, 3, 18, 24));
                text(p, QRectF(6, 6, 18, 20), QStringLiteral("+"), 16, Wire);
            } },
        { 207, 30, 30,
            [](QPainter& p, QSizeF) {
                folder(p, QRectF(2, 10, 26, 17));
                sheet(p, QRectF(8, 3, 14, 12));
            } },
        { 208, 30, 30,
            [](QPainter& p, QSizeF) {
                sheet(p, QRectF(6, 3, 18, 24));
                p.setPen(pen(Red, 3));
                p.drawLine(QPointF(9, 9), QPointF(21, 21));
                p.drawLine(QPointF(21, 9), QPointF(9, 21));
            } },
        { 209, 30, 30,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Red, 2.5));
                p.drawPolyline(QPolygonF({ QPointF(3, 24), QPointF(12, 24), QPointF(12, 8), QPointF(27, 8) }));
                p.setPen(pen(Ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(16, 14, 10, 10));
                p.drawLine(QPointF(25, 23), QPointF(29, 28));
            } },
        { 210, 30, 30,
            [](QPainter& p, QSizeF) {
                p.setPen(QPen(Blue, 1.5, Qt::DashLine));
                p.drawLine(QPointF(6, 6), QPointF(24, 24));
                p.drawLine(QPointF(6, 24), QPointF(24, 6));
                // Each pad is centred on an end of a dashed line and is drawn after both lines, so
                // it hides the ends.
                for (const QPointF& c : { QPointF(6, 6), QPointF(24, 24), QPointF(6, 24), QPointF(24, 6) })
                    pad(p, QRectF(c - QPointF(4, 4), QSizeF(8, 8)));
            } },
        { 212, 32, 32,
            [](QPainter& p, QSizeF) {
                track(p, QPolygonF({ QPointF(4, 26), QPointF(4, 14), QPointF(14, 4), QPointF(28, 4) }));
                p.setPen(QPen(Ink, 1, Qt::DotLine));
                // The dotted line shows the square corner at (4, 4) that the slanted part of the
                // track, from (4, 14) to (14, 4), cuts off.
                p.drawPolyline(QPolygonF({ QPointF(4, 14), QPointF(4, 4), QPointF(14, 4) }));
            } },
        { 213, 32, 32, [](QPainter& p, QSizeF s) { rotation(p, s, false); } },
        { 214, 32, 32, [](QPainter& p, QSizeF s) { rotation(p, s, true); } },
        { 215, 32, 32, [](QPainter& p, QSizeF s) { mirror(p, s, true); } },
        { 216, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Red, 4));
                p.drawLine(QPointF(7, 7), QPointF(25, 25));
                p.drawLine(QPointF(25, 7), QPointF(7, 25));
            } },
        { 217, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1.5));
                p.setBrush(QColor(200, 215, 250));
                p.drawRect(QRectF(4, 4, 16, 16));
                p.setBrush(QColor(120, 150, 230));
                p.drawRect(QRectF(12, 12, 16, 16));
            } },
        { 218, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(QPen(Blue, 1.5, Qt::DashLine));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(3, 3, 26, 26));
                p.setPen(pen(Ink, 1.5));
                p.drawEllipse(QRectF(7, 7, 9, 9));
                p.drawRect(QRectF(16, 16, 9, 9));
            } },
        { 219, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1.5));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QRectF(3, 3, 10, 10));
                p.drawRect(QRectF(19, 19, 10, 10));
                // The arrows come last because they leave a blue brush and no pen, which would
                // change the circle and the square.
                arrow(p, QPointF(14, 14), QPointF(6, 6), Blue);
                arrow(p, QPointF(18, 18), QPointF(26, 26), Blue);
            } },
        { 220, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1.5));
                p.setBrush(QColor(180, 210, 255));
                p.drawLine(QPointF(4, 28), QPointF(16, 16));
                p.drawRoundedRect(QRectF(15, 5, 9, 13), 3, 3);
                p.setBrush(Ink);
                p.drawEllipse(QRectF(18, 2, 8, 8));
            } },
        { 221, 32, 32, [](QPainter& p, QSizeF s) { mirror(p, s, false); } },
        { 222, 32, 32,
            [](QPainter& p, QSizeF) {
                track(p, QPolygonF({ QPointF(4, 28), QPointF(4, 16), QPointF(16, 4), QPointF(28, 4) }));
                p.setPen(pen(Ink, 1));
                // The line starts at (10, 10), the middle of the slanted part of the track, and
                // leaves it at a right angle. The two short lines after it form an open arrow head
                // at (20, 20).
                p.drawLine(QPointF(10, 10), QPointF(20, 20));
                p.drawLine(QPointF(14, 20), QPointF(20, 20));
                p.drawLine(QPointF(20, 14), QPointF(20, 20));
            } },
        { 223, 30, 30,
            [](QPainter& p, QSizeF) {
                sheet(p, QRectF(8, 3, 16, 20));
                sheet(p, QRectF(5, 6, 16, 20));
                p.setPen(pen(Ink, 1));
                for (qreal y : { 12.0, 16.0, 20.0 })
                    p.drawLine(QPointF(8, y), QPointF(18, y));
            } },
        { 224, 30, 30,
            [](QPainter& p, QSizeF) {
                // A size of 22 x 26 in a 30 x 30 picture keeps the letter clear of the arrows at x
                // = 26.
                letterA(p, QSizeF(22, 26), 2);
                arrow(p, QPointF(26, 15), QPointF(26, 3), Blue);
                arrow(p, QPointF(26, 15), QPointF(26, 27), Blue);
            } },
        { 225, 32, 32, [](QPainter& p, QSizeF s) { text(p, QRectF(QPointF(0, 0), s), QStringLiteral("T"), 26); } },
        { 226, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Blue, 5));
                p.drawLine(QPointF(3, 16), QPointF(29, 16));
                p.setPen(pen(Wire, 1.5));
                for (qreal x : { 9.0, 16.0, 23.0 })
                    p.drawLine(QPointF(x, 16), QPointF(x, 28));
            } },
        { 227, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Blue, 5));
                p.drawLine(QPointF(6, 3), QPointF(6, 29));
                p.setPen(pen(Wire, 2));
                p.drawLine(QPointF(6, 20), QPointF(14, 12));
                p.drawLine(QPointF(14, 12), QPointF(29, 12));
            } },
        { 228, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 2));
                p.setBrush(Qt::NoBrush);
                // The same four corners as picture 183, here as an outline without a fill.
                p.drawPolygon(QPolygonF({ QPointF(4, 26), QPointF(10, 5), QPointF(28, 10), QPointF(24, 28) }));
            } },
        { 229, 30, 30,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1.5));
                p.setBrush(QColor(200, 215, 250));
                p.drawPolygon(QPolygonF({ QPointF(3, 4), QPointF(27, 4), QPointF(17, 15), QPointF(17, 26),
                    QPointF(13, 24), QPointF(13, 15) }));
            } },
        { 230, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 2));
                p.drawPolyline(
                    QPolygonF({ QPointF(4, 28), QPointF(4, 16), QPointF(16, 16), QPointF(16, 4), QPointF(28, 4) }));
                p.setPen(QPen(Blue, 1));
                p.drawRect(QRectF(4, 12, 4, 4));
                // The negative width makes the square extend to the left, from x = 16 to x = 12,
                // so that it lies inside the corner at (16, 16) as the other one does at (4, 16).
                p.drawRect(QRectF(16, 12, -4, 4));
            } },
        { 231, 32, 32,
            [](QPainter& p, QSizeF) {
                p.fillRect(QRectF(0, 0, 32, 32), QColor(235, 235, 235));
                p.setPen(pen(Ink, 1));
                p.setBrush(QColor(250, 215, 180));
                QPainterPath hand;
                hand.addRoundedRect(QRectF(8, 14, 16, 14), 4, 4);
                // Four fingers side by side, each 4 wide, cover the width of the palm from 8 to
                // 24. The outer two start at y = 8 and the inner two at y = 4; all reach below y =
                // 14, where the palm begins, so that the shapes overlap.
                for (int i = 0; i < 4; ++i)
                    hand.addRoundedRect(QRectF(8 + i * 4, 4 + (i == 0 || i == 3 ? 4 : 0), 4, 14), 2, 2);
                hand.addRoundedRect(QRectF(3, 15, 8, 4), 2, 2);
                // simplified() joins the overlapping parts into one outline. Without it the
                // default odd-even rule would leave the overlaps unfilled, and the edges inside
                // the hand would show.
                p.drawPath(hand.simplified());
            } },
        { 232, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1));
                p.setBrush(QColor(190, 190, 200));
                p.drawRect(QRectF(2, 10, 28, 6));
                p.drawRect(QRectF(4, 16, 4, 12));
                p.drawRect(QRectF(18, 8, 8, 20));
                for (qreal x = 4; x < 30; x += 3)
                    p.drawLine(QPointF(x, 10), QPointF(x, 13));
            } },
        { 233, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Wire, 1.5));
                p.drawLine(QPointF(2, 16), QPointF(8, 16));
                p.drawLine(QPointF(24, 16), QPointF(30, 16));
                p.setBrush(Qt::NoBrush);
                p.drawRect(QRectF(8, 11, 16, 10));
                text(p, QRectF(0, 20, 32, 12), QStringLiteral("SCH"), 8, Wire);
            } },
        { 234, 32, 32,
            [](QPainter& p, QSizeF) {
                p.fillRect(QRectF(2, 4, 28, 20), QColor(30, 110, 50));
                track(p, QPolygonF({ QPointF(6, 18), QPointF(14, 10), QPointF(26, 10) }));
                // The pad is centred on the start of the track at (6, 18) and covers its end.
                pad(p, QRectF(3, 15, 6, 6));
                text(p, QRectF(0, 22, 32, 10), QStringLiteral("PCB"), 8, Copper.darker(140));
            } },
    };
}

// Cursors are 32 x 32 with a transparent ground; the hot spots the program
// uses are in its cursor table.
std::vector<Piece> cursors()
{
    // A white cross is drawn under a thinner coloured one, which leaves a white rim of about 1.25
    // pixels, so the cursor shows on dark and on light ground. Both white lines come before the
    // coloured ones; otherwise the second white line would cut the first coloured line at the
    // centre.
    const auto cross = [](QPainter& p, QPointF c, qreal arm, const QColor& colour) {
        p.setPen(pen(Qt::white, 4));
        p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
        p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
        p.setPen(QPen(colour, 1.5));
        p.drawLine(c - QPointF(arm, 0), c + QPointF(arm, 0));
        p.drawLine(c - QPointF(0, arm), c + QPointF(0, arm));
    };
    // The tip is at (1, 1) in each cursor that uses this shape, 169, 170 and 171. Moving it means
    // changing the hot spots of all three.
    const auto pointer = [](QPainter& p) {
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(Qt::black);
        p.drawPolygon(QPolygonF({ QPointF(1, 1), QPointF(1, 18), QPointF(5, 14), QPointF(9, 22), QPointF(12, 21),
            QPointF(8, 13), QPointF(13, 13) }));
    };
    // The pieces run after this function has returned, so their lambdas capture pointer and cross
    // by copy; references to these locals would dangle.
    return {
        { 168, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(pen(Ink, 1));
                p.setBrush(QColor(250, 215, 180));
                QPainterPath hand;
                hand.addRoundedRect(QRectF(9, 12, 14, 12), 4, 4);
                for (int i = 0; i < 4; ++i)
                    hand.addRoundedRect(QRectF(9 + i * 3.5, 4, 3.5, 12), 1.5, 1.5);
                p.drawPath(hand.simplified());
            } },
        { 169, 32, 32,
            [pointer](QPainter& p, QSizeF) {
                pointer(p);
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(Qt::white);
                p.drawRect(QRectF(16, 16, 12, 12));
                for (qreal y : { 19.0, 22.0, 25.0 })
                    p.drawLine(QPointF(18, y), QPointF(26, y));
            } },
        { 170, 32, 32, [pointer](QPainter& p, QSizeF) { pointer(p); } },
        { 171, 32, 32,
            [pointer, cross](QPainter& p, QSizeF) {
                pointer(p);
                // Centred at (22, 22) with arms of 5, the cross stays to the right of the pointer,
                // which ends at x = 13.
                cross(p, QPointF(22, 22), 5, Qt::black);
            } },
        { 172, 32, 32, [cross](QPainter& p, QSizeF) { cross(p, QPointF(15, 15), 12, Qt::black); } },
        { 173, 32, 32,
            [](QPainter& p, QSizeF) {
                const QPointF c(15, 15);
                p.setPen(QPen(Qt::black, 4));
                p.drawLine(c - QPointF(9, 0), c + QPointF(9, 0));
                p.drawLine(c - QPointF(0, 9), c + QPointF(0, 9));
                // The reverse of cross(): a white body with a black rim. The arms are one pixel
                // shorter as well as thinner, so that black also shows at their ends.
                p.setPen(QPen(Qt::white, 2));
                p.drawLine(c - QPointF(8, 0), c + QPointF(8, 0));
                p.drawLine(c - QPointF(0, 8), c + QPointF(0, 8));
            } },
        { 174, 32, 32,
            [cross](QPainter& p, QSizeF) {
                p.setPen(QPen(Qt::white, 3));
                p.setBrush(Qt::NoBrush);
                p.drawEllipse(QPointF(15, 15), 8, 8);
                // The thinner black circle over the white one leaves a white rim of 0.75 on both
                // sides. The arms of the cross are 13 long and so reach beyond the circle's radius
                // of 8.
                p.setPen(QPen(Qt::black, 1.5));
                p.drawEllipse(QPointF(15, 15), 8, 8);
                cross(p, QPointF(15, 15), 13, Qt::black);
            } },
        { 175, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(QPen(Qt::white, 1));
                p.setBrush(Qt::black);
                // The point is at the lower left, at (1, 30), not at the upper left as in the
                // pointer.
                p.drawPolygon(
                    QPolygonF({ QPointF(1, 30), QPointF(3, 24), QPointF(17, 10), QPointF(21, 14), QPointF(7, 28) }));
                p.drawEllipse(QRectF(17, 2, 12, 12));
            } },
        { 176, 32, 32,
            [](QPainter& p, QSizeF) {
                p.setPen(QPen(Qt::black, 1));
                p.setBrush(QColor(255, 240, 150));
                p.drawPolygon(
                    QPolygonF({ QPointF(1, 1), QPointF(9, 1), QPointF(30, 22), QPointF(22, 30), QPointF(1, 9) }));
                // Five marks across the strip, each at a right angle to its length and 3.5 further
                // on in x and y. The first goes from (8.5, 5.5) to (5.5, 8.5), the last from
                // (22.5, 19.5) to (19.5, 22.5).
                for (int i = 1; i < 6; ++i)
                    p.drawLine(QPointF(5 + i * 3.5, 5 + i * 3.5 - 3), QPointF(5 + i * 3.5 - 3, 5 + i * 3.5));
            } },
    };
}

// Paints one piece and stores it as a PNG file; the result is false if either the encoding or the
// writing fails. The onWhite flag chooses both the ground and whether the file keeps an alpha
// channel.
bool write(const Piece& piece, const QString& path, bool onWhite)
{
    QImage image(piece.width, piece.height, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the fill is needed for the transparent ground as
    // well as for the white one.
    image.fill(onWhite ? Qt::white : Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    piece.draw(painter, QSizeF(piece.width, piece.height));
    // The painter must let go of the image before the image is replaced by its converted copy and
    // encoded.
    painter.end();
    // On a white ground every pixel is opaque, so the change of format drops the alpha channel
    // without altering the picture.
    if (onWhite)
        image = image.convertToFormat(QImage::Format_RGB32);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // The PNG is first encoded in memory. If that fails, the second call is not made and the file
    // at the path is not touched.
    return image.save(&buffer, "PNG") && Files::writeAtomically(path, bytes);
}

} // namespace

int main(int argc, char** argv)
{
    // Must come before the application object, which picks its platform plugin when it is
    // constructed. It replaces any value from the environment, so the tool runs without a display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // Drawing text needs the font support of QGuiApplication; a QCoreApplication would not do.
    QGuiApplication application(argc, argv);
    // Qt has by now removed the options it knows itself from argc and argv, so the count covers
    // the program name and the folder.
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_pictures OUTPUT_FOLDER\n");
        return 2;
    }
    // As text: the kept bytes of the folder's name stay.
    const QString folder = FileNames::arguments(argc, argv).constFirst() + u'/';
    // The folder has to exist before the first file is written into it.
    FileNames::makeFolders(folder);
    bool written = true;
    // The &= operator evaluates its right side even when written is already false, so one failed
    // piece does not stop the others; the exit code reports the failure at the end.
    for (const Piece& piece : pictures())
        written &= write(piece, folder + QStringLiteral("picture_%1.png").arg(piece.number), true);
    // Cursor numbers repeat some of the picture numbers, such as 168 to 174, and the prefix of the
    // file name keeps them apart.
    for (const Piece& piece : cursors())
        written &= write(piece, folder + QStringLiteral("cursor_%1.png").arg(piece.number), false);
    // The number 0 is a filler here, as this file has a fixed name.
    written &= write({ 0, 128, 128, applicationIcon }, folder + QStringLiteral("application_icon.png"), false);
    return written ? 0 : 1;
}
