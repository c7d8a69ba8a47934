#pragma once

#include "window/Curseur.h"

// Where the window model sets its pointer shape; the window shell shows it
// over both canvases.
class CursorSink {
public:
    virtual ~CursorSink() = default;
    virtual void setCursor(Curseur cursor) = 0;
};
