/*
 * Collects named pictures and draws them on one grey sheet, each under its name. Saving works out
 * every place first, since the sheet's height is known only once the last row is laid out, then
 * paints and writes the file.
 */
#include "ContactSheet.h"

#include <QDir>
#include <QFileInfo>
#include <QPainter>

#include <algorithm>

namespace {

constexpr int SheetWidth = 2600;
constexpr int Gap = 12;
constexpr int Caption = 18;

} // namespace

void ContactSheet::add(const QString& name, const QImage& picture)
{
    pictures.emplace_back(name, picture);
}

bool ContactSheet::save(const QString& path) const
{
    // Where each picture goes: left to right, a new row when the sheet is full.
    QFont font;
    font.setPixelSize(13);
    font.setBold(true);
    const QFontMetrics metrics(font);
    std::vector<QPoint> places;
    int x = Gap, y = Gap, rowHeight = 0;
    for (const auto& [name, picture] : pictures) {
        const int width = std::max(picture.width(), metrics.horizontalAdvance(name));
        // The first picture of a row stays there even when it is too wide, or an empty row would
        // be left above it. After a picture 1500 wide, one of 1200 would run from 1524 to 2724,
        // past 2600, so it opens a new row.
        if (x > Gap && x + width > SheetWidth) {
            x = Gap;
            y += rowHeight + Gap;
            rowHeight = 0;
        }
        places.emplace_back(x, y);
        x += width + Gap;
        rowHeight = std::max(rowHeight, picture.height() + Caption);
    }
    QImage sheet(SheetWidth, y + rowHeight + Gap, QImage::Format_RGB32);
    sheet.fill(QColor(90, 90, 90));
    QPainter painter(&sheet);
    painter.setFont(font);
    painter.setPen(Qt::white);
    for (size_t i = 0; i < pictures.size(); ++i) {
        const auto& [name, picture] = pictures[i];
        painter.drawText(places[i] + QPoint(0, Caption - 5), name);
        painter.drawImage(places[i] + QPoint(0, Caption), picture);
    }
    painter.end();
    QDir().mkpath(QFileInfo(path).absolutePath());
    return sheet.save(path);
}
