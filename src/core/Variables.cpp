#include "core/Variables.h"

#include "document/ClassPage.h"

namespace Variables {

QString FichierLangue;
QString DossierData;
// Off until the settings are read, so the language loader's own reports
// reach the log and the history but not the status line.
bool DisplayMissingTraduction = false;
std::vector<std::unique_ptr<ClassPage>> PagesList;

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
