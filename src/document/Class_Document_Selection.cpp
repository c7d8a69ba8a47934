#include "document/Class_Document.h"

#include "objects/ZeSuperObjet.h"

#include <algorithm>

void Class_Document::Selectionner_InvEtat(ZeSuperObjet* object)
{
    if (object == nullptr)
        return;
    if (!object->IsSelected) {
        ObjetsSelectionnes.push_back(object);
        object->Selectionner();
        Selectionner_ConstruirePoignee();
        return;
    }
    const auto entry = std::ranges::find(ObjetsSelectionnes, object);
    if (entry == ObjetsSelectionnes.end()) {
        Selectionner_ConstruirePoignee();
        return;
    }
    object->Desselectionner();
    ObjetsSelectionnes.erase(entry);
}

void Class_Document::Selectionner_ConstruirePoignee()
{
    if (ObjetsSelectionnes.size() == 1) {
        ObjetsSelectionnes.front()->ConstruirePoignees(true);
        return;
    }
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        object->ConstruirePoignees(false);
}
