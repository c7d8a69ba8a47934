#pragma once

#include "objects/ZeSuperObjet.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

// The places of a few objects in a document's list of objects, from the
// place each noted there (ZeSuperObjet::objectListPlace): on a big board,
// reading the whole list to find them is what a command of a thousand
// objects would wait for.
namespace ObjectPlaces {

using Objets = std::vector<std::unique_ptr<ZeSuperObjet>>;

// The object notes that the list holds it at the place.
inline void note(const Objets& objects, size_t place)
{
    objects[place]->objectListPlace = static_cast<int32_t>(place);
}

// The list holds the object at the place it noted.
inline bool held(const Objets& objects, const ZeSuperObjet& object)
{
    const int32_t place = object.objectListPlace;
    return place >= 0 && static_cast<size_t>(place) < objects.size()
        && objects[static_cast<size_t>(place)].get() == &object;
}

} // namespace ObjectPlaces
