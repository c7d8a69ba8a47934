#pragma once

#include <QString>

// What the tool engine asks of the palettes: show a toggle button released
// ("BoutonScrollerMain" of the tool palette, "Bouton_CherchePotentiel" of the
// nets palette). The palettes install one; until then nothing is shown.
class ToolPaletteBridge {
public:
    virtual ~ToolPaletteBridge() = default;
    virtual void releaseButton(const QString& button) = 0;

    // nullptr when none is installed.
    static ToolPaletteBridge* current();
    static void install(ToolPaletteBridge* bridge);
};
