#pragma once

#include <QString>
#include <array>
#include <cstdint>
#include <memory>

class ZeSuperObjet;

// The board stroke font: one glyph group per character code, its reference
// point at the origin, loaded from a font document of the language folder.
class Polices {
public:
    static constexpr int32_t LargeurCellule = 5000;
    static constexpr int32_t HauteurCellule = 10000;
    static constexpr int32_t ReferenceX = 2500;
    static constexpr int32_t ReferenceY = 6000;

    // The glyph of a code, or nullptr.
    static const ZeSuperObjet* glyphe(int32_t code);
    // Reads the font document "Font/" + name of the language folder and
    // stores its glyphs of codes 2 to 255; a missing or unreadable file
    // leaves the table as it was.
    static void OuvrirPolice(const QString& name);
    // Stores glyph as the glyph of code (2 to 255; other codes are ignored).
    static void definir(int32_t code, std::unique_ptr<ZeSuperObjet> glyph);
    static void vider();
    // Changes whenever a glyph is stored or the table emptied, so that laid
    // out texts can tell that their strokes are out of date.
    static uint64_t version();

private:
    static std::array<std::unique_ptr<ZeSuperObjet>, 256>& table();
    static uint64_t& compteur();
};
