#pragma once

#include "core/HashMaps.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class ZeSuperObjet;

// Which objects a command that tidies the whole document (a purge, the
// numbering) may have to change. The command leaves every object as it
// wants it; from then on each object about to change and each one added is
// noted, and the next run visits only the objects of the list found at a
// noted address, instead of reading every object of a big board. An address
// noted may since belong to an object gone, or to another one: only the
// list's own entries are ever visited. Each address keeps the place the
// object noted in the list then (ZeSuperObjet::objectListPlace): when the
// list still holds that address at each such place, the list is not read.
class ChangeWatch {
public:
    using Objets = std::vector<std::unique_ptr<ZeSuperObjet>>;

    void note(const ZeSuperObjet& object);
    // That many objects are about to be noted: when they would be more than
    // it notes, it forgets now rather than once it noted that many.
    void coming(size_t count);
    // Objects changed without being noted one by one: the next run reads
    // every object.
    void forget();
    // Every object is as the command leaves it.
    void settled();
    // The places in the list of the noted objects and of the others given,
    // ascending; none when every object must be read.
    std::optional<std::vector<size_t>> placesToVisit(
        const Objets& objects, const std::vector<ZeSuperObjet*>& others) const;
    // The objects at the places (ascending, each with its address) are about
    // to leave the list, the others closing up: the noted places follow, so
    // that the next run still finds each noted object where it noted it.
    void objectsLeaving(const std::vector<std::pair<size_t, uintptr_t>>& leaving);
    // Where the list still holds each noted address, and each other object, at
    // the place noted; none when one no longer stands there.
    std::optional<std::vector<size_t>> notedPlaces(
        const Objets& objects, const std::vector<ZeSuperObjet*>& others) const;

private:
    // Beyond this many, visiting the noted objects costs about what reading
    // every object does.
    static constexpr size_t MostNoted = 65536;
    bool known = false;
    AddressMap<int32_t> noted; // the place noted; -1
};
