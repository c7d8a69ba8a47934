#pragma once

#include "output/PageGraphics.h"

#include <QByteArray>
#include <QList>
#include <QPageLayout>
#include <QString>
#include <algorithm>
#include <cstdint>
#include <map>
#include <set>
#include <vector>

// The pages of a print job written as a PDF file of their pictures: each
// picture, packed on the thread that drew it, is stored as it comes, so
// that the one thread placing the pages has little to do. The file is
// written beside its place and renamed over it when the job ends: a job
// given up leaves no file, and a file that was there stays as it was.
class PdfPages : public PageGraphics {
public:
    // The paper and its printable area; resolution, in pixels an inch, is
    // the finest detail the file is to keep.
    PdfPages(const QString& path, const QPageLayout& layout, int resolution);
    // Writes the file unless the job was given up; a failure is reported.
    ~PdfPages() override;

    // The printable area of that layout, in page units, as a printer of that
    // resolution (pixels an inch) gives it, in whole pixels.
    static QSize printableUnits(const QPageLayout& layout, int resolution);

    int32_t Width() const override { return width; }
    int32_t Height() const override { return height; }
    double PixelsParUnite() const override { return pixelsPerUnit; }
    void NextPage() override;
    void Abandonner() override { abandoned = true; }
    void DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target) override;
    bool TakesPacked() const override { return true; }
    void DrawPacked(const PackedPicture& picture, const QRectF& source, const QRectF& target) override;
    void SetTextSize(int32_t size) override { textSize = std::max(1, size); }
    void DrawString(const QString& text, int32_t x, int32_t baseline) override;
    void DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;

private:
    // Ends the page in progress and the file.
    void finish();
    void add(const QByteArray& piece);
    // Adds an object of the file, or a stream of data with the dictionary
    // entries given; returns its number.
    int addObject(const QByteArray& body);
    int addStream(const QByteArray& entries, const QByteArray& data);
    int imageObject(const PackedPicture& picture);
    void endPage();
    // From page units to the file's points, y up from the paper's bottom.
    QByteArray x(double units) const;
    QByteArray y(double units) const;

    QString path;
    QRectF paper; // points
    QRectF printable; // points, from the paper's top-left corner
    int32_t width = 0;
    int32_t height = 0;
    double pixelsPerUnit = 1;
    bool abandoned = false;
    int32_t textSize = 12;

    QList<QByteArray> pieces; // the file so far
    qint64 size = 0;
    std::vector<qint64> offsets; // of each object, numbered from 1
    std::vector<int> pageObjects;
    std::map<uint64_t, int> images; // picture id to its object
    // The page in progress.
    QByteArray content;
    std::set<int> pageImages;
    int font = 0; // once a text needs it
};
