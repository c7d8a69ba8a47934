/*
 * Writes and reads a fill whose length depends on its flag, so both functions must branch alike or
 * the reader loses its place in the stream.
 */
#include "objects/FillRecord.h"

#include "core/Variables.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

void FillRecord::write(ByteWriter& stream, bool solid, const QColor& colour)
{
    stream.writeString(Variables::VraisFaux(solid));
    if (solid) {
        stream.writeByte(static_cast<uint8_t>(colour.red()));
        stream.writeByte(static_cast<uint8_t>(colour.green()));
        stream.writeByte(static_cast<uint8_t>(colour.blue()));
    }
}

void FillRecord::read(ByteReader& stream, bool& solid, QColor& colour)
{
    solid = Variables::VraisFaux(stream.readString());
    if (solid) {
        // The bytes are read in separate statements because argument evaluation order is not
        // fixed.
        const int red = stream.readByte();
        const int green = stream.readByte();
        const int blue = stream.readByte();
        colour = QColor(red, green, blue);
    }
}
