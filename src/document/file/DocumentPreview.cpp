/*
 * Prints a document's two views at four times their final size and shrinks them side by side into
 * one small picture, which can be stored as a PNG and loaded back. The print settings are shared
 * Variables: build sets colour and thinnest line, renderHalf sets the resolution of its view, and
 * each puts back what it found once its printing is done. A return added between the change and
 * the restore would leave later printing with the thumbnail's settings.
 */
#include "document/file/DocumentPreview.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileHeader.h"
#include "objects/Graphics.h"
#include "objects/ZeSuperObjet.h"
#include "platform/AtomicFile.h"
#include "platform/EventLoop.h"
#include "platform/Files.h"

#include <QBuffer>
#include <QPainter>
#include <algorithm>

namespace {

constexpr int Oversampling = 4;
constexpr int HalfWidth = 56;
// 4 * 56 = 224 pixels wide for one half, and 4 * 112 = 448 high.
constexpr int RenderWidth = Oversampling * HalfWidth;
constexpr int RenderHeight = Oversampling * DocumentPreview::Size;

QImage newPicture(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB16);
    // A new picture holds whatever memory held; paper is white.
    if (!picture.isNull())
        picture.fill(Qt::white);
    return picture;
}

void printLayer(Class_Document& document, int32_t sheetOrLayer, Graphics& port, View side)
{
    for (const auto& object : document.Objets)
        object->Imprimer(sheetOrLayer, port, side);
}

// Layer 0 last, so that it lies on top.
void printBoard(Class_Document& document, Graphics& port)
{
    for (int32_t layer = 1; layer <= document.lastLayerIndex(); ++layer) {
        printLayer(document, layer, port, View::Board);
        EventLoop::yield();
    }
    printLayer(document, 0, port, View::Board);
}

void renderHalf(Class_Document& document, View side, QPainter& thumbnail, bool showMessages)
{
    const ClassPage& page = side == View::Schematic ? *document.PageL : *document.PageR;
    // A reference, so that the assignments below change the shared setting of this view itself.
    int32_t& setting = side == View::Schematic ? Variables::PrintL_Res : Variables::PrintR_Res;
    const int32_t kept = setting;
    setting = DocumentPreview::resolution(page.SizeH, page.SizeV);
    QImage rendering = newPicture(RenderWidth, RenderHeight);
    if (rendering.isNull()) {
        // A half that cannot be rendered stays white in the thumbnail, and the other half is still
        // attempted.
        if (showMessages && side == View::Schematic)
            MethodesGlobales::Erreur(QStringLiteral("Not enough memory for draft export\u00A0!"), QString(), 2);
        if (showMessages && side == View::Board)
            MethodesGlobales::Erreur(QStringLiteral("Not enough memory for PCB export\u00A0!"), QString(), 2);
    } else {
        Graphics port(&rendering);
        if (side == View::Schematic)
            printLayer(document, document.FeuilleEnCours, port, View::Schematic);
        else
            printBoard(document, port);
        port.end();
        // The schematic fills columns 0 to 55 and the board starts at 57, which leaves column 56
        // as a white line between them.
        thumbnail.drawImage(
            QRect(side == View::Schematic ? 0 : HalfWidth + 1, 0, HalfWidth, DocumentPreview::Size), rendering);
    }
    setting = kept;
}

} // namespace

int32_t DocumentPreview::resolution(int32_t sizeH, int32_t sizeV)
{
    if (sizeH <= 0 || sizeV <= 0)
        return 1;
    // The tighter direction decides: a page of 100000 by 80000 gives min(2.24, 5.6), cut down to
    // 2. Rounding up instead would push the page past the rendering.
    const double fit = std::min(RenderWidth * 1000.0 / sizeH, RenderHeight * 1000.0 / sizeV);
    return std::max(1, static_cast<int32_t>(fit));
}

QImage DocumentPreview::build(Class_Document& document, bool showMessages)
{
    const bool colour = Variables::ImprimeEnCouleur;
    const int32_t thinnest = Variables::IMP_PointMin;
    Variables::ImprimeEnCouleur = Variables::CopieCouleur;
    QImage thumbnail = newPicture(Size, Size);
    if (thumbnail.isNull()) {
        if (showMessages)
            MethodesGlobales::Erreur(QStringLiteral("Not enough memory\u00A0!"), QString(), 2);
    } else {
        // The rendering is scaled down by taking one pixel in four each way:
        // a thinner line would fall between the pixels taken.
        Variables::IMP_PointMin = Oversampling;
        // The painter ends with this block, before the thumbnail it draws on is returned.
        QPainter painter(&thumbnail);
        renderHalf(document, View::Schematic, painter, showMessages);
        renderHalf(document, View::Board, painter, showMessages);
    }
    Variables::ImprimeEnCouleur = colour;
    Variables::IMP_PointMin = thinnest;
    return thumbnail;
}

bool DocumentPreview::store(const QImage& picture, const QString& documentPath)
{
    QByteArray bytes;
    // The PNG is encoded in memory first, so a failed encoding leaves the side file untouched.
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        return false;
    return AtomicFile::write(NativeFileHeader::previewPath(documentPath), bytes, AtomicFile::Links::Replace);
}

QImage DocumentPreview::load(const QString& documentPath)
{
    QByteArray bytes;
    if (!Files::readAll(NativeFileHeader::previewPath(documentPath), bytes))
        return QImage();
    // Bytes that do not decode as a PNG also give a null picture.
    return QImage::fromData(bytes, "PNG");
}
