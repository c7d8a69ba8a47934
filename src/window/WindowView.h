#pragma once

#include "core/View.h"

#include <QMargins>
#include <QString>

#include <cstdint>

// What the window model asks of the widgets that show it. The Qt window
// implements it; a model without widgets (tests, headless runs) uses the
// do-nothing defaults.
class WindowView {
public:
    virtual ~WindowView() = default;

    // Window frame in screen pixels.
    virtual void setFrame(int32_t, int32_t, int32_t, int32_t) { }
    // What the window manager draws round the window (title bar, borders)
    // when the window is not maximised, and the height of the menu bar
    // above the views.
    virtual QMargins decorations() const { return {}; }
    virtual int32_t menuBarHeight() const { return 0; }
    virtual void setTitle(const QString&) { }
    // Shows the window in front of the others, with the keyboard.
    virtual void bringToFront() { }
    // The model is going: the widgets close and are destroyed once the
    // current event has returned.
    virtual void closeWindow() { }
    // Lays the controls out from the model's split line and visibility.
    virtual void layoutViews() { }
    // Shows the composed layers of a view again.
    virtual void repaintCanvas(View) { }
    virtual void setZoomCaption(View, const QString&) { }
    virtual void setGridCaption(View, const QString&) { }
    virtual void setCoordinates(View, const QString&) { }
    // Top left of the green point, window pixels.
    virtual void moveGreenPoint(int32_t, int32_t) { }
    virtual void setViewToggles(bool /*board*/, bool /*schematic*/) { }
    // Takes the keyboard focus away from the controls to the canvases.
    virtual void focusCanvas(View) { }
};
