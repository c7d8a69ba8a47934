#pragma once

#include <cstdint>

// The pointer shapes of the document window, numbered as the application's
// cursor resources. Aucun: the tool in progress has no cursor of its own.
enum class CursorShape : int32_t {
    Aucun = 0,
    Main = 168, // hand scrolling
    Menu = 169, // Control held: the context menu
    Normal = 170,
    Plus = 171, // Shift held: adds to the selection
    Construire = 172,
    BlancPlus = 173,
    Cible = 174, // delayed actions
    Pipette = 175,
    Regle = 176, // measuring
};
