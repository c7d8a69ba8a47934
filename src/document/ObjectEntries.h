#pragma once

#include "objects/ObjectDocument.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

class ZeSuperObjet;

// The entries some objects register in the three electrical lists
// (schematic, board, bus), one object after another in one list each: on a
// big board a small list of its own per object is an allocation that waits
// on the memory.
class ObjectEntries {
public:
    using List = std::vector<ZeSuperObjet*>;
    static constexpr size_t Lists = 3;

    // The next object's entries: those from first on in each list, which
    // are taken off there.
    void takeTails(const std::array<ElectricList*, Lists>& lists, const std::array<size_t, Lists>& first);
    size_t objects() const { return ends.size(); }
    std::span<ZeSuperObjet* const> of(size_t object, size_t list) const;
    // Those of the objects from first to end (excluded), together.
    std::span<ZeSuperObjet* const> ofRange(size_t first, size_t end, size_t list) const;
    // Every object's, in their order.
    const List& all(size_t list) const { return entries[list]; }
    // Empty, with its room kept.
    void clear();

private:
    std::array<List, Lists> entries;
    std::vector<std::array<size_t, Lists>> ends; // of each object's entries
    size_t begin(size_t object, size_t list) const { return object == 0 ? 0 : ends[object - 1][list]; }
};
