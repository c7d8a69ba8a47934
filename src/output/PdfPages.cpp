/*
 * Builds a PDF in memory, piece by piece, and writes it out when the page object is destroyed.
 * Drawing calls append operators to the current page's content, while pictures and the font go
 * straight into the file as numbered objects that pages share. Ending a page adds its content and
 * a page object naming those resources. The running size must match the bytes added, because the
 * closing cross-reference table is built from it.
 */
#include "output/PdfPages.h"

#include "core/FileReports.h"
#include "output/PackedPicture.h"
#include "platform/Files.h"

namespace {

constexpr double PointsParUnite = PageGraphics::MicronsParUnite * 72.0 / 25400.0;

// Fixed notation, as PDF numbers have no exponent: 0.00001 becomes 0.000, not 1e-05.
QByteArray number(double value)
{
    return QByteArray::number(value, 'f', 3);
}

QByteArray reference(int object)
{
    return QByteArray::number(object) + " 0 R";
}

QByteArray colourSpace(const PackedPicture& picture)
{
    if (picture.isInk())
        return "/DeviceGray";
    if (picture.palette.isEmpty())
        return "/DeviceRGB";
    QByteArray table;
    for (const QRgb colour : picture.palette) {
        const char rgb[] = { char(qRed(colour)), char(qGreen(colour)), char(qBlue(colour)) };
        table += QByteArray(rgb, 3).toHex();
    }
    return "[/Indexed /DeviceRGB " + QByteArray::number(picture.palette.size() - 1) + " <" + table + ">]";
}

// A text in a PDF string, in the standard font's Latin encoding.
QByteArray pdfString(const QString& text)
{
    // An unescaped bracket or backslash could end or alter the string: R(1 is written (R\(1).
    QByteArray escaped;
    for (const char c : text.toLatin1()) {
        if (c == '(' || c == ')' || c == '\\')
            escaped += '\\';
        escaped += c;
    }
    return '(' + escaped + ')';
}

} // namespace

PdfPages::PdfPages(const QString& path, const QPageLayout& layout, int resolution)
    : path(path)
    , paper(layout.fullRect(QPageLayout::Point))
    , pixelsPerUnit(resolution * MicronsParUnite / 25400.0)
    , offsets(2) // the catalogue and the page list, written last
{
    // As a printer of that resolution gives its printable area, in whole pixels.
    const QRect pixels = layout.paintRectPixels(resolution);
    const double points = 72.0 / resolution;
    printable = QRectF(pixels.x() * points, pixels.y() * points, pixels.width() * points, pixels.height() * points);
    const QSize units = printableUnits(layout, resolution);
    width = units.width();
    height = units.height();
    // Must be added first, since object offsets count from the file's first byte.
    add("%PDF-1.4\n%\xE2\xE3\xCF\xD3\n");
}

// Fractions are dropped so that the size stays within the printable pixels: at 600 pixels an inch
// a unit is 7.518 pixels, so 4800 pixels give 638 units.
QSize PdfPages::printableUnits(const QPageLayout& layout, int resolution)
{
    const QRect pixels = layout.paintRectPixels(resolution);
    const double pixelsPerUnit = resolution * MicronsParUnite / 25400.0;
    return QSize(static_cast<int>(pixels.width() / pixelsPerUnit), static_cast<int>(pixels.height() / pixelsPerUnit));
}

PdfPages::~PdfPages()
{
    if (abandoned)
        return;
    finish();
    const std::vector<QByteArrayView> views(pieces.cbegin(), pieces.cend());
    QString reason;
    if (!Files::writeAtomically(path, views, &reason))
        FileReports::writeFailed(path, reason);
}

void PdfPages::add(const QByteArray& piece)
{
    pieces.push_back(piece);
    size += piece.size();
}

int PdfPages::addObject(const QByteArray& body)
{
    // The offset is taken before the bytes are added, and the list's new length is the object's
    // number: the first is 3, after the two reserved.
    offsets.push_back(size);
    add(QByteArray::number(offsets.size()) + " 0 obj\n" + body + "\nendobj\n");
    return static_cast<int>(offsets.size());
}

int PdfPages::addStream(const QByteArray& entries, const QByteArray& data)
{
    offsets.push_back(size);
    add(QByteArray::number(offsets.size()) + " 0 obj\n<< " + entries + " /Length " + QByteArray::number(data.size())
        + " >>\nstream\n");
    // A piece of its own, so that a large picture is not copied into a longer string.
    add(data);
    add("\nendstream\nendobj\n");
    return static_cast<int>(offsets.size());
}

QByteArray PdfPages::x(double units) const
{
    return number(printable.left() + units * PointsParUnite);
}

QByteArray PdfPages::y(double units) const
{
    // On paper 842 points high with a printable top of 12, unit 100 lands at 842 - 12 - 90.218 =
    // 739.782.
    return number(paper.height() - printable.top() - units * PointsParUnite);
}

void PdfPages::NextPage()
{
    endPage();
}

void PdfPages::endPage()
{
    QByteArray resources = "<< /XObject <<";
    for (const int image : pageImages)
        resources += " /I" + QByteArray::number(image) + ' ' + reference(image);
    resources += " >>";
    if (font != 0)
        resources += " /Font << /F1 " + reference(font) + " >>";
    resources += " >>";
    const int stream = addStream(QByteArray(), content);
    pageObjects.push_back(addObject("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + number(paper.width()) + ' '
        + number(paper.height()) + "] /Resources " + resources + " /Contents " + reference(stream) + " >>"));
    content.clear();
    pageImages.clear();
}

void PdfPages::finish()
{
    // NextPage only closes the page before it, so the last one is still open here.
    endPage();
    QByteArray kids;
    for (const int page : pageObjects)
        kids += reference(page) + ' ';
    offsets[0] = size;
    add("1 0 obj\n<< /Type /Catalog /Pages 2 0 R >>\nendobj\n");
    offsets[1] = size;
    add("2 0 obj\n<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageObjects.size())
        + " >>\nendobj\n");
    // The format wants entries of exactly 20 bytes, hence the space before each line break; entry
    // 0 heads the free list and adds one to the count.
    QByteArray table = "xref\n0 " + QByteArray::number(offsets.size() + 1) + "\n0000000000 65535 f \n";
    for (const qint64 offset : offsets)
        table += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    // size is still the position where the table starts, as the table is added afterwards.
    table += "trailer\n<< /Size " + QByteArray::number(offsets.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
        + QByteArray::number(size) + "\n%%EOF\n";
    add(table);
}

int PdfPages::imageObject(const PackedPicture& picture)
{
    // A picture drawn on several pages, or in several parts, is stored once.
    const auto known = images.find(picture.id);
    if (known != images.end())
        return known->second;
    const int object = addStream("/Type /XObject /Subtype /Image /Width " + QByteArray::number(picture.width)
            + " /Height " + QByteArray::number(picture.height) + " /ColorSpace " + colourSpace(picture)
            + " /BitsPerComponent " + QByteArray::number(picture.bits) + " /Filter /FlateDecode",
        picture.deflated);
    images.emplace(picture.id, object);
    return object;
}

void PdfPages::DrawPicture(const QImage& picture, const QRectF& source, const QRectF& target)
{
    DrawPacked(PackedPicture::pack(picture), source, target);
}

void PdfPages::DrawPacked(const PackedPicture& picture, const QRectF& source, const QRectF& target)
{
    // An empty source would also make the divisions below divide by zero.
    if (picture.isNull() || source.isEmpty())
        return;
    const int image = imageObject(picture);
    pageImages.insert(image);
    // The whole picture, scaled and moved so that the source lands on the
    // target; the target clips the rest.
    const double unitsX = target.width() / source.width();
    const double unitsY = target.height() / source.height();
    // Source left 50, width 100, onto target left 10, width 200: 2 units a pixel, so left is 10 -
    // 50 x 2 = -90 and pixel 50 lands at 10.
    const double left = target.left() - source.left() * unitsX;
    const double top = target.top() - source.top() * unitsY;
    // PDF draws an image as a unit square from its lower-left corner, hence the full size in the
    // matrix and the bottom edges in y. q and Q confine the clip and matrix to this picture.
    content += "q " + x(target.left()) + ' ' + y(target.bottom()) + ' ' + number(target.width() * PointsParUnite) + ' '
        + number(target.height() * PointsParUnite) + " re W n " + number(picture.width * unitsX * PointsParUnite)
        + " 0 0 " + number(picture.height * unitsY * PointsParUnite) + ' ' + x(left) + ' '
        + y(top + picture.height * unitsY) + " cm /I" + QByteArray::number(image) + " Do Q\n";
}

void PdfPages::DrawString(const QString& text, int32_t left, int32_t baseline)
{
    // The page's content is held apart until the page ends, so an object can enter the file in
    // mid-page.
    if (font == 0)
        font = addObject("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    content += "BT /F1 " + number(textSize * PointsParUnite) + " Tf " + x(left) + ' ' + y(baseline) + " Td "
        + pdfString(text) + " Tj ET\n";
}

void PdfPages::DrawLine(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    // Width 0 is the thinnest line the device can draw.
    content += "0 w " + x(x1) + ' ' + y(y1) + " m " + x(x2) + ' ' + y(y2) + " l S\n";
}
