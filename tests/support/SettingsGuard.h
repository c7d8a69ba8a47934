#pragma once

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
    ~SettingsGuard()
    {
        Variables::Color_LightedObjets = saved.lighted;
        Variables::Color_SelectedObjets = saved.selected;
        Variables::Color_SelectedPotential = saved.potential;
        Variables::ImprimeEnCouleur = saved.colourPrint;
        Variables::MontrerPotentiel = saved.showNet;
        Variables::SelectionCoucheSeulement = saved.workingLayerOnly;
        Variables::Attirance_ToutesCouches = saved.snapAllLayers;
        Variables::Attirance_Polygones = saved.snapPolygons;
        Variables::Orthogonalite = saved.orthogonal;
        Variables::FormePleine = saved.filled;
        Variables::Forme_Couleur = saved.shapeColour;
    }
    SettingsGuard(const SettingsGuard&) = delete;
    SettingsGuard& operator=(const SettingsGuard&) = delete;

private:
    struct {
        QColor lighted = Variables::Color_LightedObjets;
        QColor selected = Variables::Color_SelectedObjets;
        QColor potential = Variables::Color_SelectedPotential;
        bool colourPrint = Variables::ImprimeEnCouleur;
        bool showNet = Variables::MontrerPotentiel;
        bool workingLayerOnly = Variables::SelectionCoucheSeulement;
        bool snapAllLayers = Variables::Attirance_ToutesCouches;
        bool snapPolygons = Variables::Attirance_Polygones;
        bool orthogonal = Variables::Orthogonalite;
        bool filled = Variables::FormePleine;
        QColor shapeColour = Variables::Forme_Couleur;
    } saved;
};
