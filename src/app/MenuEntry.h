#pragma once

#include <QString>

#include <vector>

// One entry of the menu bar as it is defined: what every window's bar is
// built from. A title or a holder has children; the others are commands.
struct MenuEntry {
    enum class Kind {
        Translated, // shows the translation of its English text in "Menus"
        Plain, // never translated
        Separator,
        About, // the three platform entries, translated once at start-up
        Preferences,
        Quit,
    };

    QString name;
    Kind kind = Kind::Translated;
    QString text; // English, as built
    QString shortcut; // the notation "Cmd+Shift+S"; empty for none
    bool autoEnable = false;
    bool indexed = false; // the entry of index 0 of a list that grows at run time
    std::vector<MenuEntry> children;

    bool isSeparator() const { return kind == Kind::Separator; }
    bool holdsMenu() const { return !children.empty(); }
};
