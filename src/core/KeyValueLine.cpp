/*
 * Splits a settings line at its separators.
 */
#include "core/KeyValueLine.h"

QString KeyValueLine::separator()
{
    return QStringLiteral(" : ");
}

std::optional<KeyValueLine> KeyValueLine::read(const QString& line)
{
    const QString marker = separator();
    const qsizetype keyEnd = line.indexOf(marker);
    if (keyEnd < 0)
        return std::nullopt;
    const qsizetype valueStart = keyEnd + marker.size();
    // In "a : b : c" the value starts at 4 and ends at 5, giving "b"; without a second separator,
    // -1 takes the rest.
    const qsizetype valueEnd = line.indexOf(marker, valueStart);
    return KeyValueLine { line.left(keyEnd), line.mid(valueStart, valueEnd < 0 ? -1 : valueEnd - valueStart) };
}
