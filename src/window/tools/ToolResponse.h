#pragma once

#include "core/View.h"
#include "ports/Redraw.h"

#include <array>

// What a step of a tool did that the window shows and the document does not
// announce: the layers of each view to draw again, most often the overlay
// where the tool in progress is drawn. What the step changed in the
// document, the document announces itself; the window draws both once,
// when the user's action ends.
class ToolResponse {
public:
    // Nothing to show beyond what the document announces.
    ToolResponse() = default;
    ToolResponse(Redraws layers, View side) { layersOf(side) = layers; }
    // The tool moved on, or went: its drawing in the overlay of the view.
    static ToolResponse overlay(View side) { return { Redraw::Temporary, side }; }
    // The tool went, and had objects in both views.
    static ToolResponse overlays()
    {
        ToolResponse both = overlay(View::Schematic);
        both.layersOf(View::Board) = Redraw::Temporary;
        return both;
    }

    Redraws layers(View side) const { return perView[index(side)]; }

    // A step that runs another step does what both did.
    ToolResponse& operator|=(const ToolResponse& other)
    {
        perView[0] |= other.perView[0];
        perView[1] |= other.perView[1];
        return *this;
    }

private:
    static constexpr size_t index(View side) { return side == View::Schematic ? 0 : 1; }
    Redraws& layersOf(View side) { return perView[index(side)]; }

    std::array<Redraws, 2> perView {};
};
