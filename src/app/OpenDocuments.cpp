/*
 * Wraps the global document list and the current-document pointer in index-based operations. The
 * list owns its documents through unique_ptr: append takes ownership and take gives it back, while
 * at and current return borrowed pointers.
 */
#include "app/OpenDocuments.h"

#include "document/Class_Document.h"
#include "document/Documents.h"

namespace OpenDocuments {

int count()
{
    return static_cast<int>(Variables::Documents.size());
}

Class_Document* at(int index)
{
    return index >= 0 && index < count() ? Variables::Documents[static_cast<size_t>(index)].get() : nullptr;
}

int indexOf(const Class_Document* document)
{
    for (int i = 0; i < count(); ++i) {
        if (at(i) == document)
            return i;
    }
    return -1;
}

void append(std::unique_ptr<Class_Document> document)
{
    Variables::Documents.push_back(std::move(document));
}

std::unique_ptr<Class_Document> take(int index)
{
    if (at(index) == nullptr)
        return nullptr;
    auto document = std::move(Variables::Documents[static_cast<size_t>(index)]);
    Variables::Documents.erase(Variables::Documents.begin() + index);
    // The document is still alive here. Clearing the current pointer when it names this document
    // keeps it from dangling once the caller destroys it.
    if (Variables::CurrentDocument == document.get())
        Variables::setCurrentDocument(nullptr);
    return document;
}

Class_Document* current()
{
    return Variables::CurrentDocument;
}

void setCurrent(Class_Document* document)
{
    Variables::setCurrentDocument(document);
}

} // namespace OpenDocuments
