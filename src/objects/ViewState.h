#pragma once

#include "core/View.h"

#include <cstdint>

class Graphics;

// What the objects read of the view they draw into: the visible rectangle,
// the zoom, the scroll origin, the grid step and the current drawing target.
// The document window's canvas owns one per view and keeps it up to date.
struct ViewState {
    static constexpr int32_t PasSchemaDefaut = 2000;
    static constexpr int32_t PasRoutageDefaut = 2540;
    static constexpr int32_t defaultGridStep(View side)
    {
        return side == View::Schematic ? PasSchemaDefaut : PasRoutageDefaut;
    }

    View side = View::Schematic; // The view drawn
    // Visible rectangle, micrometres.
    int32_t WinXMin = 0;
    int32_t WinXMax = 0;
    int32_t WinYMin = 0;
    int32_t WinYMax = 0;
    int32_t Zoom = 100; // percent; at 100 one pixel is 127 micrometres
    // Document point shown at the view's top-left pixel, micrometres.
    int32_t ScrollX = 0;
    int32_t ScrollY = 0;
    int32_t Unite_Pas = PasSchemaDefaut;
    // The picture objects draw into now; not owned.
    Graphics* ActualPicture = nullptr;
    // True while several threads draw the picture at once, each its own band
    // of rows: drawing must then change nothing in the objects.
    bool inBands = false;
};
