#pragma once

#include <QImage>
#include <QSize>
#include <atomic>
#include <cstdint>

class Class_Document;
class Graphics;

// The offscreen pictures that sheets and layers print themselves into, for
// picture export and for printing.
namespace PaperPicture {

// Picture size of a page frame side: length x resolution / 1000 + 1 pixels.
int64_t sideLength(int32_t micrometres, int32_t resolution);

// A white 16-bit picture, or a null one when it cannot be made. A picture
// over 2 GB counts as one that cannot be made, so that a huge page frame or
// resolution never asks the allocator for it.
QImage creer(int64_t width, int64_t height);

// A one-pixel black frame along the edges, drawn as four lines.
void drawFrame(Graphics& port, int32_t width, int32_t height);

// The picture as it goes onto a page, losslessly: black ink as 1 bit a
// pixel (index 0 black, 1 white), where every pixel that is not white is
// ink. A colour print whose picture holds only black and white is black ink
// too; any other colour print keeps its picture.
QImage forPage(const QImage& picture, bool coloured);

// The sheet with its frame, or the layer with layer 0 printed over it (the
// latter through a port on the picture, or on a part of it). They stop
// early once stop is set. Once the document's texts are laid out
// (layOutTexts) they only read it, so that several are drawn at once.
void printSheet(Class_Document& document, int32_t sheet, QImage& picture, const std::atomic<bool>* stop = nullptr);
void printLayer(Class_Document& document, int32_t layer, QImage& picture);
void printLayer(Class_Document& document, int32_t layer, Graphics& port, const std::atomic<bool>* stop = nullptr);

// Lays out again the board texts of the document whose strokes are out of
// date (never laid out, or a date formula or a layer changed since), so
// that they print as of now.
void layOutTexts(Class_Document& document);

} // namespace PaperPicture
