#pragma once

#include <cstdint>

// What a palette button, a key, a menu command or the engine itself asks of
// a document window. The numbers are those the scripts and the palettes have
// always sent.
enum class ToolCode : int32_t {
    None = 0,
    CancelTool = 1,
    Pipette = 8,
    Measure = 9,
    Link = 10,
    PlaceComponent = 21,
    SchematicLine = 101,
    SchematicRectangle = 102,
    SchematicPolygon = 103,
    SchematicOval = 104,
    Junction = 105,
    Wire = 106,
    SchematicText = 108,
    Bus = 112,
    BusEntrySlash = 113,
    BusEntryBackslash = 114,
    Track = 201,
    BoardRectangle = 202,
    BoardPolygon = 203,
    BoardOval = 204,
    Pad = 205,
    BoardText = 208,
    BevelCorner = 230,
    RepeatLast = 999,
    SetOrigin = 1000,
    SelectionProperties = 1001,
    SnapshotBeforeDrag = 1002,
    HandScroll = 1003,
    DebugHook = 9999,
};

constexpr int32_t toolNumber(ToolCode code)
{
    return static_cast<int32_t>(code);
}
