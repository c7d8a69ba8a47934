#pragma once

#include <cstdint>
#include <map>
#include <span>

// The numbers first, first + step, first + 2 step... in use, answering which
// is the first free one in logarithmic time: the free numbers below the
// highest in use are kept as intervals.
class FreeNumbers {
public:
    FreeNumbers(std::span<const int32_t> used, int32_t first, int32_t step);

    // The first free number, now in use.
    int32_t take();
    // A number no longer in use.
    void release(int32_t number);

private:
    // -1 for a number outside the sequence.
    int64_t rankOf(int32_t number) const;

    int32_t firstNumber;
    int32_t stepSize;
    std::map<int64_t, int64_t> freeRanks; // first free rank -> rank after the interval
    int64_t top = 0; // every rank from here up is free
};
