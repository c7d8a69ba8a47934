#pragma once

#include <cstdint>
#include <memory>
#include <optional>

class ObjectDocument;
class ZeSuperObjet;

// The font's glyphs sized as board texts use them: scaled to a character
// size, moved to a layer, drawn with a stroke. Texts of a board share their
// sizes and letters, and sizing each glyph anew was most of what reading a
// board's texts cost. Each size is made once for a font; a change of the
// font drops them all. The texts are laid out on one thread at a time.
namespace SizedGlyphs {

struct Size {
    int32_t code = 0;
    int32_t width = 0; // of a character
    int32_t height = 0;
    int32_t stroke = 0;
    int32_t layer = 0;
    bool operator==(const Size&) const = default;
};

// A copy of the glyph of size.code sized so, given to document; nullptr
// where the font has no glyph for the code. The same as sizing a copy of
// the font's glyph on the spot.
std::unique_ptr<ZeSuperObjet> copyOf(const Size& size, ObjectDocument* document);

// The glyph such a copy is made from, made when missing if make; nullptr
// where the font has no glyph for the code or, unless made, none is kept
// for the size. It stays while a Hold lives and no size is made.
const ZeSuperObjet* keptGlyph(const Size& size, ObjectDocument* document, bool make);

// While one lives the sizes kept are not dropped for being many: a Gerber
// run writes its texts' strokes from them, on several threads.
class Hold {
public:
    Hold();
    ~Hold();
    Hold(const Hold&) = delete;
    Hold& operator=(const Hold&) = delete;
};

// Where such a copy reaches before it is placed, and how far its strokes
// reach past that box; nothing where the font has no glyph for the code.
struct Reach {
    int32_t xMin = 0, yMin = 0, xMax = 0, yMax = 0;
    int32_t overhang = 0;
};
std::optional<Reach> reachOf(const Size& size, ObjectDocument* document);

// The sizes kept, for a test to start from none.
void forget();

} // namespace SizedGlyphs
