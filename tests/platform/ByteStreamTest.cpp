/*
 * Writes values with ByteWriter, compares the exact bytes and reads them back with ByteReader.
 * Damaged input is fed to the reader directly: it must give zero or an empty string and set
 * failed(), which then stays set.
 */
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <gtest/gtest.h>

TEST(ByteStream, IntegersAreBigEndianAndReadBack)
{
    ByteWriter writer;
    writer.writeInt32(0x01020304);
    writer.writeInt32(-2);
    EXPECT_EQ(writer.bytes(), QByteArray::fromHex("01020304fffffffe"));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.readInt32(), 0x01020304);
    EXPECT_EQ(reader.readInt32(), -2);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_FALSE(reader.failed());
}

TEST(ByteStream, StringIsPrefixedByItsLength)
{
    ByteWriter writer;
    writer.writeString(QStringLiteral("Oui"));
    writer.writeString(QString());
    // The length 5 is given because the last byte is a zero, the prefix of the empty string: 1 + 3
    // + 1.
    EXPECT_EQ(writer.bytes(), QByteArray("\x03Oui\x00", 5));

    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.readString(), QStringLiteral("Oui"));
    EXPECT_EQ(reader.readString(), QString());
    EXPECT_FALSE(reader.failed());
}

TEST(ByteStream, LongTextIsCutAt255Bytes)
{
    ByteWriter writer;
    writer.writeString(QString(300, u'a'));
    // One length byte plus the 255 bytes it can count at most.
    ASSERT_EQ(writer.size(), 256);
    EXPECT_EQ(static_cast<uint8_t>(writer.bytes()[0]), 255);
    ByteReader reader(writer.bytes());
    EXPECT_EQ(reader.readString(), QString(255, u'a'));
}

TEST(ByteStream, CutNeverSplitsAMultiByteCharacter)
{
    // 254 ASCII bytes then "é" (two bytes): only 254 bytes fit whole.
    const QString text = QString(254, u'x') + QStringLiteral("é");
    EXPECT_EQ(ByteWriter::storedBytes(text).size(), 254);
    EXPECT_EQ(ByteWriter::storedText(text), QString(254, u'x'));

    // A three-byte character straddling the limit goes whole.
    const QString euro = QString(253, u'x') + QStringLiteral("€");
    EXPECT_EQ(ByteWriter::storedBytes(euro).size(), 253);
    EXPECT_EQ(ByteWriter::storedText(QStringLiteral("€")), QStringLiteral("€"));
}

TEST(ByteStream, TruncatedStreamFailsInsteadOfReturningGarbage)
{
    ByteReader reader(QByteArray::fromHex("000000"));
    EXPECT_EQ(reader.remaining(), 3);
    EXPECT_EQ(reader.readInt32(), 0);
    EXPECT_TRUE(reader.failed());
    // Once failed, nothing more is read.
    EXPECT_EQ(reader.readByte(), 0);
    EXPECT_TRUE(reader.failed());
}

TEST(ByteStream, StringLongerThanTheRestFails)
{
    // The literal is split because a, b and c are hex digits and would join the \x09 escape. The
    // prefix promises nine bytes and three follow.
    ByteReader reader(QByteArray("\x09" "abc", 4));
    EXPECT_EQ(reader.readString(), QString());
    EXPECT_TRUE(reader.failed());
}

TEST(ByteStream, CanReadRefusesCountsBeyondTheBytesLeft)
{
    ByteReader reader(QByteArray(16, '\0'));
    EXPECT_TRUE(reader.canRead(4, 4));
    // 4 items of 4 bytes fill the 16 exactly; 5 would need 20.
    EXPECT_FALSE(reader.canRead(5, 4));
    EXPECT_TRUE(reader.failed());

    ByteReader huge(QByteArray(8, '\0'));
    // 2147483647 times 8 does not fit in 32 bits, so a product wrapped to -8 would wrongly pass as
    // small enough.
    EXPECT_FALSE(huge.canRead(2147483647, 8));
    ByteReader negative(QByteArray(8, '\0'));
    // -4 bytes is below the 8 left, so an upper bound alone would let a negative count through.
    EXPECT_FALSE(negative.canRead(-1, 4));
}
