/*
 * Collects objects per layer by handing itself to each one, which then adds itself through the
 * Ajouter methods. List 0 is the hole pass and layer n is list n + 1. The lists hold plain
 * pointers, so the objects must outlive them.
 */
#include "objects/GerberLayerLists.h"

#include "objects/ZeSuperObjet.h"

#include <algorithm>

GerberLayerLists::GerberLayerLists(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, int32_t layers)
    : GerberLayerLists(objects, 0, objects.size(), layers, true)
{
}

GerberLayerLists::GerberLayerLists(
    const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, size_t first, size_t last, int32_t layers, bool layOut)
    : lists(static_cast<size_t>(std::max(layers, 0)) + 1)
    , layOutAllowed(layOut)
{
    for (size_t i = first; i < last && i < objects.size(); ++i)
        objects[i]->sortOntoGerberLayers(*this);
}

// With the hole list alone, Ajouter and AjouterPartout store nothing, while AjouterTrous still
// does.
GerberLayerLists::GerberLayerLists(bool layOut)
    : lists(1)
    , layOutAllowed(layOut)
{
}

void GerberLayerLists::Ajouter(ZeSuperObjet& object, int32_t layer)
{
    if (layer >= 0 && static_cast<size_t>(layer) + 1 < lists.size())
        lists[static_cast<size_t>(layer) + 1].push_back(&object);
}

void GerberLayerLists::AjouterPartout(ZeSuperObjet& object)
{
    for (size_t i = 1; i < lists.size(); ++i)
        lists[i].push_back(&object);
}

void GerberLayerLists::AjouterTrous(ZeSuperObjet& object)
{
    lists.front().push_back(&object);
}

const std::vector<ZeSuperObjet*>& GerberLayerLists::Objets(int32_t layer) const
{
    // The result is a reference, so the empty list must outlive the call.
    static const std::vector<ZeSuperObjet*> none;
    if (layer < Trous || static_cast<size_t>(layer - Trous) >= lists.size())
        return none;
    return lists[static_cast<size_t>(layer - Trous)];
}
