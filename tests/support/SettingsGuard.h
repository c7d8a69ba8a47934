#pragma once

#include "SettingsSnapshot.h"
#include "core/Variables.h"

// Gives the settings the objects read known values for one test and puts
// the previous ones back afterwards.
class SettingsGuard {
public:
    SettingsGuard()
    {
        Variables::Color_LightedObjets = QColor(255, 0, 204);
        Variables::Color_SelectedObjets = QColor(255, 0, 0);
        Variables::Color_SelectedPotential = QColor(255, 0, 255);
        Variables::ImprimeEnCouleur = true;
        Variables::MontrerPotentiel = false;
        Variables::SelectionCoucheSeulement = false;
        Variables::Attirance_ToutesCouches = false;
        Variables::Attirance_Polygones = false;
        Variables::Orthogonalite = false;
        Variables::FormePleine = false;
        Variables::Forme_Couleur = QColor(0, 0, 0);
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    SettingsSnapshot saved;
};
