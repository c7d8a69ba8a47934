#pragma once

#include "objects/ZeSuperObjet.h"

// One ratsnest line: a board-view line between two copper groups of one net
// not yet joined by copper. The document makes and keeps them apart from its
// objects; they are never selected, moved, copied or stored.
class ZeSuperCheveu : public ZeSuperObjet {
public:
    ZeSuperCheveu(int32_t pcbPot1, int32_t pcbPot2, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t net,
        ObjectDocument* document);

    void CalcMinMax() override;

    int32_t X1 = 0;
    int32_t X2 = 0;
    int32_t Y1 = 0;
    int32_t Y2 = 0;
    int32_t PCB_Pot1 = 0; // copper group of the object at the first end
    int32_t PCB_Pot2 = 0;

protected:
    void Event_Trace(const ViewState& canvas, View side) override;
};
