/*
 * Counts the clicks of a delayed action and, on the last one, calls ActionImmediate on the
 * document's window from inside the click. A ZeMesureObj held as a sub-object receives the same
 * points and mouse moves and does the drawing.
 */
#include "window/tools/ZeActionObjet.h"

#include "core/View.h"
#include "document/Class_Document.h"
#include "ports/DocumentWindow.h"
#include "window/tools/ZeMesureObj.h"

#include <vector>

ZeActionObjet::ZeActionObjet(DelayedAction numAction, int32_t nmbCliques, Class_Document* document, View side)
    : ZeSuperObjet(document)
    , NumAction(numAction)
    , NmbCliques(nmbCliques)
    , SousObj(std::make_unique<ZeMesureObj>(document, side))
    , document(document)
{
    Schema = side == View::Schematic;
    Routage = side == View::Board;
}

ZeActionObjet::~ZeActionObjet() = default;

void ZeActionObjet::Construire(int32_t x, int32_t y, View side)
{
    SousObj->Construire(x, y, side);
}

void ZeActionObjet::Event_NouveauPoint(int32_t x, int32_t y, int32_t n)
{
    DocumentWindow* window = document != nullptr ? document->MyWindow : nullptr;
    // With two clicks, the first is only stored; the next sends X1, Y1, x, y. With one click, x, y
    // go at once. Without a document or window, no action runs.
    if (NmbCliques == 2 && !Point1) {
        X1 = x;
        Y1 = y;
        Point1 = true;
    } else if (window != nullptr) {
        const std::vector<int32_t> points
            = NmbCliques == 1 ? std::vector<int32_t> { x, y } : std::vector<int32_t> { X1, Y1, x, y };
        window->ActionImmediate(NumAction, points, Schema ? View::Schematic : View::Board);
    }
    SousObj->AjouterPoint(x, y, n);
}

void ZeActionObjet::Event_Trace(const ViewState& canvas, View side)
{
    SousObj->Tracer(canvas, side);
}
