/*
 * Forwards a request for the preferences window to the installed opener; without one, open does
 * nothing.
 */
#include "ports/PrefDocOpener.h"

#include <utility>

namespace PrefDocOpener {

namespace {
Opener current;
}

void install(Opener opener)
{
    current = std::move(opener);
}

void open(int32_t tabPage)
{
    if (current)
        current(tabPage);
}

} // namespace PrefDocOpener
