#include "window/Window_Document.h"

#include "document/Class_Document.h"

// Stand-ins until the window's menus, keys and context menu land.

void Window_Document::TraitementCxtMenu(bool) { }

bool Window_Document::Selection_GetCliqued_Poignee(bool side)
{
    Poignee_Tempo
        = MyDocument != nullptr ? MyDocument->Selection_GetCliqued_Poignee(SourisX2, SourisY2, side) : nullptr;
    return Poignee_Tempo != nullptr;
}

void Window_Document::ChercherPotentiel(const QString&) { }

void Window_Document::AjouterComposant(const QString&) { }
