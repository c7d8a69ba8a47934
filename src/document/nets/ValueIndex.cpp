#include "document/nets/ValueIndex.h"

#include <algorithm>
#include <utility>

namespace {

const std::vector<uint32_t> noMembers;

} // namespace

void ValueIndex::reserve(size_t entries, size_t values)
{
    const size_t room = ListKeys::roomFor(entries);
    slot.reserve(room);
    valueOf.reserve(room);
    inZero.reserve(room);
    // The list's entries are filed next: their rows are made at once rather
    // than one by one, and on a check from scratch each is of value 0.
    growTo(entries);
    zero.reserve(entries);
    zeroPlaces.reserve(entries);
    byValue.reserve(values);
    lists.reserve(values);
}

void ValueIndex::growTo(size_t count)
{
    if (valueOf.size() >= count)
        return;
    valueOf.resize(count, 0);
    slot.resize(count, 0);
    inZero.resize(count, 0);
}

void ValueIndex::place(Members& members) const
{
    members.places.resize(members.keys.size());
    for (size_t k = 0; k < members.keys.size(); ++k)
        members.places[k] = keys->placeOf(static_cast<int32_t>(members.keys[k]));
    members.placedAt = keys->placesRevision();
}

ValueIndex::Members* ValueIndex::find(int32_t value)
{
    const uint32_t* at = valueIn(byValue, value);
    return at != nullptr ? &lists[*at] : nullptr;
}

ValueIndex::Members& ValueIndex::membersOf(int32_t value)
{
    auto [found, added] = byValue.try_emplace(value, 0);
    if (added) {
        if (freeLists.empty()) {
            found.value() = static_cast<uint32_t>(lists.size());
            lists.emplace_back();
        } else {
            found.value() = freeLists.back();
            freeLists.pop_back();
        }
    }
    Members& members = lists[found->second];
    if (members.keys.empty()) {
        members.places.clear();
        members.placedAt = keys->placesRevision();
    }
    return members;
}

void ValueIndex::add(uint32_t place, int32_t value)
{
    const uint32_t key = keys->keyAt(place);
    growTo(size_t { key } + 1);
    valueOf[key] = value;
    if (value == 0) {
        if (!inZero[key]) {
            inZero[key] = true;
            zero.push_back(key);
            if (zeroPlacedAt == keys->placesRevision())
                zeroPlaces.push_back(place);
        } else {
            zeroPlacedAt = keys->placesRevision() - 1;
        }
        return;
    }
    Members& members = membersOf(value);
    slot[key] = static_cast<uint32_t>(members.keys.size());
    members.keys.push_back(key);
    if (placed(members))
        members.places.push_back(place);
}

void ValueIndex::leave(Members& members, uint32_t key)
{
    const uint32_t at = slot[key];
    members.keys[at] = members.keys.back();
    slot[members.keys[at]] = at;
    members.keys.pop_back();
    if (placed(members)) {
        members.places[at] = members.places.back();
        members.places.pop_back();
    }
}

void ValueIndex::moveEntry(uint32_t place, int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from != 0)
        leave(*find(from), keys->keyAt(place));
    add(place, to);
}

void ValueIndex::renameValue(int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from == 0 || to == 0) {
        const std::vector<uint32_t> moved = members(from);
        for (const uint32_t place : moved)
            moveEntry(place, from, to);
        return;
    }
    const uint32_t* at = valueIn(byValue, from);
    if (at == nullptr)
        return;
    const uint32_t left = *at;
    Members moved = std::move(lists[left]);
    byValue.erase(from);
    for (const uint32_t key : moved.keys)
        valueOf[key] = to;
    Members& target = membersOf(to);
    // The shorter list joins the longer one, whose members keep their places.
    if (target.keys.size() < moved.keys.size())
        std::swap(target, moved);
    // Growing by doubling: a net that swallows small ones one after another
    // is not copied at each.
    const size_t needed = target.keys.size() + moved.keys.size();
    if (target.keys.capacity() < needed)
        target.keys.reserve(std::max(needed, 2 * target.keys.capacity()));
    for (const uint32_t key : moved.keys) {
        slot[key] = static_cast<uint32_t>(target.keys.size());
        target.keys.push_back(key);
    }
    if (!placed(target) || !placed(moved))
        target.placedAt = keys->placesRevision() - 1;
    else
        target.places.insert(target.places.end(), moved.places.begin(), moved.places.end());
    // The shorter list's memory waits for the next value: a whole check
    // makes a value for each entry and joins it to another at once.
    moved.keys.clear();
    moved.places.clear();
    lists[left] = std::move(moved);
    freeLists.push_back(left);
}

const std::vector<uint32_t>& ValueIndex::members(int32_t value)
{
    if (value == 0) {
        if (zeroPlacedAt != keys->placesRevision()) {
            zeroPlaces.resize(zero.size());
            for (size_t k = 0; k < zero.size(); ++k)
                zeroPlaces[k] = keys->placeOf(static_cast<int32_t>(zero[k]));
            zeroPlacedAt = keys->placesRevision();
        }
        // Those that left, or took a value, go now.
        size_t kept = 0;
        for (size_t k = 0; k < zero.size(); ++k) {
            const uint32_t key = zero[k];
            const uint32_t place = zeroPlaces[k];
            if (keys->keyAt(place) == key && valueOf[key] == 0) {
                zero[kept] = key;
                zeroPlaces[kept++] = place;
            } else {
                inZero[key] = false;
            }
        }
        zero.resize(kept);
        zeroPlaces.resize(kept);
        return zeroPlaces;
    }
    Members* found = find(value);
    if (found == nullptr)
        return noMembers;
    if (!placed(*found))
        place(*found);
    return found->places;
}

void ValueIndex::removeEntry(uint32_t place)
{
    const uint32_t key = keys->keyAt(place);
    if (const int32_t value = valueOfKey(key); value != 0)
        leave(*find(value), key);
}
