#include "core/Variables.h"

namespace Variables {

// Until the settings are read every global is False, 0 or black.
int32_t AttiranceMicroM = 0;
bool MontrerPotentiel = false;
QColor Forme_Couleur = QColor(0, 0, 0);
bool FormePleine = false;
bool Attirance_ToutesCouches = false;
bool Attirance_Polygones = false;
QColor Color_SelectedPotential = QColor(0, 0, 0);
QColor Color_SelectedObjets = QColor(0, 0, 0);
QColor Color_LightedObjets = QColor(0, 0, 0);
bool Orthogonalite = false;
bool SelectionCoucheSeulement = false;
bool ImprimeEnCouleur = false;

} // namespace Variables
