/*
 * Builds a layer from given values, from the properties dialog or from a stream, and writes it
 * back as a record. The stream constructor and Enregistrer must keep the same field order, as the
 * record has no tags. Visible is not stored, so a layer read back is shown.
 */
#include "objects/Couche.h"

#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "ports/LayerPropertiesDialog.h"

#include <algorithm>

namespace {

int component(ByteReader& stream)
{
    return std::clamp(stream.readInt32(), 0, 255);
}

} // namespace

Couche::Couche(const QColor& colour, int32_t type, const QString& name, int32_t mirror)
    : Couleur(colour)
    , Nom(name)
    , Type(type)
    , Visible(true)
    , Couche_Miroire(mirror)
{
}

Couche::Couche()
    : Type(TypeComposants)
{
    // With no current dialog the layer keeps its black colour and empty name.
    ChangerProprietes();
    Visible = true;
}

Couche::Couche(ByteReader& stream)
    : Visible(true)
{
    // Separate statements fix the reading order, which arguments of one call would leave open.
    const int red = component(stream);
    const int green = component(stream);
    const int blue = component(stream);
    Couleur = QColor(red, green, blue);
    Nom = stream.readString();
    Type = stream.readInt32();
    Couche_Miroire = stream.readInt32();
}

void Couche::Enregistrer(ByteWriter& stream) const
{
    const QRgb rgb = Couleur.rgb();
    stream.writeInt32((rgb >> 16) & 255);
    stream.writeInt32((rgb >> 8) & 255);
    stream.writeInt32(rgb & 255);
    stream.writeString(Nom);
    stream.writeInt32(Type);
    stream.writeInt32(Couche_Miroire);
}

void Couche::ChangerProprietes()
{
    if (LayerPropertiesDialog* dialog = LayerPropertiesDialog::current())
        dialog->FenetreProprieteCouche(*this);
}
