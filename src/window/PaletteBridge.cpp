/*
 * Holds one non-owned bridge pointer; a new install replaces it, nullptr clears it.
 */
#include "window/PaletteBridge.h"

namespace {
PaletteBridge* installed = nullptr;
}

PaletteBridge* PaletteBridge::current()
{
    return installed;
}

void PaletteBridge::install(PaletteBridge* bridge)
{
    installed = bridge;
}
