// The step engine: each click, and each key that ends a tool, performs one
// step of the tool in progress.

#include "window/Window_Document.h"

#include "core/ClassPage.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/SafeMath.h"
#include "window/tools/ActionClass.h"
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

void Window_Document::Action_suivante(int32_t x, int32_t y)
{
    if (!CurrentAction) {
        MethodesGlobales::Erreur(QStringLiteral("Error CurrentAction = Nil during NextEventAction"), QString(), 2);
        return;
    }
    ActionClass& tool = *CurrentAction;
    if (tool.NextAction < 0 || tool.NextAction >= static_cast<int32_t>(tool.Actions.size()) || MyDocument == nullptr)
        return;
    switch (tool.Actions[static_cast<size_t>(tool.NextAction)]) {
    case 1:
    case 12: {
        const bool repeter = tool.Repeter;
        Action_Suivante_Fin();
        reprendreSiRepeter(repeter);
        return;
    }
    case 3: {
        if (tool.Actions.front() == 10)
            confierObjets();
        CurrentAction.reset();
        Dessiner(false, true, true, CoteActif());
        NextText.clear();
        return;
    }
    case 10: {
        Action_suivante_AjouterPoint(x, y);
        const QString prompt = messageEtape(tool);
        tool.Actions.push_back(10);
        tool.ListMessages << prompt;
        break;
    }
    case 11:
        Action_suivante_AjouterPoint(x, y);
        break;
    case 13: {
        const bool repeter = tool.Repeter;
        CurrentAction.reset();
        Dessiner(false, true, true, CoteActif());
        reprendreSiRepeter(repeter);
        return;
    }
    case 15: {
        // The action runs inside the click and may set Repeter: read it after.
        Action_suivante_AjouterPoint(x, y);
        const bool repeter = tool.Repeter;
        CurrentAction.reset();
        // The measure shown while the points were clicked goes with the action.
        redessinerDeuxVues(false, false, true);
        reprendreSiRepeter(repeter);
        return;
    }
    case 100:
        etapeAutreVue(x, y);
        return;
    case 1004: {
        MyDocument->Get_Object_properties(x, y, CoteActif());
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

void Window_Document::reprendreSiRepeter(bool repeter)
{
    if (repeter)
        Action_Preparer(DerniereAction);
}

void Window_Document::confierObjets()
{
    std::vector<std::unique_ptr<ZeSuperObjet>> objets = CurrentAction->objetsAConfier();
    if (objets.empty())
        return;
    MyDocument->edit([&] { MyDocument->Objets_Ajouter(std::move(objets)); });
}

// The pending objects leave with the tool before the views are redrawn.
void Window_Document::Action_Suivante_Fin()
{
    confierObjets();
    CurrentAction.reset();
    Dessiner(false, true, true, true);
    Dessiner(false, true, true, false);
}

void Window_Document::Action_suivante_AjouterPoint(int32_t x, int32_t y)
{
    ActionClass& tool = *CurrentAction;
    if (tool.ObjetsEnAttente.empty())
        return;
    tool.ObjetsEnAttente.front()->AjouterPoint(x, y, -1);
    Dessiner(false, true, true, CoteActif());
    montrer(messageEtape(tool));
}

// A component or link still to be placed in the other view: placed there
// by itself when that view is hidden, else the pointer crosses over.
void Window_Document::etapeAutreVue(int32_t x, int32_t y)
{
    ActionClass& tool = *CurrentAction;
    const bool cachee = CoteActif() ? Proportion_Onglets == 1000 : Proportion_Onglets == 0;
    if (cachee) {
        Placer_Composant_Auto(tool.ObjetsEnAttente, !CoteActif());
        ++tool.NextAction;
        Action_suivante(x, y);
        return;
    }
    SourisX2 = 0;
    SourisY2 = 0;
    Swap(!CoteActif());
    montrer(messageEtape(tool));
    ++tool.NextAction;
}

void Window_Document::VerifElec(bool side)
{
    if (MyDocument == nullptr)
        return;
    if (side)
        MyDocument->Electric_Potentiel_Selection_L();
    else
        MyDocument->Electric_Potentiel_Selection_R();
}

void Window_Document::Deplacer_Pointeur(int32_t x, int32_t y)
{
    const int32_t dx = x - SourisX2;
    const int32_t dy = y - SourisY2;
    SourisX = x;
    SourisY = y;
    SourisX2 = x;
    SourisY2 = y;
    if ((dx != 0 || dy != 0) && CurrentAction)
        Action_Suivre(x, y, dx, dy, CoteActif());
}

void Window_Document::Action_Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, bool side)
{
    if (CurrentAction)
        CurrentAction->Suivre(x, y, dx, dy, side);
}

void Window_Document::Action_Dessiner(Canvas_Etendu& canvas)
{
    if (!CurrentAction)
        return;
    ViewState& view_ = canvas.Layers.View;
    CurrentAction->Dessiner(view_);
    if (view_.ActualPicture != nullptr)
        view_.ActualPicture->end();
}

void Window_Document::Action_Terminer()
{
    if (!CurrentAction)
        return;
    ActionClass& tool = *CurrentAction;
    if (tool.NextAction >= 0 && tool.NextAction < static_cast<int32_t>(tool.Actions.size()))
        tool.Actions[static_cast<size_t>(tool.NextAction)] = 3;
}

bool Window_Document::actionAfficherPointVert() const
{
    return !CurrentAction || CurrentAction->AfficherPointVert;
}

bool Window_Document::actionRetardeeEnCours() const
{
    return CurrentAction && !CurrentAction->ObjetsEnAttente.empty()
        && dynamic_cast<const ZeActionObjet*>(CurrentAction->ObjetsEnAttente.front().get()) != nullptr;
}

// A delayed action has nothing to end: the key drops it.
void Window_Document::Action_Finir()
{
    if (!CurrentAction)
        return;
    ActionClass& tool = *CurrentAction;
    if (actionRetardeeEnCours()) {
        CurrentAction.reset();
        MethodesGlobales::MessageEffacer();
        Dessiner(false, true, true, CoteActif());
        return;
    }
    if (tool.NextAction >= 0 && tool.NextAction < static_cast<int32_t>(tool.Actions.size()))
        tool.Actions[static_cast<size_t>(tool.NextAction)] = 1;
    Action_suivante(SourisX2, SourisY2);
}

// A tool that re-armed itself while ending (a numbered text) is not armed a
// second time, which would skip a number; a delayed action is only dropped.
void Window_Document::Action_Repeter()
{
    const bool retardee = actionRetardeeEnCours();
    Action_Finir();
    if (!retardee && !CurrentAction)
        Action_Preparer(999);
}

// The part goes at the view's next-component position, parts side by side
// in rows; a row that passes the page width sends the next part below
// everything, the part just placed included, so that rows never overlap.
void Window_Document::Placer_Composant_Auto(std::vector<std::unique_ptr<ZeSuperObjet>>& objets, bool side)
{
    if (MyDocument == nullptr)
        return;
    std::optional<ViewBox> boite;
    for (const auto& object : objets)
        if (side ? object->Schema : object->Routage)
            boite = etendre(boite, boiteDe(*object, side));
    if (!boite)
        return;
    int32_t& nextX = side ? MyDocument->X_NextComp_SCH : MyDocument->X_NextComp_PCB;
    int32_t& nextY = side ? MyDocument->Y_NextComp_SCH : MyDocument->Y_NextComp_PCB;
    const int32_t ecart = side ? 0 : Variables::EcartAutoPlace;
    const int64_t dx = int64_t { nextX } - boite->minX;
    const int64_t dy = int64_t { nextY } - boite->minY;
    for (const auto& object : objets)
        object->Translater(SafeMath::truncateToInt32(dx), SafeMath::truncateToInt32(dy), side);
    nextX = SafeMath::truncateToInt32(dx + boite->maxX + ecart);
    const ClassPage* page = canvas(side).MaPage;
    if (page == nullptr || page->SizeH >= nextX)
        return;
    int64_t bas = boite->maxY + dy;
    for (auto object = MyDocument->Objets.rbegin(); object != MyDocument->Objets.rend(); ++object)
        bas = std::max<int64_t>(bas, boiteDe(**object, side).maxY);
    nextX = 0;
    nextY = SafeMath::truncateToInt32(bas + ecart);
}
