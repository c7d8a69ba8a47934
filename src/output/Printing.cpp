#include "output/Printing.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/Couche.h"
#include "objects/Graphics.h"
#include "objects/ZeSuperObjet.h"
#include "output/PackedPicture.h"
#include "output/PageGraphics.h"
#include "output/PaperPicture.h"
#include "platform/SafeMath.h"

#include <QImage>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace {

constexpr double MicronsParPoint = 25400.0 / 72.0;

QString millimetres(double micrometres)
{
    return QString::number(qRound64(micrometres / 1000.0));
}

bool stopped(const std::atomic<bool>* stop)
{
    return stop != nullptr && *stop;
}

// The 32-bit pixel of each 16-bit one, as Qt converts it.
const std::vector<QRgb>& pixels32()
{
    static const std::vector<QRgb> table = [] {
        QImage all(256, 256, QImage::Format_RGB16);
        for (int y = 0; y < 256; ++y) {
            auto* row = reinterpret_cast<quint16*>(all.scanLine(y));
            for (int x = 0; x < 256; ++x)
                row[x] = static_cast<quint16>(y * 256 + x);
        }
        const QImage converted = all.convertToFormat(QImage::Format_RGB32);
        return std::vector<QRgb>(reinterpret_cast<const QRgb*>(converted.constBits()),
            reinterpret_cast<const QRgb*>(converted.constBits()) + 65536);
    }();
    return table;
}

// The picture as Qt's printers (which print through its PDF writer) take it
// without converting it on the one thread that places the pages: 1-bit ink
// as it is, colours in 32 bits. Qt's own conversion of a big picture waits
// on its shared threads, seconds on a busy machine; a table does it on the
// page's thread.
QImage forWriter(const QImage& picture)
{
    if (picture.format() != QImage::Format_RGB16)
        return picture;
    QImage wide(picture.size(), QImage::Format_RGB32);
    if (wide.isNull())
        return picture;
    const std::vector<QRgb>& table = pixels32();
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* from = reinterpret_cast<const quint16*>(picture.constScanLine(y));
        auto* to = reinterpret_cast<QRgb*>(wide.scanLine(y));
        for (int x = 0; x < width; ++x)
            to[x] = table[from[x]];
    }
    return wide;
}

// The picture as the page takes it, made on the thread that drew it.
// Packing keeps a picture of black and white alone as black ink.
void readyFor(const PageGraphics& page, const QImage& picture, PrintedPage& printed, const std::atomic<bool>* stop)
{
    if (page.TakesPacked() && Variables::ImprimeEnCouleur)
        printed.packed = PackedPicture::pack(picture, stop);
    else if (page.TakesPacked())
        printed.packed = PackedPicture::pack(PaperPicture::forPage(picture, false), stop);
    else
        printed.picture = forWriter(PaperPicture::forPage(picture, Variables::ImprimeEnCouleur));
}

QSize printableOf(const PageGraphics& page)
{
    return QSize(page.Width(), page.Height());
}

// The picture's pixels that land inside the printable area: a layer prints
// at a fixed scale from the corner of that area.
QSize printedPixels(QSize picture, QSize printed, QSize printable)
{
    const auto fit = [](int64_t pixels, int64_t printed, int64_t printable) {
        return printed <= printable ? pixels : pixels * printable / printed;
    };
    return QSize(static_cast<int>(fit(picture.width(), printed.width(), printable.width())),
        static_cast<int>(fit(picture.height(), printed.height(), printable.height())));
}

// The board's whole picture at the layer resolution.
QSize boardPicture(int32_t w, int32_t h)
{
    return QSize(static_cast<int>(std::min<int64_t>(PaperPicture::sideLength(w, Variables::PrintR_Res), INT32_MAX)),
        static_cast<int>(std::min<int64_t>(PaperPicture::sideLength(h, Variables::PrintR_Res), INT32_MAX)));
}

// Whether the object's board drawing may reach the picture's pixels from
// (right, bottom) on: its box, its pen and a pixel's rounding.
bool reaches(const ZeSuperObjet& object, int64_t right, int64_t bottom)
{
    const int64_t margin = object.drawingOverhang() + 2000 / std::max(Variables::PrintR_Res, 1);
    const auto pixel = [](int64_t micrometres) { return micrometres * Variables::PrintR_Res / 1000; };
    return pixel(object.XRMax + margin) >= right || pixel(object.YRMax + margin) >= bottom;
}

// Whether some ink of the layer would fall outside the printable area: the
// objects that may reach past it drawn as for print, on a picture of one
// pixel that notes the ink past that area. Every board kind draws inside
// its box, so the others need not be drawn.
bool layerCutOff(Class_Document& document, int32_t layer, QSize printable)
{
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, View::Board);
    const QSize whole = boardPicture(w, h);
    const QSize inside = printedPixels(whole, Printing::boardPrintSize(w, h, Variables::PrintR_Scale), printable);
    if (inside == whole)
        return false;
    QImage dot(1, 1, QImage::Format_RGB16);
    Graphics port(dot, whole, inside);
    for (const auto& object : document.Objets) {
        if (!reaches(*object, inside.width(), inside.height()))
            continue;
        object->Imprimer(layer, port, View::Board);
        object->Imprimer(0, port, View::Board);
        if (port.inkOutside())
            return true;
    }
    return false;
}

// The pixels of which some part lands on paper: the paper's edge drops the
// rest, which need not be drawn.
QSize pixelsOnPaper(QSize picture, QSize printed, const PageGraphics& page)
{
    const auto fit = [](int64_t pixels, int64_t printed, int64_t printable) {
        return printed <= printable ? pixels : std::min(pixels, pixels * printable / printed + 1);
    };
    return QSize(static_cast<int>(fit(picture.width(), printed.width(), page.Width())),
        static_cast<int>(fit(picture.height(), printed.height(), page.Height())));
}

} // namespace

QSize Printing::fittedSize(int32_t w, int32_t h, int32_t printableWidth, int32_t printableHeight)
{
    int64_t width = printableWidth;
    int64_t height = width * h / w;
    if (printableHeight < height) {
        height = printableHeight;
        width = height * w / h;
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QSize Printing::tileSize(int32_t printMaxX, int32_t printMaxY)
{
    if (printMaxY < printMaxX)
        return QSize(TuileLongue, TuileCourte);
    return QSize(TuileCourte, TuileLongue);
}

std::vector<QRectF> Printing::tileList(int32_t w, int32_t h, QSize tile, int32_t resolution)
{
    const double pixelsPerPoint = MicronsParPoint * resolution / 1000.0;
    const double width = w / MicronsParPoint;
    const double height = h / MicronsParPoint;
    std::vector<QRectF> tiles;
    for (int64_t y = 0; y <= height; y += tile.height()) {
        for (int64_t x = 0; x <= width; x += tile.width())
            tiles.emplace_back(
                x * pixelsPerPoint, y * pixelsPerPoint, tile.width() * pixelsPerPoint, tile.height() * pixelsPerPoint);
    }
    return tiles;
}

QSize Printing::boardPrintSize(int32_t w, int32_t h, int32_t scale)
{
    return QSize(SafeMath::truncateToInt32(static_cast<double>(w) * scale / DiviseurRoutage),
        SafeMath::truncateToInt32(static_cast<double>(h) * scale / DiviseurRoutage));
}

int32_t Printing::resolutionSchema(int32_t w, int32_t target, double pixelsPerUnit)
{
    const double printerPixelsPerMillimetre = target * pixelsPerUnit * 1000.0 / w;
    if (!(printerPixelsPerMillimetre < Variables::PrintL_Res))
        return Variables::PrintL_Res;
    return std::max(1, static_cast<int32_t>(printerPixelsPerMillimetre));
}

int32_t Printing::sheetResolution(const Class_Document& document, const PageGraphics& page)
{
    if (Variables::SchemaPlusieurPages)
        return Variables::PrintL_Res;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, View::Schematic);
    if (w <= 0 || h <= 0)
        return Variables::PrintL_Res;
    return resolutionSchema(w, fittedSize(w, h, page.Width(), page.Height()).width(), page.PixelsParUnite());
}

// A frame with a size <= 0 cannot be fitted or scaled: it is reported and
// its sheet or layer skipped.
bool Printing::validFrame(const ClassPage& frame)
{
    if (frame.SizeH > 0 && frame.SizeV > 0)
        return true;
    MethodesGlobales::Erreur(QStringLiteral("This page size cannot be printed : "), frame.Name, 2);
    return false;
}

PrintedPage Printing::sheetPage(
    Class_Document& document, int32_t sheet, const PageGraphics& page, const std::atomic<bool>* stop)
{
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, View::Schematic);
    PrintedPage printed;
    QImage picture = PaperPicture::creer(
        (int64_t { w } + 1) * Variables::PrintL_Res / 1000, (int64_t { h } + 1) * Variables::PrintL_Res / 1000);
    if (picture.isNull()) {
        printed.noPicture = true;
        return printed;
    }
    PaperPicture::printSheet(document, sheet, picture, stop);
    if (stopped(stop))
        return printed;
    readyFor(page, picture, printed, stop);
    if (!Variables::SchemaPlusieurPages) {
        const QSize size = fittedSize(w, h, page.Width(), page.Height());
        printed.parts.push_back({ QRectF(picture.rect()), QRectF(QPointF(0, 0), QSizeF(size)) });
        return printed;
    }
    const QSize tile = tileSize(document.ImpressionMaxX, document.ImpressionMaxY);
    const QRectF whole(0, 0, page.Width(), page.Height());
    for (const QRectF& source : tileList(w, h, tile, Variables::PrintL_Res))
        printed.parts.push_back({ source, whole });
    return printed;
}

PrintedPage Printing::layerPage(
    Class_Document& document, int32_t layer, const PageGraphics& page, const std::atomic<bool>* stop)
{
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, View::Board);
    const QSize whole = boardPicture(w, h);
    const QSize printedSize = boardPrintSize(w, h, Variables::PrintR_Scale);
    const QSize onPaper = pixelsOnPaper(whole, printedSize, page);
    PrintedPage printed;
    QImage picture = PaperPicture::creer(onPaper.width(), onPaper.height());
    if (picture.isNull()) {
        printed.noPicture = true;
        return printed;
    }
    // The frame alone may overhang the printable area: only ink that does is lost.
    Graphics port(picture, whole, printedPixels(whole, printedSize, printableOf(page)));
    PaperPicture::printLayer(document, layer, port, stop);
    port.end();
    if (stopped(stop))
        return printed;
    printed.cut = port.inkOutside();
    readyFor(page, picture, printed, stop);
    // The part drawn lies where it lies in the whole picture.
    const QSizeF target(double(printedSize.width()) * onPaper.width() / whole.width(),
        double(printedSize.height()) * onPaper.height() / whole.height());
    printed.parts.push_back({ QRectF(picture.rect()), QRectF(QPointF(0, 0), target) });
    return printed;
}

void Printing::reportNoPicture(bool sheet, int32_t index)
{
    if (sheet)
        MethodesGlobales::Erreur(QStringLiteral("Not enought memory to print the scheme !"), QString(), 2);
    else
        MethodesGlobales::Erreur(QStringLiteral("Not enought memory to print the sheet "), QString::number(index), 2);
}

void Printing::ImprimeSchema(Class_Document& document, int32_t sheet, PageGraphics& page)
{
    if (!validFrame(*document.PageL))
        return;
    // The objects draw themselves at the resolution setting.
    const int32_t kept = Variables::PrintL_Res;
    Variables::PrintL_Res = sheetResolution(document, page);
    const PrintedPage printed = sheetPage(document, sheet, page);
    Variables::PrintL_Res = kept;
    if (printed.noPicture)
        reportNoPicture(true, sheet);
    printed.place(page);
}

bool Printing::ImprimeRoutage(Class_Document& document, int32_t layer, PageGraphics& page)
{
    if (layer < 0 || !validFrame(*document.PageR))
        return false;
    const PrintedPage printed = layerPage(document, layer, page);
    if (printed.noPicture)
        reportNoPicture(false, layer);
    printed.place(page);
    return printed.cut;
}

std::vector<int32_t> Printing::layersCutOff(
    Class_Document& document, const std::vector<int32_t>& layers, QSize printable)
{
    std::vector<int32_t> cut;
    if (layers.empty() || document.PageR->SizeH <= 0 || document.PageR->SizeV <= 0)
        return cut;
    PaperPicture::layOutTexts(document);
    for (const int32_t layer : layers) {
        if (layerCutOff(document, layer, printable))
            cut.push_back(layer);
    }
    return cut;
}

QString Printing::overhangDetail(const Class_Document& document, const std::vector<int32_t>& layers, QSize printable)
{
    QStringList names;
    for (const int32_t layer : layers) {
        const Couche* layerEntry = document.layerAt(layer);
        names << (layerEntry != nullptr ? layerEntry->Nom : QString::number(layer));
    }
    const double scale = Variables::PrintR_Scale / 1000.0;
    return QStringLiteral("%1 (%2 x %3 mm > %4 x %5 mm)")
        .arg(names.join(QStringLiteral(", ")), millimetres(document.PageR->SizeH * scale),
            millimetres(document.PageR->SizeV * scale), millimetres(printable.width() * PageGraphics::MicronsParUnite),
            millimetres(printable.height() * PageGraphics::MicronsParUnite));
}

void Printing::reportOverhang(
    const Class_Document& document, const std::vector<int32_t>& layers, const PageGraphics& page)
{
    if (layers.empty())
        return;
    MethodesGlobales::Erreur(QStringLiteral("This layer is larger than the paper and is cut off : "),
        overhangDetail(document, layers, printableOf(page)), 3);
}
