#pragma once

#include <QString>

#include <cstdint>

// What the document window asks of the tool palette and of the
// sheets-and-layers palette. The palettes install one; until then the
// window asks nothing.
class PaletteBridge {
public:
    virtual ~PaletteBridge() = default;

    // Releases every tool button that is down.
    virtual void Deboutonner() = 0;
    // The tool palette's page: 0 schematic tools, 1 board tools.
    virtual void setToolPage(int32_t page) = 0;
    // The sheets-and-layers palette's page: 0 sheets, 1 layers; only while
    // that palette is shown.
    virtual void setLayerPage(int32_t page) = 0;
    // Shows a toggle button released: "BoutonScrollerMain" of the tool
    // palette, "Bouton_CherchePotentiel" of the nets palette.
    virtual void releaseButton(const QString&) { }
    // A document window has gone: with none left, the tool palette takes
    // the keyboard, so that the menu shortcuts still work.
    virtual void documentWindowClosed() { }

    // nullptr when none is installed.
    static PaletteBridge* current();
    static void install(PaletteBridge* bridge);
};
