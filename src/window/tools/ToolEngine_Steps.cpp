// The step engine: each click, and each key that ends a tool, performs one
// step of the tool in progress.

#include "core/View.h"
#include "window/tools/ToolEngine.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"
#include "window/Canvas_Etendu.h"
#include "window/tools/ActionClass.h"
#include "window/tools/Step.h"
#include "window/tools/ToolWindow.h"
#include "window/tools/ZeActionObjet.h"

#include <algorithm>
#include <optional>

namespace {

struct ViewBox {
    int32_t minX, minY, maxX, maxY;
};

ViewBox boxOf(const ZeSuperObjet& object, View side)
{
    return side == View::Schematic ? ViewBox { object.XLMin, object.YLMin, object.XLMax, object.YLMax }
                                   : ViewBox { object.XRMin, object.YRMin, object.XRMax, object.YRMax };
}

ViewBox extend(const std::optional<ViewBox>& boxRect, const ViewBox& otherView)
{
    if (!boxRect)
        return otherView;
    return { std::min(boxRect->minX, otherView.minX), std::min(boxRect->minY, otherView.minY),
        std::max(boxRect->maxX, otherView.maxX), std::max(boxRect->maxY, otherView.maxY) };
}

QString stepMessage(const ActionClass& tool)
{
    const qsizetype i = tool.NextAction;
    return i >= 0 && i < tool.ListMessages.size() ? tool.ListMessages[i] : QString();
}

} // namespace

ToolResponse ToolEngine::Action_suivante(int32_t x, int32_t y)
{
    if (!CurrentAction) {
        MethodesGlobales::Erreur(QStringLiteral("Error CurrentAction = Nil during NextEventAction"), QString(), 2);
        return {};
    }
    ActionClass& tool = *CurrentAction;
    if (tool.NextAction < 0 || tool.NextAction >= static_cast<int32_t>(tool.Actions.size())
        || window.document() == nullptr)
        return {};
    switch (tool.Actions[static_cast<size_t>(tool.NextAction)]) {
    case Step::Finish:
    case Step::FinishShape: {
        const bool repeat = tool.Repeter;
        ToolResponse response = Action_Suivante_Fin();
        response |= resumeIfRepeating(repeat);
        return response;
    }
    case Step::DoubleClickEnd: {
        if (tool.Actions.front() == Step::AddPoint)
            handOverObjects();
        dropTool();
        NextText.clear();
        return ToolResponse::overlay(window.CoteActif());
    }
    case Step::AddPoint: {
        const ToolResponse response = Action_suivante_AjouterPoint(x, y);
        const QString prompt = stepMessage(tool);
        tool.Actions.push_back(Step::AddPoint);
        tool.ListMessages << prompt;
        ++tool.NextAction;
        return response;
    }
    case Step::AddSinglePoint: {
        const ToolResponse response = Action_suivante_AjouterPoint(x, y);
        ++tool.NextAction;
        return response;
    }
    case Step::Drop: {
        const bool repeat = tool.Repeter;
        dropTool();
        ToolResponse response = ToolResponse::overlay(window.CoteActif());
        response |= resumeIfRepeating(repeat);
        return response;
    }
    case Step::PerformDelayed: {
        // The action runs inside the click and may set Repeter: read it after.
        Action_suivante_AjouterPoint(x, y);
        const bool repeat = tool.Repeter;
        dropTool();
        // The measure shown while the points were clicked goes with the action.
        ToolResponse response = ToolResponse::overlays();
        response |= resumeIfRepeating(repeat);
        return response;
    }
    case Step::PlaceInOtherView:
        return stepOtherView(x, y);
    case Step::PickProperties: {
        window.document()->Get_Object_properties(x, y, window.CoteActif());
        const bool repeat = tool.Repeter;
        dropTool();
        return resumeIfRepeating(repeat);
    }
    default:
        break;
    }
    ++tool.NextAction;
    return {};
}

// The status line shows the prompt of the tool in hand: an ended tool's goes
// with it, and a tool armed again shows its own.
void ToolEngine::dropTool()
{
    CurrentAction.reset();
    MethodesGlobales::MessageEffacer();
}

ToolResponse ToolEngine::resumeIfRepeating(bool repeat)
{
    return repeat ? Action_Preparer(DerniereAction) : ToolResponse();
}

void ToolEngine::handOverObjects()
{
    std::vector<std::unique_ptr<ZeSuperObjet>> objects = CurrentAction->objectsToHandOver();
    if (objects.empty())
        return;
    Class_Document& doc = *window.document();
    const DocumentChange what = Class_Document::changeOf(objects, DocumentChange::Objects | DocumentChange::Nets);
    doc.edit([&] { doc.Objets_Ajouter(std::move(objects)); }, what);
}

// The pending objects leave with the tool, from the overlay of either view.
ToolResponse ToolEngine::Action_Suivante_Fin()
{
    handOverObjects();
    dropTool();
    return ToolResponse::overlays();
}

// The point joins the pending object on the overlay: the document's own
// layer has not changed.
ToolResponse ToolEngine::Action_suivante_AjouterPoint(int32_t x, int32_t y)
{
    ActionClass& tool = *CurrentAction;
    if (tool.ObjetsEnAttente.empty())
        return {};
    tool.ObjetsEnAttente.front()->AjouterPoint(x, y, -1);
    reveal(stepMessage(tool));
    return ToolResponse::overlay(window.CoteActif());
}

// A component or link still to be placed in the other view: placed there
// by itself when that view is hidden, else the pointer crosses over.
ToolResponse ToolEngine::stepOtherView(int32_t x, int32_t y)
{
    ActionClass& tool = *CurrentAction;
    if (!window.Onglet_Visible(otherView(window.CoteActif()))) {
        Placer_Composant_Auto(tool.ObjetsEnAttente, otherView(window.CoteActif()));
        ++tool.NextAction;
        return Action_suivante(x, y);
    }
    window.resetFollowedPoint();
    window.Swap(otherView(window.CoteActif()));
    // The first part may have gone to either view: the prompt names the other.
    const QString& prompt = tool.PromptForView[window.CoteActif() == View::Schematic ? 0 : 1];
    reveal(prompt.isEmpty() ? stepMessage(tool) : prompt);
    ++tool.NextAction;
    return {};
}

void ToolEngine::Action_Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, View side)
{
    if (CurrentAction)
        CurrentAction->Suivre(x, y, dx, dy, side);
}

void ToolEngine::Action_Dessiner(Canvas_Etendu& canvas)
{
    if (!CurrentAction)
        return;
    ViewState& view_ = canvas.Layers.View;
    CurrentAction->Dessiner(view_);
    if (view_.ActualPicture != nullptr)
        view_.ActualPicture->end();
}

void ToolEngine::Action_Terminer()
{
    if (!CurrentAction)
        return;
    ActionClass& tool = *CurrentAction;
    if (tool.NextAction >= 0 && tool.NextAction < static_cast<int32_t>(tool.Actions.size()))
        tool.Actions[static_cast<size_t>(tool.NextAction)] = Step::DoubleClickEnd;
}

bool ToolEngine::actionShowsGreenPoint() const
{
    return !CurrentAction || CurrentAction->AfficherPointVert;
}

bool ToolEngine::delayedActionPending() const
{
    return CurrentAction && !CurrentAction->ObjetsEnAttente.empty()
        && dynamic_cast<const ZeActionObjet*>(CurrentAction->ObjetsEnAttente.front().get()) != nullptr;
}

// A delayed action has nothing to end: the key drops it.
ToolResponse ToolEngine::Action_Finir()
{
    if (!CurrentAction)
        return {};
    ActionClass& tool = *CurrentAction;
    if (delayedActionPending()) {
        dropTool();
        return ToolResponse::overlay(window.CoteActif());
    }
    if (tool.NextAction >= 0 && tool.NextAction < static_cast<int32_t>(tool.Actions.size()))
        tool.Actions[static_cast<size_t>(tool.NextAction)] = Step::Finish;
    const QPoint at = window.followedPoint();
    return Action_suivante(at.x(), at.y());
}

// A tool that re-armed itself while ending (a numbered text) is not armed a
// second time, which would skip a number; a delayed action is only dropped.
ToolResponse ToolEngine::Action_Repeter()
{
    const bool delayed = delayedActionPending();
    ToolResponse response = Action_Finir();
    if (!delayed && !CurrentAction)
        response |= Action_Preparer(ToolCode::RepeatLast);
    return response;
}

// The part goes at the view's next-component position, parts side by side
// in rows; a row that passes the page width sends the next part below
// everything, the part just placed included, so that rows never overlap.
void ToolEngine::Placer_Composant_Auto(std::vector<std::unique_ptr<ZeSuperObjet>>& objects, View side)
{
    Class_Document* doc = window.document();
    if (doc == nullptr)
        return;
    std::optional<ViewBox> boxRect;
    for (const auto& object : objects)
        if (side == View::Schematic ? object->Schema : object->Routage)
            boxRect = extend(boxRect, boxOf(*object, side));
    if (!boxRect)
        return;
    int32_t& nextX = side == View::Schematic ? doc->X_NextComp_SCH : doc->X_NextComp_PCB;
    int32_t& nextY = side == View::Schematic ? doc->Y_NextComp_SCH : doc->Y_NextComp_PCB;
    const int32_t gap = side == View::Schematic ? 0 : Variables::EcartAutoPlace;
    const int64_t dx = int64_t { nextX } - boxRect->minX;
    const int64_t dy = int64_t { nextY } - boxRect->minY;
    for (const auto& object : objects)
        object->Translater(SafeMath::truncateToInt32(dx), SafeMath::truncateToInt32(dy), side);
    nextX = SafeMath::truncateToInt32(dx + boxRect->maxX + gap);
    const ClassPage* page = window.pageShown(side);
    if (page == nullptr || page->SizeH >= nextX)
        return;
    int64_t down = boxRect->maxY + dy;
    for (auto object = doc->Objets.rbegin(); object != doc->Objets.rend(); ++object)
        down = std::max<int64_t>(down, boxOf(**object, side).maxY);
    nextX = 0;
    nextY = SafeMath::truncateToInt32(down + gap);
}
