#include "platform/ByteReader.h"

ByteReader::ByteReader(QByteArray bytes) : data(std::move(bytes)) {}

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
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u = (u << 8) | static_cast<uint8_t>(data.constData()[pos + i]);
    pos += 4;
    return static_cast<int32_t>(u);
}

uint8_t ByteReader::readByte()
{
    if (!take(1))
        return 0;
    return static_cast<uint8_t>(data.constData()[pos++]);
}

QString ByteReader::readString()
{
    const qsizetype length = readByte();
    if (!take(length))
        return {};
    QString text = QString::fromUtf8(data.constData() + pos, length);
    pos += length;
    return text;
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
    if (overrun || count < 0 || (itemSize > 0 && count > remaining() / itemSize)) {
        overrun = true;
        return false;
    }
    return true;
}
