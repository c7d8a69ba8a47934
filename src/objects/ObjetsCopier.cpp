// The clipboard is declared with the other globals; it is defined here,
// where the objects it owns are complete.
#include "core/Variables.h"
#include "objects/ZeSuperObjet.h"

std::vector<std::unique_ptr<ZeSuperObjet>> Variables::ObjetsCopier;
