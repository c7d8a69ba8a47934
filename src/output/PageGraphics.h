#pragma once

#include <QRect>
#include <QRectF>
#include <QString>
#include <cstdint>

class QImage;
struct PackedPicture;

// The page of a print job, in page units from the top-left corner of its
// printable area. One page unit is 318.269 µm of paper, so that a board
// printed at scale 1000 comes out at its true size.
class PageGraphics {
public:
    static constexpr double MicronsParUnite = 318.269;

    virtual ~PageGraphics() = default;
    // The printable width and height.
    virtual int32_t Width() const = 0;
    virtual int32_t Height() const = 0;
    // The printer's pixels in one page unit, the finest detail it prints.
    virtual double PixelsParUnite() const = 0;
    virtual void NextPage() = 0;
    // Gives the job up: what was drawn does not reach the printer, nor its
    // file, when the page goes away.
    virtual void Abandonner() { }
    // The picture, or the part of it given in picture pixels, scaled into
    // the target.
    virtual void DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target) = 0;
    // Whether the print run gives this page its pictures packed
    // (DrawPacked), packing them on the thread that drew them, rather than
    // as they are drawn.
    virtual bool TakesPacked() const { return false; }
    // Only a page that takes packed pictures is given them.
    virtual void DrawPacked(const PackedPicture&, const QRectF&, const QRectF&) { }
    virtual void SetTextSize(int32_t size) = 0;
    // A text on one line, from its baseline.
    virtual void DrawString(const QString& text, int32_t x, int32_t baseline) = 0;
    virtual void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) = 0;
};
