#pragma once

#include <QColor>
#include <cstdint>

// Settings and global state shared by the whole program.
namespace Variables {

extern int32_t AttiranceMicroM;
extern bool MontrerPotentiel;
extern QColor Forme_Couleur;
extern bool FormePleine;
extern bool Attirance_ToutesCouches;
extern bool Attirance_Polygones;
extern QColor Color_SelectedPotential;
extern QColor Color_SelectedObjets;
extern QColor Color_LightedObjets;
extern bool Orthogonalite;
extern bool SelectionCoucheSeulement;
extern bool ImprimeEnCouleur;

} // namespace Variables
