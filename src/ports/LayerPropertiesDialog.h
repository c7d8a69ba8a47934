#pragma once

class Couche;

// The modal layer properties dialog. The window layer installs itself here;
// until one is installed a layer's properties stay as they are.
class LayerPropertiesDialog {
public:
    virtual ~LayerPropertiesDialog() = default;
    // Edits the layer's name, colour, type and mirror layer in place and
    // returns once the dialog is closed.
    virtual void FenetreProprieteCouche(Couche& layer) = 0;

    // nullptr when none is installed.
    static LayerPropertiesDialog* current();
    static void install(LayerPropertiesDialog* dialog);
};
