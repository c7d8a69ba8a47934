#pragma once

#include "document/Class_Document.h"

#include <memory>
#include <vector>

namespace Variables {

// The open documents, in opening order; the list owns them.
inline std::vector<std::unique_ptr<Class_Document>> Documents;
// The document of the active window; cleared when that document goes.
inline Class_Document* CurrentDocument = nullptr;

} // namespace Variables
