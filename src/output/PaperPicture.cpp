#include "output/PaperPicture.h"

#include "board/ZeRoutageNewTexte.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/Graphics.h"

#include <sys/mman.h>

#include <cstdlib>
#include <cstring>

namespace {

constexpr int64_t PlusGrandeImage = int64_t { 1 } << 31; // bytes
constexpr size_t LargePage = size_t { 2 } << 20;
constexpr quint16 Blanc = 0xFFFF; // in 16 bits a pixel
constexpr quint16 Noir = 0x0000;

bool inColour(const QImage& picture)
{
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint16*>(picture.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (row[x] != Blanc && row[x] != Noir)
                return true;
        }
    }
    return false;
}

QImage inkOf(const QImage& picture)
{
    QImage ink(picture.size(), QImage::Format_Mono);
    if (ink.isNull())
        return ink;
    // In this order, Qt's PDF writer keeps it 1 bit a pixel.
    ink.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    ink.fill(1);
    const int width = picture.width();
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const quint16*>(picture.constScanLine(y));
        uchar* bits = ink.scanLine(y);
        for (int x = 0; x < width; ++x) {
            if (row[x] != Blanc)
                bits[x >> 3] &= static_cast<uchar>(~(0x80 >> (x & 7)));
        }
    }
    return ink;
}

// Every object prints itself, in drawing order, as the document's page
// printing does; the stop is read between objects.
void printObjects(Class_Document& document, int32_t index, Graphics& port, View side, const std::atomic<bool>* stop)
{
    if (stop == nullptr) {
        document.IO_ImprimerPage(index, port, side);
        return;
    }
    for (const auto& object : document.Objets) {
        if (*stop)
            return;
        object->Imprimer(index, port, side);
    }
}

} // namespace

int64_t PaperPicture::sideLength(int32_t micrometres, int32_t resolution)
{
    return static_cast<int64_t>(static_cast<double>(micrometres) * resolution / 1000.0) + 1;
}

QImage PaperPicture::creer(int64_t width, int64_t height)
{
    if (width < 1 || height < 1 || width > PlusGrandeImage || height > PlusGrandeImage
        || width * height > PlusGrandeImage / 2)
        return QImage();
    // A page's picture is tens of megabytes, new memory each time: in
    // pages of 4 kB, the system's work to hand it over costs more than
    // drawing it; in large pages, little.
    const qsizetype rowBytes = (width * 2 + 3) / 4 * 4;
    const size_t bytes = (static_cast<size_t>(rowBytes * height) + LargePage - 1) / LargePage * LargePage;
    void* memory = std::aligned_alloc(LargePage, bytes);
    if (memory == nullptr)
        return QImage();
    madvise(memory, bytes, MADV_HUGEPAGE);
    // Paper is white: every byte of a white 16-bit pixel is 0xFF.
    std::memset(memory, 0xFF, bytes);
    QImage picture(
        static_cast<uchar*>(memory), static_cast<int>(width), static_cast<int>(height), rowBytes, QImage::Format_RGB16,
        [](void* memory) { std::free(memory); }, memory);
    if (picture.isNull())
        std::free(memory);
    return picture;
}

QImage PaperPicture::forPage(const QImage& picture, bool coloured)
{
    const QImage pixels
        = picture.format() == QImage::Format_RGB16 ? picture : picture.convertToFormat(QImage::Format_RGB16);
    if (coloured && inColour(pixels))
        return picture;
    // Without memory for the 1-bit copy, the picture still prints.
    const QImage ink = inkOf(pixels);
    return ink.isNull() ? picture : ink;
}

void PaperPicture::drawFrame(Graphics& port, int32_t width, int32_t height)
{
    port.ForeColor = QColor(0, 0, 0);
    port.PenWidth = 1;
    port.PenHeight = 1;
    port.DrawLine(0, 0, width - 1, 0);
    port.DrawLine(0, 0, 0, height - 1);
    port.DrawLine(width - 1, 0, width - 1, height - 1);
    port.DrawLine(0, height - 1, width - 1, height - 1);
}

void PaperPicture::printSheet(Class_Document& document, int32_t sheet, QImage& picture, const std::atomic<bool>* stop)
{
    Graphics port(&picture);
    drawFrame(port, picture.width(), picture.height());
    printObjects(document, sheet, port, View::Schematic, stop);
    port.end();
}

void PaperPicture::printLayer(Class_Document& document, int32_t layer, QImage& picture)
{
    Graphics port(&picture);
    printLayer(document, layer, port);
    port.end();
}

void PaperPicture::printLayer(Class_Document& document, int32_t layer, Graphics& port, const std::atomic<bool>* stop)
{
    printObjects(document, layer, port, View::Board, stop);
    printObjects(document, 0, port, View::Board, stop);
}

void PaperPicture::layOutTexts(Class_Document& document)
{
    for (const auto& object : document.Objets)
        ZeRoutageNewTexte::forEachTextIn(*object, [](ZeRoutageNewTexte& text) { text.layOutIfChanged(); });
}
