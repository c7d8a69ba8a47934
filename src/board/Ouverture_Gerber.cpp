/*
 * Formats an aperture as its Gerber definition line and compares and hashes apertures by their
 * fields. Equality and hash read the same eight fields and leave out Index, so a record is found
 * whatever its position. A field added to one must be added to the other, or equal records could
 * hash differently.
 */
#include "board/Ouverture_Gerber.h"

#include <QHashFunctions>

QByteArray Ouverture_Gerber::Taille(int32_t micrometres)
{
    // Negative sizes count as 0. Then 1500 gives "1.500", 250 gives ".250" without a leading zero,
    // and 0 gives ".000".
    const int32_t value = micrometres < 0 ? 0 : micrometres;
    const int32_t whole = value / 1000;
    const int32_t decimals = value % 1000;
    QByteArray size = whole == 0 ? QByteArray() : QByteArray::number(whole);
    size += '.';
    size += static_cast<char>('0' + decimals / 100);
    size += static_cast<char>('0' + decimals / 10 % 10);
    size += static_cast<char>('0' + decimals % 10);
    return size;
}

QByteArray Ouverture_Gerber::GenererOuverture() const
{
    // Numbers start at D10 for Index 0, and the sum is widened so that adding 10 cannot overflow.
    QByteArray line = "%ADD" + QByteArray::number(static_cast<qint64>(Index) + 10);
    // For example, Index 0, "C", outer diameter 1500 and inner 600 give "%ADD10C,1.500X.600*%"; a
    // hole with both width and height takes precedence over the inner diameter.
    if (Forme == QLatin1String("C"))
        line += "C," + Taille(Diametre_Exterieur);
    else if (Forme == QLatin1String("O"))
        line += "O," + Taille(L_Exterieur) + 'X' + Taille(H_Exterieur);
    // Readers take a zero hole as a holed aperture and may refuse to stroke
    // with it; a size written as 0 is no hole.
    if (Largeur_Interieur > 0 && Hauteur_Interieur > 0)
        line += 'X' + Taille(Largeur_Interieur) + 'X' + Taille(Hauteur_Interieur);
    else if (Diametre_Interieur > 0)
        line += 'X' + Taille(Diametre_Interieur);
    return line + "*%\r";
}

bool Ouverture_Gerber::operator==(const Ouverture_Gerber& other) const
{
    return Forme == other.Forme && Diametre_Exterieur == other.Diametre_Exterieur
        && Diametre_Interieur == other.Diametre_Interieur && Largeur_Interieur == other.Largeur_Interieur
        && Hauteur_Interieur == other.Hauteur_Interieur && Nombre_Cotes == other.Nombre_Cotes
        && H_Exterieur == other.H_Exterieur && L_Exterieur == other.L_Exterieur;
}

size_t qHash(const Ouverture_Gerber& record, size_t seed) noexcept
{
    return qHashMulti(seed, record.Forme, record.Diametre_Exterieur, record.Diametre_Interieur,
        record.Largeur_Interieur, record.Hauteur_Interieur, record.Nombre_Cotes, record.H_Exterieur,
        record.L_Exterieur);
}
