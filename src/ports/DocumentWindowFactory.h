#pragma once

#include <functional>

class Class_Document;
class DocumentWindow;

// The editing window belongs to the widget layers; a document made with a
// window asks for one through this hook, which the application installs.
// The window owns itself and clears the document's MyWindow when it goes.
namespace DocumentWindowFactory {

using Maker = std::function<DocumentWindow*(Class_Document& document)>;

void install(Maker maker);
// A new window on the document, or nullptr when no maker is installed.
DocumentWindow* create(Class_Document& document);

} // namespace DocumentWindowFactory
