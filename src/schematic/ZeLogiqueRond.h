#pragma once

#include "objects/ZeSuperRond.h"

// The schematic oval: the ellipse inscribed in its box, outlined or filled.
// Its hit test takes the whole box.
class ZeLogiqueRond : public ZeSuperRond {
public:
    ZeLogiqueRond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ObjectDocument* doc);
    ZeLogiqueRond(ByteReader& stream, ObjectDocument* document, int32_t version);
    ZeLogiqueRond(const ZeLogiqueRond&) = default;

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    // Also the hand-over of the tool: an oval drawn up or left gets its
    // smaller corner and positive sizes before it is judged.
    bool Purger() override;
    bool purgeWouldChange() const override;
    void CalcMinMax() override;

protected:
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override;

private:
    void normalise();
};
