#pragma once

#include "window/tools/ToolCode.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

// One icon button of the tool palette.
struct ToolButtonSpec {
    const char* name;
    int32_t left; // window pixels
    int32_t page; // -1 on the window itself, 0 schematic tools, 1 board tools
    bool toggle;
    bool menu;
    ToolCode code; // handed on by a press
    int32_t picture; // 0 none
    const char* description; // English, translated in chapter "Palette"
};

// The rules of the tool palette, without widgets: its buttons, its place on
// the screen and kept in the store, and its property menus.
class ToolPaletteModel {
public:
    static const std::vector<ToolButtonSpec>& buttons();
    static const ToolButtonSpec& bouton(const QString& name);
    // The drawing-tool buttons that a change of edited view releases, in order.
    static const QStringList& buttonsToRelease();

    // The text-size menu rows; the caption starts as the default size.
    static const QStringList& textSizes();
    static inline const QString TailleInitiale = QStringLiteral("9");
    // The caption of the text-size button as a size; sizes that are not a
    // number above 0 give the default.
    static int32_t textSize(const QString& caption);

    // The bus-entry code after a menu choice: row 0 "/", row 1 "\",
    // anything else keeps the code.
    static ToolCode codeBusIO(int32_t row, ToolCode code);

    // The window's frame on a main screen of that size, from the store.
    struct Frame {
        int32_t left = 0;
        int32_t top = 0;
        int32_t width = 600;
        int32_t height = 80;
        bool band = false; // one strip, the status line right of the buttons
    };
    static Frame placeAt(int32_t screenWidth, int32_t screenHeight);
    // A move by the user: the top kept below the menu bar of the system,
    // top and left written; returns the top.
    static int32_t moveTo(int32_t top, int32_t left);

    // The pad-shape documents of the folder, in its order; nothing when it
    // is not a folder.
    static std::optional<QStringList> listPads(const QString& folder);
    // The pad-shape document chosen by the menu: empty when the button is up
    // or there is no row; row -1 becomes 0.
    static QString padPath(bool down, const QString& folder, const QStringList& rows, int32_t& row);
};
