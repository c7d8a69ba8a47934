/*
 * Turns a raw number into a ToolCode only when it belongs to a listed code: 21 gives
 * PlaceComponent, while 22 gives nullopt, and so does 0, since None is not listed. A plain cast
 * would let unknown numbers through, and a new enumerator is refused until it joins the list.
 */
#include "window/tools/ToolCode.h"

#include <algorithm>
#include <array>

std::optional<ToolCode> toolCodeFromNumber(int32_t number)
{
    static constexpr std::array known { ToolCode::CancelTool, ToolCode::Pipette, ToolCode::Measure, ToolCode::Link,
        ToolCode::PlaceComponent, ToolCode::SchematicLine, ToolCode::SchematicRectangle, ToolCode::SchematicPolygon,
        ToolCode::SchematicOval, ToolCode::Junction, ToolCode::Wire, ToolCode::SchematicText, ToolCode::Bus,
        ToolCode::BusEntrySlash, ToolCode::BusEntryBackslash, ToolCode::Track, ToolCode::BoardRectangle,
        ToolCode::BoardPolygon, ToolCode::BoardOval, ToolCode::Pad, ToolCode::BoardText, ToolCode::BevelCorner,
        ToolCode::RepeatLast, ToolCode::SetOrigin, ToolCode::SelectionProperties, ToolCode::SnapshotBeforeDrag,
        ToolCode::HandScroll, ToolCode::DebugHook };
    const auto code = std::find_if(
        known.begin(), known.end(), [number](ToolCode candidate) { return toolNumber(candidate) == number; });
    if (code == known.end())
        return std::nullopt;
    return *code;
}
