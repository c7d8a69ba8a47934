/*
 * Scales, rounds and measures coordinates, widening integers to 64 bits before subtracting so
 * distant points cannot overflow.
 */
#include "core/Mesures.h"

#include "platform/SafeMath.h"

#include <cmath>

namespace MethodesGlobales {

int32_t ConvertUnitToPix(int32_t coordinate, int32_t zoom, int32_t origin)
{
    const int64_t product = SafeMath::mul64(int64_t { coordinate } - origin, zoom);
    // Coordinate 25400, origin 0, zoom 100 gives 2540000 / 12700 = 200.
    return SafeMath::truncateToInt32(static_cast<double>(product) / 12700.0);
}

double Convert_Arrondir_um(double value, double step)
{
    // Written as a negation so that a NaN step also becomes 1.
    if (!(step >= 1.0))
        step = 1.0;
    return std::round(value / step) * step;
}

float LongueurSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    const auto dx = static_cast<float>(int64_t { x1 } - x2);
    const auto dy = static_cast<double>(int64_t { y1 } - y2);
    return static_cast<float>(std::sqrt(static_cast<double>(dx) * dx + dy * dy));
}

} // namespace MethodesGlobales
