#pragma once

#include <cstdint>

// An edit performed at clicked points once they are all given, about the
// selection unless said otherwise.
enum class DelayedAction : int32_t {
    // By the vector from the first point to the second.
    Move = 310,
    Rotate90 = 320,
    Rotate270 = 330,
    // Board only.
    Rotate45 = 340,
    // Board only: by an angle asked for.
    RotateByAngle = 345,
    MirrorHorizontal = 350,
    MirrorVertical = 360,
    // Board only: bevels the track corners at the point, selected or not.
    BevelCorner = 370,
};
