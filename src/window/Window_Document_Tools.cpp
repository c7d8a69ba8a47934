// The window's side of the tool engine: what the views, keys and menus ask
// of the tool in progress goes on to the engine; the pointer stays here.

#include "core/View.h"
#include "window/Window_Document.h"

#include "document/Class_Document.h"

void Window_Document::Action_Preparer(ToolCode code)
{
    // runToolStep gets the engine call as a lambda, so the engine runs inside it and its
    // ToolResponse reaches the window there; calls made straight on Tools, as in Action_Suivre,
    // skip that step.
    runToolStep([&] { return Tools.Action_Preparer(code); });
}

void Window_Document::Action_suivante(int32_t x, int32_t y)
{
    runToolStep([&] { return Tools.Action_suivante(x, y); });
}

void Window_Document::Action_Automatique(const QString& action)
{
    runToolStep([&] { return Tools.Action_Automatique(action); });
}

void Window_Document::Action_ChangeProperties()
{
    Tools.Action_ChangeProperties();
}

void Window_Document::Action_Suivre(int32_t x, int32_t y, int32_t dx, int32_t dy, View side)
{
    Tools.Action_Suivre(x, y, dx, dy, side);
}

void Window_Document::Action_Terminer()
{
    Tools.Action_Terminer();
}

void Window_Document::Action_Finir()
{
    runToolStep([&] { return Tools.Action_Finir(); });
}

void Window_Document::Action_Repeter()
{
    runToolStep([&] { return Tools.Action_Repeter(); });
}

void Window_Document::ActionRetardee_Preparer(DelayedAction code, int32_t clicks, const QString& prompt, View side)
{
    Tools.ActionRetardee_Preparer(code, clicks, prompt, side);
}

// What the action changes, the document announces.
void Window_Document::ActionImmediate(DelayedAction code, const std::vector<int32_t>& points, View side)
{
    // The other steps return the engine's own answer. Here nothing of the engine call is passed
    // on, and an empty ToolResponse fills the place.
    runToolStep([&] {
        Tools.ActionImmediate(code, points, side);
        return ToolResponse();
    });
}

// Puts the reference point of Deplacer_Pointeur at (0, 0), so that its next call takes the whole
// position as the movement: a pointer at (300, 200) then gives dx 300 and dy 200.
void Window_Document::resetFollowedPoint()
{
    mouse.SourisX2 = 0;
    mouse.SourisY2 = 0;
}

void Window_Document::insertLastComponent()
{
    if (!LastComponentPath.isEmpty())
        AjouterComposant(LastComponentPath);
}

void Window_Document::VerifElec(View side)
{
    if (MyDocument == nullptr)
        return;
    if (side == View::Schematic)
        MyDocument->Electric_Potentiel_Selection_L();
    else
        MyDocument->Electric_Potentiel_Selection_R();
}

void Window_Document::Deplacer_Pointeur(int32_t x, int32_t y)
{
    // Measured before SourisX2 and SourisY2 take the new position, since afterwards the difference
    // would be zero. Going from (100, 50) to (130, 50) gives dx 30 and dy 0.
    const int32_t dx = x - mouse.SourisX2;
    const int32_t dy = y - mouse.SourisY2;
    mouse.SourisX = x;
    mouse.SourisY = y;
    mouse.SourisX2 = x;
    mouse.SourisY2 = y;
    // An event that repeats the last position leaves the tool alone, but the stored position is
    // kept up to date even when no tool is in progress.
    if ((dx != 0 || dy != 0) && Tools.CurrentAction)
        Tools.Action_Suivre(x, y, dx, dy, CoteActif());
}
