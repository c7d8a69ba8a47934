#include "palettes/ThicknessModel.h"

#include "core/Mesures.h"
#include "core/Variables.h"
#include "palettes/TailleSaisie.h"
#include "window/CurrentWindow.h"
#include "window/Window_Document.h"

#include <algorithm>

int32_t& ThicknessModel::reglage(Champ field, int32_t index)
{
    switch (field) {
    case Champ::HauteurPastille:
        return Variables::PastilleHauteur;
    case Champ::LargeurPastille:
        return Variables::PastilleLargeur;
    case Champ::TrouPastille:
        return Variables::PastilleTrou;
    case Champ::Route:
        return Variables::EpaisseurRouteTab[static_cast<size_t>(std::clamp(index, 0, 2))];
    case Champ::HauteurTexte:
        return Variables::Texte_Hauteur;
    case Champ::LargeurTexte:
        return Variables::Texte_Largeur;
    case Champ::EpaisseurTexte:
        break;
    }
    return Variables::Texte_EpaisseurT;
}

QString ThicknessModel::texteInitial(Champ field, int32_t index)
{
    return MethodesGlobales::Afficher_Mesure(reglage(field, index), true, true);
}

bool ThicknessModel::prendre(Champ field, int32_t index, const QString& text)
{
    const auto size = TailleSaisie::lire(text);
    if (!size)
        return false;
    if (field == Champ::Route) {
        Variables::EpaisseurRoute = *size;
        reglage(field, index) = *size;
        return true;
    }
    reglage(field, index) = *size;
    if (Variables::CurrentWindow != nullptr)
        Variables::CurrentWindow->Action_ChangeProperties();
    return true;
}

bool ThicknessModel::choisirPreset(const QString& text)
{
    const auto size = TailleSaisie::lire(text);
    if (!size)
        return false;
    Variables::EpaisseurRoute = *size;
    return true;
}
