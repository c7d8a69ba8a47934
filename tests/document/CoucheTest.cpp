/*
 * Checks that a layer's binary record survives a round trip, has a fixed field order with colour
 * components brought into range, and fails the reader when cut short.
 */
#include "document/Couche.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"

#include <gtest/gtest.h>

namespace {

TEST(Couche, RecordRoundTripComesBackVisible)
{
    Couche layer(QColor(136, 255, 0), Couche::TypeCuivre, QStringLiteral("Cuivre côté composants"), 3);
    // Hidden before writing yet expected visible after reading: the record does not carry
    // visibility.
    layer.Visible = false;
    ByteWriter writer;
    layer.Enregistrer(writer);
    ByteReader reader(writer.bytes());
    const Couche read(reader);
    EXPECT_FALSE(reader.failed());
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(read.Couleur, QColor(136, 255, 0));
    EXPECT_EQ(read.Nom, layer.Nom);
    EXPECT_EQ(read.Type, 2);
    EXPECT_EQ(read.Couche_Miroire, 3);
    EXPECT_TRUE(read.Visible);
}

TEST(Couche, RecordLayoutAndOutOfRangeComponents)
{
    ByteWriter writer;
    // Red, green and blue come first: 300 is brought down to 255, -5 up to 0, and 7 passes
    // unchanged.
    writer.writeInt32(300);
    writer.writeInt32(-5);
    writer.writeInt32(7);
    writer.writeString(QStringLiteral("L"));
    writer.writeInt32(1);
    writer.writeInt32(4);
    ByteReader reader(writer.bytes());
    const Couche read(reader);
    EXPECT_EQ(read.Couleur, QColor(255, 0, 7));
    EXPECT_EQ(read.Nom, "L");
    EXPECT_EQ(read.Type, 1);
    EXPECT_EQ(read.Couche_Miroire, 4);
}

TEST(Couche, TruncatedRecordFailsTheReader)
{
    ByteWriter writer;
    writer.writeInt32(1);
    ByteReader reader(writer.bytes());
    const Couche read(reader);
    EXPECT_TRUE(reader.failed());
}

} // namespace
