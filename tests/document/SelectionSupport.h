#pragma once

// What the selection, selection-by-kind and handle tests share: the settings
// they read, put back afterwards, and a check that the selection list and
// the objects' marks agree.

#include "CoreTestState.h"
#include "DocumentDoubles.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/DocumentWindow.h"
#include "objects/ZeSuperObjet.h"

#include <gtest/gtest.h>

#include <QStringList>

#include <algorithm>
#include <tuple>
#include <type_traits>

// The settings the selection reads, and their values.
inline auto selectionSettings()
{
    return std::tie(Variables::MontrerPotentiel, Variables::SelectionCoucheSeulement, Variables::AttiranceMicroM,
        Variables::EtatSouris, Variables::VoirLesLiens, Variables::Orthogonalite, Variables::Biseautomatique,
        Variables::Attirance_Polygones, Variables::Attirance_ToutesCouches, Variables::EpaisseurRoute,
        Variables::Texte_Hauteur, Variables::Texte_Largeur, Variables::FormePleine, Variables::PastilleLargeur,
        Variables::PastilleHauteur, Variables::PastilleTrou);
}

template <class... T> std::tuple<std::remove_reference_t<T>...> valuesOf(const std::tuple<T...>& references)
{
    return references;
}

inline auto settingValues()
{
    return valuesOf(selectionSettings());
}

class SelectionSettingsGuard {
public:
    SelectionSettingsGuard()
    {
        Variables::MontrerPotentiel = false;
        Variables::SelectionCoucheSeulement = false;
        Variables::AttiranceMicroM = 0;
        Variables::EtatSouris = 0;
        Variables::VoirLesLiens = true;
        Variables::Orthogonalite = false;
        Variables::Biseautomatique = false;
        Variables::Attirance_Polygones = false;
        Variables::Attirance_ToutesCouches = false;
        Variables::EpaisseurRoute = 500;
        Variables::Texte_Hauteur = 2000;
        Variables::Texte_Largeur = 1000;
        Variables::FormePleine = false;
        Variables::PastilleLargeur = 2000;
        Variables::PastilleHauteur = 2000;
        Variables::PastilleTrou = 700;
    }
    ~SelectionSettingsGuard() { selectionSettings() = saved; }
    SelectionSettingsGuard(const SelectionSettingsGuard&) = delete;
    SelectionSettingsGuard& operator=(const SelectionSettingsGuard&) = delete;

private:
    decltype(settingValues()) saved = settingValues();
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
    int32_t Get_PasGrille(bool) const override { return 500; }
    void activer_Document() override { }
    void Dessiner(bool background, bool objects, bool overlay, bool side) override
    {
        log << QStringLiteral("Dessiner %1 %2 %3 %4").arg(background).arg(objects).arg(overlay).arg(side);
    }
    bool CoteActif() const override { return side; }

    bool side = false;
    QStringList log;
};
