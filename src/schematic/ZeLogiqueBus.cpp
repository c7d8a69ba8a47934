/*
 * Keeps a bus and its text label acting as one object: geometry, colour, document, selection and
 * property changes are passed on to the label, which the bus owns. Geometry changes end by
 * refreshing the box with CalcMinMax, as drawing skips a bus whose box is out of view. For net
 * building the bus only enters itself in the document's bus list and answers for its name and for
 * points on its trace; ZeLogiqueIOBus uses that list to name its nets. Saving and loading use one
 * fixed field order, with the label last.
 */
#include "schematic/ZeLogiqueBus.h"

#include "core/Variables.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "schematic/SchematicRules.h"

namespace {

const QColor Vert(0, 255, 0);
constexpr int32_t CorpsEtiquette = 10;
constexpr int32_t EpaisseurBus = 3;

} // namespace

// A unique_ptr cannot be copied, so the label is cloned. Cloner returns the base type; release
// gives up its ownership and the new ObjTexte takes it at once. The cast relies on a label's clone
// being a ZeLogiqueTexte.
ZeLogiqueBus::ZeLogiqueBus(const ZeLogiqueBus& source)
    : ZeObjt_MultiPts(source)
    , Ref_Bus(source.Ref_Bus)
    , ObjTexte(source.ObjTexte ? static_cast<ZeLogiqueTexte*>(source.ObjTexte->Cloner().release()) : nullptr)
{
}

ZeLogiqueBus::ZeLogiqueBus(int32_t x, int32_t y, const QString& name, ObjectDocument* doc)
    : ZeObjt_MultiPts(doc)
    , Ref_Bus(ByteWriter::storedText(name))
{
    Schema = true;
    Couleur = Vert;
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    // The label is made from Ref_Bus, not from the raw name, so both start with the same text. It
    // has to exist before SetGoodColor below, which passes the colour update on to it.
    ObjTexte = std::make_unique<ZeLogiqueTexte>(Ref_Bus, CorpsEtiquette, x, y, doc);
    ObjTexte->Couche_L = Couche_L;
    AjouterPoint(x, y, -1);
    CalcMinMax();
    SetGoodColor();
}

// While the base is being built, virtual calls do not reach the overrides of this class, so
// Event_NouveauParFichier can fill the bus only once the object is complete.
ZeLogiqueBus::ZeLogiqueBus(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MultiPts(stream, document, version)
{
}

void ZeLogiqueBus::Translater(int32_t dx, int32_t dy, View side)
{
    if (side == View::Board)
        return;
    if (ObjTexte)
        ObjTexte->Translater(dx, dy, View::Schematic);
    // With DeplacerTexte set, only the label moves and the polyline stays, which lets a name be
    // placed apart from its bus. The box is recomputed in either case.
    if (!Variables::DeplacerTexte)
        ZeObjt_MultiPts::Translater(dx, dy, side);
    CalcMinMax();
}

void ZeLogiqueBus::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    if (side == View::Board)
        return;
    // Trace and label turn about the same centre, so the label keeps its place relative to the
    // bus.
    ZeObjt_MultiPts::Tourner(cx, cy, angle, side);
    if (ObjTexte)
        ObjTexte->Tourner(cx, cy, angle, View::Schematic);
    CalcMinMax();
}

void ZeLogiqueBus::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (side == View::Board)
        return;
    ZeObjt_MultiPts::Miroir(cx, cy, horizontal, side);
    if (ObjTexte)
        ObjTexte->Miroir(cx, cy, horizontal, View::Schematic);
    CalcMinMax();
}

void ZeLogiqueBus::GetProperties_Fenetre_ObjProp()
{
    if (ObjTexte)
        ObjTexte->GetProperties_Fenetre_ObjProp();
}

void ZeLogiqueBus::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (!BonCote(side))
        return;
    ZeObjt_MultiPts::Zoomer(kx, ky, cx, cy, side);
    if (ObjTexte)
        ObjTexte->Zoomer(kx, ky, cx, cy, side);
    CalcMinMax();
}

void ZeLogiqueBus::Construire(int32_t x, int32_t y, View side)
{
    if (side == View::Board)
        return;
    // A bus that already has points hands the cursor to the base and leaves the label where it is.
    // The label follows the cursor only while the list is empty.
    if (!X.empty()) {
        ZeObjt_MultiPts::Construire(x, y, side);
        return;
    }
    if (ObjTexte)
        ObjTexte->Construire(x, y, side);
    CalcMinMax();
}

void ZeLogiqueBus::SetGoodColor()
{
    ZeObjt_MultiPts::SetGoodColor();
    if (ObjTexte)
        ObjTexte->SetGoodColor();
}

void ZeLogiqueBus::Changer_Document(ObjectDocument* document)
{
    ZeObjt_MultiPts::Changer_Document(document);
    if (ObjTexte)
        ObjTexte->Changer_Document(document);
}

void ZeLogiqueBus::Hightlight(bool on)
{
    if (ObjTexte)
        ObjTexte->Hightlight(on);
    // The flag is set before SetGoodColor, so the colours are worked out with the new state.
    HightLighted = on;
    SetGoodColor();
}

QString ZeLogiqueBus::Event_Electric_Nommer_Potentiel_E()
{
    return Ref_Bus;
}

// Electric is cleared and the bus goes into its own list instead of the list of net objects. The
// list holds a plain pointer, so the bus must outlive its entry, and this must have run before bus
// entries ask for their names.
void ZeLogiqueBus::Event_Electric_extraireObjet_E()
{
    Electric = false;
    if (MonDoc != nullptr)
        MonDoc->Electric_List_Bus.push_back(this);
}

bool ZeLogiqueBus::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    if (SchematicRules::onCurrentSheet(*this, side) && onTheTrace(x, y))
        return true;
    return ObjTexte && ObjTexte->Point_SourisXY(x, y, View::Schematic);
}

void ZeLogiqueBus::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    const int32_t pen = Variables::IMP_PointMin;
    // The width and the shift both scale with the printed point: with IMP_PointMin at 2 the pen is
    // 6 wide and both ends shift by -2, a third of the width.
    picture.PenWidth = picture.PenHeight = EpaisseurBus * pen;
    picture.ForeColor = GetPrintColor(layer);
    for (int32_t i = 1; i < pointCount(); ++i) {
        const QPoint a = SchematicRules::toPrintPixel(X[i - 1], Y[i - 1]);
        const QPoint b = SchematicRules::toPrintPixel(X[i], Y[i]);
        picture.DrawLine(a.x() - pen, a.y() - pen, b.x() - pen, b.y() - pen);
    }
    if (ObjTexte) {
        // The label keeps the sheet of its owner; written only when it has
        // not, so that sheets printed at once on threads only read it.
        if (ObjTexte->Couche_L != Couche_L)
            ObjTexte->Couche_L = Couche_L;
        ObjTexte->Imprimer(layer, picture, View::Schematic);
    }
}

// Reads the fields in the order Event_Enregistre writes them, starting after the "L_BUS" tag,
// which must already have been consumed.
void ZeLogiqueBus::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    Couche_L = stream.readInt32();
    Ref_Bus = stream.readString();
    SchematicRules::readPoints(stream, X, Y);
    LastNmb_Points = pointCount() - 1;
    Couleur = Vert;
    // A failed stream leaves the label null, which is why the other methods test ObjTexte before
    // using it. The colour and the side flags are set even then.
    if (!stream.failed())
        ObjTexte = ZeLogiqueTexte::readLabel(stream, MonDoc);
    Routage = false;
    Schema = true;
}

void ZeLogiqueBus::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("L_BUS"));
    stream.writeInt32(Couche_L);
    stream.writeString(Ref_Bus);
    SchematicRules::writePoints(stream, X, Y);
    if (ObjTexte)
        ObjTexte->Enregistrer(stream);
}

void ZeLogiqueBus::Event_Selectionne()
{
    if (ObjTexte)
        ObjTexte->Selectionner();
}

// Any spot along the trace counts, not just its vertices, so a bus entry can meet the bus in the
// middle of a segment.
bool ZeLogiqueBus::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    return side == View::Schematic && onTheTrace(x, y);
}

void ZeLogiqueBus::Event_Desselectionne()
{
    if (ObjTexte)
        ObjTexte->Desselectionner();
}

void ZeLogiqueBus::Event_Trace(const ViewState& canvas, View side)
{
    if (!SchematicRules::boxVisible(*this, canvas) || canvas.ActualPicture == nullptr)
        return;
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = Couleur_actual;
    // On screen the thickness is a fixed number of pixels at every zoom, while the end points
    // scale with the canvas.
    g.PenWidth = g.PenHeight = EpaisseurBus;
    for (int32_t i = 1; i < pointCount(); ++i) {
        const QPoint a = SchematicRules::toPixel(X[i - 1], Y[i - 1], canvas);
        const QPoint b = SchematicRules::toPixel(X[i], Y[i], canvas);
        g.DrawLine(a.x(), a.y(), b.x(), b.y());
    }
    // This setting hides the name on screen only; Event_Imprime does not look at it.
    if (Variables::Voir_Nom_BUS && ObjTexte)
        ObjTexte->Tracer(canvas, View::Schematic);
    TracePoignees(canvas, side);
}

void ZeLogiqueBus::Event_ChangePropriete(int32_t code, int32_t value)
{
    if (ObjTexte)
        ObjTexte->ChangerProprietes(code, value);
}

int32_t ZeLogiqueBus::Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement)
{
    return ObjTexte ? ObjTexte->Chercher_Texte(text, inSchematic, inBoard, replacement) : 0;
}

// The bus is visited before its label, and the label passes the visitor on through its own
// forEachPart.
void ZeLogiqueBus::forEachPart(const std::function<void(ZeSuperObjet&)>& visit)
{
    visit(*this);
    if (ObjTexte)
        ObjTexte->forEachPart(visit);
}

void ZeLogiqueBus::Event_ChangeFeuille(int32_t sheet)
{
    if (ObjTexte)
        ObjTexte->Changer_Feuille(sheet);
}
