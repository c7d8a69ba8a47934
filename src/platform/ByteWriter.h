#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// Big-endian byte stream of the native file: 32-bit integers and strings
// prefixed by their length in one byte.
class ByteWriter {
public:
    static constexpr int MaxStringBytes = 255;

    void writeInt32(int32_t value);
    void writeByte(uint8_t value);
    void writeString(const QString& text);
    void writeRaw(const QByteArray& bytes);

    const QByteArray& bytes() const { return buffer; }
    qsizetype size() const { return buffer.size(); }

    // The text as a stored string holds it: UTF-8 cut at the last whole
    // character within 255 bytes, so an object can keep what is saved.
    static QString storedText(const QString& text);
    static QByteArray storedBytes(const QString& text);

private:
    QByteArray buffer;
};
