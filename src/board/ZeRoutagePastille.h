#pragma once

#include "objects/ZeObjt_MonoPt.h"

class BoardPixels;

// A copper land with a round hole, centred on (X, Y), on layer 0 so that it
// belongs to every layer. Its contacts use its bounding rectangle and an
// octagon cut from it, whatever its drawn outline.
class ZeRoutagePastille : public ZeObjt_MonoPt {
public:
    bool contactBox(View side, ContactBox& box) const override;
    // A pad of the current default size centred on (x, y).
    ZeRoutagePastille(int32_t x, int32_t y, ObjectDocument* document);
    ZeRoutagePastille(ByteReader& stream, ObjectDocument* document, int32_t version);
    ZeRoutagePastille(const ZeRoutagePastille&) = default;

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    // A hole wider than the pad.
    int32_t drawingOverhang() const override;
    // Turns the centre only; a quarter turn also exchanges width and height.
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    bool Purger() override;
    bool purgeWouldChange() const override;
    // The sizes follow the factors, the hole their mean.
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    // The pipette: the pad's sizes become the default pad size.
    void Get_Properties(int32_t x, int32_t y, View side) override;
    void GetProperties_Fenetre_ObjProp() override;
    // Fills the properties dialog with the board box of a pad of either kind
    // and its hole.
    static void fillProperties(const ZeSuperObjet& pad, int32_t hole);
    // Its centre, while its layer is shown, whatever the working layer.
    int32_t Attirance_Proximite(int32_t x, int32_t y, View side) override;

    int32_t Hauteur = 0;
    int32_t Largeur = 0;
    int32_t DiametreTrou = 0;
    // Carried through the record and the copy; nothing reads them.
    int32_t Type = 0;
    int32_t Angle = 0;

protected:
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    bool Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;

private:
    bool inRectangle(int32_t x, int32_t y) const;
    // The body, an axis-aligned ellipse whatever Type and Angle say, then the hole.
    void draw(Graphics& port, const BoardPixels& pixels, const QColor& body) const;
};
