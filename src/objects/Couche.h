#pragma once

#include <QColor>
#include <QString>
#include <cstdint>

class ByteReader;
class ByteWriter;

// One board layer. Objects name their layer by its index in the document's
// list, so the list order is part of the design.
class Couche {
public:
    static constexpr int32_t TypeBords = 0; // edges and pins
    static constexpr int32_t TypeComposants = 1; // component legend
    static constexpr int32_t TypeCuivre = 2; // copper

    Couche(const QColor& colour, int32_t type, const QString& name, int32_t mirror);
    // A new legend layer that the user names and colours in the layer
    // properties dialog.
    Couche();
    // Reads the layer record; a colour component outside 0..255 is clamped.
    explicit Couche(ByteReader& stream);

    void Enregistrer(ByteWriter& stream) const;
    // Opens the layer properties dialog on this layer.
    void ChangerProprietes();

    QColor Couleur = QColor(0, 0, 0);
    QString Nom;
    int32_t Type = 0;
    bool Visible = false;
    int32_t Couche_Miroire = 0;
};
