#pragma once

#include <compare>
#include <cstddef>
#include <cstdint>

// The key of an entry of an electrical list (ListKeys): it stays while the
// list changes around the entry, where the entry's place moves. What the
// lookup tables hold per entry they hold under its key, in tables indexed
// by it.
struct EntryKey {
    constexpr EntryKey() = default;
    constexpr explicit EntryKey(uint32_t value)
        : value(value)
    {
    }
    // No key: an entry not yet filed, or none held there.
    static constexpr EntryKey none() { return EntryKey(); }
    constexpr bool isNone() const { return value == NoneValue; }
    // The row of the entry in a table held by key.
    constexpr size_t index() const { return value; }
    constexpr auto operator<=>(const EntryKey&) const = default;

    static constexpr uint32_t NoneValue = UINT32_MAX;
    uint32_t value = NoneValue;
};
