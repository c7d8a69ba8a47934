#include "core/View.h"
#include "window/Window_Document.h"

#include "board/ZeRoutagePastille.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/Keyboard.h"
#include "window/tools/ActionClass.h"

#include <algorithm>

namespace {

constexpr int32_t PasDeMinimum = 100000000;

// A board layer the target lacks becomes its last one.
void clampLayer(ZeSuperObjet& object, int32_t last)
{
    if (object.Couche_R > last)
        object.Couche_R = last;
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object))
        for (const auto& member : group->SousObjets)
            clampLayer(*member, last);
}

} // namespace

// The clipboard holds the last copy only, each view laid at the origin. Its
// clones belong to no document until pasted, so the source may close.
void Window_Document::Selection_Copier()
{
    if (MyDocument == nullptr)
        return;
    auto& copy = Variables::ObjetsCopier;
    copy.clear();
    MyDocument->Selection_Copier();
    int32_t minXL = PasDeMinimum, minYL = PasDeMinimum, minXR = PasDeMinimum, minYR = PasDeMinimum;
    for (const auto& clone : copy) {
        clone->CalcMinMax();
        if (clone->Schema) {
            minXL = std::min(minXL, clone->XLMin);
            minYL = std::min(minYL, clone->YLMin);
        }
        if (clone->Routage) {
            minXR = std::min(minXR, clone->XRMin);
            minYR = std::min(minYR, clone->YRMin);
        }
    }
    for (const auto& clone : copy) {
        if (minXL != PasDeMinimum)
            clone->Translater(-minXL, -minYL, View::Schematic);
        if (minXR != PasDeMinimum)
            clone->Translater(-minXR, -minYR, View::Board);
        clone->Changer_Document(nullptr);
    }
}

// Fresh clones of the clipboard follow the pointer as a component does; the
// tool used before the paste stays the one Space brings back.
void Window_Document::Objets_Coller()
{
    if (MyDocument == nullptr || Variables::ObjetsCopier.empty())
        return;
    ActionClass& tool = Tools.newTool();
    for (const auto& source : Variables::ObjetsCopier) {
        std::unique_ptr<ZeSuperObjet> clone = source->Cloner();
        if (clone == nullptr)
            continue;
        clone->Changer_Document(MyDocument);
        if (clone->Schema)
            clone->Changer_Feuille(MyDocument->FeuilleEnCours);
        clampLayer(*clone, MyDocument->lastLayerIndex());
        // Cloned without a document, it holds no layer colour yet.
        clone->SetGoodColor();
        clone->Purger();
        tool.ObjetsEnAttente.push_back(std::move(clone));
    }
    const ToolCode last = Tools.DerniereAction;
    Action_Preparer(ToolCode::PlaceComponent);
    Tools.DerniereAction = last;
}

// One grid step of the active view, or a fraction of it with Shift.
void Window_Document::Selection_Translater_pas_unique(int32_t dx, int32_t dy)
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return;
    const View side = CoteActif();
    const double step = Get_PasGrille(side);
    const double divisor = Keyboard::shiftKeyDown() ? std::max(1, Variables::NmbPasTranslation) : 1;
    const auto x = static_cast<int32_t>(dx * step / divisor);
    const auto y = static_cast<int32_t>(dy * step / divisor);
    applyEdit(DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side),
        [&](Class_Document& doc) { doc.Selection_Translater(x, y, side); });
}

// V while a track is drawn: the track ends at the pointer, a via goes there
// and a new track starts from it on the mirror layer.
void Window_Document::ChangerCotePiste()
{
    if (MyDocument == nullptr || !Tools.CurrentAction || Tools.CurrentAction->Code != ToolCode::Track
        || Tools.DerniereAction != ToolCode::Track)
        return;
    const int32_t x = mouse.SourisX2;
    const int32_t y = mouse.SourisY2;
    ActionClass& tool = *Tools.CurrentAction;
    if (tool.NextAction < 0 || tool.NextAction >= static_cast<int32_t>(tool.Actions.size()))
        return;
    // The track's last point is where the pointer is: the step in progress
    // lays it, then the track ends there.
    Action_suivante(x, y);
    if (!Tools.CurrentAction || tool.NextAction >= static_cast<int32_t>(tool.Actions.size()))
        return;
    tool.Actions[static_cast<size_t>(tool.NextAction)] = Step::Finish;
    Action_suivante(x, y);
    MyDocument->Objet_Ajouter(std::make_unique<ZeRoutagePastille>(x, y, MyDocument), true);
    const Couche* workLayer = MyDocument->layerAt(MyDocument->RoutageCoucheDeTravail);
    if (workLayer != nullptr)
        MyDocument->RoutageCoucheDeTravail = workLayer->Couche_Miroire;
    Action_Preparer(Tools.DerniereAction);
    Action_suivante(x, y);
}
