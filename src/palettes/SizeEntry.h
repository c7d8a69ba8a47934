#pragma once

#include <QString>

#include <cstdint>
#include <optional>

// A size typed into a dialog or palette field, read as Lire_Mesure reads it
// (micrometres, or mils in imperial mode). A size must be at least one
// micrometre and fit an int32: anything else is no size at all, so that a
// slip of the keyboard never shrinks an object to nothing or saturates it.
class SizeEntry {
public:
    static std::optional<int32_t> read(const QString& text);
};
