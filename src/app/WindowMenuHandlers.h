#pragma once

#include <QString>
#include <QStringList>

#include <functional>

class Menu;
class Window_Document;

// The menu entries that the active document window answers. Each is bound in
// the menu bar to a dispatch that, at trigger time, hands the command to the
// current window through the handler registered under the entry's name; with
// no current window, or no handler yet, the entry does nothing.
namespace WindowMenuHandlers {

using Handler = std::function<bool(Window_Document& window)>;
using Enabler = std::function<void(Window_Document& window)>;

// The 36 entry names the document window answers.
const QStringList& names();

// Filled by the window's menu code: the handler of one entry (names are
// matched ignoring case) and the window's enabling pass, which runs on the
// current window (Variables::CurrentWindow) at every menu update.
void bind(const QString& name, Handler handler);
void setEnabler(Enabler enabler);

// Binds every window entry of the bar to the dispatch and installs the
// window's enabling pass.
void installInto(Menu& menu);

} // namespace WindowMenuHandlers
