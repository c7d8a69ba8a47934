#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

// The rectangle, edges included, that holds every point at which an object
// can touch another in one view. Two objects whose boxes do not meet cannot
// touch, which lets the connectivity code skip them.
struct BoiteContact {
    int64_t xMin = 0;
    int64_t yMin = 0;
    int64_t xMax = -1;
    int64_t yMax = -1;
    bool vide = true;

    void inclure(int64_t x, int64_t y)
    {
        if (vide) {
            xMin = xMax = x;
            yMin = yMax = y;
            vide = false;
            return;
        }
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    }
    void inclure(const std::vector<int32_t>& xs, const std::vector<int32_t>& ys)
    {
        for (size_t i = 0; i < xs.size() && i < ys.size(); ++i)
            inclure(xs[i], ys[i]);
    }
    bool rencontre(const BoiteContact& other) const
    {
        return !vide && !other.vide && xMin <= other.xMax && other.xMin <= xMax && yMin <= other.yMax
            && other.yMin <= yMax;
    }
};
