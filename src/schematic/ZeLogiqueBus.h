#pragma once

#include "objects/ZeObjt_MultiPts.h"
#include "schematic/ZeLogiqueTexte.h"

// A named bus: an open polyline drawn thick, with a label it owns. It joins
// no net; bus entries on it name their nets after it.
class ZeLogiqueBus : public ZeObjt_MultiPts {
public:
    ZeLogiqueBus(int32_t x, int32_t y, const QString& name, ObjectDocument* doc);
    ZeLogiqueBus(ByteReader& stream, ObjectDocument* document, int32_t version);
    // With a copy of its label.
    ZeLogiqueBus(const ZeLogiqueBus& source);

    void Translater(int32_t dx, int32_t dy, View side) override;
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    void GetProperties_Fenetre_ObjProp() override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void Construire(int32_t x, int32_t y, View side) override;
    void SetGoodColor() override;
    void Changer_Document(ObjectDocument* document) override;
    void forEachPart(const std::function<void(ZeSuperObjet&)>& visit) override;
    void Hightlight(bool on) override;

    QString Ref_Bus;
    // Present except in a bus whose record failed to read.
    std::unique_ptr<ZeLogiqueTexte> ObjTexte;

protected:
    QString Event_Electric_Nommer_Potentiel_E() override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_Selectionne() override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_Desselectionne() override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    int32_t Event_ChercheTXT(const QString& text, bool inSchematic, bool inBoard, const QString& replacement) override;
    void Event_ChangeFeuille(int32_t sheet) override;

private:
    bool onTheTrace(int32_t x, int32_t y) { return CliquePoint(x, y) >= 0 || CliqueSegment(x, y) >= 0; }
};
