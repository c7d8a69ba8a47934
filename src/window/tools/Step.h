#pragma once

#include <cstdint>

// What the next click does in a tool's list of steps. A number the engine
// does not know only moves on to the next step.
enum class Step : int32_t {
    None = 0,
    // Hands the pending objects to the document and ends the tool.
    Finish = 1,
    // A double click: hands over the drawn line or polygon, ignores the repeat flag.
    DoubleClickEnd = 3,
    // Adds a point and appends another of itself, for lines and polygons.
    AddPoint = 10,
    // Adds one point: a first corner, or the first point of a two-click action.
    AddSinglePoint = 11,
    // As Finish, for the shapes drawn by two corners.
    FinishShape = 12,
    // Drops the pending objects, no snapshot (the measuring tool).
    Drop = 13,
    // The last point of a delayed action, which performs it.
    PerformDelayed = 15,
    // The pending objects still have a part to place in the other view.
    PlaceInOtherView = 100,
    // Copies the properties of the clicked objects into the current settings.
    PickProperties = 1004,
};
