#pragma once

#include "objects/ZeSuperObjet.h"
#include "ports/DelayedAction.h"

#include <memory>

class Class_Document;
class ZeMesureObj;

// Collects the one or two points of a delayed editing action (move, rotate,
// mirror, bevel) and hands them to the document's window, showing a measure
// from the first point to the mouse meanwhile. Like the measure, it belongs
// to a tool in progress only.
class ZeActionObjet : public ZeSuperObjet {
public:
    ZeActionObjet(DelayedAction numAction, int32_t nmbCliques, Class_Document* document, View side);
    ~ZeActionObjet() override;

    void Construire(int32_t x, int32_t y, View side) override;
    bool isToolObject() const override { return true; }

    DelayedAction NumAction = DelayedAction::Move;
    int32_t X1 = 0;
    int32_t Y1 = 0;
    bool Point1 = false;
    int32_t NmbCliques = 1;
    std::unique_ptr<ZeMesureObj> SousObj;

protected:
    void Event_Trace(const ViewState& canvas, View side) override;
    // A click: keeps the first of two points, or runs the action.
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override;

private:
    // The document the action was armed in: its window runs the action.
    Class_Document* document;
};
