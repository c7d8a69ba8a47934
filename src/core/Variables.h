#pragma once

#include <QColor>
#include <QString>

#include <cstdint>

#include <memory>
#include <vector>

class ClassPage;

// The program's global state and user settings.
namespace Variables {

// Name of the chosen language folder; empty = not chosen yet, "<none>" = no translation.
extern QString FichierLangue;
// The chosen language folder, ending with "/"; every file of it is named by appending to it.
extern QString DossierData;
// Translation problems are also shown on the status line.
extern bool DisplayMissingTraduction;
// The page-size catalogue, in file order.
extern std::vector<std::unique_ptr<ClassPage>> PagesList;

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
