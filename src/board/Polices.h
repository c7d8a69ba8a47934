#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;

// The board stroke font: one glyph group per character code, its reference
// point at the origin, loaded from a font document of the language folder
// (BoardFontFile).
class Polices {
public:
    static constexpr int32_t LargeurCellule = 5000;
    static constexpr int32_t HauteurCellule = 10000;
    static constexpr int32_t ReferenceX = 2500;
    static constexpr int32_t ReferenceY = 6000;

    // The glyph of a code, or nullptr.
    static const ZeSuperObjet* glyphFor(int32_t code);
    // Stores the glyphs of a font document's objects: each board object
    // whose text search for "ascii" answers a code from 2 to 255, moved from
    // its cell to the origin.
    static void fillFrom(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects);
    // Stores glyph as the glyph of code (2 to 255; other codes are ignored).
    static void define(int32_t code, std::unique_ptr<ZeSuperObjet> glyph);
    static void clearAll();
    // Changes whenever a glyph is stored or the table emptied, so that laid
    // out texts can tell that their strokes are out of date.
    static uint64_t version();

private:
    static std::array<std::unique_ptr<ZeSuperObjet>, 256>& table();
    static uint64_t& counter();
};
