/*
 * Keeps the installed bridge, not owned, in a function-local static that reader and installer
 * reach through one reference.
 */
#include "window/ToolPaletteBridge.h"

namespace {

ToolPaletteBridge*& installed()
{
    static ToolPaletteBridge* bridge = nullptr;
    return bridge;
}

} // namespace

ToolPaletteBridge* ToolPaletteBridge::current()
{
    return installed();
}

void ToolPaletteBridge::install(ToolPaletteBridge* bridge)
{
    installed() = bridge;
}
