#pragma once

#include <QString>

#include <optional>

// A "key : value" line of the settings texts (the preferences file, the
// page sizes). The value runs from the first separator to the next one, so a
// value holding the separator is cut there.
struct KeyValueLine {
    QString key;
    QString value;

    static QString separator();
    // Nothing when the line holds no separator.
    static std::optional<KeyValueLine> read(const QString& line);
};
