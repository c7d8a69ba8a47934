#pragma once

#include <cstdint>
#include <functional>

// The document preferences window belongs to the widget layers; the model
// asks for it through this hook, which the application installs.
namespace PrefDocOpener {

using Opener = std::function<void(int32_t tabPage)>;

void install(Opener opener);
// Shows the window on the given page of its tab panel "TabPreference".
void open(int32_t tabPage);

} // namespace PrefDocOpener
