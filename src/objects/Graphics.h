#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QString>
#include <cstdint>

class QPaintDevice;

// Drawing port of a picture, with the pen model the drawing code is written
// for: a pen of PenWidth x PenHeight pixels hangs right and down from the
// point it is at, a line covers both its end points, and a rectangle or an
// oval of width w starting at x covers the pixels x to x + w - 1. Outlines
// lie inside their rectangle. No antialiasing, so drawings are exact.
class Graphics {
public:
    explicit Graphics(QPaintDevice* device);
    // A port on the rows [firstRow, endRow) of a 32-bit picture whose pixels
    // are given: several such ports, each on its own rows and thread, draw
    // one picture at once, and together give what one port over it gives.
    Graphics(QImage& picture, uchar* pixels, int32_t firstRow, int32_t endRow);
    // A port on the top-left part of a picture of the size whole, the part
    // the picture given holds: what lies past it is dropped, as the edge of the
    // paper drops it. Fills of a colour other than white that reach past
    // the rectangle inside (from the corner) are noted; texts are not.
    Graphics(QImage& part, QSize whole, QSize inside);
    ~Graphics();
    Graphics(const Graphics&) = delete;
    Graphics& operator=(const Graphics&) = delete;

    QColor ForeColor = QColor(0, 0, 0);
    int32_t PenWidth = 1;
    int32_t PenHeight = 1;

    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    void FillRect(int32_t left, int32_t top, int32_t width, int32_t height);
    void DrawRect(int32_t left, int32_t top, int32_t width, int32_t height);
    // The ellipse inscribed in the rectangle.
    void FillOval(int32_t left, int32_t top, int32_t width, int32_t height);
    void DrawOval(int32_t left, int32_t top, int32_t width, int32_t height);
    // The figure is closed from the last point back to the first.
    void FillPolygon(const QList<QPoint>& points);
    void DrawPolygon(const QList<QPoint>& points);

    // Text in TextFont at TextSize pixels (nothing below 1), not antialiased.
    // A text is drawn from its first line's baseline at (x, baseline) and
    // wrapped at wrapWidth pixels.
    QString TextFont;
    int32_t TextSize = 12;
    void DrawString(const QString& text, int32_t x, int32_t baseline, int32_t wrapWidth);
    int32_t StringWidth(const QString& text) const;
    int32_t StringHeight(const QString& text, int32_t wrapWidth) const;

    // Finishes the painting so that the device can be read or shown; the next
    // drawing starts a new one.
    void end();

    // Whether a fill noted reached past the inside rectangle.
    bool inkOutside() const { return outside; }

private:
    QPainter& painter();
    // Fills the half-open pixel area [x1, x2) x [y1, y2), cut to the device.
    void fillArea(int64_t x1, int64_t y1, int64_t x2, int64_t y2);
    // The pixels of a 32-bit or 16-bit picture, into which an opaque colour
    // is written directly: the pixels the painter would give, without its
    // cost per call. Null for any other device.
    uchar* pixels();
    // A fill that ends at (x2, y2), past the rectangle watched or not.
    void noteOutside(int64_t x2, int64_t y2);
    bool penDraws() const { return PenWidth >= 1 && PenHeight >= 1; }
    QFont textFont() const;
    static constexpr int TextFlags = Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap;
    void drawStringThroughPiece(const QString& text, const QFont& font, const QRect& area);

    QImage band; // a band port's rows, the device it paints on
    QPaintDevice* device;
    QImage* image = nullptr; // the device, when a picture written directly
    uchar* bits = nullptr; // its pixels, read again when a painting starts
    QRect bounds; // the whole picture
    QRect held; // the part of it the device holds
    QSize watched { -1, -1 }; // fills reaching past it are noted; none when empty
    bool outside = false;
    int32_t firstLine = 0; // the rows drawn, [firstLine, lineEnds)
    int32_t lineEnds = 0;
    int32_t origineY = 0; // the picture's row at the device's first row
    QPainter activePainter;
};
