// The step engine: each click, and each key that ends a tool, performs one
// step of the tool in progress.

#include "window/tools/ToolEngine.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"
#include "window/Window_Document.h"
#include "window/tools/ActionClass.h"
#include "window/tools/Step.h"
#include "window/tools/ZeActionObjet.h"

#include <algorithm>
#include <optional>

namespace {

struct ViewBox {
    int32_t minX, minY, maxX, maxY;
};

ViewBox boiteDe(const ZeSuperObjet& object, bool side)
{
    return side ? ViewBox { object.XLMin, object.YLMin, object.XLMax, object.YLMax }
                : ViewBox { object.XRMin, object.YRMin, object.XRMax, object.YRMax };
}

ViewBox etendre(const std::optional<ViewBox>& boite, const ViewBox& autre)
{
    if (!boite)
        return autre;
    return { std::min(boite->minX, autre.minX), std::min(boite->minY, autre.minY), std::max(boite->maxX, autre.maxX),
        std::max(boite->maxY, autre.maxY) };
}

QString messageEtape(const ActionClass& tool)
{
    const qsizetype i = tool.NextAction;
    return i >= 0 && i < tool.ListMessages.size() ? tool.ListMessages[i] : QString();
}

} // namespace

void ToolEngine::Action_suivante(int32_t x, int32_t y)
{
    if (!CurrentAction) {
        MethodesGlobales::Erreur(QStringLiteral("Error CurrentAction = Nil during NextEventAction"), QString(), 2);
        return;
    }
    ActionClass& tool = *CurrentAction;
    if (tool.NextAction < 0 || tool.NextAction >= static_cast<int32_t>(tool.Actions.size())
        || window.MyDocument == nullptr)
        return;
    switch (tool.Actions[static_cast<size_t>(tool.NextAction)]) {
    case Step::Finish:
    case Step::FinishShape: {
        const bool repeter = tool.Repeter;
        Action_Suivante_Fin();
        reprendreSiRepeter(repeter);
        return;
    }
    case Step::DoubleClickEnd: {
        if (tool.Actions.front() == Step::AddPoint)
            confierObjets();
        CurrentAction.reset();
        window.Dessiner(false, true, true, window.CoteActif());
        NextText.clear();
        return;
    }
    case Step::AddPoint: {
        Action_suivante_AjouterPoint(x, y);
        const QString prompt = messageEtape(tool);
        tool.Actions.push_back(Step::AddPoint);
        tool.ListMessages << prompt;
        break;
    }
    case Step::AddSinglePoint:
        Action_suivante_AjouterPoint(x, y);
        break;
    case Step::Drop: {
        const bool repeter = tool.Repeter;
        CurrentAction.reset();
        window.Dessiner(false, true, true, window.CoteActif());
        reprendreSiRepeter(repeter);
        return;
    }
    case Step::PerformDelayed: {
        // The action runs inside the click and may set Repeter: read it after.
        Action_suivante_AjouterPoint(x, y);
        const bool repeter = tool.Repeter;
        CurrentAction.reset();
        // The measure shown while the points were clicked goes with the action.
        window.redessinerDeuxVues(false, false, true);
        reprendreSiRepeter(repeter);
        return;
    }
    case Step::PlaceInOtherView:
        etapeAutreVue(x, y);
        return;
    case Step::PickProperties: {
        window.MyDocument->Get_Object_properties(x, y, window.CoteActif());
        const bool repeter = tool.Repeter;
        CurrentAction.reset();
        reprendreSiRepeter(repeter);
        return;
    }
    default:
        break;
    }
    ++tool.NextAction;
}

void ToolEngine::reprendreSiRepeter(bool repeter)
{
    if (repeter)
        Action_Preparer(DerniereAction);
}

void ToolEngine::confierObjets()
{
    std::vector<std::unique_ptr<ZeSuperObjet>> objets = CurrentAction->objetsAConfier();
    if (objets.empty())
        return;
    window.MyDocument->edit([&] { window.MyDocument->Objets_Ajouter(std::move(objets)); });
}

// The pending objects leave with the tool before the views are redrawn.
void ToolEngine::Action_Suivante_Fin()
{
    confierObjets();
    CurrentAction.reset();
    window.Dessiner(false, true, true, true);
    window.Dessiner(false, true, true, false);
}

void ToolEngine::Action_suivante_AjouterPoint(int32_t x, int32_t y)
{
    ActionClass& tool = *CurrentAction;
    if (tool.ObjetsEnAttente.empty())
        return;
    tool.ObjetsEnAttente.front()->AjouterPoint(x, y, -1);
    window.Dessiner(false, true, true, window.CoteActif());
    montrer(messageEtape(tool));
}

// A component or link still to be placed in the other view: placed there
// by itself when that view is hidden, else the pointer crosses over.
void ToolEngine::etapeAutreVue(int32_t x, int32_t y)
{
    ActionClass& tool = *CurrentAction;
    const bool cachee = window.CoteActif() ? window.Proportion_Onglets == 1000 : window.Proportion_Onglets == 0;
    if (cachee) {
        Placer_Composant_Auto(tool.ObjetsEnAttente, !window.CoteActif());
        ++tool.NextAction;
        Action_suivante(x, y);
        return;
    }
    window.SourisX2 = 0;
    window.SourisY2 = 0;
    window.Swap(!window.CoteActif());
    montrer(messageEtape(tool));
    ++tool.NextAction;
}

void ToolEngine::Action_Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, bool side)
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

bool ToolEngine::actionAfficherPointVert() const
{
    return !CurrentAction || CurrentAction->AfficherPointVert;
}

bool ToolEngine::actionRetardeeEnCours() const
{
    return CurrentAction && !CurrentAction->ObjetsEnAttente.empty()
        && dynamic_cast<const ZeActionObjet*>(CurrentAction->ObjetsEnAttente.front().get()) != nullptr;
}

// A delayed action has nothing to end: the key drops it.
void ToolEngine::Action_Finir()
{
    if (!CurrentAction)
        return;
    ActionClass& tool = *CurrentAction;
    if (actionRetardeeEnCours()) {
        CurrentAction.reset();
        MethodesGlobales::MessageEffacer();
        window.Dessiner(false, true, true, window.CoteActif());
        return;
    }
    if (tool.NextAction >= 0 && tool.NextAction < static_cast<int32_t>(tool.Actions.size()))
        tool.Actions[static_cast<size_t>(tool.NextAction)] = Step::Finish;
    Action_suivante(window.SourisX2, window.SourisY2);
}

// A tool that re-armed itself while ending (a numbered text) is not armed a
// second time, which would skip a number; a delayed action is only dropped.
void ToolEngine::Action_Repeter()
{
    const bool retardee = actionRetardeeEnCours();
    Action_Finir();
    if (!retardee && !CurrentAction)
        Action_Preparer(ToolCode::RepeatLast);
}

// The part goes at the view's next-component position, parts side by side
// in rows; a row that passes the page width sends the next part below
// everything, the part just placed included, so that rows never overlap.
void ToolEngine::Placer_Composant_Auto(std::vector<std::unique_ptr<ZeSuperObjet>>& objets, bool side)
{
    if (window.MyDocument == nullptr)
        return;
    std::optional<ViewBox> boite;
    for (const auto& object : objets)
        if (side ? object->Schema : object->Routage)
            boite = etendre(boite, boiteDe(*object, side));
    if (!boite)
        return;
    int32_t& nextX = side ? window.MyDocument->X_NextComp_SCH : window.MyDocument->X_NextComp_PCB;
    int32_t& nextY = side ? window.MyDocument->Y_NextComp_SCH : window.MyDocument->Y_NextComp_PCB;
    const int32_t ecart = side ? 0 : Variables::EcartAutoPlace;
    const int64_t dx = int64_t { nextX } - boite->minX;
    const int64_t dy = int64_t { nextY } - boite->minY;
    for (const auto& object : objets)
        object->Translater(SafeMath::truncateToInt32(dx), SafeMath::truncateToInt32(dy), side);
    nextX = SafeMath::truncateToInt32(dx + boite->maxX + ecart);
    const ClassPage* page = window.canvas(side).MaPage;
    if (page == nullptr || page->SizeH >= nextX)
        return;
    int64_t bas = boite->maxY + dy;
    for (auto object = window.MyDocument->Objets.rbegin(); object != window.MyDocument->Objets.rend(); ++object)
        bas = std::max<int64_t>(bas, boiteDe(**object, side).maxY);
    nextX = 0;
    nextY = SafeMath::truncateToInt32(bas + ecart);
}
