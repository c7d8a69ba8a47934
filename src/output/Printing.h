#pragma once

#include "output/PrintedPage.h"

#include <QRectF>
#include <QSize>
#include <QString>
#include <atomic>
#include <cstdint>
#include <vector>

class Class_Document;
class ClassPage;
class PageGraphics;

// Puts one schematic sheet or one board layer of a document on the page of
// the print job in progress, and the sizes they are drawn at.
namespace Printing {

// Tiles of a sheet printed on several pages, in points of the sheet at 1:1.
constexpr int32_t TuileLongue = 521;
constexpr int32_t TuileCourte = 401;
// Micrometres of board covered by one page unit at scale 1000, times 1000.
constexpr double DiviseurRoutage = 318269.0;

// The sheet's page frame (w x h µm) fitted into the printable area, keeping
// the frame's proportions.
QSize fittedSize(int32_t w, int32_t h, int32_t printableWidth, int32_t printableHeight);
// A tile lies the long way when the printable area is wider than tall.
QSize tileSize(int32_t printMaxX, int32_t printMaxY);
// The tiles of a w x h µm sheet, row by row from the top, as rectangles of
// its picture at the resolution given.
std::vector<QRectF> tileList(int32_t w, int32_t h, QSize tile, int32_t resolution);
// A board frame of w x h µm printed at the scale given, per mille.
QSize boardPrintSize(int32_t w, int32_t h, int32_t scale);
// The resolution a sheet w µm wide is drawn at to be printed target page
// units wide: the resolution setting, or less when the print is reduced so
// much that a pixel of the picture would be finer than the printer's, so
// that a line of one pixel stays whole and black on paper.
int32_t resolutionSchema(int32_t w, int32_t target, double pixelsPerUnit);
// The resolution the document's sheets are drawn at on that page.
int32_t sheetResolution(const Class_Document& document, const PageGraphics& page);

// Whether a sheet or layer on that frame can be printed; reports the frame
// when it cannot.
bool validFrame(const ClassPage& frame);

// The sheet or the layer drawn as it goes onto that page, without drawing on
// it: they read the document and the page's size alone, so that pages are
// drawn on threads at once. A sheet is drawn at the schematic resolution of
// the moment (sheetResolution). Drawing stops early, leaving the page
// empty, once stop is set.
PrintedPage sheetPage(
    Class_Document& document, int32_t sheet, const PageGraphics& page, const std::atomic<bool>* stop = nullptr);
PrintedPage layerPage(
    Class_Document& document, int32_t layer, const PageGraphics& page, const std::atomic<bool>* stop = nullptr);

// The report of a sheet or layer whose picture could not be made.
void reportNoPicture(bool sheet, int32_t index);

void ImprimeSchema(Class_Document& document, int32_t sheet, PageGraphics& page);
// Does nothing for a negative layer. True when some of what the layer
// prints falls outside the printable area and is cut off.
bool ImprimeRoutage(Class_Document& document, int32_t layer, PageGraphics& page);
// The layers, of those given, of which some ink falls outside a printable
// area of that size (page units) at the layer scale: measured without a
// page, before printing.
std::vector<int32_t> layersCutOff(Class_Document& document, const std::vector<int32_t>& layers, QSize printable);
// The detail of the report of layers cut off: every layer cut off, the size
// the board frame prints at and the printable area.
QString overhangDetail(const Class_Document& document, const std::vector<int32_t>& layers, QSize printable);
// That report, at level 3. Nothing for no layer.
void reportOverhang(const Class_Document& document, const std::vector<int32_t>& layers, const PageGraphics& page);

} // namespace Printing
