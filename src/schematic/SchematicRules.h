#pragma once

#include "core/View.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <vector>

class ByteReader;
class ByteWriter;
class ObjectDocument;
class ZeSuperObjet;
struct ViewState;

// Rules every schematic kind shares: which sheet shows, prints and hits an
// object, when two objects may touch, pixel conversion and point lists.
namespace SchematicRules {

// The box overlaps the visible rectangle, every comparison strict.
bool boxVisible(const ZeSuperObjet& object, const ViewState& canvas);
// The object prints with the printed sheet: its own, or any when its own
// sheet is named "0".
bool printsOnSheet(const ZeSuperObjet& object, int32_t sheet);
// Hits count only on the current sheet, sheet 0 included.
bool onCurrentSheet(const ZeSuperObjet& object, View side);
// Two distinct objects on one sheet, or either on sheet 0.
bool sheetsCompatible(const ZeSuperObjet& a, const ZeSuperObjet& b);
// The sheet's name, or the empty text for an index without sheet.
QString sheetName(const ObjectDocument* document, int32_t sheet);

QPoint toPixel(int32_t x, int32_t y, const ViewState& canvas);
QPoint toPrintPixel(int32_t x, int32_t y);

// The last index, then the pairs; one yield per point.
void writePoints(ByteWriter& stream, const std::vector<int32_t>& X, const std::vector<int32_t>& Y);
// Appends the stored points; a count the bytes left cannot hold, or below
// -1, fails the stream and appends nothing.
void readPoints(ByteReader& stream, std::vector<int32_t>& X, std::vector<int32_t>& Y);

} // namespace SchematicRules
