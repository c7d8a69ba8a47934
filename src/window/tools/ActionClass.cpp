/*
 * Keeps the objects a tool is building or placing and makes them follow the pointer until they are
 * handed over. Suivre asks currentStep which step is due and then either reshapes a lone object or
 * moves the whole pending list. Dessiner and Schema_Routage read the same list, and
 * objectsToHandOver empties it, after which they find nothing to work on.
 */
#include "window/tools/ActionClass.h"

#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/ViewState.h"
#include "objects/ZeSuperObjet.h"
#include "objects/ZeSuperRond.h"
#include "platform/SafeMath.h"

namespace {

// An oval drawn up or to the left keeps the same box with positive sizes.
void normalise(ZeSuperObjet& object)
{
    auto* oval = dynamic_cast<ZeSuperRond*>(&object);
    if (oval == nullptr)
        return;
    if (oval->Largeur < 0) {
        // The corner moves first because it needs the width while still negative: X 100 with
        // Largeur -30 becomes X 70 with Largeur 30. The sign is turned in 64 bits, since the
        // lowest 32-bit value has no positive counterpart.
        oval->X = SafeMath::add(oval->X, oval->Largeur);
        oval->Largeur = SafeMath::saturate(-int64_t { oval->Largeur });
    }
    if (oval->Hauteur < 0) {
        oval->Y = SafeMath::add(oval->Y, oval->Hauteur);
        oval->Hauteur = SafeMath::saturate(-int64_t { oval->Hauteur });
    }
    oval->CalcMinMax();
}

} // namespace

ActionClass::ActionClass() = default;
ActionClass::~ActionClass() = default;

std::vector<std::unique_ptr<ZeSuperObjet>> ActionClass::objectsToHandOver()
{
    std::vector<std::unique_ptr<ZeSuperObjet>> objects;
    for (auto object = ObjetsEnAttente.rbegin(); object != ObjetsEnAttente.rend(); ++object) {
        if ((*object)->isToolObject())
            continue;
        normalise(**object);
        if (!(*object)->Purger())
            objects.push_back(std::move(*object));
    }
    // Objects handed over have left null pointers behind, which must not stay for the loops of the
    // other methods; the skipped and dropped ones are destroyed here.
    ObjetsEnAttente.clear();
    return objects;
}

Step ActionClass::currentStep() const
{
    if (NextAction < 0 || NextAction >= static_cast<int32_t>(Actions.size()))
        return Step::None;
    return Actions[static_cast<size_t>(NextAction)];
}

void ActionClass::Suivre(int32_t x, int32_t y, int32_t /*dx*/, int32_t /*dy*/, View side)
{
    // The steps from AddPoint below PlaceInOtherView build a lone object point by point.
    const auto step = static_cast<int32_t>(currentStep());
    if (ObjetsEnAttente.size() == 1 && step >= static_cast<int32_t>(Step::AddPoint)
        && step < static_cast<int32_t>(Step::PlaceInOtherView)) {
        ObjetsEnAttente.front()->Construire(x, y, side);
        return;
    }
    std::array<int32_t, 2>& at = followed[side == View::Schematic ? 0 : 1];
    // The distance comes from the point kept for this view, not from the caller's dx and dy: last
    // at (100, 50) and now at (130, 40), the objects move by 30 and -10.
    const int32_t byX = SafeMath::add(x, -int64_t { at[0] });
    const int32_t byY = SafeMath::add(y, -int64_t { at[1] });
    at = { x, y };
    if (byX == 0 && byY == 0)
        return;
    for (auto object = ObjetsEnAttente.rbegin(); object != ObjetsEnAttente.rend(); ++object)
        (*object)->Translater(byX, byY, side);
}

void ActionClass::Dessiner(const ViewState& canvas)
{
    // No yield here: this runs inside a paint event.
    for (const auto& object : ObjetsEnAttente)
        object->Tracer(canvas, canvas.side);
}

bool ActionClass::Schema_Routage(View side) const
{
    for (const auto& object : ObjetsEnAttente) {
        if (side == View::Schematic ? object->Schema : object->Routage)
            return true;
    }
    return false;
}
