/*
 * Gives a net the name to show, falling back on its number while it has none; empty names are
 * neither stored at construction nor matched.
 */
#include "document/nets/ObjetPotentiel.h"

#include <charconv>
#include <iterator>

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

// One allocation a name: the nets palette names thousands of nets at a time.
QString ObjetPotentiel::DonnerNom() const
{
    if (!Names.isEmpty())
        return Names.first();
    // The longest number, -2147483648, takes 11 characters, so to_chars always has room.
    char digits[12];
    const char* end = std::to_chars(std::begin(digits), std::end(digits), Numero_Potentiel).ptr;
    QString name;
    name.reserve(2 + (end - digits));
    return name.append(u'\u25CA').append(u' ').append(QLatin1StringView(digits, end));
}
