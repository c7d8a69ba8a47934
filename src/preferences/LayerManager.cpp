#include "preferences/LayerManager.h"

#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "palettes/SheetsLayersActions.h"

#include <algorithm>

namespace {

// What ZeSuperObjet::ChangeCouche does to a board object's layer index.
void renumber(int32_t& index, bool insert, int32_t changed, int32_t target)
{
    if (target == -1 && index >= changed)
        index += insert ? 1 : -1;
    else if (index == changed)
        index = target;
}

void refuser()
{
    MethodesGlobales::Erreur(QStringLiteral("You can't modify the layer 0 !"), QString(), 3);
}

} // namespace

std::vector<LayerManager::Row> LayerManager::GenererListeCouches(const Class_Document& document)
{
    std::vector<Row> rows;
    for (size_t i = 0; i < document.Couches.size(); ++i) {
        const Couche& layer = document.Couches[i];
        Row row { layer.Nom, layer.Couleur, QString(), std::nullopt };
        const Couche* mirror = document.layerAt(layer.Couche_Miroire);
        if (i > 0 && mirror != nullptr) {
            row.mirrorLayer = mirror->Nom;
            row.mirrorColour = mirror->Couleur;
        }
        rows.push_back(row);
    }
    return rows;
}

bool LayerManager::BoutonAjouter(Class_Document& document, int32_t selected)
{
    if (selected < 0 || selected > document.lastLayerIndex()) {
        refuser();
        return false;
    }
    // The dialog shows the layers as they are before the insertion, so the
    // new layer's mirror index is renumbered with the others.
    Couche layer;
    const int32_t at = selected + 1;
    document.Couches.insert(document.Couches.begin() + at, layer);
    change(document, true, at, -1);
    clampToRange(document);
    return true;
}

bool LayerManager::BoutonSupprimer(Class_Document& document, int32_t selected)
{
    if (selected <= 0 || selected > document.lastLayerIndex()) {
        refuser();
        return false;
    }
    document.Couches.erase(document.Couches.begin() + selected);
    change(document, false, selected, -1);
    clampToRange(document);
    return true;
}

bool LayerManager::DragReorderRows(Class_Document& document, int32_t from, int32_t to)
{
    const int32_t last = document.lastLayerIndex();
    to = std::min(to, last);
    if (from <= 0 || from > last || to <= 0 || to == from)
        return false;
    Couche moved = document.Couches[static_cast<size_t>(from)];
    document.Couches.erase(document.Couches.begin() + from);
    document.Couches.insert(document.Couches.begin() + to, moved);
    // Open a free index beside the place of arrival, move the dragged
    // layer's objects into it, close the gap it left behind.
    if (from < to) {
        change(document, true, to + 1, -1);
        change(document, true, from, to + 1);
        change(document, false, from, -1);
    } else {
        change(document, true, to, -1);
        change(document, true, from + 1, to);
        change(document, false, from + 1, -1);
    }
    clampToRange(document);
    return true;
}

bool LayerManager::DoubleClick(Class_Document& document, int32_t row)
{
    return SheetsLayersActions::layerProperties(&document, row);
}

int32_t LayerManager::RangApresDepot(int32_t from, int32_t insertion, int32_t count)
{
    insertion = std::clamp(insertion, 0, count);
    // Taking the row out first shifts the rows below it up by one.
    const int32_t to = insertion > from ? insertion - 1 : insertion;
    return std::min(to, count - 1);
}

void LayerManager::change(Class_Document& document, bool insert, int32_t index, int32_t target)
{
    document.Couches_Changer(insert, index, target, false);
    renumber(document.RoutageCoucheDeTravail, insert, index, target);
    for (Couche& layer : document.Couches)
        renumber(layer.Couche_Miroire, insert, index, target);
    // Undo must bring the objects back onto the layers they were on.
    if (document.DocSauve != nullptr)
        document.DocSauve->followLayerChange(insert, index, target, document.Objets);
}

void LayerManager::clampToRange(Class_Document& document)
{
    const int32_t last = document.lastLayerIndex();
    document.RoutageCoucheDeTravail = std::clamp(document.RoutageCoucheDeTravail, 0, last);
    for (Couche& layer : document.Couches)
        layer.Couche_Miroire = std::clamp(layer.Couche_Miroire, 0, last);
    if (document.DocSauve != nullptr)
        document.DocSauve->layerCount = last + 1;
}
