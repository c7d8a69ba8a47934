#include "window/Window_Document.h"

#include "document/Class_Document.h"

// The object rebuilds its handles as it is reshaped, so the window keeps its
// own copy of the one grabbed: a drag step never reads a handle that is gone.
bool Window_Document::Selection_GetCliqued_Poignee(bool side)
{
    const ZeSuperPoignee* found
        = MyDocument != nullptr ? MyDocument->Selection_GetCliqued_Poignee(SourisX2, SourisY2, side) : nullptr;
    if (found == nullptr)
        return false;
    poigneeSaisie = std::make_unique<ZeSuperPoignee>(found->X, found->Y, found->Segment, 0, found->Type, nullptr, side);
    Poignee_Tempo = poigneeSaisie.get();
    return true;
}

// Stand-ins until component insertion and the net search land.

void Window_Document::ChercherPotentiel(const QString&) { }

void Window_Document::AjouterComposant(const QString&) { }
