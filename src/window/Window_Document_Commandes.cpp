#include "window/Window_Document.h"

#include "core/ClassPage.h"
#include "core/FileReading.h"
#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileOpener.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "window/tools/ActionClass.h"

#include <QFileInfo>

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

// The object rebuilds its handles as it is reshaped, so the window keeps its
// own copy of the one grabbed: a drag step never reads a handle that is gone.
bool Window_Document::Selection_GetCliqued_Poignee(bool side)
{
    const ZeSuperPoignee* found
        = MyDocument != nullptr ? MyDocument->Selection_GetCliqued_Poignee(SourisX2, SourisY2, side) : nullptr;
    grabbedHandle.reset();
    Poignee_Tempo = nullptr;
    if (found == nullptr)
        return false;
    grabbedHandle = std::make_unique<ZeSuperPoignee>(found->X, found->Y, found->Segment, 0, found->Type, nullptr, side);
    Poignee_Tempo = grabbedHandle.get();
    return true;
}

// A row of the nets palette: "◊ 12" for a net without a name, else a name.
void Window_Document::ChercherPotentiel(const QString& name)
{
    if (MyDocument == nullptr)
        return;
    const int32_t net = name.contains(QStringLiteral("\u25CA ")) ? name.mid(2).toInt()
                                                                 : MyDocument->Electric_Potentiels_TrouverNum(name);
    MyDocument->Chercher_Potentiel(net);
    Dessiner(false, true, true, true);
    Dessiner(false, true, true, false);
}

// The component file is read into a document of its own, neither checked
// nor activated, so the application's last document and the target's nets
// stay as they were; its objects become the pending objects of placement.
void Window_Document::AjouterComposant(const QString& path)
{
    if (MyDocument == nullptr)
        return;
    const QFileInfo file(path);
    QByteArray bytes;
    QString reason;
    if (path.isEmpty() || !FileReading::read(file.absoluteFilePath(), bytes, nullptr, &reason)) {
        MethodesGlobales::Erreur(QStringLiteral("Erreur in Opening component file\u00A0!"),
            FileReports::withReason(file.absoluteFilePath(), reason), 2);
        return;
    }
    Class_Document component(false);
    component.CheminFichier = file.absoluteFilePath();
    if (NativeFileOpener::read(component, bytes, false) != NativeFileOpener::Result::Read)
        return;
    LastComponentPath = path;

    const std::vector<int32_t> layers = pairLayers(component, *MyDocument);
    component.Selectionner_Tout(true, true);
    component.Selection_Translater(-component.PageL->OrigineX, -component.PageL->OrigineY, true);
    component.Selection_Translater(-component.PageR->OrigineX, -component.PageR->OrigineY, false);
    component.Selection_Desselectionner();

    ActionClass& tool = Tools.newTool();
    tool.ObjetsEnAttente = std::move(component.Objets);
    component.Objets.clear();
    for (const auto& object : tool.ObjetsEnAttente) {
        object->Changer_Document(MyDocument);
        clearNumbers(*object);
        changeLayers(*object, layers);
        // The colours of the layers it lands on, not of the file's.
        object->SetGoodColor();
    }
    Action_Preparer(ToolCode::PlaceComponent);
}
