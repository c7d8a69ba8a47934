/*
 * Reads big-endian integers, bytes and length-prefixed strings in sequence; a read that does not
 * fit sets overrun, and later ones then give zero or empty without moving pos.
 */
#include "platform/ByteReader.h"

ByteReader::ByteReader(QByteArray bytes)
    : data(std::move(bytes))
{
}

bool ByteReader::take(qsizetype count)
{
    if (overrun || count < 0 || count > remaining()) {
        overrun = true;
        return false;
    }
    return true;
}

int32_t ByteReader::readInt32()
{
    if (!take(4))
        return 0;
    // Bytes 00 00 01 02 give 258.
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u = (u << 8) | static_cast<uint8_t>(data.at(pos + i));
    pos += 4;
    return static_cast<int32_t>(u);
}

uint8_t ByteReader::readByte()
{
    if (!take(1))
        return 0;
    // at(), not [], which would copy bytes shared with the caller.
    return static_cast<uint8_t>(data.at(pos++));
}

QString ByteReader::readString()
{
    return QString::fromUtf8(readStringBytes());
}

// The view points into the reader's own bytes, so it must not outlive them.
QByteArrayView ByteReader::readStringBytes()
{
    const qsizetype length = readByte();
    if (!take(length))
        return {};
    const QByteArrayView bytes(data.constData() + pos, length);
    pos += length;
    return bytes;
}

QByteArray ByteReader::readRaw(qsizetype count)
{
    if (!take(count))
        return {};
    QByteArray bytes = data.mid(pos, count);
    pos += count;
    return bytes;
}

bool ByteReader::canRead(int64_t count, int64_t itemSize)
{
    // Dividing avoids overflow from a huge count: with 10 bytes left, two items of 4 pass, three
    // fail.
    if (overrun || count < 0 || (itemSize > 0 && count > remaining() / itemSize)) {
        overrun = true;
        return false;
    }
    return true;
}
