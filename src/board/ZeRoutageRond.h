#pragma once

#include "objects/ZeSuperRond.h"

class BoardPixels;

// The ellipse of the board view inscribed in its box. Hit and contact tests
// use the whole box, ends included.
class ZeRoutageRond : public ZeSuperRond {
public:
    bool contactBox(View side, ContactBox& box) const override;
    // The box between two opposite corners, in any order.
    ZeRoutageRond(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ObjectDocument* document);
    ZeRoutageRond(ByteReader& stream, ObjectDocument* document, int32_t version);
    ZeRoutageRond(const ZeRoutageRond&) = default;

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    // Makes the sizes positive first, so that a circle drawn up or to the
    // left is handed over with (X, Y) its smaller corner.
    bool Purger() override;
    bool purgeWouldChange() const override;
    void CalcMinMax() override;

protected:
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Electric_extraireObjet_E() override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;

private:
    // The ellipse of the box, its outline one pixel wide at any scale.
    void draw(Graphics& port, const BoardPixels& pixels) const;
    void setBox(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
    bool inBox(int32_t x, int32_t y) const;
};
