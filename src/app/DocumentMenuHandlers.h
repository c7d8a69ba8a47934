#pragma once

class Menu;

// The document window's side of the menu bar: its 36 commands and its
// enabling pass, and the widgets its commands show (context pop-up, the
// question before a sheet is deleted, parts list, preview).
namespace DocumentMenuHandlers {

void install(Menu& menu);

} // namespace DocumentMenuHandlers
