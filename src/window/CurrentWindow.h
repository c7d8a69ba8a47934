#pragma once

class Window_Document;

namespace Variables {

// The active document window; cleared when that window goes.
inline Window_Document* CurrentWindow = nullptr;

} // namespace Variables
