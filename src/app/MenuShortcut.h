#pragma once

#include <QKeySequence>
#include <QString>

// The menu bar's shortcut notation ("Cmd+Shift+S", "Cmd+backspace", "Cmd+,")
// as a key sequence: Cmd is Ctrl, Option is Alt and Control is Meta. Digits
// are registered by their key, so "Cmd+Shift+1" works on any layout.
namespace MenuShortcut {

QKeySequence fromNotation(const QString& notation);

} // namespace MenuShortcut
