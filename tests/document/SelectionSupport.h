#pragma once

// What the selection, selection-by-kind and handle tests share: the settings
// they read, put back afterwards, and a check that the selection list and
// the objects' marks agree.

#include "CoreTestState.h"
#include "DocumentDoubles.h"
#include "GlobalsGuard.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "ports/DocumentWindow.h"
#include "ports/Redraw.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>

// The settings the selection reads get known values for one test.
class SelectionSettingsGuard : public GlobalsGuard {
public:
    SelectionSettingsGuard()
    {
        set(Variables::MontrerPotentiel, false);
        set(Variables::SelectionCoucheSeulement, false);
        set(Variables::VoirLesLiens, true);
        set(Variables::Orthogonalite, false);
        set(Variables::Biseautomatique, false);
        set(Variables::Attirance_Polygones, false);
        set(Variables::Attirance_ToutesCouches, false);
        set(Variables::EpaisseurRoute, 500);
        set(Variables::Texte_Hauteur, 2000);
        set(Variables::Texte_Largeur, 1000);
        set(Variables::FormePleine, false);
        set(Variables::PastilleLargeur, 2000);
        set(Variables::PastilleHauteur, 2000);
        set(Variables::PastilleTrou, 700);
    }
};

// Every object is in the list exactly when it is marked, and at most once.
inline ::testing::AssertionResult marksAgree(const Class_Document& doc)
{
    for (const auto& object : doc.Objets) {
        const auto listed = std::ranges::count(doc.ObjetsSelectionnes, object.get());
        if (listed != (object->IsSelected ? 1 : 0))
            return ::testing::AssertionFailure()
                << "an object is listed " << listed << " times, marked " << object->IsSelected;
    }
    if (doc.ObjetsSelectionnes.size() != static_cast<size_t>(std::ranges::count_if(doc.Objets, [](const auto& object) {
            return object->IsSelected;
        })))
        return ::testing::AssertionFailure() << "the list holds an object that is not the document's";
    return ::testing::AssertionSuccess();
}

// Records the redraws the document asks of its window.
class DrawingWindow : public DocumentWindow {
public:
    int32_t Get_PasGrille(View) const override { return 500; }
    void activer_Document() override { }
    void Dessiner(Redraws layers, View side) override { log << redrawEntry(layers, side); }
    View CoteActif() const override { return side; }

    View side = View::Board;
    QStringList log;
};
