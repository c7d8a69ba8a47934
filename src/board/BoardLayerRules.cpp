/*
 * Looks up an object's layer through its document and derives what that layer permits. The lookups
 * accept a missing document or layer, answering -1 or not visible, and the hit test and the
 * connection list entry rest on them.
 */
#include "board/BoardLayerRules.h"

#include "core/Variables.h"
#include "objects/ObjectDocument.h"
#include "objects/ZeSuperObjet.h"

namespace BoardLayerRules {

int32_t layerType(const ZeSuperObjet& object)
{
    const Couche* layer = object.MonDoc != nullptr ? object.MonDoc->layerAt(object.Couche_R) : nullptr;
    return layer != nullptr ? layer->Type : -1;
}

bool layerVisible(const ZeSuperObjet& object)
{
    const Couche* layer = object.MonDoc != nullptr ? object.MonDoc->layerAt(object.Couche_R) : nullptr;
    return layer != nullptr && layer->Visible;
}

bool reachable(const ZeSuperObjet& object)
{
    // layerVisible must stay first: it is true only when MonDoc is set, which the next operand
    // dereferences.
    return layerVisible(object)
        && (object.Couche_R == object.MonDoc->RoutageCoucheDeTravail || !Variables::SelectionCoucheSeulement);
}

void extract(ZeSuperObjet& object)
{
    if (object.MonDoc == nullptr || layerType(object) == Couche::TypeComposants) {
        object.Electric = false;
        return;
    }
    // The list receives the object's address, without a check for an earlier entry.
    object.MonDoc->Electric_List_Objet_Routage.push_back(&object);
    object.Electric = true;
}

} // namespace BoardLayerRules
