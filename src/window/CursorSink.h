#pragma once

#include "window/CursorShape.h"

// Where the window model sets its pointer shape; the window shell shows it
// over both canvases.
class CursorSink {
public:
    virtual ~CursorSink() = default;
    virtual void setCursor(CursorShape cursor) = 0;
};
