#include "document/ChangeWatch.h"

#include "core/AddressFilter.h"

#include <memory>

void ChangeWatch::note(const ZeSuperObjet& object)
{
    if (!known)
        return;
    noted.tryEmplace(reinterpret_cast<uintptr_t>(&object), true);
    if (noted.size() > MostNoted)
        forget();
}

void ChangeWatch::forget()
{
    known = false;
    noted.clear();
}

void ChangeWatch::settled()
{
    known = true;
    noted.clear();
}

std::optional<std::vector<size_t>> ChangeWatch::placesToVisit(
    const Objets& objects, const std::vector<ZeSuperObjet*>& others) const
{
    if (!known)
        return std::nullopt;
    HashTable<uintptr_t, bool> wanted = noted;
    for (const ZeSuperObjet* object : others)
        wanted.tryEmplace(reinterpret_cast<uintptr_t>(object), true);
    auto filter = std::make_unique<AddressFilter>();
    wanted.forEach([&filter](uintptr_t address, bool) { filter->note(reinterpret_cast<const void*>(address)); });
    std::vector<size_t> places;
    for (size_t i = 0; i < objects.size() && !wanted.empty(); ++i) {
        const ZeSuperObjet* object = objects[i].get();
        if (filter->mayHold(object) && wanted.contains(reinterpret_cast<uintptr_t>(object)))
            places.push_back(i);
    }
    return places;
}
