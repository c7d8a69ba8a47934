#pragma once

#include "document/nets/Ratsnest.h"
#include "objects/ZeSuperCheveu.h"

#include <cmath>
#include <cstdint>
#include <map>
#include <sstream>
#include <string>

// The ratsnest of each net as the number of its lines and their length:
// equal distances may join other pairs, and every set of lines the rule may
// draw has the same count and length.
class RatsnestMeasure {
public:
    void add(const ZeSuperCheveu& line)
    {
        OfNet& net = nets[line.Potentiel_L];
        ++net.lines;
        net.length += std::hypot(double(line.X2) - line.X1, double(line.Y2) - line.Y1);
    }
    static RatsnestMeasure of(const Ratsnest& ratsnest)
    {
        RatsnestMeasure measure;
        ratsnest.forEachLine([&measure](ZeSuperObjet& line) { measure.add(dynamic_cast<ZeSuperCheveu&>(line)); });
        return measure;
    }
    size_t lines() const
    {
        size_t count = 0;
        for (const auto& [net, measure] : nets)
            count += measure.lines;
        return count;
    }
    double length() const
    {
        double total = 0;
        for (const auto& [net, measure] : nets)
            total += measure.length;
        return total;
    }
    // The lengths to a millionth of a micrometre in a metre: the same lines
    // summed in another order.
    bool operator==(const RatsnestMeasure& other) const
    {
        if (nets.size() != other.nets.size())
            return false;
        for (auto a = nets.begin(), b = other.nets.begin(); a != nets.end(); ++a, ++b)
            if (a->first != b->first || a->second.lines != b->second.lines
                || std::abs(a->second.length - b->second.length) > 1e-9 * (1 + a->second.length))
                return false;
        return true;
    }
    // Net by net, "net: lines, length".
    std::string text() const
    {
        std::ostringstream out;
        out.setf(std::ios::fixed);
        out.precision(1);
        for (const auto& [net, measure] : nets)
            out << net << ": " << measure.lines << ", " << measure.length << "; ";
        return out.str();
    }

private:
    struct OfNet {
        size_t lines = 0;
        double length = 0;
    };
    std::map<int32_t, OfNet> nets;
};
