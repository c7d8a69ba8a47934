#pragma once

#include "ports/Port.h"

class Couche;

// The modal layer properties dialog. The window layer installs itself here;
// until one is installed a layer's properties stay as they are.
class LayerPropertiesDialog : public Port<LayerPropertiesDialog> {
public:
    virtual ~LayerPropertiesDialog() = default;
    // Edits the layer's name, colour, type and mirror layer in place and
    // returns once the dialog is closed.
    virtual void FenetreProprieteCouche(Couche& layer) = 0;
};
