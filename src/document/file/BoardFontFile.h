#pragma once

#include <QString>

// The board font's document: read like any document, its glyphs go to the
// glyph table Polices.
class BoardFontFile {
public:
    // Reads the font document "Font/" + name of the language folder and
    // stores its glyphs of codes 2 to 255; a missing, unreadable or damaged
    // file is reported and leaves the table as it was.
    static void OuvrirPolice(const QString& name);
};
