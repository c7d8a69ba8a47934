#include "window/Window_Document.h"

// Stand-ins until the window's menus, keys and context menu land.

void Window_Document::TraitementCxtMenu(bool) { }

bool Window_Document::Selection_GetCliqued_Poignee(bool)
{
    return false;
}

void Window_Document::ChercherPotentiel(const QString&) { }

void Window_Document::AjouterComposant(const QString&) { }
