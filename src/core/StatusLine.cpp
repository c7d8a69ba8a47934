/*
 * Holds one process-wide pointer to the installed status line, without owning the object.
 */
#include "core/StatusLine.h"

namespace {

StatusLine*& installed()
{
    static StatusLine* line = nullptr;
    return line;
}

} // namespace

StatusLine* StatusLine::current()
{
    return installed();
}

void StatusLine::install(StatusLine* line)
{
    installed() = line;
}
