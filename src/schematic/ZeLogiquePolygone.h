#pragma once

#include "objects/ZeObjt_MultiPts.h"

// A closed polygon of the schematic, outlined or filled; the rectangle tool
// builds one from two corners.
class ZeLogiquePolygone : public ZeObjt_MultiPts {
public:
    ZeLogiquePolygone(bool rectangle, ObjectDocument* doc);
    ZeLogiquePolygone(ByteReader& stream, ObjectDocument* document, int32_t version);
    // Not a rectangle being drawn.
    ZeLogiquePolygone(const ZeLogiquePolygone& source);

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    // Edges run from vertex k to k + 1, the last one back to vertex 0.
    int32_t CliqueSegment(int32_t x, int32_t y) override;
    // Even-odd inside test of a filled polygon; False when unfilled.
    bool DedansXY(int32_t x, int32_t y) const;

    bool Rectangle = false;

protected:
    bool hasClosingSegment() const override { return true; }

    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override;
};
