#pragma once

#include <cstdint>

struct ViewState;

// Micrometres to the pixels of one picture: the board view's (its zoom and
// scroll origin) or the board printout's (PrintR_Res per millimetre, the
// document origin at pixel 0). Drawing and printing share their figures
// through it, so the two differ only where the rules do.
class BoardPixels {
public:
    static BoardPixels vue(const ViewState& canvas);
    // Reads PrintR_Res and IMP_PointMin now.
    static BoardPixels impression();

    int32_t x(int32_t v) const;
    int32_t y(int32_t v) const;
    int32_t longueur(int32_t v) const;
    // The pen of a stroke of that width: never thinner than the picture's
    // thinnest pen (one pixel in the view, IMP_PointMin on paper).
    int32_t stylo(int32_t width) const;

private:
    BoardPixels(bool printer, int32_t zoom, int32_t originX, int32_t originY, int32_t thinnest);

    bool printer;
    int32_t zoom;
    int32_t originX;
    int32_t originY;
    int32_t thinnest;
};
