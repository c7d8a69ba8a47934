#pragma once

#include "document/Class_Document.h"

// A test starts from a document just saved, or changed since, without
// saving it or making a change.
class DocumentTestAccess {
public:
    static void setModified(Class_Document& document, bool modified) { document.modified = modified; }
};
