/*
 * Writes layers to bytes and reads them back, then builds layers with and without a properties
 * dialog present. The record tests pair a ByteWriter with a ByteReader and look at the reader's
 * failed and end states beside the fields. The dialog test relies on NamingDialog, which stays
 * installed for as long as it lives, so what a layer built without arguments gets depends on
 * whether one exists at that moment.
 */
#include "objects/Couche.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "ports/LayerPropertiesDialog.h"

#include <gtest/gtest.h>

namespace {

TEST(Couche, RecordRoundTripComesBackVisible)
{
    Couche layer(QColor(136, 255, 0), Couche::TypeCuivre, QStringLiteral("Cuivre côté composants"), 3);
    // Visibility is not kept in the record: a hidden layer must read back as visible.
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
    // Red, green, blue, name, type and mirror layer, in that order. Components are clamped to
    // 0..255: 300 becomes 255, -5 becomes 0 and 7 stays.
    ByteWriter writer;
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
    // The record stops after its first number; the constructor still returns, and the reader
    // carries the failure.
    ByteWriter writer;
    writer.writeInt32(1);
    ByteReader reader(writer.bytes());
    const Couche read(reader);
    EXPECT_TRUE(reader.failed());
}

// Names and colours the layer it is shown, after noting what it was shown.
class NamingDialog : public LayerPropertiesDialog {
public:
    NamingDialog() { install(this); }
    ~NamingDialog() override { install(nullptr); }
    void FenetreProprieteCouche(Couche& layer) override
    {
        // Copied before the edits below, since the layer comes by reference and would show them.
        shown.push_back(Couche(layer.Couleur, layer.Type, layer.Nom, layer.Couche_Miroire));
        shown.back().Visible = layer.Visible;
        layer.Nom = QStringLiteral("Drill");
        layer.Couleur = QColor(0, 128, 255);
    }

    std::vector<Couche> shown;
};

TEST(Couche, InteractiveLayerIsALegendLayerNamedInTheDialog)
{
    const Couche alone;
    EXPECT_EQ(alone.Type, Couche::TypeComposants);
    EXPECT_EQ(alone.Nom, QString());
    EXPECT_EQ(alone.Couleur, QColor(0, 0, 0));
    EXPECT_EQ(alone.Couche_Miroire, 0);
    EXPECT_TRUE(alone.Visible);

    NamingDialog dialog;
    // The layer is hidden while the dialog shows it, and visible once built.
    const Couche named;
    ASSERT_EQ(dialog.shown.size(), 1u);
    EXPECT_EQ(dialog.shown[0].Type, Couche::TypeComposants);
    EXPECT_EQ(dialog.shown[0].Nom, QString());
    EXPECT_EQ(dialog.shown[0].Couleur, QColor(0, 0, 0));
    EXPECT_FALSE(dialog.shown[0].Visible);
    EXPECT_EQ(named.Nom, QStringLiteral("Drill"));
    EXPECT_EQ(named.Couleur, QColor(0, 128, 255));
    EXPECT_EQ(named.Type, Couche::TypeComposants);
    EXPECT_TRUE(named.Visible);

    Couche copper(QColor(200, 0, 0), Couche::TypeCuivre, QStringLiteral("Top"), 3);
    copper.ChangerProprietes();
    ASSERT_EQ(dialog.shown.size(), 2u);
    EXPECT_EQ(dialog.shown[1].Nom, QStringLiteral("Top"));
    EXPECT_EQ(copper.Nom, QStringLiteral("Drill"));
    EXPECT_EQ(copper.Type, Couche::TypeCuivre);
    EXPECT_EQ(copper.Couche_Miroire, 3);
}

} // namespace
