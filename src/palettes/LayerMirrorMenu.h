#pragma once

#include "objects/Couche.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

// The mirror-layer menu of the layer properties dialog: one row per layer of
// the document, "i : name", the row number being the layer index.
struct LayerMirrorMenu {
    QStringList rows;
    int32_t selected = -1; // no row when the mirror index names no layer
    QString caption; // the selected row's number, else "Untitled"
    bool enabled = true; // the mirror of layer type 0 cannot change

    static LayerMirrorMenu GenererListeCouches(const Couche& layer, const std::vector<Couche>& layers);
};
