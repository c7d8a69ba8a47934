#pragma once

#include "objects/ZeSuperObjet.h"

// Base of the objects that stand on one point: its box, exact hit test,
// moves, snapping and its two fields in a record. The kinds that carry more
// with the point (a label, sizes, strokes) add their part to the commands.
class ZeObjt_MonoPt : public ZeSuperObjet {
public:
    void Translater(int32_t dx, int32_t dy, View side) override;
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    int32_t Attirance_Proximite(int32_t x, int32_t y, View side) override;
    void Attirance_RecupXY(int32_t& x, int32_t& y) override;

    int32_t X = 0;
    int32_t Y = 0;

protected:
    using ZeSuperObjet::ZeSuperObjet;

    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    // The point as a record holds it: X, then Y.
    void writePoint(ByteWriter& stream) const;
    void readPoint(ByteReader& stream);
};
