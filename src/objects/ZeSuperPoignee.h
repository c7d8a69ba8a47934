#pragma once

#include "objects/ZeObjt_MonoPt.h"

#include <memory>
#include <vector>

// Editing handle: a small square on a selected object that the user drags.
// Owned by that object; never added to a document, stored or copied.
class ZeSuperPoignee : public ZeObjt_MonoPt {
public:
    static constexpr int32_t TypePoint = 1; // moves one point of its owner
    static constexpr int32_t TypeSegment = 2; // moves one segment or side

    // layer is the owner's sheet in the schematic view, its board layer otherwise.
    ZeSuperPoignee(
        int32_t x, int32_t y, int32_t segment, int32_t layer, int32_t type, ObjectDocument* document, View side);

    int32_t Type = 0;
    int32_t Segment = 0;

protected:
    void Event_Trace(const ViewState& canvas, View side) override;
};

// The first of the handles under the point; nullptr.
ZeSuperPoignee* handleAt(const std::vector<std::unique_ptr<ZeSuperPoignee>>& handles, int32_t x, int32_t y, View side);

// The handles of a selected object follow its geometric commands, last first.
template <class Command>
void followHandles(const std::vector<std::unique_ptr<ZeSuperPoignee>>& handles, bool selected, Command command)
{
    if (!selected)
        return;
    for (auto handle = handles.rbegin(); handle != handles.rend(); ++handle)
        command(**handle);
}
