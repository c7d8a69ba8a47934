#include "board/Ouverture_Gerber.h"

QString Ouverture_Gerber::Taille(int32_t micrometres)
{
    const int32_t value = micrometres < 0 ? 0 : micrometres;
    const int32_t whole = value / 1000;
    const QString decimals = QStringLiteral("%1").arg(value % 1000, 3, 10, QLatin1Char('0'));
    return (whole == 0 ? QString() : QString::number(whole)) + QLatin1Char('.') + decimals;
}

QString Ouverture_Gerber::GenererOuverture() const
{
    QString line = QStringLiteral("%ADD") + QString::number(static_cast<int64_t>(Index) + 10);
    if (Forme == QLatin1String("C"))
        line += QStringLiteral("C,") + Taille(Diametre_Exterieur);
    else if (Forme == QLatin1String("O"))
        line += QStringLiteral("O,") + Taille(L_Exterieur) + QLatin1Char('X') + Taille(H_Exterieur);
    if (Largeur_Interieur != 0 && Hauteur_Interieur != 0)
        line += QLatin1Char('X') + Taille(Largeur_Interieur) + QLatin1Char('X') + Taille(Hauteur_Interieur);
    else
        line += QLatin1Char('X') + Taille(Diametre_Interieur);
    return line + QStringLiteral("*%\r");
}

bool Ouverture_Gerber::operator==(const Ouverture_Gerber& other) const
{
    return Forme == other.Forme && Diametre_Exterieur == other.Diametre_Exterieur
        && Diametre_Interieur == other.Diametre_Interieur && Largeur_Interieur == other.Largeur_Interieur
        && Hauteur_Interieur == other.Hauteur_Interieur && Nombre_Cotes == other.Nombre_Cotes
        && H_Exterieur == other.H_Exterieur && L_Exterieur == other.L_Exterieur;
}
