#include "output/PackedPicture.h"

#include <zlib.h>

#include <gtest/gtest.h>

namespace {

// The picture a packed one stands for, read back from its deflated rows.
QImage unpack(const PackedPicture& packed)
{
    const bool indexed = !packed.palette.isEmpty();
    const qsizetype rowBytes = indexed ? (qsizetype { packed.width } * packed.bits + 7) / 8 : packed.width * 3;
    // One byte more than the rows: a longer stream does not fit.
    QByteArray rows(rowBytes * packed.height + 1, '\0');
    uLongf size = static_cast<uLongf>(rows.size());
    if (uncompress(reinterpret_cast<Bytef*>(rows.data()), &size,
            reinterpret_cast<const Bytef*>(packed.deflated.constData()), static_cast<uLong>(packed.deflated.size()))
            != Z_OK
        || static_cast<qsizetype>(size) != rowBytes * packed.height)
        return QImage();
    QImage picture(packed.width, packed.height, QImage::Format_RGB32);
    for (int y = 0; y < packed.height; ++y) {
        const auto* row = reinterpret_cast<const uchar*>(rows.constData()) + y * rowBytes;
        for (int x = 0; x < packed.width; ++x) {
            if (!indexed) {
                picture.setPixel(x, y, qRgb(row[3 * x], row[3 * x + 1], row[3 * x + 2]));
                continue;
            }
            const int bit = x * packed.bits;
            const int index = (row[bit / 8] >> (8 - packed.bits - bit % 8)) & ((1 << packed.bits) - 1);
            picture.setPixel(x, y, packed.palette.value(index, qRgb(255, 0, 255)));
        }
    }
    return picture;
}

// A white 16-bit picture 37 pixels wide (rows end inside a byte at every
// index size) with that many other colours from its fourth row on.
QImage withColours(int colours)
{
    QImage picture(37, 12, QImage::Format_RGB16);
    picture.fill(Qt::white);
    for (int i = 0; i < colours; ++i)
        reinterpret_cast<quint16*>(picture.scanLine(3 + i / 37))[i % 37] = static_cast<quint16>(i * 97 + 1);
    return picture;
}

struct Case {
    const char* name;
    QImage picture;
    int bits;
    bool indexed;
    bool ink;
};

// Every picture packs to the colours it had, pixel for pixel, in the
// fewest bits its palette needs; black and white alone is black ink.
TEST(PackedPicture, PacksEveryPixelLosslesslyInTheFewestBits)
{
    QImage ink(21, 5, QImage::Format_Mono);
    ink.setColorTable({ qRgb(0, 0, 0), qRgb(255, 255, 255) });
    ink.fill(1);
    ink.setPixel(20, 4, 0);
    QImage blackAndWhite = withColours(0);
    blackAndWhite.setPixel(36, 8, qRgb(0, 0, 0));
    QImage wide(5, 3, QImage::Format_ARGB32);
    wide.fill(qRgb(1, 2, 3));
    for (const Case& c : { Case { "blank paper", withColours(0), 1, true, false },
             Case { "black and white", blackAndWhite, 1, true, true },
             Case { "three colours", withColours(2), 2, true, false },
             Case { "sixteen colours", withColours(15), 4, true, false },
             Case { "two hundred colours", withColours(199), 8, true, false },
             Case { "more than a palette holds", withColours(300), 8, false, false },
             Case { "1-bit ink", ink, 1, true, true }, Case { "32-bit", wide, 8, false, false } }) {
        SCOPED_TRACE(c.name);
        const PackedPicture packed = PackedPicture::pack(c.picture);
        EXPECT_EQ(packed.bits, c.bits);
        EXPECT_EQ(!packed.palette.isEmpty(), c.indexed);
        EXPECT_EQ(packed.isInk(), c.ink);
        const QImage back = unpack(packed);
        ASSERT_FALSE(back.isNull());
        EXPECT_EQ(back, c.picture.convertToFormat(QImage::Format_RGB32));
    }
}

// A picture packed twice is two pictures; nothing is packed of a null
// one, nor once the print is stopped.
TEST(PackedPicture, TellsPicturesApartAndGivesNothingWhenStopped)
{
    const PackedPicture first = PackedPicture::pack(withColours(1));
    const PackedPicture second = PackedPicture::pack(withColours(1));
    EXPECT_NE(first.id, second.id);
    EXPECT_EQ(first.deflated, second.deflated);
    EXPECT_TRUE(PackedPicture::pack(QImage()).isNull());
    const std::atomic<bool> stop = true;
    EXPECT_TRUE(PackedPicture::pack(withColours(1), &stop).isNull());
    EXPECT_TRUE(PackedPicture::pack(withColours(300), &stop).isNull());
}

} // namespace
