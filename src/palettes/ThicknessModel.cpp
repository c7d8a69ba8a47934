#include "palettes/ThicknessModel.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "palettes/SizeEntry.h"
#include "window/CurrentWindow.h"
#include "window/Window_Document.h"

#include <algorithm>

int32_t& ThicknessModel::settingValue(Field field, int32_t index)
{
    switch (field) {
    case Field::HauteurPastille:
        return Variables::PastilleHauteur;
    case Field::LargeurPastille:
        return Variables::PastilleLargeur;
    case Field::TrouPastille:
        return Variables::PastilleTrou;
    case Field::Route:
        return Variables::EpaisseurRouteTab[static_cast<size_t>(std::clamp(index, 0, 2))];
    case Field::HauteurTexte:
        return Variables::Texte_Hauteur;
    case Field::LargeurTexte:
        return Variables::Texte_Largeur;
    case Field::EpaisseurTexte:
        break;
    }
    return Variables::Texte_EpaisseurT;
}

QString ThicknessModel::initialText(Field field, int32_t index)
{
    return MethodesGlobales::Afficher_Mesure(settingValue(field, index), true, true);
}

bool ThicknessModel::take(Field field, int32_t index, const QString& text)
{
    const auto size = SizeEntry::read(text);
    if (!size)
        return false;
    if (field == Field::Route) {
        Variables::EpaisseurRoute = *size;
        settingValue(field, index) = *size;
        return true;
    }
    settingValue(field, index) = *size;
    if (Variables::CurrentWindow != nullptr)
        Variables::CurrentWindow->Action_ChangeProperties();
    return true;
}

bool ThicknessModel::choosePreset(const QString& text)
{
    const auto size = SizeEntry::read(text);
    if (!size)
        return false;
    Variables::EpaisseurRoute = *size;
    return true;
}
