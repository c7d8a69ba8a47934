/*
 * Applies pointer actions to the selected objects and finds the object a position snaps to. The
 * edits keep the selection for undo, let each object change itself, then renew what depends on the
 * new shape: moves go on to the nets, added or removed points to the handles. Snapping searches
 * the whole document and shares its last target through AttiranceLastObj, so that only a change of
 * target is announced.
 */
#include "core/View.h"
#include "document/Class_Document.h"

#include "core/Variables.h"
#include "objects/ZeSuperObjet.h"
#include "objects/ZeSuperPoignee.h"
#include "ports/DocumentWindow.h"

ZeSuperPoignee* Class_Document::Selection_GetCliqued_Poignee(int32_t x, int32_t y, View side)
{
    // Where handles of several objects overlap, the first object in selection order wins.
    for (ZeSuperObjet* object : ObjetsSelectionnes) {
        if (ZeSuperPoignee* handle = object->Get_CliquedPoignee(x, y, side))
            return handle;
    }
    return nullptr;
}

void Class_Document::Selection_TranslaterPoint(int32_t i, int32_t dx, int32_t dy, bool keepLines, View side)
{
    // Comes before the loop, since afterwards the objects already hold their moved points.
    keepForUndo(ObjetsSelectionnes);
    for (ZeSuperObjet* object : ObjetsSelectionnes) {
        object->Translater_Point(i, dx, dy, keepLines, side);
        object->CalcMinMax();
    }
    Selection_Translater_VerifElec(side);
}

void Class_Document::Selection_TranslaterSegment(int32_t i, int32_t dx, int32_t dy, View side)
{
    keepForUndo(ObjetsSelectionnes);
    for (ZeSuperObjet* object : ObjetsSelectionnes) {
        object->Translater_Segment(i, dx, dy, side);
        object->CalcMinMax();
    }
    Selection_Translater_VerifElec(side);
}

// While the button is down the nets wait: the window recomputes them when
// it is released.
void Class_Document::Selection_Translater_VerifElec(View side)
{
    if (MyWindow == nullptr || !MyWindow->mouseButtonDown()) {
        if (side == View::Schematic)
            Electric_Potentiel_Selection_L();
        else
            Electric_Potentiel_Selection_R();
    }
    modified = true;
}

void Class_Document::Selection_AjoutSupriPT(int32_t x, int32_t y, bool add, View side)
{
    keepForUndo(ObjetsSelectionnes);
    for (ZeSuperObjet* object : ObjetsSelectionnes) {
        if (side == View::Schematic ? object->Schema : object->Routage) {
            if (add)
                object->AjouterPoint(x, y, -2);
            else
                object->SupprimerPoint(x, y);
        }
    }
    // The handles were built for the old set of points, so they are built again.
    Selectionner_ConstruirePoignee();
}

void Class_Document::Get_Object_properties(int32_t x, int32_t y, View side)
{
    for (const auto& object : Objets)
        object->Get_Properties(x, y, side);
}

bool Class_Document::Attirance_Detecter_Obj(int32_t& x, int32_t& y, View side, int32_t radius)
{
    snapRadius = radius;
    int32_t best = ZeSuperObjet::NoTarget;
    ZeSuperObjet* taken = nullptr;
    for (const auto& object : Objets) {
        const int32_t d = object->Attirance_Proximite(x, y, side);
        // Both tests are strict: with a radius of 10 and distances 10, 7 and 7, the first object
        // is out of reach and the second is taken, not the third.
        if (d < radius && d < best) {
            best = d;
            taken = object.get();
        }
    }
    Hightlight_off();
    if (taken != nullptr) {
        highlightsShown = true;
        taken->Hightlight(true);
        // x and y are replaced only when a target was found; otherwise the caller keeps its own
        // position.
        taken->Attirance_RecupXY(x, y);
    }
    // The view worked in shows the change, as it always has.
    if (taken != AttiranceLastObj) {
        AttiranceLastObj = taken;
        announce(DocumentChange(DocumentChange::Highlights, MyWindow != nullptr ? MyWindow->CoteActif() : side));
    }
    return taken != nullptr;
}
