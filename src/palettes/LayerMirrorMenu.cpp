/*
 * Builds the menu's rows, caption and enabled state from a layer's type and mirror index and the
 * list of layers.
 */
#include "palettes/LayerMirrorMenu.h"

#include "core/LANGAGE.h"

LayerMirrorMenu LayerMirrorMenu::GenererListeCouches(const Couche& layer, const std::vector<Couche>& layers)
{
    LayerMirrorMenu menu;
    menu.caption = QStringLiteral("Untitled");
    if (layer.Type == Couche::TypeBords) {
        menu.enabled = false;
        menu.caption = LANGAGE::Langue(QStringLiteral("layer 0"), QStringLiteral("WindowLayerProp"));
        return menu;
    }
    for (size_t i = 0; i < layers.size(); ++i)
        menu.rows << QString::number(i) + QStringLiteral(" : ") + layers[i].Nom;
    // With 3 layers, index 2 gives caption "2"; 3 or -1 leaves "Untitled" and no selection.
    if (layer.Couche_Miroire >= 0 && layer.Couche_Miroire < menu.rows.size()) {
        menu.selected = layer.Couche_Miroire;
        menu.caption = QString::number(layer.Couche_Miroire);
    }
    return menu;
}
