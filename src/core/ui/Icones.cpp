/*
 * Paints the three pictures of the error window in code, each 64 by 64 on a transparent ground.
 * Each function passes its drawing steps to draw(), which prepares the painter, and keeps the
 * pixmap in a local static. As these are QPixmaps, the application object must exist before the
 * first call.
 */
#include "core/ui/Icones.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <functional>

namespace {

constexpr int Size = 64;

QPixmap draw(const std::function<void(QPainter&)>& paint)
{
    QImage image(Size, Size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    paint(painter);
    // Ended before the conversion, so that the painter has finished with the image.
    painter.end();
    return QPixmap::fromImage(image);
}

void drawSign(QPainter& painter, const QString& sign, const QColor& color)
{
    QFont font = painter.font();
    font.setBold(true);
    font.setPixelSize(40);
    painter.setFont(font);
    painter.setPen(color);
    // The box starts 4 pixels down, which centres the sign at y 36 rather than 32.
    painter.drawText(QRect(0, 4, Size, Size), Qt::AlignCenter, sign);
}

} // namespace

const QPixmap& IconeStop()
{
    static const QPixmap picture = draw([](QPainter& painter) {
        QPolygonF octagon;
        // The sides lie at a and d, the corner cuts at b and c: the top edge runs from (20, 2) to
        // (44, 2).
        const qreal a = 2, b = 20, c = 44, d = 62;
        octagon << QPointF(b, a) << QPointF(c, a) << QPointF(d, b) << QPointF(d, c) << QPointF(c, d) << QPointF(b, d)
                << QPointF(a, c) << QPointF(a, b);
        painter.setPen(QPen(Qt::white, 3));
        painter.setBrush(QColor(204, 0, 0));
        painter.drawPolygon(octagon);
        painter.fillRect(QRectF(14, 27, 36, 10), Qt::white);
    });
    return picture;
}

const QPixmap& IconeAttention()
{
    static const QPixmap picture = draw([](QPainter& painter) {
        const QPolygonF triangle({ QPointF(32, 3), QPointF(62, 60), QPointF(2, 60) });
        painter.setPen(QPen(Qt::black, 2));
        painter.setBrush(QColor(255, 204, 0));
        painter.drawPolygon(triangle);
        drawSign(painter, QStringLiteral("!"), Qt::black);
    });
    return picture;
}

const QPixmap& IconeMessage()
{
    static const QPixmap picture = draw([](QPainter& painter) {
        painter.setPen(QPen(QColor(0, 51, 153), 2));
        painter.setBrush(QColor(51, 102, 204));
        painter.drawEllipse(QRectF(3, 3, 58, 58));
        drawSign(painter, QStringLiteral("i"), Qt::white);
    });
    return picture;
}
