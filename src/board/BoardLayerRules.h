#pragma once

#include <cstdint>

class ZeSuperObjet;

// The layer rules the board kinds share for hit tests and connectivity.
namespace BoardLayerRules {

// Type of the object's layer in its document, -1 when there is no such layer.
int32_t layerType(const ZeSuperObjet& object);
// The object's layer is visible in its document.
bool layerVisible(const ZeSuperObjet& object);
// The mouse may hit the object: its layer is visible, and it is the working
// layer unless objects of every layer can be selected.
bool reachable(const ZeSuperObjet& object);
// Enters the object in its document's board connection list, except on a
// component legend layer, which never conducts.
void extract(ZeSuperObjet& object);

} // namespace BoardLayerRules
