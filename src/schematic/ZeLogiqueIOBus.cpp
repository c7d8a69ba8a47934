/*
 * Implements the short slanted stroke that ties a net to a bus, with a label it owns. Only the
 * first end is stored; xB and yB derive the second from it and Style, and drawing, hit tests and
 * contact all use them. During net building the entry joins the net objects and takes its net name
 * from the first listed bus that either end lies on, so the bus list must be filled before names
 * are asked for. Changes to the entry are forwarded to the label, whose box is merged into the
 * entry's own.
 */
#include "schematic/ZeLogiqueIOBus.h"

#include "core/Variables.h"
#include "objects/ContactBox.h"
#include "objects/Graphics.h"
#include "objects/ObjectDocument.h"
#include "objects/ViewState.h"
#include "platform/ByteReader.h"
#include "platform/ByteWriter.h"
#include "platform/SafeMath.h"
#include "schematic/SchematicRules.h"

#include <algorithm>

namespace {

const QColor VertFonce(0, 153, 0);
constexpr int32_t CorpsEtiquette = 7;

} // namespace

// The label is cloned, so that each entry owns its own and moving the copy leaves the source's
// label alone.
ZeLogiqueIOBus::ZeLogiqueIOBus(const ZeLogiqueIOBus& source)
    : ZeObjt_MonoPt(source)
    , IO_Ref(source.IO_Ref)
    , ObjTexte(source.ObjTexte ? static_cast<ZeLogiqueTexte*>(source.ObjTexte->Cloner().release()) : nullptr)
    , Style(source.Style)
{
}

ZeLogiqueIOBus::ZeLogiqueIOBus(int32_t x, int32_t y, const QString& name, int32_t style, ObjectDocument* doc)
    : ZeObjt_MonoPt(doc)
    , IO_Ref(ByteWriter::storedText(name))
    , Style(style)
{
    X = x;
    Y = y;
    Couleur = VertFonce;
    // The label starts 2 units to the right of the entry's point. It is created before CalcMinMax
    // and SetGoodColor, which both include it when it exists.
    ObjTexte = std::make_unique<ZeLogiqueTexte>(IO_Ref, CorpsEtiquette, SafeMath::add(x, 2), y, doc);
    Schema = true;
    Couche_L = doc != nullptr ? doc->FeuilleEnCours : 0;
    CalcMinMax();
    SetGoodColor();
}

ZeLogiqueIOBus::ZeLogiqueIOBus(ByteReader& stream, ObjectDocument* document, int32_t version)
    : ZeObjt_MonoPt(stream, document, version)
{
}

// Derived on each call rather than stored, so moving X and Y moves the whole stroke and the two
// ends cannot get out of step.
int32_t ZeLogiqueIOBus::xB() const
{
    return SafeMath::add(X, Longueur);
}

// The sign of Style gives the slant: 1 puts the second end at Y + Longueur, -1 at Y - Longueur.
// Style comes from a file and may be any integer, so the sum is made in 64 bits and then brought
// back into range.
int32_t ZeLogiqueIOBus::yB() const
{
    return SafeMath::saturate(int64_t { Y } + SafeMath::mul64(Style, Longueur));
}

void ZeLogiqueIOBus::Translater(int32_t dx, int32_t dy, View side)
{
    // The label is changed before the base, here and in the turn, mirror and zoom methods, so a
    // box that the base computes through CalcMinMax already holds the label at its new place.
    if (ObjTexte)
        ObjTexte->Translater(dx, dy, side);
    ZeObjt_MonoPt::Translater(dx, dy, side);
}

void ZeLogiqueIOBus::Tourner(int32_t cx, int32_t cy, int32_t angle, View side)
{
    if (ObjTexte)
        ObjTexte->Tourner(cx, cy, angle, side);
    ZeObjt_MonoPt::Tourner(cx, cy, angle, side);
}

void ZeLogiqueIOBus::Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    if (ObjTexte)
        ObjTexte->Miroir(cx, cy, horizontal, side);
    ZeObjt_MonoPt::Miroir(cx, cy, horizontal, side);
}

void ZeLogiqueIOBus::GetProperties_Fenetre_ObjProp()
{
    if (ObjTexte)
        ObjTexte->GetProperties_Fenetre_ObjProp();
}

void ZeLogiqueIOBus::Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side)
{
    if (ObjTexte)
        ObjTexte->Zoomer(kx, ky, cx, cy, side);
    ZeObjt_MonoPt::Zoomer(kx, ky, cx, cy, side);
}

void ZeLogiqueIOBus::CalcMinMax()
{
    boxChanged();
    XLMin = X;
    XLMax = SafeMath::add(X, 4);
    YLMin = SafeMath::saturate(int64_t { Y } - 4);
    YLMax = Y;
    if (!ObjTexte)
        return;
    // The label's box must be up to date before it is merged. With X at 10 the stroke gives an
    // XLMax of 14; a label reaching 40 widens it to 40, so the entry is still drawn when only its
    // name is in view.
    ObjTexte->CalcMinMax();
    XLMin = std::min(XLMin, ObjTexte->XLMin);
    XLMax = std::max(XLMax, ObjTexte->XLMax);
    YLMin = std::min(YLMin, ObjTexte->YLMin);
    YLMax = std::max(YLMax, ObjTexte->YLMax);
}

void ZeLogiqueIOBus::SetGoodColor()
{
    ZeSuperObjet::SetGoodColor();
    if (ObjTexte)
        ObjTexte->SetGoodColor();
}

void ZeLogiqueIOBus::Changer_Document(ObjectDocument* document)
{
    MonDoc = document;
    if (ObjTexte)
        ObjTexte->Changer_Document(document);
}

void ZeLogiqueIOBus::Hightlight(bool on)
{
    if (ObjTexte)
        ObjTexte->Hightlight(on);
    // Set before SetGoodColor, so that the entry's colour is worked out with the new flag.
    HightLighted = on;
    SetGoodColor();
}

bool ZeLogiqueIOBus::Event_Point_Souris_XY(int32_t x, int32_t y, View side)
{
    if (SchematicRules::onCurrentSheet(*this, side)
        && (Segment_Point_Superposes(x, y, X, Y) || Segment_Touche(x, y, X, Y, xB(), yB(), -1)))
        return true;
    return ObjTexte && ObjTexte->Point_SourisXY(x, y, View::Schematic);
}

void ZeLogiqueIOBus::Event_Imprime(int32_t layer, Graphics& picture, View)
{
    if (!SchematicRules::printsOnSheet(*this, layer))
        return;
    picture.ForeColor = GetPrintColor(-1);
    picture.PenWidth = picture.PenHeight = Variables::IMP_PointMin;
    const QPoint a = SchematicRules::toPrintPixel(X, Y);
    const QPoint b = SchematicRules::toPrintPixel(xB(), yB());
    picture.DrawLine(a.x(), a.y(), b.x(), b.y());
    if (ObjTexte) {
        // The label keeps the sheet of its owner; written only when it has
        // not, so that sheets printed at once on threads only read it.
        if (ObjTexte->Couche_L != Couche_L)
            ObjTexte->Couche_L = Couche_L;
        ObjTexte->Imprimer(layer, picture, View::Schematic);
    }
}

QString ZeLogiqueIOBus::Event_Electric_Nommer_Potentiel_E()
{
    if (MonDoc == nullptr)
        return QString();
    // Net building runs this; it does not yield, so the list cannot change
    // under the loop.
    for (ZeSuperObjet* bus : MonDoc->Electric_List_Bus) {
        // Either end may lie on the bus, and the first match in list order wins. A bus named D and
        // an IO_Ref of 3 give "D-3", so entries with the same reference on buses of the same name
        // get the same net name. An entry on no bus returns an empty text.
        if (bus->Electric_Verif_Point(X, Y, View::Schematic) || bus->Electric_Verif_Point(xB(), yB(), View::Schematic))
            return bus->Electric_Nommer_Potentiel() + QLatin1Char('-') + IO_Ref;
    }
    return QString();
}

// Unlike a bus, an entry counts as electrical and goes into the list of net objects, from which
// its contacts are worked out.
void ZeLogiqueIOBus::Event_Electric_extraireObjet_E()
{
    Electric = true;
    if (MonDoc != nullptr)
        MonDoc->Electric_List_Objet_Schema.push_back(this);
}

bool ZeLogiqueIOBus::Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side)
{
    // Only the two exact ends connect. A wire crossing the middle of the stroke does not join,
    // although a mouse click there selects it.
    return side == View::Schematic && ((x == X && y == Y) || (x == xB() && y == yB()));
}

void ZeLogiqueIOBus::Event_NouveauParFichier(ByteReader& stream, int32_t)
{
    Couche_L = stream.readInt32();
    Style = stream.readInt32();
    // A Style of 0 would make yB equal to Y and the stroke flat, so it is read as -1; saving the
    // entry again then writes -1.
    if (Style == 0)
        Style = -1;
    IO_Ref = stream.readString();
    readPoint(stream);
    // The label is the last part of the record and is read only while the stream is good; after a
    // failure the entry has none, and the other methods allow for that.
    if (!stream.failed())
        ObjTexte = ZeLogiqueTexte::readLabel(stream, MonDoc);
    Routage = false;
    Schema = true;
    Couleur = VertFonce;
}

// The order must match Event_NouveauParFichier, which starts after the tag: sheet, style,
// reference, point, label.
void ZeLogiqueIOBus::Event_Enregistre(ByteWriter& stream)
{
    stream.writeString(QStringLiteral("L_IOBus"));
    stream.writeInt32(Couche_L);
    stream.writeInt32(Style);
    stream.writeString(IO_Ref);
    writePoint(stream);
    if (ObjTexte)
        ObjTexte->Enregistrer(stream);
}

void ZeLogiqueIOBus::Event_Selectionne()
{
    if (ObjTexte)
        ObjTexte->Selectionner();
}

void ZeLogiqueIOBus::Event_Desselectionne()
{
    if (ObjTexte)
        ObjTexte->Desselectionner();
}

void ZeLogiqueIOBus::Event_Trace(const ViewState& canvas, View)
{
    if (!SchematicRules::boxVisible(*this, canvas) || canvas.ActualPicture == nullptr)
        return;
    Graphics& g = *canvas.ActualPicture;
    g.ForeColor = Couleur_actual;
    g.PenWidth = g.PenHeight = 1;
    const QPoint a = SchematicRules::toPixel(X, Y, canvas);
    const QPoint b = SchematicRules::toPixel(xB(), yB(), canvas);
    g.DrawLine(a.x(), a.y(), b.x(), b.y());
    if (Variables::Voir_Nom_IOBUS && ObjTexte) {
        // The label takes its owner's sheet just before it is drawn, so a sheet change on the
        // entry cannot leave it behind.
        ObjTexte->Couche_L = Couche_L;
        ObjTexte->Tracer(canvas, View::Schematic);
    }
}

void ZeLogiqueIOBus::Event_ChangePropriete(int32_t code, int32_t value)
{
    if (ObjTexte)
        ObjTexte->ChangerProprietes(code, value);
}

int32_t ZeLogiqueIOBus::Event_ChercheTXT(
    const QString& text, bool inSchematic, bool inBoard, const QString& replacement)
{
    // The searched text belongs to the label, so an entry without one reports 0.
    return ObjTexte ? ObjTexte->Chercher_Texte(text, inSchematic, inBoard, replacement) : 0;
}

void ZeLogiqueIOBus::forEachPart(const std::function<void(ZeSuperObjet&)>& visit)
{
    // The entry comes first, then the parts of its label.
    visit(*this);
    if (ObjTexte)
        ObjTexte->forEachPart(visit);
}

void ZeLogiqueIOBus::Event_ChangeFeuille(int32_t sheet)
{
    if (ObjTexte)
        ObjTexte->Changer_Feuille(sheet);
}

bool ZeLogiqueIOBus::contactBox(View side, ContactBox& box) const
{
    box = {};
    // Holds just the two ends that Event_Electric_Verif_Point_E accepts; if more contact points
    // are added there, they must be included here too. On the board side the box stays empty.
    if (side == View::Schematic) {
        box.include(X, Y);
        box.include(xB(), yB());
    }
    return true;
}
