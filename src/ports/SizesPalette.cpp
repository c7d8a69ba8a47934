/*
 * Keeps the palette pointer in a function-local static, handed out by reference so that install
 * can overwrite what current returns.
 */
#include "ports/SizesPalette.h"

namespace {

SizesPalette*& installed()
{
    static SizesPalette* palette = nullptr;
    return palette;
}

} // namespace

SizesPalette* SizesPalette::current()
{
    return installed();
}

void SizesPalette::install(SizesPalette* palette)
{
    installed() = palette;
}
