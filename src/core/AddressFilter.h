#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>

// Whether an address may be one of a few noted: a bit per hashed address,
// which fits in the first-level cache. A pass over a big board's lists
// looking for a few of its entries then looks most of them up nowhere else.
class AddressFilter {
public:
    void note(const void* address) { bits.set(bitOf(address)); }
    bool mayHold(const void* address) const { return bits.test(bitOf(address)); }

private:
    static constexpr int Bits = 16;
    static size_t bitOf(const void* address)
    {
        return static_cast<size_t>((reinterpret_cast<uintptr_t>(address) * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
    }
    std::bitset<size_t { 1 } << Bits> bits;
};
