#include "objects/FillRecord.h"

#include "core/Variables.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

void FillRecord::write(ByteWriter& stream, bool plein, const QColor& couleur)
{
    stream.writeString(Variables::VraisFaux(plein));
    if (plein) {
        stream.writeByte(static_cast<uint8_t>(couleur.red()));
        stream.writeByte(static_cast<uint8_t>(couleur.green()));
        stream.writeByte(static_cast<uint8_t>(couleur.blue()));
    }
}

void FillRecord::read(ByteReader& stream, bool& plein, QColor& couleur)
{
    plein = Variables::VraisFaux(stream.readString());
    if (plein) {
        const int red = stream.readByte();
        const int green = stream.readByte();
        const int blue = stream.readByte();
        couleur = QColor(red, green, blue);
    }
}
