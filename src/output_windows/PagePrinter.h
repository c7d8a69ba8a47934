#pragma once

#include "output/PageGraphics.h"

#include <QPainter>

class QPrinter;

// The page of a print job on a printer (or its PDF file). Drawing ends the
// job when this goes away. A PDF file is written beside its place and
// renamed over it once whole: a job given up leaves no file, and a file
// that was there stays as it was.
class PagePrinter : public PageGraphics {
public:
    explicit PagePrinter(QPrinter& printer);
    ~PagePrinter() override;

    bool isActive() const { return painter.isActive(); }

    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    double PixelsParUnite() const override { return pixelsPerUnit; }
    void NextPage() override;
    void Abandonner() override;
    void DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target) override;
    void SetTextSize(int32_t size) override;
    void DrawString(const QString& text, int32_t x, int32_t baseline) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

private:
    // Has the printer write a PDF file to a new file beside it.
    void writeAside();
    // The new file replaces the one asked for, or goes when the job does.
    void finishFile();

    QPrinter& printer;
    QPainter painter;
    QString asked; // the PDF file the printer was given
    QString aside; // where it writes it meanwhile
    bool abandoned = false;
    int32_t width = 0;
    int32_t height = 0;
    double pixelsPerUnit = 1;
};
