/*
 * Supplies the shared half of the object commands: a public method typically runs the kind's
 * Event_ hook, then refreshes what depends on the result, the box through CalcMinMax or the shown
 * colour through SetGoodColor. Schema and Routage decide which view an object answers in, and
 * Couche_L and Couche_R its sheet and board layer. Changes of layer, net and copper group are
 * reported to MonDoc when there is one, with the old value still at hand. The exact segment tests
 * stand apart and use only their arguments.
 */
#include "objects/ZeSuperObjet.h"

#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "objects/ObjectDocument.h"
#include "ports/PrefDocOpener.h"

#include <algorithm>

namespace {

// Exact sign of the cross product (b - a) x (c - a).
int32_t crossSign(int64_t ax, int64_t ay, int64_t bx, int64_t by, int64_t cx, int64_t cy)
{
    // Two int32_t coordinates can differ by nearly 2^32, so a product can near 2^64 and would
    // overflow 64 bits. For a = (0, 0), b = (10, 0), c = (5, 3) the result is 10 * 3 - 0 * 5 = 30,
    // so the sign is 1.
    const __int128 cross = static_cast<__int128>(bx - ax) * (cy - ay) - static_cast<__int128>(by - ay) * (cx - ax);
    return cross > 0 ? 1 : (cross < 0 ? -1 : 0);
}

bool between(int32_t v, int32_t a, int32_t b)
{
    return v >= std::min(a, b) && v <= std::max(a, b);
}

} // namespace

ZeSuperObjet::ZeSuperObjet(ObjectDocument* document)
    : MonDoc(document)
{
}

ZeSuperObjet::ZeSuperObjet(ByteReader&, ObjectDocument* document, int32_t)
    : MonDoc(document)
{
}

// Members are listed by hand, so a new field keeps its default in copies until it is added here.
// Couleur_actual is left out too, which is why cloneOf calls SetGoodColor afterwards.
ZeSuperObjet::ZeSuperObjet(const ZeSuperObjet& source)
    : MonDoc(source.MonDoc)
    , Routage(source.Routage)
    , Schema(source.Schema)
    , Couche_R(source.Couche_R)
    , Plein(source.Plein)
    , Couleur(source.Couleur)
    , XLMin(source.XLMin)
    , XLMax(source.XLMax)
    , YLMin(source.YLMin)
    , YLMax(source.YLMax)
    , XRMax(source.XRMax)
    , XRMin(source.XRMin)
    , YRMax(source.YRMax)
    , YRMin(source.YRMin)
    , Couche_L(source.Couche_L)
    , ObjectsString(source.ObjectsString)
{
}

ZeSuperObjet::~ZeSuperObjet() = default;

void ZeSuperObjet::finishRecord(ByteReader& stream, int32_t version)
{
    // This runs after construction because a virtual call made in the base constructor would not
    // reach the kind's own hook. The order matters: the hook may read Couche_R, which is then
    // mapped to the document's layers, and the colour depends on the mapped index.
    Event_NouveauParFichier(stream, version);
    if (MonDoc != nullptr)
        Couche_R = MonDoc->storedLayerIndex(Couche_R);
    CalcMinMax();
    SetGoodColor();
}

bool ZeSuperObjet::isVisible(View side) const
{
    if (isGroup())
        return true;
    if (MonDoc == nullptr)
        return false;
    // An object on sheet 0 shows on every sheet; otherwise its sheet must be the current one.
    if (side == View::Schematic)
        return Schema && (Couche_L == MonDoc->FeuilleEnCours || Couche_L == 0);
    const Couche* layer = MonDoc->layerAt(Couche_R);
    return Routage && layer != nullptr && layer->Visible;
}

void ZeSuperObjet::Tracer(const ViewState& canvas, View side)
{
    if (isVisible(side))
        Event_Trace(canvas, side);
}

bool ZeSuperObjet::Electric_Verif_Point(int32_t x, int32_t y, View side)
{
    return Event_Electric_Verif_Point_E(x, y, side);
}

void ZeSuperObjet::Desselectionner()
{
    // The hook still sees IsSelected as it was before the call; Selectionner does the reverse and
    // runs its hook after the flag and colour are set.
    Event_Desselectionne();
    IsSelected = false;
    SetGoodColor();
}

void ZeSuperObjet::AjouterPoint(int32_t x, int32_t y, int32_t n)
{
    Event_NouveauPoint(x, y, n);
    CalcMinMax();
}

void ZeSuperObjet::Translater(int32_t, int32_t, View) { }

void ZeSuperObjet::Selectionner()
{
    IsSelected = true;
    SetGoodColor();
    Event_Selectionne();
}

std::unique_ptr<ZeSuperObjet> ZeSuperObjet::Cloner() const
{
    return nullptr;
}

void ZeSuperObjet::Dissocier()
{
    Event_Dissocie();
    CalcMinMax();
}

void ZeSuperObjet::Enregistrer(ByteWriter& stream)
{
    Event_Enregistre(stream);
}

void ZeSuperObjet::SupprimerPoint(int32_t, int32_t)
{
    CalcMinMax();
}

void ZeSuperObjet::Tourner(int32_t, int32_t, int32_t, View) { }

void ZeSuperObjet::Miroir(int32_t, int32_t, bool, View side)
{
    // Only the layer is mirrored here; a kind with coordinates has to mirror them in its override.
    if (BonCote(side) && Routage)
        Miroir_CoucheR();
}

void ZeSuperObjet::Biseauter(int32_t step, int32_t x, int32_t y)
{
    Event_Biseautage(step, x, y);
    CalcMinMax();
}

void ZeSuperObjet::GetProperties_Fenetre_ObjProp() { }

void ZeSuperObjet::Set_Info(const QString& name, const QString& value)
{
    Event_Set_Info_Event(name, value);
    CalcMinMax();
}

void ZeSuperObjet::setAllFields(const QStringList& names, const QStringList& values)
{
    // The call without a name comes first and happens even when the lists are empty. Pairs stop at
    // the shorter list: three names and two values set two fields.
    Event_Set_Info_Event(QString(), QString());
    for (qsizetype j = 0; j < names.size() && j < values.size(); ++j)
        Event_Set_Info_Event(names[j], values[j]);
    CalcMinMax();
}

bool ZeSuperObjet::Purger()
{
    CalcMinMax();
    SetGoodColor();
    return false;
}

int32_t ZeSuperObjet::Chercher_Texte(const QString& text, bool inSchematic, bool inBoard, const QString& replacement)
{
    return Event_ChercheTXT(text, inSchematic, inBoard, replacement);
}

QString ZeSuperObjet::NumeroterTexte(int32_t n, const QString& prefix)
{
    // The answer is held while the box is measured again, since the hook may have changed the
    // text.
    const QString answer = Event_NumeroteTexte(n, prefix);
    CalcMinMax();
    return answer;
}

void ZeSuperObjet::Zoomer(int32_t, int32_t, int32_t, int32_t, View) { }

void ZeSuperObjet::Imprimer(int32_t layer, Graphics& picture, View side)
{
    if (BonCote(side))
        Event_Imprime(layer, picture, side);
}

void ZeSuperObjet::CalcMinMax() { }

void ZeSuperObjet::boxChanged()
{
    if (MonDoc != nullptr)
        MonDoc->boxChanged(*this);
}

void ZeSuperObjet::Potentiel_Changer(int32_t oldNet, int32_t newNet)
{
    // The hook runs whether or not this object's own net matched, so a kind with further net
    // numbers can renumber them. It runs after the object's own change and so finds the new number
    // in place.
    if (Potentiel_L == oldNet)
        SetPotentiel_L(newNet);
    Event_Potentiel_Change(oldNet, newNet);
}

void ZeSuperObjet::ChangerProprietes(int32_t code, int32_t value)
{
    // Only the colour is refreshed afterwards, so a hook that alters the object's extent has to
    // measure the box itself.
    Event_ChangePropriete(code, value);
    SetGoodColor();
}

void ZeSuperObjet::ChangeCouche(bool insert, int32_t layer, int32_t newLayer)
{
    // The hook runs before the Routage test, so schematic objects receive it too, and it still
    // sees the old Couche_R.
    Event_DecalerCouche(insert, layer, newLayer);
    if (!Routage)
        return;
    const int32_t before = Couche_R;
    // A newLayer of -1 means that indices shift. Inserting at 3 turns layer 5 into 6 and 3 into 4,
    // and leaves 2 alone; removing at 3 turns 5 into 4. Any other newLayer moves just the objects
    // lying on layer, and insert then plays no part.
    if (newLayer == -1 && Couche_R >= layer)
        Couche_R += insert ? 1 : -1;
    else if (Couche_R == layer)
        Couche_R = newLayer;
    if (MonDoc != nullptr)
        MonDoc->layerChanged(before, Couche_R);
    SetGoodColor();
}

bool ZeSuperObjet::Point_SourisXY(int32_t x, int32_t y, View side)
{
    const bool hit = BonCote(side) && Event_Point_Souris_XY(x, y, side);
    // A hit has a side effect while MontrerPotentiel is on: the net's name is shown and the net is
    // passed to the document's search. Net 0 stands for no net and is skipped. The returned value
    // does not depend on this.
    if (hit && Variables::MontrerPotentiel && Potentiel_L != 0 && MonDoc != nullptr) {
        MethodesGlobales::Message(MonDoc->Electric_Potentiels_TrouverNom(Potentiel_L));
        MonDoc->Chercher_Potentiel(Potentiel_L);
    }
    return hit;
}

bool ZeSuperObjet::Electric_VerifSegment(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return Routage && Event_Electric_Verif_Segment_E(x1, y1, x2, y2);
}

void ZeSuperObjet::Exporter_Gerber(QByteArray& text, int32_t layer)
{
    Event_ExportGerber(text, layer);
}

void ZeSuperObjet::sortOntoGerberLayers(GerberLayerLists&) { }

void ZeSuperObjet::Changer_Feuille(int32_t sheet)
{
    // The hook runs while Couche_L still holds the former sheet. Objects outside the schematic
    // keep their value.
    Event_ChangeFeuille(sheet);
    if (Schema)
        Couche_L = sheet;
}

void ZeSuperObjet::Construire(int32_t, int32_t, View) { }

void ZeSuperObjet::forEachPart(const std::function<void(ZeSuperObjet&)>& visit)
{
    visit(*this);
}

QString ZeSuperObjet::Exporter_nomenclature()
{
    return Event_Export_Nomenclature();
}

int32_t ZeSuperObjet::Segment_Croise_getSigne(
    int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3) const
{
    return crossSign(x1, y1, x2, y2, x3, y3);
}

// Segments that meet share a point, so their boxes meet: most pairs a check
// tries are told apart without the exact products.
bool ZeSuperObjet::Segment_Croise(
    int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t x3, int32_t y3, int32_t x4, int32_t y4) const
{
    if (std::max(x1, x2) < std::min(x3, x4) || std::max(x3, x4) < std::min(x1, x2)
        || std::max(y1, y2) < std::min(y3, y4) || std::max(y3, y4) < std::min(y1, y2))
        return false;
    // d1 and d2 tell on which side of the first segment's line the ends of the second lie; d3 and
    // d4 do the same with the roles exchanged. Being -1, 0 or 1, they can be multiplied without
    // overflow.
    const int32_t d1 = Segment_Croise_getSigne(x1, y1, x2, y2, x3, y3);
    const int32_t d2 = Segment_Croise_getSigne(x1, y1, x2, y2, x4, y4);
    const int32_t d3 = Segment_Croise_getSigne(x3, y3, x4, y4, x1, y1);
    const int32_t d4 = Segment_Croise_getSigne(x3, y3, x4, y4, x2, y2);
    // An end of the first segment lying on the second makes d3 or d4 zero, which the strict test
    // below would reject, so it is accepted here.
    if (Segment_Touche(x1, y1, x3, y3, x4, y4, -1) || Segment_Touche(x2, y2, x3, y3, x4, y4, -1))
        return true;
    // For (0, 0)-(10, 10) and (0, 10)-(10, 0) the signs are 1, -1, -1, 1: both products are -1, so
    // they cross. A zero in d1 or d2 is allowed, because an end of the second segment may rest on
    // the first.
    return d1 * d2 <= 0 && d3 * d4 < 0;
}

bool ZeSuperObjet::Segment_Touche(int32_t px, int32_t py, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t) const
{
    if (Segment_Point_Superposes(px, py, x1, y1) || Segment_Point_Superposes(px, py, x2, y2))
        return true;
    // A zero cross product only proves that the point is on the endless line. On (0, 0)-(10, 0)
    // the point (15, 0) gives zero too, and is refused because 15 is outside 0 to 10.
    return crossSign(x1, y1, x2, y2, px, py) == 0 && between(px, x1, x2) && between(py, y1, y2);
}

bool ZeSuperObjet::Segment_Point_Superposes(int32_t x1, int32_t y1, int32_t x2, int32_t y2) const
{
    return x1 == x2 && y1 == y2;
}

bool ZeSuperObjet::Electric_Touche_L(ZeSuperObjet& other)
{
    return Event_Electric_Touche_L_E(other);
}

void ZeSuperObjet::Electric_ExtraireObjet()
{
    Event_Electric_extraireObjet_E();
}

QString ZeSuperObjet::Electric_Nommer_Potentiel()
{
    return Event_Electric_Nommer_Potentiel_E();
}

bool ZeSuperObjet::Electric_Touche_R(ZeSuperObjet& other)
{
    return Event_Electric_Touche_R_E(other);
}

void ZeSuperObjet::SetGoodColor()
{
    // The first matching state wins: highlight, then selection, then the net being shown, then the
    // object's normal colour. Couleur_actual is a stored result, so code that changes one of these
    // states has to call this again.
    if (HightLighted) {
        Couleur_actual = Variables::Color_LightedObjets;
    } else if (IsSelected) {
        Couleur_actual = Variables::Color_SelectedObjets;
    } else if (MonDoc != nullptr && Potentiel_L == MonDoc->Potentiel_a_Montrer) {
        Couleur_actual = Variables::Color_SelectedPotential;
    } else if (!Routage) {
        Couleur_actual = Couleur;
    } else {
        const Couche* layer = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr;
        // A board object that is not Plein takes its layer's colour; a Plein one does so only on
        // copper, and elsewhere keeps its own. Without a document or a valid layer, its own colour
        // is used.
        const bool layerColour = layer != nullptr && (!Plein || layer->Type == Couche::TypeCuivre);
        Couleur_actual = layerColour ? layer->Couleur : Couleur;
    }
}

void ZeSuperObjet::ConstruirePoignees(bool) { }

ZeSuperPoignee* ZeSuperObjet::Get_CliquedPoignee(int32_t, int32_t, View)
{
    return nullptr;
}

void ZeSuperObjet::Translater_Segment(int32_t, int32_t, int32_t, View) { }

void ZeSuperObjet::Translater_Point(int32_t, int32_t, int32_t, bool, View) { }

bool ZeSuperObjet::BonCote(View side) const
{
    // An object with both flags belongs to both views.
    return side == View::Schematic ? Schema : Routage;
}

void ZeSuperObjet::Miroir_CoucheR()
{
    if (MonDoc == nullptr)
        return;
    const int32_t before = Couche_R;
    // Layer 0 is its own mirror, and an index without a layer is left as it is. Mirroring twice
    // restores the layer only when the two layers name each other.
    if (Couche_R != 0) {
        if (const Couche* layer = MonDoc->layerAt(Couche_R))
            Couche_R = layer->Couche_Miroire;
    }
    const int32_t last = MonDoc->lastLayerIndex();
    // A negative mirror index is as wrong as one past the end: the object
    // would be on no layer.
    if (Couche_R > last || Couche_R < 0) {
        // With a last index of 5, a mirror index of -1 becomes 0 and one of 9 becomes 5. The max
        // keeps the result at 0 or above even if last is negative.
        Couche_R = Couche_R < 0 ? 0 : std::max(last, 0);
        MethodesGlobales::Erreur(QStringLiteral("Layer error… Redefine miror layers !"), QString(), 2);
        PrefDocOpener::open(1);
    }
    MonDoc->layerChanged(before, Couche_R);
    SetGoodColor();
}

QColor ZeSuperObjet::GetPrintColor(int32_t layer) const
{
    const QColor black(0, 0, 0);
    if (!Variables::ImprimeEnCouleur)
        return black;
    // This comes before the Routage test, so an object present in both views prints in its own
    // colour.
    if (Schema || layer == -1)
        return Couleur;
    if (!Routage)
        return black;
    const Couche* printed = MonDoc != nullptr ? MonDoc->layerAt(layer) : nullptr;
    // The printed layer only decides whether the layer colour applies; the colour itself comes
    // from the object's own layer, which may be another one.
    if (!Plein || (printed != nullptr && printed->Type == Couche::TypeCuivre)) {
        const Couche* own = MonDoc != nullptr ? MonDoc->layerAt(Couche_R) : nullptr;
        return own != nullptr ? own->Couleur : Couleur;
    }
    return Couleur;
}

void ZeSuperObjet::Changer_Document(ObjectDocument* document)
{
    // Only the pointer changes: the layer index, net numbers and shown colour stay as they were
    // under the former document.
    MonDoc = document;
}

void ZeSuperObjet::Get_Properties(int32_t, int32_t, View) { }

int32_t ZeSuperObjet::Attirance_Proximite(int32_t, int32_t, View)
{
    // NoTarget is the largest int32_t, so a search for the smallest distance cannot prefer it to a
    // real one.
    return NoTarget;
}

void ZeSuperObjet::Hightlight(bool on)
{
    HightLighted = on;
    SetGoodColor();
}

void ZeSuperObjet::Attirance_RecupXY(int32_t&, int32_t&) { }

bool ZeSuperObjet::bevelAtPoint(int32_t, int32_t, int32_t)
{
    return false;
}

void ZeSuperObjet::Event_Trace(const ViewState&, View) { }
bool ZeSuperObjet::Event_Electric_Verif_Point_E(int32_t, int32_t, View)
{
    return false;
}
void ZeSuperObjet::Event_NouveauPoint(int32_t, int32_t, int32_t) { }
void ZeSuperObjet::Event_Selectionne() { }
void ZeSuperObjet::Event_Desselectionne() { }
void ZeSuperObjet::Event_Dissocie() { }
void ZeSuperObjet::Event_Enregistre(ByteWriter&) { }
void ZeSuperObjet::Event_NouveauParFichier(ByteReader&, int32_t) { }
void ZeSuperObjet::Event_Biseautage(int32_t, int32_t, int32_t) { }
void ZeSuperObjet::Event_Set_Info_Event(const QString&, const QString&) { }
int32_t ZeSuperObjet::Event_ChercheTXT(const QString&, bool, bool, const QString&)
{
    return 0;
}
QString ZeSuperObjet::Event_NumeroteTexte(int32_t, const QString&)
{
    return QString();
}
void ZeSuperObjet::Event_Imprime(int32_t, Graphics&, View) { }
void ZeSuperObjet::Event_Potentiel_Change(int32_t, int32_t) { }
void ZeSuperObjet::Event_ChangePropriete(int32_t, int32_t) { }
void ZeSuperObjet::Event_DecalerCouche(bool, int32_t, int32_t) { }
bool ZeSuperObjet::Event_Point_Souris_XY(int32_t, int32_t, View)
{
    return false;
}
bool ZeSuperObjet::Event_Electric_Verif_Segment_E(int32_t, int32_t, int32_t, int32_t)
{
    return false;
}
void ZeSuperObjet::Event_ExportGerber(QByteArray&, int32_t) { }
void ZeSuperObjet::Event_ChangeFeuille(int32_t) { }
QString ZeSuperObjet::Event_Export_Nomenclature()
{
    return QString();
}
bool ZeSuperObjet::Event_Electric_Touche_L_E(ZeSuperObjet&)
{
    return false;
}
void ZeSuperObjet::Event_Electric_extraireObjet_E() { }
QString ZeSuperObjet::Event_Electric_Nommer_Potentiel_E()
{
    return QString();
}
bool ZeSuperObjet::Event_Electric_Touche_R_E(ZeSuperObjet&)
{
    return false;
}

bool ZeSuperObjet::contactBox(View, ContactBox&) const
{
    // The box is left untouched, so a caller must not read it after False.
    return false;
}

void ZeSuperObjet::copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept) const
{
    // The lookup uses the address of the original, not that of the copy. The numbers are then
    // written directly, so filling a copy records nothing for Undo and reports no change to the
    // document.
    const std::pair<int32_t, int32_t>* found
        = kept != nullptr ? valueIn(*kept, reinterpret_cast<uintptr_t>(this)) : nullptr;
    copy.Potentiel_L = found != nullptr ? found->first : Potentiel_L;
    copy.Potentiel_R = found != nullptr ? found->second : Potentiel_R;
}

void ZeSuperObjet::SetPotentiel_L(int32_t net)
{
    // Setting the same number again returns before anything is recorded or reported.
    if (net == Potentiel_L)
        return;
    if (MonDoc != nullptr) {
        // This must precede the assignment, because the document reads the old numbers from the
        // object itself.
        MonDoc->keepNetsForUndo(*this);
        if (net == 0)
            MonDoc->numberCleared();
        if (inBothViews()) {
            // Both nets are affected when a link changes over: going from 3 to 7 reports 3, then
            // 7.
            MonDoc->linkChanged(Potentiel_L);
            MonDoc->linkChanged(net);
        }
    }
    Potentiel_L = net;
}

void ZeSuperObjet::SetPotentiel_R(int32_t group)
{
    if (group == Potentiel_R)
        return;
    if (MonDoc != nullptr) {
        MonDoc->keepNetsForUndo(*this);
        if (group == 0)
            MonDoc->numberCleared();
        // The net stays the same when only the copper group changes, so a single report is enough.
        if (inBothViews())
            MonDoc->linkChanged(Potentiel_L);
    }
    Potentiel_R = group;
}
