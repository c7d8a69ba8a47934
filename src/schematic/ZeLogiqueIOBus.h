#pragma once

#include "objects/ZeObjt_MonoPt.h"
#include "schematic/ZeLogiqueTexte.h"

// A bus entry: a diagonal stub from A = (X, Y) to B = (X + 2000,
// Y + Style x 2000) with a member-name label it owns. It joins the nets at
// its two ends and names them after the bus one end lies on ("DATA-3").
// Its moves are its anchor's and its label's: the stub keeps its direction.
class ZeLogiqueIOBus : public ZeObjt_MonoPt {
public:
    bool contactBox(View side, ContactBox& box) const override;
    static constexpr int32_t Longueur = 2000;

    ZeLogiqueIOBus(int32_t x, int32_t y, const QString& name, int32_t style, ObjectDocument* doc);
    ZeLogiqueIOBus(ByteReader& stream, ObjectDocument* document, int32_t version);
    // With a copy of its label.
    ZeLogiqueIOBus(const ZeLogiqueIOBus& source);

    // The label takes each command first; a schematic text, it ignores
    // those of the board as the entry does.
    void Translater(int32_t dx, int32_t dy, View side) override;
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    void GetProperties_Fenetre_ObjProp() override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    // An entry offers no snap point.
    int32_t Attirance_Proximite(int32_t, int32_t, View) override { return NoTarget; }
    void SetGoodColor() override;
    void Changer_Document(ObjectDocument* document) override;
    void forEachPart(const std::function<void(ZeSuperObjet&)>& visit) override;
    void Hightlight(bool on) override;

    int32_t xB() const;
    int32_t yB() const;

    QString IO_Ref;
    // Present except in an entry whose record failed to read.
    std::unique_ptr<ZeLogiqueTexte> ObjTexte;
    int32_t Style = 0;

protected:
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    QString Event_Electric_Nommer_Potentiel_E() override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_Selectionne() override;
    void Event_Desselectionne() override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement) override;
    void Event_ChangeFeuille(int32_t sheet) override;
};
