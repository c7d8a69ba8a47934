#include "app/OpenDocuments.h"

#include "document/Class_Document.h"

#include <vector>

namespace OpenDocuments {

namespace {

std::vector<std::unique_ptr<Class_Document>>& list()
{
    static std::vector<std::unique_ptr<Class_Document>> documents;
    return documents;
}

Class_Document*& currentDocument()
{
    static Class_Document* document = nullptr;
    return document;
}

} // namespace

int count()
{
    return static_cast<int>(list().size());
}

Class_Document* at(int index)
{
    return index >= 0 && index < count() ? list()[static_cast<size_t>(index)].get() : nullptr;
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
    list().push_back(std::move(document));
}

std::unique_ptr<Class_Document> take(int index)
{
    if (at(index) == nullptr)
        return nullptr;
    auto document = std::move(list()[static_cast<size_t>(index)]);
    list().erase(list().begin() + index);
    if (currentDocument() == document.get())
        currentDocument() = nullptr;
    return document;
}

Class_Document* current()
{
    return currentDocument();
}

void setCurrent(Class_Document* document)
{
    currentDocument() = document;
}

} // namespace OpenDocuments
