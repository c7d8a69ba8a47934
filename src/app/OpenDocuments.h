#pragma once

#include <memory>

class Class_Document;

// The open documents in opening order and the current one (the globals
// Variables::Documents and Variables::CurrentDocument), as the application's
// document operations use them.
namespace OpenDocuments {

int count();
// nullptr when index is outside the list.
Class_Document* at(int index);
// -1 when the document is not open.
int indexOf(const Class_Document* document);
void append(std::unique_ptr<Class_Document> document);
// Takes the document out of the list; the caller destroys it.
std::unique_ptr<Class_Document> take(int index);

Class_Document* current();
void setCurrent(Class_Document* document);

} // namespace OpenDocuments
