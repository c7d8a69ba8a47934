/*
 * Holds one program-wide table of 256 owned glyphs and a counter that moves when the table is
 * changed. fillFrom clones the board objects of a font document, finds the code of each clone and
 * shifts it to the origin before define stores it. glyphFor then lends a pointer that lasts until
 * that code is defined again or the table is cleared.
 */
#include "board/Polices.h"

#include "board/SizedGlyphs.h"
#include "objects/ZeSuperObjet.h"
#include "platform/EventLoop.h"

namespace {

constexpr int32_t PremierCode = 2;
constexpr int32_t Colonnes = 16;

} // namespace

std::array<std::unique_ptr<ZeSuperObjet>, 256>& Polices::table()
{
    static std::array<std::unique_ptr<ZeSuperObjet>, 256> glyphs;
    return glyphs;
}

uint64_t& Polices::counter()
{
    static uint64_t changes = 0;
    return changes;
}

uint64_t Polices::version()
{
    return counter();
}

const ZeSuperObjet* Polices::glyphFor(int32_t code)
{
    if (code < 0 || code >= static_cast<int32_t>(table().size()))
        return nullptr;
    return table()[static_cast<size_t>(code)].get();
}

void Polices::define(int32_t code, std::unique_ptr<ZeSuperObjet> glyph)
{
    if (code >= PremierCode && code < static_cast<int32_t>(table().size())) {
        table()[static_cast<size_t>(code)] = std::move(glyph);
        ++counter();
    }
}

void Polices::clearAll()
{
    for (auto& entry : table())
        entry.reset();
    ++counter();
    // The sizes made of the glyphs go with them, not at the next text laid out.
    SizedGlyphs::forget();
}

void Polices::fillFrom(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects)
{
    for (const auto& object : objects) {
        EventLoop::yield();
        if (!object->Routage)
            continue;
        std::unique_ptr<ZeSuperObjet> clone = object->Cloner();
        const int32_t c = clone->Chercher_Texte(QStringLiteral("ascii"), true, true, QString());
        if (c < PremierCode || c >= static_cast<int32_t>(table().size()))
            continue;
        // Code 65 lies in column 1, row 4: its reference point is at (7500, 46000), and the clone
        // moves back by that much.
        clone->Translater(-((c % Colonnes) * LargeurCellule + ReferenceX),
            -((c / Colonnes) * HauteurCellule + ReferenceY), View::Board);
        // The table may outlive the font document, so the glyph must not stay attached to it.
        clone->Changer_Document(nullptr);
        define(c, std::move(clone));
    }
}
