/*
 * Holds one process-wide display pointer, not owned, which install() replaces and current() hands
 * out.
 */
#include "core/ErrorDisplay.h"

namespace {

ErrorDisplay*& installed()
{
    static ErrorDisplay* display = nullptr;
    return display;
}

} // namespace

ErrorDisplay* ErrorDisplay::current()
{
    return installed();
}

void ErrorDisplay::install(ErrorDisplay* display)
{
    installed() = display;
}
