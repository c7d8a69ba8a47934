// Between the views and the document: selection, snapping and the pointer
// shape.

#include "core/View.h"
#include "window/Window_Document.h"

#include "document/Class_Document.h"
#include "objects/ZeSuperPoignee.h"
#include "platform/Keyboard.h"
#include "window/CursorSink.h"
#include "window/tools/ActionClass.h"

bool Window_Document::Selection_Cliquer(View side)
{
    return MyDocument != nullptr && MyDocument->Selection_Cliquer(mouse.SourisX2, mouse.SourisY2, side);
}

// A drag of the whole selection takes precedence; without one, a handle being pulled decides by
// its type whether a point or a segment moves. With neither, nothing moves. Shift is read at the
// time of the call and counts only for a point.
void Window_Document::Selection_Translater(int32_t dx, int32_t dy, View side)
{
    if (MyDocument == nullptr)
        return;
    if (mouse.Drag_EnCours)
        MyDocument->Selection_Translater(dx, dy, side);
    else if (mouse.Deform_EnCours && Poignee_Tempo != nullptr && Poignee_Tempo->Type == ZeSuperPoignee::TypePoint)
        MyDocument->Selection_TranslaterPoint(Poignee_Tempo->Segment, dx, dy, Keyboard::shiftKeyDown(), side);
    else if (mouse.Deform_EnCours && Poignee_Tempo != nullptr && Poignee_Tempo->Type == ZeSuperPoignee::TypeSegment)
        MyDocument->Selection_TranslaterSegment(Poignee_Tempo->Segment, dx, dy, side);
}

void Window_Document::Selectionner_Zone(View side)
{
    // The order is both x values and then both y values, with the button press before the current
    // position.
    if (MyDocument != nullptr)
        MyDocument->Selectionner_Zone(mouse.SourisDwnX, mouse.SourisX, mouse.SourisDwnY, mouse.SourisY, side);
}

bool Window_Document::Selectionner_XY(int32_t x, int32_t y, View side)
{
    return MyDocument != nullptr && MyDocument->Selectionner_XY(x, y, side);
}

void Window_Document::Selection_Desselectionner()
{
    if (MyDocument != nullptr)
        MyDocument->Selection_Desselectionner();
}

// x and y are passed by reference, so the document can replace them with the point it snaps to;
// without a document they stay unchanged and the result is false.
bool Window_Document::Attirance_Detecter_Obj(int32_t& x, int32_t& y, View side, int32_t radius)
{
    return MyDocument != nullptr && MyDocument->Attirance_Detecter_Obj(x, y, side, radius);
}

void Window_Document::Change_MouseCursor()
{
    // The first match wins: hand scroll, then the tool's own shape, then Shift, then Control. A
    // tool whose shape is Aucun falls through to the keys.
    if (mouse.Scroll_Main)
        CurseurActuel = CursorShape::Main;
    else if (Tools.CurrentAction && Tools.CurrentAction->MouseCursor != CursorShape::Aucun)
        CurseurActuel = Tools.CurrentAction->MouseCursor;
    else if (Keyboard::shiftKeyDown())
        CurseurActuel = CursorShape::Plus;
    else if (Keyboard::controlKeyDown())
        CurseurActuel = CursorShape::Menu;
    else
        CurseurActuel = CursorShape::Normal;
    if (Curseurs != nullptr)
        Curseurs->setCursor(CurseurActuel);
}
