/*
 * Gives tests an object's four limits as one value, compared in one assertion and printed as
 * ranges through GoogleTest's PrintTo hook.
 */
#pragma once

#include "objects/ZeSuperObjet.h"

#include <cstdint>
#include <ostream>

// A board box, compared and printed whole.
struct Box {
    int32_t xMin, xMax, yMin, yMax;
    bool operator==(const Box&) const = default;
};

inline void PrintTo(const Box& b, std::ostream* os)
{
    *os << "(" << b.xMin << ".." << b.xMax << ", " << b.yMin << ".." << b.yMax << ")";
}

inline Box box(const ZeSuperObjet& o)
{
    return { o.XRMin, o.XRMax, o.YRMin, o.YRMax };
}
