#pragma once

#include <QByteArray>
#include <QString>
#include <cstdint>

// One aperture of a Gerber run's table. Its D-code is Index + 10.
class Ouverture_Gerber {
public:
    // The definition line, carriage return included. A hole of 0 is no
    // hole: the line then ends with the shape's sizes.
    QByteArray GenererOuverture() const;
    // Micrometres as millimetres with three decimals and no leading zero
    // (".800", "25.400"); negative sizes are written as 0. Integer maths so
    // that no number setting can change the separator.
    static QByteArray Taille(int32_t micrometres);

    bool operator==(const Ouverture_Gerber& other) const;

    int32_t Index = 0;
    QString Forme; // "C" circular, "O" oblong
    int32_t Diametre_Exterieur = 0;
    int32_t Diametre_Interieur = 0;
    int32_t Largeur_Interieur = 0;
    int32_t Hauteur_Interieur = 0;
    int32_t Nombre_Cotes = 0;
    int32_t H_Exterieur = 0;
    int32_t L_Exterieur = 0;
};

// Hashes every field that tells two apertures apart (not Index).
size_t qHash(const Ouverture_Gerber& record, size_t seed = 0) noexcept;
