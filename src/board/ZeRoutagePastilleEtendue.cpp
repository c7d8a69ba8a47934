/*
 * Implements a board pad whose copper is another object: the pad owns that shape through SousObjet
 * and adds a centre and a hole. Geometry changes are applied to the shape and the centre alike, so
 * that the two stay in register, and the box is then rebuilt around both. Drawing and Gerber
 * output also go through the shape, while the hole is written by the pad itself. A pad can come
 * from a shape file, a saved record, a given shape or another pad. Most methods tolerate a missing
 * shape, but Purger reports such a pad and reading a record fails on it.
 */
#include "board/ZeRoutagePastilleEtendue.h"

#include "board/ApertureTable.h"
#include "board/BoardDrawing.h"
#include "board/BoardPixels.h"
#include "board/GerberWriting.h"
#include "board/ZeRoutagePastille.h"
#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Geometry.h"
#include "objects/GerberLayerLists.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"

#include <algorithm>

namespace {

int32_t widthValue(const ZeSuperObjet& shape)
{
    // Bounds far apart would overflow an int32 subtraction, so the difference is made in 64 bits
    // and then saturated.
    return SafeMath::saturate(int64_t { shape.XRMax } - shape.XRMin);
}

int32_t heightValue(const ZeSuperObjet& shape)
{
    return SafeMath::saturate(int64_t { shape.YRMax } - shape.YRMin);
}

bool hasArea(const ZeSuperObjet& shape)
{
    // Both extents must be above zero, which also keeps them usable as divisors in factor.
    return widthValue(shape) > 0 && heightValue(shape) > 0;
}

// size × 1000 ÷ current, the per-mille factor that makes current size.
int32_t factor(int32_t size, int32_t current)
{
    // Size 1500 for a current 600 gives 2500. Size 10 for 20000 gives 0.5, truncated to 0, so
    // callers must be ready for a zero factor. The current size must not be zero.
    return SafeMath::truncateToInt32(double(size) / current * 1000.0);
}

} // namespace

ZeRoutagePastilleEtendue::ZeRoutagePastilleEtendue(ObjectDocument* document)
    : ZeSuperObjet(document)
{
    Routage = true;
}

ZeRoutagePastilleEtendue::ZeRoutagePastilleEtendue(
    int32_t x, int32_t y, int32_t hole, std::unique_ptr<ZeSuperObjet> shape, ObjectDocument* document)
    : ZeSuperObjet(document)
    , DiametreTrou(hole)
    , X(x)
    , Y(y)
    , SousObjet(std::move(shape))
{
    Routage = true;
    if (SousObjet != nullptr) {
        SousObjet->Desselectionner();
        // The shape is moved by the pad's centre, so it has to arrive with coordinates relative to
        // that centre.
        SousObjet->Translater(x, y, View::Board);
        Schema = SousObjet->Schema;
    }
    // Comes after the move, as the box is taken from the shape in its final place.
    CalcMinMax();
}

// The shape is cloned, so moving or resizing one pad leaves the other's copper alone.
ZeRoutagePastilleEtendue::ZeRoutagePastilleEtendue(const ZeRoutagePastilleEtendue& source)
    : ZeSuperObjet(source)
    , DiametreTrou(source.DiametreTrou)
    , X(source.X)
    , Y(source.Y)
    , SousObjet(source.SousObjet != nullptr ? source.SousObjet->Cloner() : nullptr)
{
}

ZeRoutagePastilleEtendue::ZeRoutagePastilleEtendue(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeSuperObjet(stream, document, version)
{
}

ZeRoutagePastilleEtendue::~ZeRoutagePastilleEtendue() = default;

std::unique_ptr<ZeRoutagePastilleEtendue> ZeRoutagePastilleEtendue::fromFile(
    const QString& path, ObjectDocument* document)
{
    // The pad-shape file's object: the page origins of its board page mark the pad's centre.
    QString failure;
    // Without a document nothing is read, and the null shape runs into the same refusal as an
    // unreadable file.
    std::unique_ptr<ZeSuperObjet> shape = document != nullptr ? document->firstObjectOfFile(path, failure) : nullptr;
    if (shape != nullptr) {
        shape->Changer_Document(document);
        // The box must be current before hasArea and the factors measure it.
        shape->CalcMinMax();
    }
    // Nothing can size a shape with no width or no height to the pad, nor
    // one so large that the pad's size scales it to nothing.
    const bool sizable = shape != nullptr && hasArea(*shape);
    const int32_t kx = sizable ? factor(Variables::PastilleLargeur, widthValue(*shape)) : 0;
    const int32_t ky = sizable ? factor(Variables::PastilleHauteur, heightValue(*shape)) : 0;
    // One test catches each refusal: no shape, a flat shape, a factor truncated to zero, or a
    // default size that is not positive.
    if (kx <= 0 || ky <= 0) {
        MethodesGlobales::Erreur(
            QStringLiteral("This pad shape cannot be used : "), FileReports::withReason(path, failure), 3);
        return nullptr;
    }
    std::unique_ptr<ZeRoutagePastilleEtendue> pad(new ZeRoutagePastilleEtendue(document));
    pad->DiametreTrou = Variables::PastilleTrou;
    // The shape is scaled on its own, before the pad takes it over: the pad's Zoomer would scale
    // the hole as well, which already has its default size.
    shape->Zoomer(kx, ky, pad->X, pad->Y, View::Board);
    pad->Schema = shape->Schema;
    pad->SousObjet = std::move(shape);
    pad->CalcMinMax();
    return pad;
}

void ZeRoutagePastilleEtendue::Translater(int32_t dx, int32_t dy, View side)
{
    if (SousObjet != nullptr)
        SousObjet->Translater(dx, dy, side);
    // X and Y are board coordinates, so a move on the schematic side concerns the shape alone.
    if (side == View::Board) {
        X = SafeMath::add(X, dx);
        Y = SafeMath::add(Y, dy);
    }
    CalcMinMax();
}

void ZeRoutagePastilleEtendue::copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept) const
{
    ZeSuperObjet::copyNetsTo(copy, kept);
    // The cast is unchecked: the copy must be a pad of this same class. The shape's nets are
    // handed on separately, and only if both pads have a shape.
    auto& pad = static_cast<ZeRoutagePastilleEtendue&>(copy);
    if (SousObjet != nullptr && pad.SousObjet != nullptr)
        SousObjet->copyNetsTo(*pad.SousObjet, kept);
}

void ZeRoutagePastilleEtendue::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    // Centre and shape turn about the same point, otherwise the hole would leave its place in the
    // copper.
    if (side == View::Board)
        Geometry::turn(X, Y, cx, cy, angle);
    if (SousObjet != nullptr)
        SousObjet->Tourner(cx, cy, angle, side);
    CalcMinMax();
}

void ZeRoutagePastilleEtendue::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (SousObjet != nullptr)
        SousObjet->Miroir(cx, cy, horizontal, side);
    // The shape has been mirrored by now; the pad's centre and box belong to the board and stay as
    // they are.
    if (side == View::Schematic)
        return;
    Geometry::mirrorPoint(X, Y, cx, cy, horizontal);
    CalcMinMax();
}

bool ZeRoutagePastilleEtendue::Purger()
{
    if (SousObjet == nullptr)
        return true;
    // The shape must purge itself against the pad's document, whichever one it pointed to before.
    // Its answer then decides for the whole pad.
    SousObjet->MonDoc = MonDoc;
    return SousObjet->Purger();
}

bool ZeRoutagePastilleEtendue::purgeWouldChange() const
{
    // Has to give the answer that Purger would give, without touching the shape.
    return SousObjet == nullptr || SousObjet->purgeWouldChange();
}

void ZeRoutagePastilleEtendue::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (side == View::Board) {
        X = Geometry::scale(X, cx, kx);
        Y = Geometry::scale(Y, cy, ky);
        // The hole stays round, so it takes the mean of both factors: 500 and 1500 average to 1000
        // and leave it unchanged.
        DiametreTrou = SafeMath::truncateToInt32(DiametreTrou * ((double(kx) + ky) / 2.0) / 1000.0);
    }
    if (SousObjet != nullptr)
        SousObjet->Zoomer(kx, ky, cx, cy, side);
    CalcMinMax();
}

void ZeRoutagePastilleEtendue::CalcMinMax()
{
    boxChanged();
    // The box starts as the bare centre, which is all that a pad without a shape has. It is then
    // widened to hold both: a shape from 200 to 500 with its centre at 100 gives 100 to 500.
    XRMin = XRMax = X;
    YRMin = YRMax = Y;
    if (SousObjet == nullptr)
        return;
    // The shape's own box may be out of date after a change, so it is recomputed before being
    // read.
    SousObjet->CalcMinMax();
    XRMax = std::max(SousObjet->XRMax, X);
    XRMin = std::min(SousObjet->XRMin, X);
    YRMax = std::max(SousObjet->YRMax, Y);
    YRMin = std::min(SousObjet->YRMin, Y);
}

int32_t ZeRoutagePastilleEtendue::drawingOverhang() const
{
    // The centre lies inside the box, so the hole cannot pass it by more than its radius. The
    // added 1 covers the half lost in the division: 801 gives 401. A negative diameter counts as
    // 0.
    const int32_t padHole = std::max(DiametreTrou, 0) / 2 + 1;
    return SousObjet != nullptr ? std::max(SousObjet->drawingOverhang(), padHole) : padHole;
}

void ZeRoutagePastilleEtendue::SetGoodColor()
{
    if (SousObjet != nullptr)
        SousObjet->SetGoodColor();
}

void ZeRoutagePastilleEtendue::Changer_Document(ObjectDocument* document)
{
    MonDoc = document;
    // Pad and shape must point to the same document, also when it is null.
    if (SousObjet != nullptr)
        SousObjet->Changer_Document(document);
}

void ZeRoutagePastilleEtendue::Hightlight(bool on)
{
    if (SousObjet != nullptr)
        SousObjet->Hightlight(on);
    HightLighted = on;
    // Comes last, when both the shape and the pad hold their new highlight state.
    SetGoodColor();
}

void ZeRoutagePastilleEtendue::Event_Electric_extraireObjet_E()
{
    if (MonDoc == nullptr)
        return;
    MonDoc->Electric_List_Objet_Routage.push_back(this);
    Electric = true;
    // The shape enters itself as well, besides the pad's own entry. Without a document neither is
    // entered.
    if (SousObjet != nullptr)
        SousObjet->Electric_ExtraireObjet();
}

bool ZeRoutagePastilleEtendue::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    // The hole is not tested separately: a point over it counts only if the shape accepts it.
    return SousObjet != nullptr && SousObjet->Point_SourisXY(x, y, side);
}

void ZeRoutagePastilleEtendue::resizeTo(int32_t value, bool width)
{
    if (SousObjet == nullptr)
        return;
    // Measures the shape's own box, not the pad's, which may be wider because it includes the
    // centre.
    const int32_t current = width ? widthValue(*SousObjet) : heightValue(*SousObjet);
    // A shape without extent on that axis cannot be scaled to a size.
    if (current <= 0)
        return;
    const int32_t k = factor(value, current);
    // 1000 leaves the other axis unchanged. Going from width 600 to 900 gives k = 1500 and the
    // factors 1500 and 1000, applied about the pad's centre.
    SousObjet->Zoomer(width ? k : 1000, width ? 1000 : k, X, Y, View::Board);
}

void ZeRoutagePastilleEtendue::Event_ChangePropriete(int32_t code, int32_t value)
{
    // Zero means no change, and the codes are those of the plain pad. The pad's box stays as it
    // was until CalcMinMax runs.
    if (value == 0)
        return;
    if (code == 2)
        resizeTo(value, false);
    else if (code == 3)
        resizeTo(value, true);
    else if (code == 4)
        DiametreTrou = value;
}

void ZeRoutagePastilleEtendue::GetProperties_Fenetre_ObjProp()
{
    ZeRoutagePastille::fillProperties(*this, DiametreTrou);
}

void ZeRoutagePastilleEtendue::Event_Selectionne()
{
    if (SousObjet != nullptr)
        SousObjet->Selectionner();
}

void ZeRoutagePastilleEtendue::Event_Desselectionne()
{
    if (SousObjet != nullptr)
        SousObjet->Desselectionner();
}

void ZeRoutagePastilleEtendue::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("R_PastEtendue"));
    stream.writeInt32(DiametreTrou);
    stream.writeInt32(X);
    stream.writeInt32(Y);
    // The shape follows as a complete record of its own, nested behind the three numbers.
    if (SousObjet != nullptr)
        SousObjet->Enregistrer(stream);
}

void ZeRoutagePastilleEtendue::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    DiametreTrou = stream.readInt32();
    X = stream.readInt32();
    Y = stream.readInt32();
    // The nested record is read through the document, so MonDoc must already be set; without it
    // there is no shape and the stream is failed below.
    SousObjet = MonDoc != nullptr ? MonDoc->Fichier_LireObjet(stream) : nullptr;
    // A pad without a shape that has both a width and a height cannot be kept.
    if (SousObjet == nullptr || !hasArea(*SousObjet))
        stream.fail();
    Routage = true;
    // Not part of the pad's record: it is taken from the shape, as when a pad is built from one.
    Schema = SousObjet != nullptr && SousObjet->Schema;
}

void ZeRoutagePastilleEtendue::Event_Potentiel_Change(int32_t oldNet, int32_t newNet)
{
    if (SousObjet != nullptr)
        SousObjet->Potentiel_Changer(oldNet, newNet);
}

void ZeRoutagePastilleEtendue::Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer)
{
    if (SousObjet != nullptr)
        SousObjet->ChangeCouche(insert, layer, newLayer);
}

void ZeRoutagePastilleEtendue::sortOntoGerberLayers(GerberLayerLists& lists)
{
    // Its comment goes on every layer, whatever its shape's layer.
    lists.AjouterTrous(*this);
    lists.AjouterPartout(*this);
    if (SousObjet != nullptr) {
        // The shape is sorted into a local list that is then dropped. The pad writes its shape
        // itself, so an entry in the real lists would write it twice. The sorting is still needed,
        // because a text lays itself out there or notes that it has yet to be, and that note is
        // passed on.
        GerberLayerLists shape(lists.mayLayOut());
        SousObjet->sortOntoGerberLayers(shape);
        if (!shape.complete())
            lists.noteTextToLayOut();
    }
}

void ZeRoutagePastilleEtendue::Event_ExportGerber(QByteArray& text, int32_t layer)
{
    // The hole pass writes the hole alone. On the layers from 0 up, the shape decides for itself
    // what it has to write there.
    if (layer == GerberWriting::PasseTrous) {
        ApertureTable::Instance().Utiliser(text, QStringLiteral("C"), DiametreTrou, 0, 0);
        GerberWriting::Point(text, *this, X, Y, "D03*");
    } else if (layer >= 0) {
        GerberWriting::Commentaire(text, *this, QStringLiteral("Pin"), "* ");
        if (SousObjet != nullptr)
            SousObjet->Exporter_Gerber(text, layer);
    }
}

// The shape draws by the rules of its own kind and layer; the hole goes over
// it. A shape that also holds schematic objects shows them there, but the
// hole belongs to the board alone.
void ZeRoutagePastilleEtendue::Event_Trace(const ViewState& canvas, View side)
{
    // The box holds board coordinates, so it can rule out drawing on the board view only.
    if (canvas.ActualPicture == nullptr || (side == View::Board && !BoardDrawing::boxVisible(*this, canvas)))
        return;
    if (SousObjet != nullptr)
        SousObjet->Tracer(canvas, side);
    if (side == View::Board)
        BoardDrawing::padHole(*canvas.ActualPicture, BoardPixels::vue(canvas), X, Y, DiametreTrou);
}

void ZeRoutagePastilleEtendue::Event_Imprime(int32_t layer, Graphics& picture, View side)
{
    // The shape is offered each layer and follows its own rules; the hole waits for layer 0, the
    // one on which plain pads print.
    if (SousObjet != nullptr)
        SousObjet->Imprimer(layer, picture, side);
    if (layer == 0 && side == View::Board)
        BoardDrawing::padHole(picture, BoardPixels::printing(), X, Y, DiametreTrou);
}

bool ZeRoutagePastilleEtendue::contactBox(View, ContactBox& box) const
{
    // The pad itself offers no contact extent on either side; its shape is extracted separately.
    box = {};
    return true;
}
