#pragma once

#include "objects/ObjectDocument.h"

// While a group edits its members: their boxes are those of no object of the
// document's list, so the indexes of that list need not hear of them, which
// on a big selection of components would be most of what they hear.
class MemberEdits {
public:
    explicit MemberEdits(ObjectDocument* document)
        : document(document)
    {
        if (document != nullptr)
            document->memberEdits(1);
    }
    ~MemberEdits()
    {
        if (document != nullptr)
            document->memberEdits(-1);
    }
    MemberEdits(const MemberEdits&) = delete;
    MemberEdits& operator=(const MemberEdits&) = delete;

private:
    ObjectDocument* document;
};
