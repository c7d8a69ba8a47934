#include "document/file/ComponentFile.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileOpener.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

namespace {

// Numbers of the component's own document mean nothing in the target: the
// add operation computes them afresh, members included.
void clearNumbers(ZeSuperObjet& object)
{
    object.SetPotentiel_L(0);
    object.SetPotentiel_R(0);
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object))
        for (const auto& member : group->SousObjets)
            clearNumbers(*member);
}

void changeLayers(ZeSuperObjet& object, const std::vector<int32_t>& layers)
{
    if (object.Couche_R > 0 && object.Couche_R < static_cast<int32_t>(layers.size()))
        object.Couche_R = layers[static_cast<size_t>(object.Couche_R)];
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object))
        for (const auto& member : group->SousObjets)
            changeLayers(*member, layers);
}

// The index in the target of each component layer, by name; a layer the
// target lacks is appended and reported. Layer 0 stays: it is every layer.
std::vector<int32_t> pairLayers(const Class_Document& component, Class_Document& target)
{
    const size_t existingLayers = target.Couches.size();
    std::vector<int32_t> layers(component.Couches.size(), 0);
    for (size_t i = 1; i < component.Couches.size(); ++i) {
        const Couche& layerEntry = component.Couches[i];
        size_t j = 0;
        while (j < existingLayers && target.Couches[j].Nom.compare(layerEntry.Nom, Qt::CaseInsensitive) != 0)
            ++j;
        if (j == existingLayers) {
            j = target.Couches.size();
            target.Couches.push_back(layerEntry);
            MethodesGlobales::Erreur(QStringLiteral("This Layer must be added in layer list :"), layerEntry.Nom, 3);
        }
        layers[i] = static_cast<int32_t>(j);
    }
    // An appended layer's mirror is named by its index in the component.
    for (size_t j = existingLayers; j < target.Couches.size(); ++j) {
        const int32_t mirrorLayer = target.Couches[j].Couche_Miroire;
        if (mirrorLayer >= 0 && mirrorLayer < static_cast<int32_t>(layers.size()))
            target.Couches[j].Couche_Miroire = layers[static_cast<size_t>(mirrorLayer)];
    }
    return layers;
}

} // namespace

std::optional<std::vector<std::unique_ptr<ZeSuperObjet>>> ComponentFile::read(
    const QByteArray& bytes, const QString& path, Class_Document& target)
{
    Class_Document component(false);
    component.CheminFichier = path;
    if (NativeFileOpener::read(component, bytes, false) != NativeFileOpener::Result::Read)
        return std::nullopt;

    const std::vector<int32_t> layers = pairLayers(component, target);
    component.Selectionner_Tout(true, true);
    component.Selection_Translater(-component.PageL->OrigineX, -component.PageL->OrigineY, View::Schematic);
    component.Selection_Translater(-component.PageR->OrigineX, -component.PageR->OrigineY, View::Board);
    component.Selection_Desselectionner();

    std::vector<std::unique_ptr<ZeSuperObjet>> objects = std::move(component.Objets);
    component.Objets.clear();
    for (const auto& object : objects) {
        object->Changer_Document(&target);
        clearNumbers(*object);
        changeLayers(*object, layers);
        // The colours of the layers it lands on, not of the file's.
        object->SetGoodColor();
    }
    return objects;
}
