#include "platform/ByteWriter.h"

void ByteWriter::writeInt32(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    buffer.append(static_cast<char>(u >> 24));
    buffer.append(static_cast<char>(u >> 16));
    buffer.append(static_cast<char>(u >> 8));
    buffer.append(static_cast<char>(u));
}

void ByteWriter::writeByte(uint8_t value)
{
    buffer.append(static_cast<char>(value));
}

void ByteWriter::writeString(const QString& text)
{
    const QByteArray utf8 = storedBytes(text);
    writeByte(static_cast<uint8_t>(utf8.size()));
    buffer.append(utf8);
}

void ByteWriter::writeRaw(const QByteArray& bytes)
{
    buffer.append(bytes);
}

QByteArray ByteWriter::storedBytes(const QString& text)
{
    QByteArray utf8 = text.toUtf8();
    if (utf8.size() <= MaxStringBytes)
        return utf8;
    qsizetype cut = MaxStringBytes;
    // Continuation bytes are 10xxxxxx: back up to the lead byte of the
    // character that straddles the limit.
    while (cut > 0 && (static_cast<uint8_t>(utf8[cut]) & 0xC0) == 0x80)
        --cut;
    utf8.truncate(cut);
    return utf8;
}

QString ByteWriter::storedText(const QString& text)
{
    return QString::fromUtf8(storedBytes(text));
}
