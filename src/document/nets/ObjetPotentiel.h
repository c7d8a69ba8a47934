#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

// One schematic net of a document: its number, its names (the first is the
// one shown) and the two flags the board side sets.
class ObjetPotentiel {
public:
    // A non-empty name becomes the first name.
    ObjetPotentiel(int32_t number, const QString& name);

    ObjetPotentiel Cloner() const { return *this; }
    // True when the name is not empty and is one of the names, any case.
    bool TrouverNom(const QString& name) const;
    // The first name, or the lozenge, a space and the number.
    QString DonnerNom() const;
    bool SansNom() const { return Names.isEmpty(); }

    int32_t Numero_Potentiel = 0;
    QStringList Names;
    bool CourtCircuit = false;
    bool Finished = false;
};
