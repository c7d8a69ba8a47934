#include "document/nets/ValueIndex.h"

#include "document/ListKeys.h"

#include <algorithm>
#include <utility>

namespace {

const std::vector<EntryKey> noMembers;

} // namespace

void ValueIndex::reserve(size_t entries, size_t values)
{
    const size_t room = ListKeys::roomFor(entries);
    slot.reserve(room);
    this->values.reserve(room);
    filed.reserve(room);
    inZero.reserve(room);
    // The list's entries are filed next: their rows are made at once rather
    // than one by one, and on a check from scratch each is of value 0.
    growTo(entries);
    zero.reserve(entries);
    byValue.reserve(values);
    lists.reserve(values);
}

void ValueIndex::growTo(size_t count)
{
    if (values.size() >= count)
        return;
    values.resize(count, 0);
    slot.resize(count, 0);
    filed.resize(count, 0);
    inZero.resize(count, 0);
}

std::vector<EntryKey>* ValueIndex::find(int32_t value)
{
    const uint32_t* at = valueIn(byValue, value);
    return at != nullptr ? &lists[*at] : nullptr;
}

std::vector<EntryKey>& ValueIndex::membersOf(int32_t value)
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
    return lists[found->second];
}

void ValueIndex::add(EntryKey key, int32_t value)
{
    growTo(key.index() + 1);
    values[key.index()] = value;
    filed[key.index()] = 1;
    if (value == 0) {
        if (!inZero[key.index()]) {
            inZero[key.index()] = 1;
            zero.push_back(key);
        }
        return;
    }
    std::vector<EntryKey>& members = membersOf(value);
    slot[key.index()] = static_cast<uint32_t>(members.size());
    members.push_back(key);
}

void ValueIndex::leave(std::vector<EntryKey>& members, EntryKey key)
{
    const uint32_t at = slot[key.index()];
    members[at] = members.back();
    slot[members[at].index()] = at;
    members.pop_back();
}

void ValueIndex::moveEntry(EntryKey key, int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from != 0)
        leave(*find(from), key);
    add(key, to);
}

void ValueIndex::renameValue(int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from == 0 || to == 0) {
        const std::vector<EntryKey> moved = members(from);
        for (const EntryKey key : moved)
            moveEntry(key, from, to);
        return;
    }
    const uint32_t* at = valueIn(byValue, from);
    if (at == nullptr)
        return;
    const uint32_t left = *at;
    std::vector<EntryKey> moved = std::move(lists[left]);
    byValue.erase(from);
    for (const EntryKey key : moved)
        values[key.index()] = to;
    std::vector<EntryKey>& target = membersOf(to);
    // The shorter list joins the longer one, whose members keep their slots.
    if (target.size() < moved.size())
        std::swap(target, moved);
    // Growing by doubling: a net that swallows small ones one after another
    // is not copied at each.
    const size_t needed = target.size() + moved.size();
    if (target.capacity() < needed)
        target.reserve(std::max(needed, 2 * target.capacity()));
    for (const EntryKey key : moved) {
        slot[key.index()] = static_cast<uint32_t>(target.size());
        target.push_back(key);
    }
    // The shorter list's memory waits for the next value: a whole check
    // makes a value for each entry and joins it to another at once.
    moved.clear();
    lists[left] = std::move(moved);
    freeLists.push_back(left);
}

const std::vector<EntryKey>& ValueIndex::members(int32_t value)
{
    if (value == 0) {
        // Those that left, or took a value, go now.
        std::erase_if(zero, [this](EntryKey key) {
            const bool member = filed[key.index()] && values[key.index()] == 0;
            inZero[key.index()] = member ? 1 : 0;
            return !member;
        });
        return zero;
    }
    const std::vector<EntryKey>* found = find(value);
    return found != nullptr ? *found : noMembers;
}

void ValueIndex::removeEntry(EntryKey key)
{
    if (key.index() >= values.size() || !filed[key.index()])
        return;
    if (const int32_t value = values[key.index()]; value != 0)
        leave(*find(value), key);
    values[key.index()] = 0;
    filed[key.index()] = 0;
}
