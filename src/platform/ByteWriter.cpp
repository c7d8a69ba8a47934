#include "platform/ByteWriter.h"

#include <algorithm>

namespace {

// Such a string is stored as it stands: its UTF-8 is its own units.
bool shortAscii(const QString& text)
{
    return text.size() <= ByteWriter::MaxStringBytes
        && std::ranges::all_of(text, [](QChar c) { return c.unicode() < 0x80; });
}

} // namespace

void ByteWriter::writeInt32(int32_t value)
{
    const auto u = static_cast<uint32_t>(value);
    const char bytes[4]
        = { static_cast<char>(u >> 24), static_cast<char>(u >> 16), static_cast<char>(u >> 8), static_cast<char>(u) };
    buffer.append(bytes, 4);
}

void ByteWriter::writeByte(uint8_t value)
{
    buffer.append(static_cast<char>(value));
}

void ByteWriter::writeString(const QString& text)
{
    // Most strings of a file are short and ASCII: written as they stand,
    // without a UTF-8 copy of each.
    if (shortAscii(text)) {
        const qsizetype at = buffer.size();
        buffer.resize(at + 1 + text.size());
        char* out = buffer.data() + at;
        *out++ = static_cast<char>(text.size());
        for (const QChar c : text)
            *out++ = static_cast<char>(c.unicode());
        return;
    }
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
    if (shortAscii(text))
        return text;
    return QString::fromUtf8(storedBytes(text));
}
