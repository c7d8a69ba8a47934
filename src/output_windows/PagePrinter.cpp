/*
 * Draws print pages with one QPainter, scaled so that callers give page units while the device
 * works in pixels. For a PDF, the constructor points the printer at a scratch file before painting
 * begins, and the destructor ends the painter before that file takes the requested name.
 * Abandonner aborts the printer and sets a flag; the scratch file itself is removed in finishFile.
 */
#include "output_windows/PagePrinter.h"

#include "core/FileReports.h"
#include "platform/Files.h"

#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryFile>
#include <algorithm>

PagePrinter::PagePrinter(QPrinter& printer)
    : printer(printer)
{
    // Has to come before painter.begin, which starts the output under the file name set by then.
    writeAside();
    if (!painter.begin(&printer)) {
        abandoned = true;
        finishFile();
        return;
    }
    // Device pixels per page unit; the painter's origin is the corner of
    // the printable area.
    const double scale = printer.resolution() * MicronsParUnite / 25400.0;
    // An inch is 25400 µm, so at 254 dpi a pixel is 100 µm and the scale is MicronsParUnite / 100.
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
    // The PDF is complete only once the painter has ended, so this precedes the rename.
    if (painter.isActive())
        painter.end();
    finishFile();
}

void PagePrinter::writeAside()
{
    if (printer.outputFormat() != QPrinter::PdfFormat || printer.outputFileName().isEmpty())
        return;
    const QFileInfo file(printer.outputFileName());
    QTemporaryFile scratch(
        file.absolutePath() + QStringLiteral("/.") + file.completeBaseName() + QStringLiteral(".XXXXXX.pdf"));
    // The scratch object dies with this function, but the printer still has to write to its file.
    scratch.setAutoRemove(false);
    // Where no new file can be made, the printer writes where it was asked.
    if (!scratch.open())
        return;
    asked = printer.outputFileName();
    aside = scratch.fileName();
    scratch.close();
    printer.setOutputFileName(aside);
}

void PagePrinter::finishFile()
{
    if (aside.isEmpty())
        return;
    printer.setOutputFileName(asked);
    QString reason;
    if (abandoned)
        QFile::remove(aside);
    else if (!Files::renameOver(aside, asked, &reason)) {
        QFile::remove(aside);
        FileReports::writeFailed(asked, reason);
    }
    // Makes a second call do nothing: after a failed begin, both the constructor and the
    // destructor come here.
    aside.clear();
}

void PagePrinter::NextPage()
{
    printer.newPage();
}

void PagePrinter::Abandonner()
{
    abandoned = true;
    printer.abort();
}

void PagePrinter::DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target)
{
    painter.drawImage(target, picture, source);
}

void PagePrinter::SetTextSize(int32_t size)
{
    QFont font = painter.font();
    // QFont refuses a pixel size of zero or less, hence the floor of 1.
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
