/*
 * Keeps a board text as a filled box plus, once something needs them, the stroke glyphs of its
 * characters. Two routines build it: placeBox measures the text and leaves the strokes pending
 * with an estimate of their reach, while Definir_Rectangle_Cara makes box and strokes and records
 * what they were made from in lastLayout. Printing, export and field changes compare a fresh
 * disposition() with lastLayout to learn whether the strokes still stand. Texts without strokes
 * are counted in two shared atomics, so countGlyphs has to follow a change of box, strokes or
 * size. Drawing in bands, and printing or exporting on threads, rely on a layout made beforehand.
 */
#include "board/ZeRoutageNewTexte.h"

#include "board/ApertureTable.h"
#include "board/BoardDrawing.h"
#include "board/BoardPixels.h"
#include "board/GerberWriting.h"
#include "board/Polices.h"
#include "board/SizedGlyphs.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "core/LANGAGE.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Couche.h"
#include "objects/FieldScope.h"
#include "objects/Geometry.h"
#include "objects/GerberLayerLists.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"
#include "platform/TextTools.h"
#include "ports/PropertiesDialog.h"

#include <algorithm>

namespace {

constexpr int32_t PremierCode = 2;
constexpr int32_t DernierCode = 255;
constexpr int32_t EchelleAncienneTaille = 125; // old records store the size in 1/8 mm

// The sum is widened so that it cannot overflow. The remainder keeps the sign of the sum: 270 +
// 180 gives 90, but 0 - 90 stays -90, so LAngle can be negative.
int32_t angleModulo(int32_t angle, int32_t degrees)
{
    return static_cast<int32_t>((int64_t { angle } + degrees) % 360);
}

// One edge of an extent centred on centre; sign is -1 for the low edge and 1 for the high one. The
// fraction is dropped: centre 1000 and measure 301 give 849 and 1150.
int32_t half(int32_t centre, int32_t measure, double sign)
{
    return SafeMath::truncateToInt32(centre + sign * measure / 2.0);
}

} // namespace

ZeRoutageNewTexte::ZeRoutageNewTexte(const QString& texte, int32_t x, int32_t y, ObjectDocument* document)
    : ZeObjt_MonoPt(document)
    , Hauteur(Variables::Texte_Hauteur)
    , Largeur(Variables::Texte_Largeur)
    , Epaisseur(Variables::Texte_EpaisseurT)
    , Texte(ByteWriter::storedText(texte))
{
    X = x;
    Y = y;
    Routage = true;
    Couche_R = document != nullptr ? document->RoutageCoucheDeTravail : 0;
    Definir_Rectangle_Cara();
}

ZeRoutageNewTexte::ZeRoutageNewTexte(const ZeRoutageNewTexte& source)
    : ZeObjt_MonoPt(source)
    , LAngle(source.LAngle)
    , Hauteur(source.Hauteur)
    , Largeur(source.Largeur)
    , Epaisseur(source.Epaisseur)
    , Texte(ByteWriter::storedText(source.Texte))
    , TexteAEcrire(source.TexteAEcrire)
    , Inverse(source.Inverse)
{
    // A source without a box, or one laid out to no glyphs, has nothing worth cloning: the copy is
    // laid out afresh. A source with pending strokes takes the path below and clones its box
    // alone.
    if (!source.LeRectangle || (source.LesCaracteres.empty() && !source.strokesPending())) {
        Definir_Rectangle_Cara();
        return;
    }
    // The source's box and strokes, cloned (pending strokes stay pending): a
    // new layout would clone each glyph of the font and place it again, the
    // most of what an Undo snapshot of a component costs. The copies are not
    // selected, as a layout of the copy.
    std::unique_ptr<ZeSuperObjet> box = source.LeRectangle->Cloner();
    // The cast relies on Cloner giving back the type of the polygon it was called on.
    LeRectangle.reset(static_cast<ZeRoutagePolygone*>(box.release()));
    LesCaracteres.reserve(source.LesCaracteres.size());
    for (const auto& glyph : source.LesCaracteres) {
        std::unique_ptr<ZeSuperObjet> stroke = glyph->Cloner();
        stroke->Couche_R = glyph->Couche_R; // a group's copy leaves it
        stroke->CalcMinMax();
        stroke->SetGoodColor();
        LesCaracteres.push_back(std::move(stroke));
    }
    lastLayout = source.lastLayout;
    // disposition() fills this flag from IsSelected. Keeping a selected source's true would make
    // the unselected copy look changed, and its cloned strokes would be made again.
    lastLayout.chosen = false;
    pendingReach = source.pendingReach;
    CalcMinMax();
    // After CalcMinMax, which measures the raw string: the source's values may come from the
    // expanded string and would be overwritten.
    StringWidth = source.StringWidth;
    StringHeight = source.StringHeight;
    // counted is left out of the copied members and starts at false, so the copy enters the shared
    // count by itself.
    countGlyphs();
}

ZeRoutageNewTexte::ZeRoutageNewTexte(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MonoPt(stream, document, version)
{
    countGlyphs();
}

ZeRoutageNewTexte::~ZeRoutageNewTexte()
{
    // Each text takes back only what it added, or toLayOutInAll would stay above zero after the
    // text is gone.
    if (counted)
        --toLayOutInAll;
}

std::atomic<int64_t> ZeRoutageNewTexte::toLayOutInAll = 0;
std::atomic<int32_t> ZeRoutageNewTexte::largestToLayOut = 0;

// A quick answer without walking the board, which can be yes for nothing: largestToLayOut never
// falls, even when the large text that raised it has its strokes or is gone.
bool ZeRoutageNewTexte::mayLayOutWhenDrawn(const ViewState& canvas)
{
    return toLayOutInAll > 0 && BoardPixels::vue(canvas).length(largestToLayOut) >= PixelsMiniTraits;
}

// The smaller dimension decides: characters that come out 12 pixels high and 4 wide are shown as
// the box, since 4 is below PixelsMiniTraits.
bool ZeRoutageNewTexte::readableIn(const ViewState& canvas) const
{
    return BoardPixels::vue(canvas).length(std::min(Hauteur, Largeur)) >= PixelsMiniTraits;
}

void ZeRoutageNewTexte::layOutToDraw(const ViewState& canvas)
{
    if (toLayOut() && BoardDrawing::boxVisible(*this, canvas) && readableIn(canvas))
        Definir_Rectangle_Cara();
}

void ZeRoutageNewTexte::forEachTextIn(ZeSuperObjet& object, const std::function<void(ZeRoutageNewTexte&)>& visit)
{
    // Only a pad's inner shape needs the recursion; the other nested parts come from forEachPart
    // itself.
    object.forEachPart([&visit](ZeSuperObjet& part) {
        if (auto* text = dynamic_cast<ZeRoutageNewTexte*>(&part))
            visit(*text);
        // A pad's shape is drawn with the pad.
        else if (auto* pad = dynamic_cast<ZeRoutagePastilleEtendue*>(&part); pad != nullptr && pad->SousObjet)
            forEachTextIn(*pad->SousObjet, visit);
    });
}

// The largest distance by which a glyph leaves the box, plus that glyph's own overhang. With XRMax
// at 1000, a glyph ending at 1030 with an overhang of 5 gives 35. A glyph wholly inside still
// counts its overhang, so the answer can be more than is drawn, not less.
int32_t ZeRoutageNewTexte::drawingOverhang() const
{
    if (strokesPending())
        return pendingReach;
    int64_t overhang = 0;
    for (const auto& g : LesCaracteres) {
        const int64_t outside = std::max({ int64_t { XRMin } - g->XRMin, int64_t { g->XRMax } - XRMax,
            int64_t { YRMin } - g->YRMin, int64_t { g->YRMax } - YRMax, int64_t { 0 } });
        overhang = std::max(overhang, outside + g->drawingOverhang());
    }
    return SafeMath::saturate(overhang);
}

void ZeRoutageNewTexte::countGlyphs()
{
    // Before the early return below: a text already counted may have grown since, and the largest
    // size must follow it.
    if (toLayOut()) {
        const int32_t size = std::min(Hauteur, Largeur);
        // A failed exchange reloads largest with the value another thread stored, so the loop ends
        // as soon as that value is at least size.
        for (int32_t largest = largestToLayOut;
             size > largest && !largestToLayOut.compare_exchange_weak(largest, size);) { }
    }
    // counted remembers what this text last added, so repeated calls do not count it twice.
    if (toLayOut() == counted)
        return;
    counted = !counted;
    toLayOutInAll += counted ? 1 : -1;
}

// Every character takes a slot of the same width, drawn or not: 4 characters of width 600 measure
// 2400. No characters give a width of 0.
void ZeRoutageNewTexte::measureText(int32_t count)
{
    StringWidth = SafeMath::saturate(int64_t { count } * Largeur);
    StringHeight = Hauteur;
}

void ZeRoutageNewTexte::CalcMinMax()
{
    boxChanged();
    // placeBox creates a box before it calls back here, so the recursion stops after one level.
    if (!LeRectangle) {
        placeBox();
        return;
    }
    // The raw string, so a formula counts with its written length here. StringWidth is left at
    // that measure, which is why both layouts call measureText again afterwards with the expanded
    // codes. Counting in UCS-4 gives a character outside the basic plane one slot, not two.
    measureText(static_cast<int32_t>(rawText().toUcs4().size()));
    // The turned extent, so that culling and zone selection see the strokes.
    int32_t xs[4]
        = { half(X, StringWidth, -1), half(X, StringWidth, 1), half(X, StringWidth, 1), half(X, StringWidth, -1) };
    int32_t ys[4]
        = { half(Y, StringHeight, -1), half(Y, StringHeight, -1), half(Y, StringHeight, 1), half(Y, StringHeight, 1) };
    if (LAngle != 0) {
        for (int i = 0; i < 4; ++i)
            Geometry::turn(xs[i], ys[i], X, Y, LAngle);
    }
    // The four corners are turned first and the extent taken after: a text 2400 by 800 centred on
    // (0, 0) and turned by 90 spans -400 to 400 in x and -1200 to 1200 in y.
    XRMin = *std::min_element(xs, xs + 4);
    XRMax = *std::max_element(xs, xs + 4);
    YRMin = *std::min_element(ys, ys + 4);
    YRMax = *std::max_element(ys, ys + 4);
}

// Needs StringWidth and StringHeight from measureText. The polygon is made upright around the
// centre and then turned, and as it replaces the former one, layer, selection and colour have to
// be given to it again.
void ZeRoutageNewTexte::buildBox()
{
    LeRectangle = std::make_unique<ZeRoutagePolygone>(
        half(X, StringWidth, -1), half(Y, StringHeight, -1), half(X, StringWidth, 1), half(Y, StringHeight, 1), MonDoc);
    LeRectangle->Plein = true;
    LeRectangle->Couche_R = Couche_R;
    LeRectangle->IsSelected = IsSelected;
    const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr;
    if (layer != nullptr)
        LeRectangle->Couleur = layer->Couleur;
    if (LAngle != 0)
        LeRectangle->Tourner(X, Y, LAngle, View::Board);
    LeRectangle->SetGoodColor();
}

void ZeRoutageNewTexte::placeGlyph(std::unique_ptr<ZeSuperObjet> g, int32_t slot)
{
    // slot counts from 1, and the glyph's origin goes to the middle of its slot. With X = 1000 and
    // three characters of width 200, the row starts at 700 and the slots lie at 800, 1000 and
    // 1200.
    g->Translater(SafeMath::truncateToInt32((X - StringWidth / 2.0) + (slot - 0.5) * static_cast<double>(Largeur)), Y,
        View::Board);
    // A turn by whole turns leaves the points where they are; the box follows below.
    if (LAngle % 360 != 0)
        g->Tourner(X, Y, LAngle, View::Board);
    // After the turn, as the two do not commute: reachOfStrokes follows the same order and must
    // change with this one.
    if (Inverse)
        g->Miroir(X, Y, true, View::Board);
    if (IsSelected)
        g->Selectionner();
    if (HightLighted)
        g->Hightlight(true);
    // Measured last, once the glyph has stopped moving: drawingOverhang reads these bounds.
    g->CalcMinMax();
    g->SetGoodColor();
    LesCaracteres.push_back(std::move(g));
}

void ZeRoutageNewTexte::Definir_Rectangle_Cara()
{
    // A placeholder box first, so that CalcMinMax measures instead of laying out.
    if (!LeRectangle)
        LeRectangle = std::make_unique<ZeRoutagePolygone>(X, Y, X, Y, MonDoc);
    // Sets the bounds of the text itself. It must come before measureText below, as it leaves
    // StringWidth at the raw string's measure.
    CalcMinMax();
    // Recorded even when no glyph results: done is then true, and strokesPending() no longer holds
    // for a text without drawable characters.
    lastLayout = disposition();
    const QList<uint>& codes = lastLayout.codes;
    measureText(static_cast<int32_t>(codes.size()));
    buildBox();
    LesCaracteres.clear();
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const uint c = codes[i];
        // A character outside the range is not drawn but keeps its slot, as the slot comes from i
        // and not from the number of glyphs placed.
        if (c < PremierCode || c > DernierCode)
            continue;
        const SizedGlyphs::Size size { static_cast<int32_t>(c), Largeur, Hauteur, Epaisseur, Couche_R };
        if (std::unique_ptr<ZeSuperObjet> g = SizedGlyphs::copyOf(size, MonDoc))
            placeGlyph(std::move(g), static_cast<int32_t>(i + 1));
    }
    countGlyphs();
}

void ZeRoutageNewTexte::placeBox()
{
    // With this placeholder CalcMinMax measures instead of calling placeBox again.
    if (!LeRectangle)
        LeRectangle = std::make_unique<ZeRoutagePolygone>(X, Y, X, Y, MonDoc);
    CalcMinMax();
    const QList<uint> codes = MethodesGlobales::FormulesAffichage(rawText()).toUcs4();
    measureText(static_cast<int32_t>(codes.size()));
    buildBox();
    LesCaracteres.clear();
    // An empty Layout has done at false, which is what marks the strokes as pending.
    lastLayout = Layout();
    // Only now: the estimate reads the bounds set by CalcMinMax and the StringWidth of the
    // expanded string.
    pendingReach = reachOfStrokes(codes);
    countGlyphs();
}

// strokesPending() requires a box, so a text that has none yet gets a full layout here, not just a
// box.
void ZeRoutageNewTexte::layOutAgain()
{
    if (strokesPending())
        placeBox();
    else
        Definir_Rectangle_Cara();
}

// As placeGlyph places each glyph, its box for the glyph. A turn by other
// than quarter turns is measured on the turned corners of the box, which
// hold the turned strokes, give or take the rounding of each point.
int32_t ZeRoutageNewTexte::reachOfStrokes(const QList<uint>& codes) const
{
    const bool turned = LAngle % 360 != 0;
    // Quarter turns are taken as exact; for other angles two units on each side cover the rounding
    // of the turned points.
    const int64_t rounding = LAngle % 90 != 0 ? 2 : 0;
    int64_t reach = 0;
    for (qsizetype i = 0; i < codes.size(); ++i) {
        const uint c = codes[i];
        if (c < PremierCode || c > DernierCode)
            continue;
        const SizedGlyphs::Size size { static_cast<int32_t>(c), Largeur, Hauteur, Epaisseur, Couche_R };
        const std::optional<SizedGlyphs::Reach> glyph = SizedGlyphs::reachOf(size, MonDoc);
        if (!glyph)
            continue;
        // The same centre as in placeGlyph, with i counted from 0: i + 0.5 here is slot - 0.5
        // there. Both formulas must change together.
        const int32_t dx
            = SafeMath::truncateToInt32((X - StringWidth / 2.0) + (static_cast<double>(i) + 0.5) * Largeur);
        int32_t xs[4] = { glyph->xMin, glyph->xMax, glyph->xMax, glyph->xMin };
        int32_t ys[4] = { glyph->yMin, glyph->yMin, glyph->yMax, glyph->yMax };
        for (int k = 0; k < 4; ++k) {
            xs[k] = SafeMath::add(xs[k], dx);
            ys[k] = SafeMath::add(ys[k], Y);
            if (turned)
                Geometry::turn(xs[k], ys[k], X, Y, LAngle);
            if (Inverse)
                Geometry::mirrorPoint(xs[k], ys[k], X, Y, true);
        }
        // A stroke's measure starts its maxima at 0: its box reaches 0 at least.
        const int64_t xMax = std::max(*std::max_element(xs, xs + 4), 0);
        const int64_t yMax = std::max(*std::max_element(ys, ys + 4), 0);
        // Distances past each side of the text's box; the 0 keeps a glyph that lies inside from
        // giving a negative reach.
        const int64_t outside = std::max({ XRMin - (*std::min_element(xs, xs + 4) - rounding), xMax + rounding - XRMax,
            YRMin - (*std::min_element(ys, ys + 4) - rounding), yMax + rounding - YRMax, int64_t { 0 } });
        reach = std::max(reach, outside + glyph->overhang);
    }
    return SafeMath::saturate(reach);
}

ZeRoutageNewTexte::Layout ZeRoutageNewTexte::disposition() const
{
    Layout now;
    // Formulas are expanded at each call, so a date that has changed since the last layout shows
    // up as different codes.
    now.codes = MethodesGlobales::FormulesAffichage(rawText()).toUcs4();
    now.document = MonDoc;
    now.x = X;
    now.y = Y;
    now.heightValue = Hauteur;
    now.widthValue = Largeur;
    now.thickness = Epaisseur;
    now.angle = LAngle;
    now.layerNumber = Couche_R;
    now.inverse = Inverse;
    now.chosen = IsSelected;
    // Makes a change of the stroke font count as a change of the text.
    now.textFont = Polices::version();
    if (const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr)
        now.layerColour = layer->Couleur;
    // The strokes of an inverted text go to a mirror layer, so a change in the types or mirrors of
    // the layers has to count too.
    if (MonDoc != nullptr) {
        now.layers.reserve(MonDoc->Couches.size());
        for (const Couche& layer : MonDoc->Couches)
            now.layers.emplace_back(layer.Type, layer.Couche_Miroire);
    }
    // Makes a real layout differ from a default Layout, so a text never laid out, or pending,
    // cannot pass for unchanged.
    now.done = true;
    return now;
}

void ZeRoutageNewTexte::Translater(int32_t dx, int32_t dy, View side)
{
    ZeObjt_MonoPt::Translater(dx, dy, side);
    // Box and strokes exist on the board only, so a move on a side that does not concern the text
    // stops here.
    if (!BonCote(side))
        return;
    if (LeRectangle)
        LeRectangle->Translater(dx, dy, View::Board);
    // The strokes move as they are, but lastLayout keeps the old x and y: the next comparison with
    // disposition() sees a change and lays the text out again.
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g) {
        (*g)->Translater(dx, dy, View::Board);
    }
}

void ZeRoutageNewTexte::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    if (side == View::Schematic || angle == 0)
        return;
    // The text turns about its own centre by the same angle as the centre turns about (cx, cy):
    // both steps are needed for a rigid turn.
    LAngle = angleModulo(LAngle, angle);
    Geometry::turn(X, Y, cx, cy, angle);
    layOutAgain();
}

void ZeRoutageNewTexte::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (side == View::Schematic)
        return;
    // Both axes change Inverse and LAngle alike; horizontal only matters for the centre. Two
    // mirrors restore the orientation, as 90 becomes 270 and then 90 again.
    Inverse = !Inverse;
    LAngle = angleModulo(LAngle, 180);
    Geometry::mirrorPoint(X, Y, cx, cy, horizontal);
    layOutAgain();
}

void ZeRoutageNewTexte::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (side == View::Schematic)
        return;
    X = Geometry::scale(X, cx, kx);
    Y = Geometry::scale(Y, cy, ky);
    // Factors are in thousandths: 1500 turns a height of 333 into 499, the half being dropped.
    // Thickness and height follow ky, width follows kx, and the product is formed in 64 bits
    // before the division.
    Epaisseur = SafeMath::truncateToInt32(static_cast<double>(SafeMath::mul64(Epaisseur, ky)) / 1000.0);
    Largeur = SafeMath::truncateToInt32(static_cast<double>(SafeMath::mul64(Largeur, kx)) / 1000.0);
    Hauteur = SafeMath::truncateToInt32(static_cast<double>(SafeMath::mul64(Hauteur, ky)) / 1000.0);
    layOutAgain();
}

// Nothing is laid out here. The document and its layers are part of Layout, so the next comparison
// notices the change.
void ZeRoutageNewTexte::Changer_Document(ObjectDocument* document)
{
    MonDoc = document;
    if (LeRectangle)
        LeRectangle->Changer_Document(document);
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g) {
        (*g)->Changer_Document(document);
    }
}

// Goes by Texte alone; a value in TexteAEcrire does not count. purgeWouldChange must keep the same
// condition.
bool ZeRoutageNewTexte::Purger()
{
    return Texte.isEmpty();
}

bool ZeRoutageNewTexte::purgeWouldChange() const
{
    return Texte.isEmpty();
}

void ZeRoutageNewTexte::SetGoodColor()
{
    if (LeRectangle) {
        // The box that stands for a text too small to read is filled in its
        // layer's colour, which a text laid out without a document lacks.
        if (const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr)
            LeRectangle->Couleur = layer->Couleur;
        LeRectangle->SetGoodColor();
    }
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g)
        (*g)->SetGoodColor();
}

void ZeRoutageNewTexte::Hightlight(bool on)
{
    if (LeRectangle)
        LeRectangle->Hightlight(on);
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g)
        (*g)->Hightlight(on);
    // Kept on the text as well, since placeGlyph reads it to highlight the strokes of later
    // layouts.
    HightLighted = on;
    SetGoodColor();
}

void ZeRoutageNewTexte::GetProperties_Fenetre_ObjProp()
{
    PropertiesDialog* dialog = PropertiesDialog::current();
    if (dialog == nullptr)
        return;
    // The dialog gets Texte itself, not the field value that may be shown in its place.
    dialog->Set_TxtAChanger(Texte);
    dialog->setFieldText(QStringLiteral("Txt_H"), MethodesGlobales::Afficher_Mesure(Hauteur, true, true));
    dialog->setFieldText(QStringLiteral("Txt_L"), MethodesGlobales::Afficher_Mesure(Largeur, true, true));
    dialog->setFieldText(QStringLiteral("Txt_F"), MethodesGlobales::Afficher_Mesure(Epaisseur, true, true));
    for (const QString& box : { QStringLiteral("CaseHTxt"), QStringLiteral("CaseLTxt"), QStringLiteral("CaseEpTXT") })
        dialog->setChecked(box, true);
    dialog->Groupes_Enable(1, false, false, false, true, false, true);
}

void ZeRoutageNewTexte::Event_Trace(const ViewState& canvas, View side)
{
    if (!BoardDrawing::boxVisible(*this, canvas))
        return;
    // Bands drawn at once must not lay out: their texts were laid out before.
    if (!LeRectangle && !canvas.inBands)
        placeBox();
    // Reached without a box only while drawing in bands: the text is then left out of this
    // drawing.
    if (!LeRectangle)
        return;
    // Strokes too small to read cost more than they show: one filled box instead.
    if (!readableIn(canvas)) {
        LeRectangle->Tracer(canvas, View::Board);
        return;
    }
    // A text laid out to no glyphs passes this test too, so it is laid out again at each readable
    // drawing outside bands.
    if (toLayOut() && !canvas.inBands)
        Definir_Rectangle_Cara();
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g)
        (*g)->Tracer(canvas, side);
}

// A print lays its texts out first (layOutIfChanged), so that date formulas
// show the time of printing and pages drawn on threads read the strokes
// alone: a text laid out to no glyphs stays as it is unless it changed.
void ZeRoutageNewTexte::Event_Imprime(int32_t layer, Graphics& picture, View side)
{
    // Pending strokes pass both tests, since their lastLayout has done at false.
    if (toLayOut() && !(disposition() == lastLayout))
        Definir_Rectangle_Cara();
    for (const auto& g : LesCaracteres)
        g->Imprimer(layer, picture, side);
}

void ZeRoutageNewTexte::layOutIfChanged()
{
    // Unlike Event_Imprime, this repeats the layout of a text without glyphs even when nothing
    // changed.
    if (toLayOut() || !(disposition() == lastLayout))
        Definir_Rectangle_Cara();
}

void ZeRoutageNewTexte::Event_Selectionne()
{
    if (LeRectangle)
        LeRectangle->Selectionner();
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g) {
        (*g)->Selectionner();
    }
}

void ZeRoutageNewTexte::Event_Desselectionne()
{
    if (LeRectangle)
        LeRectangle->Desselectionner();
    for (auto g = LesCaracteres.rbegin(); g != LesCaracteres.rend(); ++g) {
        (*g)->Desselectionner();
    }
}

void ZeRoutageNewTexte::Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer)
{
    if (LeRectangle)
        LeRectangle->ChangeCouche(insert, layer, newLayer);
    // Each stroke shifts from its own layer, which for an inverted text can differ from Couche_R.
    for (auto& g : LesCaracteres)
        g->ChangeCouche(insert, layer, newLayer);
}

void ZeRoutageNewTexte::Event_Electric_extraireObjet_E()
{
    const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr;
    // Only a text on a copper layer conducts. A layer found implies a document, so MonDoc can be
    // used below without another test.
    Electric = layer != nullptr && layer->Type == Couche::TypeCuivre;
    if (Electric)
        MonDoc->Electric_List_Objet_Routage.push_back(this);
}

bool ZeRoutageNewTexte::Event_Electric_Touche_R_E(ZeSuperObjet& other)
{
    if (!LeRectangle)
        Definir_Rectangle_Cara();
    // Contact is tested on the filled box, not on the strokes: the gaps between characters count
    // as touching.
    return LeRectangle->Electric_Touche_R(other);
}

bool ZeRoutageNewTexte::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    // Makes no layout, unlike the two tests around it: without a box the answer is no.
    return LeRectangle && LeRectangle->Electric_Verif_Point(x, y, side);
}

bool ZeRoutageNewTexte::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    if (!LeRectangle)
        Definir_Rectangle_Cara();
    return LeRectangle->Point_SourisXY(x, y, side);
}

void ZeRoutageNewTexte::Event_Enregistre(ByteWriter& stream)
{
    // After the tag, the order of the fields is the one the version 0 branch of
    // Event_NouveauParFichier reads; both must change together. TexteAEcrire is not saved.
    stream.writeString(QStringLiteral("R_VTexte"));
    stream.writeString(Texte);
    stream.writeInt32(Couche_R);
    stream.writeInt32(LAngle);
    stream.writeInt32(Epaisseur);
    stream.writeInt32(Hauteur);
    stream.writeInt32(Largeur);
    stream.writeString(Variables::VraisFaux(Inverse));
    writePoint(stream);
}

void ZeRoutageNewTexte::Event_NouveauParFichier(ByteReader& stream, int32_t version)
{
    if (version == 0) {
        Texte = stream.readString();
        Couche_R = stream.readInt32();
        LAngle = stream.readInt32();
        Epaisseur = stream.readInt32();
        Hauteur = stream.readInt32();
        Largeur = stream.readInt32();
        Inverse = Variables::VraisFaux(stream.readString());
        readPoint(stream);
    } else {
        // The older record holds one size and neither thickness nor inversion, so those two keep
        // the values they had.
        Couche_R = stream.readInt32();
        LAngle = stream.readInt32();
        Texte = stream.readString();
        const int32_t sizeValue = stream.readInt32();
        readPoint(stream);
        // Multiplied as unsigned, so that an absurd size wraps instead of being undefined. A
        // stored 8 gives a height of 1000 and, below, a width of 500.
        Hauteur = static_cast<int32_t>(static_cast<uint32_t>(sizeValue) * EchelleAncienneTaille);
        Largeur = SafeMath::truncateToInt32(Hauteur / 2.0);
    }
    Schema = false;
    Routage = true;
    // A placeholder box, so that the text is measured rather than laid out
    // now: the group that reads it lays it out as it sets its fields.
    if (ZeEnsemble::readingMembers() && !LeRectangle) {
        // With a box and no layout done, strokesPending() holds, so the group's later field
        // changes go through placeBox and make no strokes.
        LeRectangle = std::make_unique<ZeRoutagePolygone>(X, Y, X, Y, MonDoc);
        countGlyphs();
    }
}

void ZeRoutageNewTexte::Event_ChangePropriete(int32_t code, int32_t value)
{
    if (code == CodeHauteur)
        Hauteur = value;
    else if (code == CodeLargeur)
        Largeur = value;
    else if (code == CodeEpaisseur)
        Epaisseur = value;
    else if (code == CodeNormaliserAngle) {
        // Brings an angle from -180 to 359 into 0 to 179 in one step: 270 becomes 90, and so does
        // -90.
        if (LAngle > 179)
            LAngle -= 180;
        if (LAngle < 0)
            LAngle += 180;
    }
    // Runs for a code not listed above as well, with the fields unchanged.
    layOutAgain();
}

int32_t ZeRoutageNewTexte::Event_ChercheTXT(const QString& text, bool, bool inBoard, const QString& replacement)
{
    if (!inBoard)
        return 0;
    // Replacing needs the whole text to match, case aside, whereas the result below accepts text
    // anywhere inside it. An empty replacement means a plain search.
    if (Texte.toUpper() == text.toUpper() && !replacement.isEmpty()) {
        Texte = ByteWriter::storedText(replacement);
        layOutAgain();
    }
    return TextTools::findIgnoreCase(Texte, text) >= 0 ? 1 : 0;
}

// A group sets every field of its members as it is read, most of them to
// what they hold already: the strokes then stand as they are.
void ZeRoutageNewTexte::Event_Set_Info_Event(const QString& name, const QString& value)
{
    if (takeField(name, value))
        layOutWhenChanged();
}

// Every field first, so that the strokes are laid out once, for the last.
void ZeRoutageNewTexte::setAllFields(const QStringList& names, const QStringList& values)
{
    // The empty name clears TexteAEcrire, so a text whose field is missing from names shows Texte
    // again.
    takeField(QString(), QString());
    // Stops at the shorter list. If a name appears twice, the last value stays.
    for (qsizetype j = 0; j < names.size() && j < values.size(); ++j)
        takeField(names[j], values[j]);
    layOutWhenChanged();
    // Refreshes the bounds even when layOutWhenChanged found nothing to do.
    CalcMinMax();
}

bool ZeRoutageNewTexte::takeField(const QString& name, const QString& value)
{
    // A text shows the field whose name it carries: with Texte "NOM", the field "nom" set to "R12"
    // puts "R12" in TexteAEcrire. An empty value makes rawText() fall back to Texte.
    if (TextTools::equalsIgnoreCase(name, Texte))
        TexteAEcrire = value;
    else if (name.isEmpty())
        TexteAEcrire.clear();
    else
        return false;
    return true;
}

void ZeRoutageNewTexte::layOutWhenChanged()
{
    // A text whose strokes were never made gets a new box only, so setting fields does not force
    // its glyphs into being.
    if (!lastLayout.done)
        placeBox();
    else if (LesCaracteres.empty() || !(disposition() == lastLayout))
        Definir_Rectangle_Cara();
}

bool ZeRoutageNewTexte::refreshWouldChange(const FieldScope* scope) const
{
    return FieldScope::changesShown(scope, Texte, TexteAEcrire);
}

int32_t ZeRoutageNewTexte::strokeLayer() const
{
    // The layout moves a mirrored text's strokes to the mirror layer, as
    // Miroir_CoucheR does; they are manufactured where they are drawn.
    if (!Inverse || Couche_R == 0 || MonDoc == nullptr)
        return Couche_R;
    const Couche* layer = MonDoc->layerAt(Couche_R);
    // A mirror index outside the document's layers leaves the strokes on the text's own layer.
    if (layer == nullptr || layer->Couche_Miroire < 0 || layer->Couche_Miroire > MonDoc->lastLayerIndex())
        return Couche_R;
    return layer->Couche_Miroire;
}

// A run lays its texts out here, once: its layers may then be written on
// threads, which read the strokes alone.
void ZeRoutageNewTexte::sortOntoGerberLayers(GerberLayerLists& lists)
{
    if (!(disposition() == lastLayout)) {
        // When no layout is allowed the text is only noted; it is still sorted below, with the
        // strokes it has.
        if (lists.mayLayOut())
            Definir_Rectangle_Cara();
        else
            lists.noteTextToLayOut();
    }
    // Layer 0 stands for all layers here, and Event_ExportGerber accepts such a text on each layer
    // from 0 up.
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
    // A round aperture as wide as the strokes, selected before the glyphs are written.
    table.Utiliser(text, QStringLiteral("C"), Epaisseur, 0, 0);
    // While the table is a part, the strokes are only read: their layout belongs to
    // sortOntoGerberLayers, which runs before.
    if (!table.isPart() && !(disposition() == lastLayout))
        Definir_Rectangle_Cara();
    for (const auto& glyphFor : LesCaracteres)
        glyphFor->Exporter_Gerber(text, layer);
    // Closes the comment block opened above, G04 being the Gerber comment code.
    text += "\rG04 /";
    text += table.Mot(QStringLiteral("String"), ObjectsString);
    text += " *";
}

// The box of the text is its rectangle's; before the rectangle exists the
// text cannot tell.
bool ZeRoutageNewTexte::contactBox(View side, ContactBox& box) const
{
    return LeRectangle && LeRectangle->contactBox(side, box);
}
