#pragma once

#include <cstdint>

// The mouse state of the document's canvases, in either view.
enum class MouseState : int32_t {
    Up = 0,
    ButtonDown = 1000,
    Dragging = 1100,
};
