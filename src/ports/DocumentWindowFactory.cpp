/*
 * Holds the one maker the application installs and calls it for each new window; a later install
 * replaces it.
 */
#include "ports/DocumentWindowFactory.h"

#include <utility>

namespace DocumentWindowFactory {

namespace {
Maker current;
}

void install(Maker maker)
{
    current = std::move(maker);
}

DocumentWindow* create(Class_Document& document)
{
    return current ? current(document) : nullptr;
}

} // namespace DocumentWindowFactory
