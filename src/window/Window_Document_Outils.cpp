#include "window/Window_Document.h"

#include "document/Class_Document.h"

// Stand-ins until the tool engine lands: no tool ever runs.
class ActionClass { };

void ActionClassDeleter::operator()(ActionClass* action) const
{
    delete action;
}

void Window_Document::Action_Preparer(int32_t) { }

void Window_Document::Action_suivante(int32_t, int32_t) { }

void Window_Document::Action_Automatique(const QString&) { }

void Window_Document::VerifElec(bool) { }

void Window_Document::Action_ChangeProperties() { }

void Window_Document::Change_MouseCursor() { }

bool Window_Document::Selection_Cliquer(bool side)
{
    return MyDocument != nullptr && MyDocument->Selection_Cliquer(SourisX2, SourisY2, side);
}

void Window_Document::Selection_Translater(int32_t dx, int32_t dy, bool side)
{
    if (MyDocument != nullptr && Drag_EnCours)
        MyDocument->Selection_Translater(dx, dy, side);
}

void Window_Document::Selectionner_Zone(bool side)
{
    if (MyDocument != nullptr)
        MyDocument->Selectionner_Zone(SourisDwnX, SourisX, SourisDwnY, SourisY, side);
}

bool Window_Document::Selectionner_XY(int32_t x, int32_t y, bool side)
{
    return MyDocument != nullptr && MyDocument->Selectionner_XY(x, y, side);
}

void Window_Document::Selection_Desselectionner()
{
    if (MyDocument != nullptr)
        MyDocument->Selection_Desselectionner();
}

bool Window_Document::Attirance_Detecter_Obj(int32_t& x, int32_t& y, bool side)
{
    return MyDocument != nullptr && MyDocument->Attirance_Detecter_Obj(x, y, side);
}

void Window_Document::Action_Suivre(int32_t, int32_t, int32_t, int32_t, bool) { }

void Window_Document::Action_Dessiner(Canvas_Etendu&) { }

void Window_Document::Action_Terminer() { }

bool Window_Document::actionAfficherPointVert() const
{
    return true;
}
