#include "document/nets/ObjetPotentiel.h"

ObjetPotentiel::ObjetPotentiel(int32_t number, const QString& name)
    : Numero_Potentiel(number)
{
    if (!name.isEmpty())
        Names << name;
}

bool ObjetPotentiel::TrouverNom(const QString& name) const
{
    return !name.isEmpty() && Names.contains(name, Qt::CaseInsensitive);
}

QString ObjetPotentiel::DonnerNom() const
{
    if (!Names.isEmpty())
        return Names.first();
    return QStringLiteral("\u25CA ") + QString::number(Numero_Potentiel);
}
