/*
 * Turns a picture into a deflated stream of rows plus the palette needed to read them. One-bit
 * pictures go in as they are; 16-bit ones are first scanned for their colours, then written as
 * palette indices if these are few, else as red, green and blue bytes like the remaining formats.
 * Rows supplies the pixels and watches the stop flag, and Deflater takes the packed rows from top
 * to bottom. A stop ends the loops early, and the partial result is dropped at the end.
 */
#include "output/PackedPicture.h"

#include <zlib.h>

#include <algorithm>
#include <atomic>
#include <cstring>
#include <new>
#include <vector>

namespace {

// As many colours as an 8-bit index can number.
constexpr int MaxIndexed = 256;

// Deflates rows given one after the other.
class Deflater {
public:
    Deflater()
    {
        // The fastest level: a page's long runs of one colour pack well at any.
        if (deflateInit(&stream, Z_BEST_SPEED) != Z_OK)
            throw std::bad_alloc();
    }
    // Also frees zlib's state when a stop left the stream unfinished.
    ~Deflater() { deflateEnd(&stream); }
    // zlib's state belongs to one z_stream; a copy would free it a second time.
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    void add(const uchar* bytes, qsizetype size)
    {
        // zlib's input pointer may be declared non-const, but deflate does not write through it.
        stream.next_in = const_cast<uchar*>(bytes);
        stream.avail_in = static_cast<uInt>(size);
        // One step may fill the output before it has taken all the input.
        while (stream.avail_in > 0)
            step(Z_NO_FLUSH);
    }
    QByteArray finish()
    {
        // Each step is given room: it ends the stream or makes progress.
        int result = Z_OK;
        // Z_OK means that output is still pending; Z_STREAM_END ends the loop.
        while (result == Z_OK)
            result = step(Z_FINISH);
        out.truncate(written);
        return std::move(out);
    }

private:
    int step(int flush)
    {
        // Leaves at least Chunk bytes free for the step. Growing by half once the buffer is large
        // keeps the number of copies low.
        if (out.size() - written < Chunk)
            out.resize(out.size() + std::max<qsizetype>(Chunk, out.size() / 2));
        // Set anew at each step, after the resize, which may have moved the buffer.
        stream.next_out = reinterpret_cast<Bytef*>(out.data() + written);
        stream.avail_out = static_cast<uInt>(out.size() - written);
        const int result = deflate(&stream, flush);
        written = out.size() - stream.avail_out;
        return result;
    }

    static constexpr qsizetype Chunk = qsizetype { 1 } << 16;
    z_stream stream {};
    QByteArray out;
    qsizetype written = 0;
};

// The 32-bit colour of a 16-bit pixel, as Qt converts it.
QRgb colour32(quint16 c)
{
    // The top bits of each channel are repeated in its low bits, so that full intensity gives 255:
    // a red of 31 becomes 255, and a red of 16 becomes 132.
    return qRgb(((c >> 8) & 0xF8) | ((c >> 13) & 0x07), ((c >> 3) & 0xFC) | ((c >> 9) & 0x03),
        ((c << 3) & 0xF8) | ((c >> 2) & 0x07));
}

// The rows of a picture, read until the stop is set. Those of a 16-bit
// picture tell a row of white paper at memory speed.
class Rows {
public:
    Rows(const QImage& picture, const std::atomic<bool>* stop)
        : picture(picture)
        , width(picture.width())
        , white(static_cast<size_t>(width), 0xFFFF)
        , stop(stop)
    {
    }
    const quint16* row(int y) const { return reinterpret_cast<const quint16*>(picture.constScanLine(y)); }
    // For 16-bit pictures only. The comparison covers the pixels of the row, not the padding that
    // may follow them in the scan line.
    bool blank(int y) const { return std::memcmp(row(y), white.data(), white.size() * sizeof(quint16)) == 0; }
    // The rows up to the last, or until the stop is set.
    bool more(int y) const { return y < picture.height() && (stop == nullptr || !*stop); }

    const QImage& picture;
    // Declared before white, which is sized from it during construction.
    const int width;

private:
    const std::vector<quint16> white;
    const std::atomic<bool>* stop;
};

// Indices of bits each, the first in the high bits of a byte.
void packIndices(const quint16* row, int width, const std::vector<uchar>& index, int bits, std::vector<uchar>& bytes)
{
    // Cleared first, because the indices are ORed in and the buffer still holds the row before.
    std::fill(bytes.begin(), bytes.end(), 0);
    const int perByte = 8 / bits;
    // With 2 bits, four pixels share a byte: pixel 0 is shifted by 6, pixel 1 by 4, pixel 3 by 0.
    for (int x = 0; x < width; ++x)
        bytes[x / perByte] |= static_cast<uchar>(index[row[x]] << ((perByte - 1 - x % perByte) * bits));
}

void packIndexed(const Rows& rows, const std::vector<uchar>& used, PackedPicture& packed, Deflater& deflater)
{
    std::vector<uchar> index(used.size(), 0);
    // Goes through the pixel values in ascending order, so black (0) comes before white (0xFFFF)
    // in the palette. A picture of just these two thus gets the order isInk looks for.
    for (size_t c = 0; c < used.size(); ++c) {
        if (used[c] != 0) {
            index[c] = static_cast<uchar>(packed.palette.size());
            packed.palette.push_back(colour32(static_cast<quint16>(c)));
        }
    }
    const qsizetype colours = packed.palette.size();
    packed.bits = colours <= 2 ? 1 : colours <= 4 ? 2 : colours <= 16 ? 4 : 8;
    // Rounded up to whole bytes: 5 pixels of 2 bits take 2 bytes.
    const size_t rowBytes = (static_cast<size_t>(rows.width) * packed.bits + 7) / 8;
    std::vector<uchar> blank(rowBytes);
    const std::vector<quint16> white(static_cast<size_t>(rows.width), 0xFFFF);
    // White rows are packed once here and reused. If the picture has no such row this one goes
    // unused, so it does not matter that white may then have no index.
    packIndices(white.data(), rows.width, index, packed.bits, blank);
    std::vector<uchar> bytes(rowBytes);
    for (int y = 0; rows.more(y); ++y) {
        if (rows.blank(y)) {
            deflater.add(blank.data(), static_cast<qsizetype>(rowBytes));
            continue;
        }
        packIndices(rows.row(y), rows.width, index, packed.bits, bytes);
        deflater.add(bytes.data(), static_cast<qsizetype>(rowBytes));
    }
}

void packColours(const Rows& rows, PackedPicture& packed, Deflater& deflater)
{
    const QImage& picture = rows.picture;
    packed.bits = 8;
    const int width = picture.width();
    // pack has converted other formats to 32 bits, so a pixel here is either a quint16 or a QRgb.
    const bool wide = picture.format() != QImage::Format_RGB16;
    std::vector<uchar> bytes(static_cast<size_t>(width) * 3);
    for (int y = 0; rows.more(y); ++y) {
        const uchar* row = picture.constScanLine(y);
        for (int x = 0; x < width; ++x) {
            const QRgb pixel
                = wide ? reinterpret_cast<const QRgb*>(row)[x] : colour32(reinterpret_cast<const quint16*>(row)[x]);
            bytes[3 * x] = static_cast<uchar>(qRed(pixel));
            bytes[3 * x + 1] = static_cast<uchar>(qGreen(pixel));
            bytes[3 * x + 2] = static_cast<uchar>(qBlue(pixel));
        }
        deflater.add(bytes.data(), static_cast<qsizetype>(bytes.size()));
    }
}

// Whether the 16-bit picture holds few enough colours for a palette, and
// which (used, by pixel value).
bool fewColours(const Rows& rows, std::vector<uchar>& used)
{
    // Counting stops at the 257th colour, which already rules out a palette. After a stop the set
    // may be incomplete, but pack then returns a null picture.
    int count = 0;
    const auto use = [&](quint16 colour) {
        if (used[colour] == 0) {
            used[colour] = 1;
            ++count;
        }
    };
    for (int y = 0; rows.more(y) && count <= MaxIndexed; ++y) {
        if (rows.blank(y)) {
            use(0xFFFF);
            continue;
        }
        const quint16* row = rows.row(y);
        for (int x = 0; x < rows.width && count <= MaxIndexed; ++x)
            use(row[x]);
    }
    return count <= MaxIndexed;
}

} // namespace

bool PackedPicture::isInk() const
{
    // The order counts too: a palette with white first is not ink.
    return bits == 1 && palette == QList<QRgb> { qRgb(0, 0, 0), qRgb(255, 255, 255) };
}

PackedPicture PackedPicture::pack(const QImage& source, const std::atomic<bool>* stop)
{
    // Atomic, so pictures packed at once on several threads get different ids. The first id is 1,
    // which leaves 0 to null pictures.
    static std::atomic<uint64_t> pictures = 0;
    PackedPicture packed;
    if (source.isNull())
        return packed;
    const QImage picture = source.format() == QImage::Format_Mono || source.format() == QImage::Format_RGB16
        ? source
        : source.convertToFormat(QImage::Format_RGB32);
    packed.width = picture.width();
    packed.height = picture.height();
    packed.id = ++pictures;
    Deflater deflater;
    const Rows rows(picture, stop);
    std::vector<uchar> used(65536);
    if (picture.format() == QImage::Format_Mono) {
        packed.bits = 1;
        packed.palette = picture.colorTable();
        // The bytes that hold pixels, without the scan line's padding: 10 pixels take 2 bytes.
        for (int y = 0; rows.more(y); ++y)
            deflater.add(picture.constScanLine(y), (picture.width() + 7) / 8);
    } else if (picture.format() == QImage::Format_RGB16 && fewColours(rows, used))
        packIndexed(rows, used, packed, deflater);
    else
        packColours(rows, packed, deflater);
    // Tested after the loops, since they end the same way on a stop as on the last row.
    if (stop != nullptr && *stop)
        return PackedPicture();
    packed.deflated = deflater.finish();
    return packed;
}
