#include "document/ChangeWatch.h"

#include <array>

namespace {

// A bitmap of the wanted addresses, small enough to stay in the cache,
// answers for most entries of the list without a lookup in the table.
class AddressFilter {
public:
    void add(uintptr_t address)
    {
        const size_t bit = bitOf(address);
        words[bit / 64] |= uint64_t { 1 } << (bit % 64);
    }
    bool mayHold(uintptr_t address) const
    {
        const size_t bit = bitOf(address);
        return (words[bit / 64] >> (bit % 64) & 1) != 0;
    }

private:
    static constexpr unsigned Bits = 16;
    static size_t bitOf(uintptr_t address)
    {
        return static_cast<size_t>((uint64_t { address } * 0x9E3779B97F4A7C15ULL) >> (64 - Bits));
    }
    std::array<uint64_t, (size_t { 1 } << Bits) / 64> words {};
};

} // namespace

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
    wanted.forEach([&filter](uintptr_t address, bool) { filter->add(address); });
    std::vector<size_t> places;
    for (size_t i = 0; i < objects.size() && !wanted.empty(); ++i) {
        const auto address = reinterpret_cast<uintptr_t>(objects[i].get());
        if (filter->mayHold(address) && wanted.contains(address))
            places.push_back(i);
    }
    return places;
}
