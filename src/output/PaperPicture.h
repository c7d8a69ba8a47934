#pragma once

#include <QImage>
#include <QSize>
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

// Whether a picture of this module holds anything but paper outside the
// rectangle of its first columns and rows given.
bool inkOutside(const QImage& picture, QSize inside);

// The sheet with its frame, or the layer with layer 0 printed over it.
void printSheet(Class_Document& document, int32_t sheet, QImage& picture);
void printLayer(Class_Document& document, int32_t layer, QImage& picture);

} // namespace PaperPicture
