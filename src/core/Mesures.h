#pragma once

#include <cstdint>

// Conversions between document micrometres and view pixels, and lengths.
namespace MethodesGlobales {

// View pixel of a coordinate: (coordinate - origin) x zoom / 12700, truncated;
// formed in 64 bits and saturated, so a far point never wraps around.
int32_t ConvertUnitToPix(int32_t coordinate, int32_t zoom, int32_t origin);

// The multiple of step nearest to value (halves away from zero); a step
// below 1 is taken as 1.
double Convert_Arrondir_um(double value, double step);

// Distance between two points, in single precision.
float LongueurSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

} // namespace MethodesGlobales
