#pragma once

#include "objects/ZeSuperObjet.h"

#include <QColor>

// A link ties a point of the schematic (XSchem, YSchem on the sheet
// Couche_L) to a point of the board (XRout, YRout on the copper layer
// Couche_R); it is how the board learns the schematic's nets. It belongs to
// both views, and every geometric command moves only the point of the view
// it names.
class ZeLien : public ZeSuperObjet {
public:
    bool contactBox(View side, ContactBox& box) const override;
    static constexpr int32_t TailleEnregistrement = 33; // bytes of "LR_Lien2"
    static constexpr int32_t TailleAncienEnregistrement = 28; // bytes of "LR_Lien"

    ZeLien(int32_t xSchem, int32_t ySchem, int32_t xRout, int32_t yRout, ObjectDocument* doc);
    // Stream constructor; readRecord completes the reading.
    ZeLien(ByteReader& stream, ObjectDocument* document, int32_t version);
    ZeLien(const ZeLien&) = default;

    void Translater(int32_t dx, int32_t dy, View side) override;
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    void Construire(int32_t x, int32_t y, View side) override;
    void SetGoodColor() override;
    int32_t Attirance_Proximite(int32_t x, int32_t y, View side) override;
    void Attirance_RecupXY(int32_t& x, int32_t& y) override;

    int32_t XSchem = 0;
    int32_t YSchem = 0;
    int32_t XRout = 0;
    int32_t YRout = 0;
    QColor Couleur_Actual_R = QColor(0, 0, 0);
    QColor Couleur_Actual_L = QColor(0, 0, 0);
    bool AttiranceLasteSide = false; // view of the last snap query answered, True: schematic

protected:
    void Event_Trace(const ViewState& canvas, View side) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    bool Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    bool Event_Electric_Touche_L_E(ZeSuperObjet& other) override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override;

private:
    // The colour of the board view's mark, from the link's state now.
    QColor boardColour() const;
    int32_t& pointX(View side) { return side == View::Schematic ? XSchem : XRout; }
    int32_t& pointY(View side) { return side == View::Schematic ? YSchem : YRout; }
    void putOnCopper();
};
