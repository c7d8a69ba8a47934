#pragma once

#include "core/View.h"
#include "window/MouseState.h"

#include <cstdint>

// What the two canvases and the window share while the pointer works, in
// document micrometres: where it is, where its button went down, where the
// pending objects of the tool in progress were last carried to, and what
// the press started.
struct PointerState {
    // Where the button went down, not snapped: a rubber band starts there.
    int32_t SourisDwnX = 0;
    int32_t SourisDwnY = 0;
    // Where the pointer is, not snapped.
    int32_t SourisX = 0;
    int32_t SourisY = 0;
    // The snapped point the pending objects were last carried to.
    int32_t SourisX2 = 0;
    int32_t SourisY2 = 0;
    MouseState EtatSouris = MouseState::Up;
    // The press grabbed the selection, or one of its handles.
    bool Drag_EnCours = false;
    bool Deform_EnCours = false;
    // The view the pointer is over.
    View CoteSurvole = View::Board;
    // The hand tool: a drag scrolls the view.
    bool Scroll_Main = false;
};
