#include "output/Printing.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/Couche.h"
#include "output/PageGraphics.h"
#include "output/PaperPicture.h"
#include "platform/EventLoop.h"
#include "platform/SafeMath.h"

#include <QImage>
#include <QStringList>
#include <algorithm>

namespace {

constexpr double MicronsParPoint = 25400.0 / 72.0;

// A frame with a size <= 0 cannot be fitted or scaled: it is reported and
// its sheet or layer skipped.
bool validFrame(const ClassPage& page)
{
    if (page.SizeH > 0 && page.SizeV > 0)
        return true;
    MethodesGlobales::Erreur(QStringLiteral("This page size cannot be printed : "), page.Name, 2);
    return false;
}

QString millimetres(double micrometres)
{
    return QString::number(qRound64(micrometres / 1000.0));
}

// The sheet at the resolution setting of the moment.
void drawSheet(Class_Document& document, int32_t sheet, PageGraphics& page, int32_t w, int32_t h)
{
    QImage picture = PaperPicture::creer(
        (int64_t { w } + 1) * Variables::PrintL_Res / 1000, (int64_t { h } + 1) * Variables::PrintL_Res / 1000);
    if (picture.isNull()) {
        MethodesGlobales::Erreur(QStringLiteral("Not enought memory to print the scheme !"), QString(), 2);
        return;
    }
    PaperPicture::printSheet(document, sheet, picture);
    picture = PaperPicture::forPage(picture, Variables::ImprimeEnCouleur);
    if (!Variables::SchemaPlusieurPages) {
        const QSize size = Printing::fittedSize(w, h, page.Width(), page.Height());
        page.DrawPicture(picture, picture.rect(), QRect(QPoint(0, 0), size));
        return;
    }
    const QSize tile = Printing::tileSize(document.ImpressionMaxX, document.ImpressionMaxY);
    const QRect whole(0, 0, page.Width(), page.Height());
    bool first = true;
    qreal row = 0;
    for (const QRectF& source : Printing::tileList(w, h, tile, Variables::PrintL_Res)) {
        if (!first && source.top() != row)
            EventLoop::yield();
        if (!first)
            page.NextPage();
        page.DrawPicture(picture, source, whole);
        first = false;
        row = source.top();
        EventLoop::yield();
    }
    EventLoop::yield();
}

// The picture's pixels that land inside the printable area: a layer prints
// at a fixed scale from the corner of that area.
QSize printedPixels(QSize picture, QSize printed, const PageGraphics& page)
{
    const auto fit = [](int64_t pixels, int64_t printed, int64_t printable) {
        return printed <= printable ? pixels : pixels * printable / printed;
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

void Printing::ImprimeSchema(Class_Document& document, int32_t sheet, PageGraphics& page)
{
    if (!validFrame(*document.PageL))
        return;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, true);
    // The objects draw themselves at the resolution setting.
    const int32_t kept = Variables::PrintL_Res;
    if (!Variables::SchemaPlusieurPages)
        Variables::PrintL_Res
            = resolutionSchema(w, fittedSize(w, h, page.Width(), page.Height()).width(), page.PixelsParUnite());
    drawSheet(document, sheet, page, w, h);
    Variables::PrintL_Res = kept;
}

bool Printing::ImprimeRoutage(Class_Document& document, int32_t layer, PageGraphics& page)
{
    if (layer < 0 || !validFrame(*document.PageR))
        return false;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, false);
    QImage picture = PaperPicture::creer(
        PaperPicture::sideLength(w, Variables::PrintR_Res), PaperPicture::sideLength(h, Variables::PrintR_Res));
    if (picture.isNull()) {
        MethodesGlobales::Erreur(QStringLiteral("Not enought memory to print the sheet "), QString::number(layer), 2);
        return false;
    }
    PaperPicture::printLayer(document, layer, picture);
    const QSize printed = boardPrintSize(w, h, Variables::PrintR_Scale);
    // The frame alone may overhang the printable area: only ink that does is lost.
    const bool cut = PaperPicture::inkOutside(picture, printedPixels(picture.size(), printed, page));
    const QImage ink = PaperPicture::forPage(picture, Variables::ImprimeEnCouleur);
    page.DrawPicture(ink, ink.rect(), QRect(QPoint(0, 0), printed));
    return cut;
}

void Printing::reportOverhang(
    const Class_Document& document, const std::vector<int32_t>& layers, const PageGraphics& page)
{
    if (layers.empty())
        return;
    QStringList names;
    for (const int32_t layer : layers) {
        const Couche* layerEntry = document.layerAt(layer);
        names << (layerEntry != nullptr ? layerEntry->Nom : QString::number(layer));
    }
    const double scale = Variables::PrintR_Scale / 1000.0;
    MethodesGlobales::Erreur(QStringLiteral("This layer is larger than the paper and is cut off : "),
        QStringLiteral("%1 (%2 x %3 mm > %4 x %5 mm)")
            .arg(names.join(QStringLiteral(", ")), millimetres(document.PageR->SizeH * scale),
                millimetres(document.PageR->SizeV * scale), millimetres(page.Width() * PageGraphics::MicronsParUnite),
                millimetres(page.Height() * PageGraphics::MicronsParUnite)),
        3);
}
