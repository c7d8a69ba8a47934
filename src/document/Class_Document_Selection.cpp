/*
 * Builds and changes the user's selection from clicks, zones, layers, sheets and kinds of object.
 * The selection is held twice, as the ordered list ObjetsSelectionnes and as the IsSelected mark
 * on each object, and the methods change both together so that they agree. Candidates come from
 * Objets, or for a zone from the drawing index, and are tested against the view before being
 * added. Methods that change many objects rebuild the handles once at the end, since these depend
 * on how many objects are selected.
 */
#include "core/View.h"
#include "document/Class_Document.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/Variables.h"
#include "document/ObjectPlaces.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperObjet.h"
#include "platform/Keyboard.h"
#include "platform/TextTools.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <algorithm>
#include <array>

namespace {

// An object can carry both flags and then belongs to both views.
bool inView(const ZeSuperObjet& object, View side)
{
    return side == View::Schematic ? object.Schema : object.Routage;
}

// --- Selection by kind ---

template <class Kind> bool isKind(const ZeSuperObjet& object)
{
    return dynamic_cast<const Kind*>(&object) != nullptr;
}

bool isPad(const ZeSuperObjet& object)
{
    return isKind<ZeRoutagePastille>(object) || isKind<ZeRoutagePastilleEtendue>(object);
}

// What a kind's rule asks beyond the class, its sheet or layer and the hit.
enum class Further { None, GraphicLine, Wire, Copper, NotCopper };

// The rule tied to one key: the class test runs first, then the sheet or layer, then the further
// condition. The key's first letter also decides the view, so it is more than a label.
struct KindRule {
    const char* key;
    bool (*isOfKind)(const ZeSuperObjet&);
    Further further;
    // Pads lie on layer 0: that layer's visibility counts, not their own.
    bool onLayer0 = false;
};

// In the order the keys are compared.
const std::array<KindRule, 16> kindRules { {
    { "L_line", isKind<ZeLogiqueCourbe>, Further::GraphicLine },
    { "L_wire", isKind<ZeLogiqueCourbe>, Further::Wire },
    { "L_knot", isKind<ZeLogiqueNoeud>, Further::None },
    { "L_BUS", isKind<ZeLogiqueBus>, Further::None },
    { "L_BUS I/O", isKind<ZeLogiqueIOBus>, Further::None },
    { "L_oval", isKind<ZeLogiqueRond>, Further::None },
    { "L_polygon", isKind<ZeLogiquePolygone>, Further::None },
    { "L_text", isKind<ZeLogiqueTexte>, Further::None },
    { "L_link", isKind<ZeLien>, Further::None },
    { "R_road", isKind<ZeRoutageCourbe>, Further::Copper },
    { "R_pin", isPad, Further::None, true },
    { "R_line", isKind<ZeRoutageCourbe>, Further::NotCopper },
    { "R_oval", isKind<ZeRoutageRond>, Further::None },
    { "R_polygon", isKind<ZeRoutagePolygone>, Further::None },
    { "R_text", isKind<ZeRoutageNewTexte>, Further::None },
    { "R_link", isKind<ZeLien>, Further::None },
} };

// A key starting with anything but 'L' is taken as a board rule, so a new schematic kind must keep
// that prefix.
bool isSchematicRule(const KindRule& rule)
{
    return rule.key[0] == 'L';
}

// Null for an unknown key, which Selectionner_Type treats as nothing to toggle.
const KindRule* ruleFor(const QString& key)
{
    for (const KindRule& rule : kindRules) {
        if (TextTools::equalsIgnoreCase(key, QString::fromLatin1(rule.key)))
            return &rule;
    }
    return nullptr;
}

// The sheet or layer condition, then the further one.
bool meetsConditions(const Class_Document& document, const ZeSuperObjet& object, const KindRule& rule)
{
    if (isSchematicRule(rule)) {
        if (object.Couche_L != document.FeuilleEnCours)
            return false;
        // One comparison serves both kinds of line: Wire wants Electric true, GraphicLine wants it
        // false.
        return rule.further == Further::None || object.Electric == (rule.further == Further::Wire);
    }
    // A layer number without a layer gives null, and the object is then refused like one on a
    // hidden layer.
    const Couche* layer = document.layerAt(rule.onLayer0 ? 0 : object.Couche_R);
    if (layer == nullptr || !layer->Visible)
        return false;
    if (rule.further == Further::None)
        return true;
    // Both sides must agree: Copper passes on a copper layer (true == true), NotCopper on another
    // type (false == false).
    return (layer->Type == Couche::TypeCuivre) == (rule.further == Further::Copper);
}

} // namespace

// Toggles one object. Deselecting does not rebuild the handles of those that stay, so callers that
// toggle do it afterwards with Selectionner_ConstruirePoignee.
void Class_Document::Selectionner_InvEtat(ZeSuperObjet* object)
{
    if (object == nullptr)
        return;
    if (!object->IsSelected) {
        // Listed before the handles are built, because their form depends on the list's size.
        ObjetsSelectionnes.push_back(object);
        object->Selectionner();
        Selectionner_ConstruirePoignee();
        return;
    }
    const auto entry = std::ranges::find(ObjetsSelectionnes, object);
    // Marked but not listed: the mark is left and only the handles are rebuilt, as there is no
    // entry to erase.
    if (entry == ObjetsSelectionnes.end()) {
        Selectionner_ConstruirePoignee();
        return;
    }
    object->Desselectionner();
    ObjetsSelectionnes.erase(entry);
}

// A lone selected object gets its handles with true, several get theirs with false. Going from one
// to two therefore changes the first one's handles too, which is why the whole list is gone
// through.
void Class_Document::Selectionner_ConstruirePoignee()
{
    if (ObjetsSelectionnes.size() == 1) {
        ObjetsSelectionnes.front()->ConstruirePoignees(true);
        return;
    }
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        object->ConstruirePoignees(false);
}

// Returns whether anything is selected afterwards, not whether the point hit something: a miss
// with an earlier selection still gives true.
bool Class_Document::Selectionner_XY(int32_t x, int32_t y, View side)
{
    // While MontrerPotentiel is on, Shift does not toggle: the click only adds objects.
    const bool toggle = Keyboard::shiftKeyDown() && !Variables::MontrerPotentiel;
    const size_t count = Objets.size();
    for (size_t i = 0; i < count; ++i) {
        ZeSuperObjet* object = Objets[i].get();
        if (toggle) {
            if (object->Point_SourisXY(x, y, side))
                Selectionner_InvEtat(object);
        } else if (!object->IsSelected && object->Point_SourisXY(x, y, side)) {
            // Earlier selections stay; a caller wanting a fresh one has to clear it first.
            ObjetsSelectionnes.push_back(object);
            object->Selectionner();
        }
    }
    Selectionner_ConstruirePoignee();
    return !ObjetsSelectionnes.empty();
}

bool Class_Document::Selection_Cliquer(int32_t x, int32_t y, View side)
{
    return std::ranges::any_of(
        ObjetsSelectionnes, [&](ZeSuperObjet* object) { return object->Point_SourisXY(x, y, side); });
}

// The corners may come in any order: x1 = 50 and x2 = 10 give the range 10 to 50. An object must
// lie wholly inside, its edges on the border included.
void Class_Document::Selectionner_Zone(int32_t x1, int32_t x2, int32_t y1, int32_t y2, View side)
{
    const int32_t xMin = std::min(x1, x2);
    const int32_t xMax = std::max(x1, x2);
    const int32_t yMin = std::min(y1, y2);
    const int32_t yMax = std::max(y1, y2);
    auto inside = [&](int32_t left, int32_t right, int32_t top, int32_t bottom) {
        return left >= xMin && right <= xMax && top >= yMin && bottom <= yMax;
    };
    // Only the objects near the zone are read; a copy of the index's answer,
    // which a redraw would overwrite.
    DrawingIndex& index = side == View::Schematic ? schematicIndex : drawingIndex;
    const std::vector<uint32_t> near = index.objectsMeeting(Objets, { xMin, yMin, xMax, yMax }, boxRevision);
    for (const uint32_t i : near) {
        ZeSuperObjet* object = Objets[i].get();
        if (object->IsSelected)
            continue;
        // The index only narrows the search, so each candidate is tested in full. The schematic is
        // always limited to the current sheet, the board to the working layer only when
        // SelectionCoucheSeulement is set.
        const bool qualifies = side == View::Schematic
            ? object->Schema && object->Couche_L == FeuilleEnCours
                && inside(object->XLMin, object->XLMax, object->YLMin, object->YLMax)
            : (!Variables::SelectionCoucheSeulement || object->Couche_R == RoutageCoucheDeTravail) && object->Routage
                && inside(object->XRMin, object->XRMax, object->YRMin, object->YRMax);
        if (qualifies) {
            // The noted place lets a later removal find the object without walking the whole list.
            ObjectPlaces::note(Objets, i);
            ObjetsSelectionnes.push_back(object);
            object->Selectionner();
        }
    }
    Selectionner_ConstruirePoignee();
}

// The callers clear the selection first; an object already selected is
// still not listed twice.
void Class_Document::Selectionner_Tout(bool schematic, bool board)
{
    for (size_t i = 0; i < Objets.size(); ++i) {
        ZeSuperObjet& object = *Objets[i];
        // One condition covers both views, so an object present in both is added once.
        if (!object.IsSelected && ((schematic && object.Schema) || (board && object.Routage))) {
            ObjectPlaces::note(Objets, i);
            object.Selectionner();
            ObjetsSelectionnes.push_back(&object);
        }
    }
    Selectionner_ConstruirePoignee();
}

// Objects of the other view leave the selection with their mark cleared, so
// that the list and the marks agree.
void Class_Document::Selectionner_Inverser(View side)
{
    // Objects of this view keep their marks here, because the loop below reads them to decide
    // which way each one flips.
    for (ZeSuperObjet* dropped : ObjetsSelectionnes)
        if (!inView(*dropped, side))
            dropped->Desselectionner();
    ObjetsSelectionnes.clear();
    for (const auto& object : Objets) {
        if (!inView(*object, side))
            continue;
        if (object->IsSelected) {
            object->Desselectionner();
        } else {
            object->Selectionner();
            ObjetsSelectionnes.push_back(object.get());
        }
    }
    Selectionner_ConstruirePoignee();
}

// Adds to the selection the objects of one sheet or layer; -2 stands for the current one. On the
// board, visibleLayers also takes those on every visible layer, while the schematic ignores it.
void Class_Document::Selectionner_Couche(int32_t index, bool visibleLayers, View side)
{
    if (index == -2)
        index = side == View::Schematic ? FeuilleEnCours : RoutageCoucheDeTravail;
    for (const auto& entry : Objets) {
        ZeSuperObjet* object = entry.get();
        bool qualifies = false;
        if (side == View::Schematic) {
            qualifies = object->Schema && object->Couche_L == index;
        } else if (object->Routage) {
            const Couche* layer = layerAt(object->Couche_R);
            qualifies = object->Couche_R == index || (visibleLayers && layer != nullptr && layer->Visible);
        }
        if (qualifies && !object->IsSelected) {
            object->Selectionner();
            ObjetsSelectionnes.push_back(object);
        }
    }
    Selectionner_ConstruirePoignee();
}

// Tests all objects, selected or not, and changes nothing, unlike Selectionner_XY.
bool Class_Document::HasObjectAt(int32_t x, int32_t y, View side)
{
    const size_t count = Objets.size();
    for (size_t i = 0; i < count; ++i) {
        if (Objets[i]->Point_SourisXY(x, y, side))
            return true;
    }
    return false;
}

void Class_Document::Hightlight_off()
{
    for (const auto& object : Objets)
        object->Hightlight(false);
    highlightsShown = false;
}

// Toggles the objects of one kind under the point. True means at least one was hit, even if that
// hit deselected it.
bool Class_Document::Selectionner_Type(int32_t x, int32_t y, const QString& key)
{
    const size_t count = Objets.size();
    const KindRule* rule = ruleFor(key);
    bool toggled = false;
    for (size_t i = 0; rule != nullptr && i < count; ++i) {
        ZeSuperObjet* object = Objets[i].get();
        // The hit test comes last, in the view of the key: L_link and R_link share a class and
        // differ only by that view and its sheet or layer.
        if (rule->isOfKind(*object) && meetsConditions(*this, *object, *rule)
            && object->Point_SourisXY(x, y, isSchematicRule(*rule) ? View::Schematic : View::Board)) {
            Selectionner_InvEtat(object);
            toggled = true;
        }
    }
    // Needed after a deselection: with two selected and one toggled off, the one left now gets a
    // lone object's handles.
    Selectionner_ConstruirePoignee();
    return toggled;
}
