/*
 * Sets the number, and lists the name unless it is empty.
 */
#include "document/ObjetPotentiel.h"

ObjetPotentiel::ObjetPotentiel(int32_t number, const QString& name)
    : Numero_Potentiel(number)
{
    if (!name.isEmpty())
        Names << name;
}
