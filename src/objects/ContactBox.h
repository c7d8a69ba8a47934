#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The rectangle, edges included, that holds every point at which an object
// can touch another in one view. Two objects whose boxes do not meet cannot
// touch, which lets the connectivity code skip them.
struct ContactBox {
    int64_t xMin = 0;
    int64_t yMin = 0;
    int64_t xMax = -1;
    int64_t yMax = -1;
    bool empty = true;

    void include(int64_t x, int64_t y)
    {
        if (empty) {
            xMin = xMax = x;
            yMin = yMax = y;
            empty = false;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    void include(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys)
    {
        for (size_t i = 0; i < xs.size() && i < ys.size(); ++i)
            include(xs[i], ys[i]);
    }
    bool meets(const ContactBox& other) const
    {
        return !empty && !other.empty && xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax
            && other.yMin <= yMax;
    }
};
