#include "board/ZeRoutageNewTexte.h"

#include "board/ApertureTable.h"
#include "board/GerberWriting.h"
#include "board/Polices.h"
#include "board/SizedGlyphs.h"
#include "board/ZeRoutageCourbe.h"
#include "core/UnitConversions.h"
#include "objects/GerberLayerLists.h"
#include "objects/ZeEnsemble.h"
#include "platform/SafeMath.h"

#include <algorithm>

// A run lays its texts out here, once, unless it writes their strokes from
// the glyphs kept for the font: its layers may then be written on threads,
// which read the strokes or the kept glyphs alone.
void ZeRoutageNewTexte::sortOntoGerberLayers(GerberLayerLists& lists)
{
    if (!keptStrokes(lists.mayLayOut()) && !(disposition() == lastLayout)) {
        if (lists.mayLayOut())
            Definir_Rectangle_Cara();
        else
            lists.noteTextToLayOut();
    }
    if (Couche_R == 0)
        lists.AjouterPartout(*this);
    else
        lists.Ajouter(*this, strokeLayer());
}

void ZeRoutageNewTexte::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    if (layer < 0 || (Couche_R != 0 && layer != strokeLayer()))
        return;
    GerberWriting::Commentaire(text, *this, QStringLiteral("String"), " *");
    ApertureTable& table = ApertureTable::Instance();
    table.Utiliser(text, QStringLiteral("C"), Epaisseur, 0, 0);
    if (const auto strokes = keptStrokes(false)) {
        exportKeptStrokes(text, layer, *strokes);
    } else {
        if (!table.isPart() && !(disposition() == lastLayout))
            Definir_Rectangle_Cara();
        for (const auto& glyphFor : LesCaracteres)
            glyphFor->Exporter_Gerber(text, layer);
    }
    text += "\rG04 /";
    text += table.Mot(QStringLiteral("String"), ObjectsString);
    text += " *";
}

std::optional<std::vector<ZeRoutageNewTexte::KeptStroke>> ZeRoutageNewTexte::keptStrokes(bool make) const
{
    const QString raw = rawText();
    if (!strokesPending() || Inverse || !strokesInFormat() || MethodesGlobales::FormulesAffichage(raw) != raw)
        return std::nullopt;
    const QList<uint> codes = raw.toUcs4();
    std::vector<KeptStroke> strokes;
    strokes.reserve(static_cast<size_t>(codes.size()));
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const uint c = codes[i];
        if (c < PremierCode || c > DernierCode || Polices::glyphFor(static_cast<int32_t>(c)) == nullptr)
            continue;
        const SizedGlyphs::Size size { static_cast<int32_t>(c), Largeur, Hauteur, Epaisseur, Couche_R };
        const auto* glyph = dynamic_cast<const ZeEnsemble*>(SizedGlyphs::keptGlyph(size, MonDoc, make));
        // A copy's member off the board side would not move.
        if (glyph == nullptr || !std::ranges::all_of(glyph->SousObjets, [](const auto& member) {
                return dynamic_cast<const ZeRoutageCourbe*>(member.get()) != nullptr && member->BonCote(View::Board);
            }))
            return std::nullopt;
        strokes.push_back({ glyph, static_cast<int32_t>(i + 1) });
    }
    return strokes;
}

// The strokes lie in the box widened by their reach: written from there, no
// point is clamped to the file format (a clamp is reported with the stroke).
bool ZeRoutageNewTexte::strokesInFormat() const
{
    const int64_t reach = std::max(pendingReach, 0);
    const int64_t page = GerberWriting::HauteurPage(*this);
    const auto inFormat
        = [](int64_t v) { return v >= -GerberWriting::CoordonneeMax && v <= GerberWriting::CoordonneeMax; };
    return inFormat(XRMin - reach) && inFormat(XRMax + reach) && inFormat(page - (YRMin - reach))
        && inFormat(page - (YRMax + reach));
}

// As placeGlyph places each copy: shifted to its slot, then turned about the
// text's point.
void ZeRoutageNewTexte::exportKeptStrokes(QByteArray& text, int32_t layer, const std::vector<KeptStroke>& strokes) const
{
    ZeRoutageCourbe::Placement placement;
    placement.dy = Y;
    placement.cx = X;
    placement.cy = Y;
    placement.angle = LAngle;
    placement.pageHeight = GerberWriting::HauteurPage(*this);
    for (const KeptStroke& stroke : strokes) {
        placement.dx
            = SafeMath::truncateToInt32((X - StringWidth / 2.0) + (stroke.slot - 0.5) * static_cast<double>(Largeur));
        for (const auto& member : stroke.glyph->SousObjets)
            static_cast<const ZeRoutageCourbe&>(*member).exportPlaced(text, layer, placement);
    }
}
