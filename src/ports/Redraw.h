#pragma once

#include <QFlags>

// The layers of a view that a redraw rebuilds: the background (the page
// frame and the grid), the document's objects, and the temporary layer over
// them (the selection, the tool in progress, the selection rectangle).
enum class Redraw {
    Background = 1,
    Document = 2,
    Temporary = 4,
    All = Background | Document | Temporary,
};
Q_DECLARE_FLAGS(Redraws, Redraw)
Q_DECLARE_OPERATORS_FOR_FLAGS(Redraws)
