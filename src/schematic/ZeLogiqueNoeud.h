#pragma once

#include "objects/ZeObjt_MonoPt.h"

// A junction dot: joins everything passing through its point, and inside a
// component names its net from the component's "#VRef" field.
class ZeLogiqueNoeud : public ZeObjt_MonoPt {
public:
    bool contactBox(View side, ContactBox& box) const override;
    ZeLogiqueNoeud(int32_t x, int32_t y, ObjectDocument* doc);
    ZeLogiqueNoeud(ByteReader& stream, ObjectDocument* document, int32_t version);
    // Without the net name, as without the net: copyNetsTo gives both.
    ZeLogiqueNoeud(const ZeLogiqueNoeud& source);

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    // Also the net name, which Cloner leaves out.
    void copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept = nullptr) const override;
    bool refreshWouldChange(const FieldScope* scope) const override;

    QString Nom_Potentiel;

protected:
    QString Event_Electric_Nommer_Potentiel_E() override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Electric_Touche_L_E(ZeSuperObjet& other) override;
    void Event_Set_Info_Event(const QString& name, const QString& value) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
};
