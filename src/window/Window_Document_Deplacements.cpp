#include "window/Window_Document.h"

#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/Keyboard.h"

#include <algorithm>

// The clipboard holds the last copy only.
void Window_Document::Selection_Copier()
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return;
    Variables::ObjetsCopier.clear();
    MyDocument->Selection_Copier();
}

// Stand-in until pasting lands with component insertion.
void Window_Document::Objets_Coller() { }

// One grid step of the active view, or a fraction of it with Shift.
void Window_Document::Selection_Translater_pas_unique(int32_t dx, int32_t dy)
{
    if (MyDocument == nullptr || MyDocument->NmbOBJSel() == 0)
        return;
    const bool side = CoteActif();
    int32_t step = Get_PasGrille(side);
    if (Keyboard::shiftKeyDown())
        step = std::max(1, step / std::max(1, Variables::NmbPasTranslation));
    editer([&](Class_Document& doc) { doc.Selection_Translater(dx * step, dy * step, side); });
    Dessiner(false, true, true, side);
}

// Stand-in until the track tool's change of copper side lands.
void Window_Document::ChangerCotePiste() { }
