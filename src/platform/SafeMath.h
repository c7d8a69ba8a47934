#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Products of lengths are formed in 64 bits and stored back saturated, so a
// huge coordinate never wraps around.
namespace SafeMath {

constexpr int64_t mul64(int64_t a, int64_t b) { return a * b; }

constexpr int32_t saturate(int64_t value)
{
    if (value > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// A coordinate moved by an offset, saturated.
constexpr int32_t add(int64_t a, int64_t b) { return saturate(a + b); }

// Drops the fraction (toward zero); NaN gives 0.
inline int32_t truncateToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    if (value >= 2147483647.0)
        return std::numeric_limits<int32_t>::max();
    if (value <= -2147483648.0)
        return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}

// Nearest integer, halves away from zero; NaN gives 0.
inline int32_t roundToInt32(double value)
{
    if (std::isnan(value))
        return 0;
    return truncateToInt32(std::round(value));
}

} // namespace SafeMath
