#pragma once

#include <cstdint>

// Point transforms shared by the object bases. Results that would leave
// the 32-bit range are saturated.
namespace Geometry {

// Turns (x, y) about (cx, cy) by angle degrees, pi taken as 3.14159265359,
// both coordinates from the old point, rounded to the nearest integer.
void turn(int32_t& x, int32_t& y, int32_t cx, int32_t cy, int32_t angle);
// 2 c - v.
int32_t mirror(int32_t v, int32_t c);
// Mirrors (x, y) across the vertical line through cx (horizontal) or the
// horizontal line through cy.
void mirrorPoint(int32_t& x, int32_t& y, int32_t cx, int32_t cy, bool horizontal);
// (v - c) x k / 1000 + c, per-mille factor k, truncated toward zero.
int32_t scale(int32_t v, int32_t c, int32_t k);

} // namespace Geometry
