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
bool cadreValide(const ClassPage& page)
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
void dessinerFeuille(Class_Document& document, int32_t sheet, PageGraphics& page, int32_t w, int32_t h)
{
    QImage picture = PaperPicture::creer(
        (int64_t { w } + 1) * Variables::PrintL_Res / 1000, (int64_t { h } + 1) * Variables::PrintL_Res / 1000);
    if (picture.isNull()) {
        MethodesGlobales::Erreur(QStringLiteral("Not enought memory to print the scheme !"), QString(), 2);
        return;
    }
    PaperPicture::imprimerFeuille(document, sheet, picture);
    picture = PaperPicture::pourPage(picture, Variables::ImprimeEnCouleur);
    if (!Variables::SchemaPlusieurPages) {
        const QSize size = Printing::tailleAjustee(w, h, page.Width(), page.Height());
        page.DrawPicture(picture, picture.rect(), QRect(QPoint(0, 0), size));
        return;
    }
    const QSize tile = Printing::tuile(document.ImpressionMaxX, document.ImpressionMaxY);
    const QRect whole(0, 0, page.Width(), page.Height());
    bool first = true;
    qreal row = 0;
    for (const QRectF& source : Printing::tuiles(w, h, tile, Variables::PrintL_Res)) {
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
QSize pixelsImprimes(QSize picture, QSize printed, const PageGraphics& page)
{
    const auto fit = [](int64_t pixels, int64_t printed, int64_t printable) {
        return printed <= printable ? pixels : pixels * printable / printed;
    };
    return QSize(static_cast<int>(fit(picture.width(), printed.width(), page.Width())),
        static_cast<int>(fit(picture.height(), printed.height(), page.Height())));
}

} // namespace

QSize Printing::tailleAjustee(int32_t w, int32_t h, int32_t printableWidth, int32_t printableHeight)
{
    int64_t width = printableWidth;
    int64_t height = width * h / w;
    if (printableHeight < height) {
        height = printableHeight;
        width = height * w / h;
    }
    return QSize(static_cast<int>(width), static_cast<int>(height));
}

QSize Printing::tuile(int32_t impressionMaxX, int32_t impressionMaxY)
{
    if (impressionMaxY < impressionMaxX)
        return QSize(TuileLongue, TuileCourte);
    return QSize(TuileCourte, TuileLongue);
}

std::vector<QRectF> Printing::tuiles(int32_t w, int32_t h, QSize tile, int32_t resolution)
{
    const double pixelsParPoint = MicronsParPoint * resolution / 1000.0;
    const double width = w / MicronsParPoint;
    const double height = h / MicronsParPoint;
    std::vector<QRectF> tiles;
    for (int64_t y = 0; y <= height; y += tile.height()) {
        for (int64_t x = 0; x <= width; x += tile.width())
            tiles.emplace_back(
                x * pixelsParPoint, y * pixelsParPoint, tile.width() * pixelsParPoint, tile.height() * pixelsParPoint);
    }
    return tiles;
}

QSize Printing::tailleRoutage(int32_t w, int32_t h, int32_t scale)
{
    return QSize(SafeMath::truncateToInt32(static_cast<double>(w) * scale / DiviseurRoutage),
        SafeMath::truncateToInt32(static_cast<double>(h) * scale / DiviseurRoutage));
}

int32_t Printing::resolutionSchema(int32_t w, int32_t target, double pixelsParUnite)
{
    const double printerPixelsPerMillimetre = target * pixelsParUnite * 1000.0 / w;
    if (!(printerPixelsPerMillimetre < Variables::PrintL_Res))
        return Variables::PrintL_Res;
    return std::max(1, static_cast<int32_t>(printerPixelsPerMillimetre));
}

void Printing::ImprimeSchema(Class_Document& document, int32_t sheet, PageGraphics& page)
{
    if (!cadreValide(*document.PageL))
        return;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, true);
    // The objects draw themselves at the resolution setting.
    const int32_t kept = Variables::PrintL_Res;
    if (!Variables::SchemaPlusieurPages)
        Variables::PrintL_Res
            = resolutionSchema(w, tailleAjustee(w, h, page.Width(), page.Height()).width(), page.PixelsParUnite());
    dessinerFeuille(document, sheet, page, w, h);
    Variables::PrintL_Res = kept;
}

bool Printing::ImprimeRoutage(Class_Document& document, int32_t layer, PageGraphics& page)
{
    if (layer < 0 || !cadreValide(*document.PageR))
        return false;
    int32_t w = 0;
    int32_t h = 0;
    document.Get_PageSize(w, h, false);
    QImage picture = PaperPicture::creer(
        PaperPicture::cote(w, Variables::PrintR_Res), PaperPicture::cote(h, Variables::PrintR_Res));
    if (picture.isNull()) {
        MethodesGlobales::Erreur(QStringLiteral("Not enought memory to print the sheet "), QString::number(layer), 2);
        return false;
    }
    PaperPicture::imprimerCouche(document, layer, picture);
    const QSize printed = tailleRoutage(w, h, Variables::PrintR_Scale);
    // The frame alone may overhang the printable area: only ink that does is lost.
    const bool cut = PaperPicture::encreHors(picture, pixelsImprimes(picture.size(), printed, page));
    const QImage ink = PaperPicture::pourPage(picture, Variables::ImprimeEnCouleur);
    page.DrawPicture(ink, ink.rect(), QRect(QPoint(0, 0), printed));
    return cut;
}

void Printing::signalerDebord(
    const Class_Document& document, const std::vector<int32_t>& layers, const PageGraphics& page)
{
    if (layers.empty())
        return;
    QStringList names;
    for (const int32_t layer : layers) {
        const Couche* couche = document.layerAt(layer);
        names << (couche != nullptr ? couche->Nom : QString::number(layer));
    }
    const double scale = Variables::PrintR_Scale / 1000.0;
    MethodesGlobales::Erreur(QStringLiteral("This layer is larger than the paper and is cut off : "),
        QStringLiteral("%1 (%2 x %3 mm > %4 x %5 mm)")
            .arg(names.join(QStringLiteral(", ")), millimetres(document.PageR->SizeH * scale),
                millimetres(document.PageR->SizeV * scale), millimetres(page.Width() * PageGraphics::MicronsParUnite),
                millimetres(page.Height() * PageGraphics::MicronsParUnite)),
        3);
}
