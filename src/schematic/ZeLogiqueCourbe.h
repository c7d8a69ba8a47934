#pragma once

#include "objects/ZeObjt_MultiPts.h"

// An open polyline of the schematic: a wire (Style 1), which joins the nets
// of what it touches, or a graphic line (any other Style), which does not.
class ZeLogiqueCourbe : public ZeObjt_MultiPts {
public:
    bool contactBox(View side, ContactBox& box) const override;
    static constexpr int32_t StyleFil = 1;

    ZeLogiqueCourbe(int32_t x, int32_t y, int32_t style, ObjectDocument* doc);
    ZeLogiqueCourbe(ByteReader& stream, ObjectDocument* document, int32_t version);
    ZeLogiqueCourbe(const ZeLogiqueCourbe&) = default;

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }

    bool isWire() const { return Style == StyleFil; }

    int32_t Style = 0;

protected:
    void Event_Electric_extraireObjet_E() override;
    bool Event_Electric_Touche_L_E(ZeSuperObjet& other) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_Trace(const ViewState& canvas, View side) override;

private:
    QColor styleColour() const;
};
