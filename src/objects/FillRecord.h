#pragma once

#include <QColor>

class ByteReader;
class ByteWriter;

// The fill of a shape in a record: the flag as text, then the colour's three
// bytes only when the shape is filled.
namespace FillRecord {

void write(ByteWriter& stream, bool solid, const QColor& colour);
// The colour is left as it was for a shape that is not filled.
void read(ByteReader& stream, bool& solid, QColor& colour);

} // namespace FillRecord
