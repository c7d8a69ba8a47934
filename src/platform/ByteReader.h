#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <cstdint>

// Reads what ByteWriter writes. A read past the end returns 0 or the empty
// text and marks the reader failed, so a caller can check once after a record.
class ByteReader {
public:
    explicit ByteReader(QByteArray bytes);

    int32_t readInt32();
    uint8_t readByte();
    QString readString();
    // The bytes of a String, without making a text of them: valid while the
    // reader lives.
    QByteArrayView readStringBytes();
    QByteArray readRaw(qsizetype count);

    qsizetype remaining() const { return data.size() - pos; }
    qsizetype position() const { return pos; }
    bool atEnd() const { return pos >= data.size(); }
    bool failed() const { return overrun; }
    // A caller that finds a bad value marks the stream failed too.
    void fail() { overrun = true; }

    // True when count items of itemSize bytes can still be read; marks the
    // reader failed otherwise, so a huge count never reserves memory.
    bool canRead(int64_t count, int64_t itemSize);

private:
    bool take(qsizetype count);

    QByteArray data;
    qsizetype pos = 0;
    bool overrun = false;
};
