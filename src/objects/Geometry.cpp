/*
 * Transforms coordinates about a centre, widening them before they are subtracted so that distant
 * points do not overflow midway.
 */
#include "objects/Geometry.h"

#include "platform/SafeMath.h"

#include <cmath>

namespace Geometry {

void turn(int32_t& x, int32_t& y, int32_t cx, int32_t cy, int32_t angle)
{
    // Whole turns leave the point where it is, without the sine and cosine.
    if (angle % 360 == 0)
        return;
    const double a = angle * 3.14159265359 / 180.0;
    const auto dx = static_cast<double>(int64_t { x } - cx);
    const auto dy = static_cast<double>(int64_t { y } - cy);
    // Both lines use dx and dy because x is overwritten first: (10, 0) turned 90 degrees about the
    // origin gives (0, 10).
    x = SafeMath::roundToInt32(dx * std::cos(a) - dy * std::sin(a) + cx);
    y = SafeMath::roundToInt32(dx * std::sin(a) + dy * std::cos(a) + cy);
}

int32_t mirror(int32_t v, int32_t c)
{
    return SafeMath::saturate(2 * int64_t { c } - v);
}

void mirrorPoint(int32_t& x, int32_t& y, int32_t cx, int32_t cy, bool horizontal)
{
    if (horizontal)
        x = mirror(x, cx);
    else
        y = mirror(y, cy);
}

int32_t scale(int32_t v, int32_t c, int32_t k)
{
    // The cut comes after c is added: v 10, c 3, k 1500 gives 10.5 + 3, so 13.
    const int64_t product = SafeMath::mul64(int64_t { v } - c, k);
    return SafeMath::truncateToInt32(static_cast<double>(product) / 1000.0 + c);
}

} // namespace Geometry
