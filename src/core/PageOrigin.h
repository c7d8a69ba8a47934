#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace PageOrigin {

// A page origin is negated to shift a component or a pad shape onto it: it
// lies within +-INT32_MAX, where the negation does too.
inline int32_t inRange(int64_t value)
{
    constexpr int64_t limit = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(value, -limit, limit));
}

} // namespace PageOrigin
