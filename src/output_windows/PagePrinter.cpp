#include "output_windows/PagePrinter.h"

#include <QPrinter>
#include <algorithm>

PagePrinter::PagePrinter(QPrinter& printer)
    : printer(printer)
{
    if (!painter.begin(&printer))
        return;
    // Device pixels per page unit; the painter's origin is the corner of
    // the printable area.
    const double scale = printer.resolution() * MicronsParUnite / 25400.0;
    pixelsPerUnit = scale;
    painter.scale(scale, scale);
    const QRectF printable = printer.pageRect(QPrinter::DevicePixel);
    width = static_cast<int32_t>(printable.width() / scale);
    height = static_cast<int32_t>(printable.height() / scale);
    painter.setPen(QPen(Qt::black, 0));
    // Pages are used to make boards: their pictures go out as drawn, never
    // JPEG-compressed nor smoothed.
    painter.setRenderHint(QPainter::LosslessImageRendering, true);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
}

PagePrinter::~PagePrinter()
{
    if (painter.isActive())
        painter.end();
}

void PagePrinter::NextPage()
{
    printer.newPage();
}

void PagePrinter::DrawPicture(const QImage& picture, const QRectF& source, const QRect& target)
{
    painter.drawImage(QRectF(target), picture, source);
}

void PagePrinter::SetTextSize(int32_t size)
{
    QFont font = painter.font();
    font.setPixelSize(std::max(1, size));
    painter.setFont(font);
}

void PagePrinter::DrawString(const QString& text, int32_t x, int32_t baseline)
{
    painter.drawText(QPointF(x, baseline), text);
}

void PagePrinter::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    painter.drawLine(QPointF(x1, y1), QPointF(x2, y2));
}
