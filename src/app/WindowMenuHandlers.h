#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class DocumentWindow;
class Menu;

// The menu entries that the active document window answers. Each is bound in
// the menu bar to a dispatch that, at trigger time, hands the command to the
// current window through the handler registered under the entry's name; with
// no current window, or no handler yet, the entry does nothing.
namespace WindowMenuHandlers {

using Window = DocumentWindow;
using Handler = std::function<bool(Window& window)>;
using Enabler = std::function<void(Window& window)>;

// The 36 entry names the document window answers.
const QStringList& names();

// Filled by the window's menu code: the handler of one entry (names are
// matched ignoring case) and the window's enabling pass.
void bind(const QString& name, Handler handler);
void setEnabler(Enabler enabler);
// The window the commands go to; the window code installs the accessor of
// the current window.
void setCurrentWindow(std::function<Window*()> current);

// Binds every window entry of the bar to the dispatch and installs the
// window's enabling pass.
void installInto(Menu& menu);

} // namespace WindowMenuHandlers
