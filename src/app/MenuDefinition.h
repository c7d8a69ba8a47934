#pragma once

#include "app/MenuEntry.h"

#include <vector>

// The six menus of the bar, File to Help, with every entry in the order shown.
namespace MenuDefinition {

std::vector<MenuEntry> Menu();

// Each builds one menu with its entries.
MenuEntry Untitled1(); // File
MenuEntry Untitled2(); // Edit
MenuEntry Untitled3(); // Object
MenuEntry Untitled4(); // Document
MenuEntry Untitled5(); // Window
MenuEntry Untitled6(); // Help

} // namespace MenuDefinition
