#pragma once

#include "document/Class_Document.h"
#include "ports/DocumentPalettes.h"

#include <memory>
#include <vector>

namespace Variables {

// The open documents, in opening order; the list owns them.
inline std::vector<std::unique_ptr<Class_Document>> Documents;
// The document of the active window; cleared when that document goes.
// Changed through setCurrentDocument only.
inline Class_Document* CurrentDocument = nullptr;

// Makes the document the current one (nullptr: none) and tells the palettes.
inline void setCurrentDocument(Class_Document* document)
{
    CurrentDocument = document;
    DocumentPalettes::showDocument(document);
}

} // namespace Variables
