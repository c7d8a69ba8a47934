#pragma once

#include "objects/ZeSuperObjet.h"

#include <QString>

// A pad whose copper outline is another board object (or group), its shape,
// taken from a pad-shape document. The pad keeps the centre and the hole and
// passes nearly everything else to the shape, which it owns. Its own contact
// tests answer False: the shape enters the connection list in its place.
class ZeRoutagePastilleEtendue final : public ZeSuperObjet {
public:
    // It touches nothing itself; its shape object, registered on its own, does.
    bool contactBox(View side, ContactBox& box) const override;
    // The pad made from the pad-shape document at path, its shape scaled to
    // the default pad size about the centre (0, 0). A file that is missing or
    // unreadable, holds no object, or whose shape has no width or no height
    // is refused with a level-3 report: nullptr, nothing to place.
    static std::unique_ptr<ZeRoutagePastilleEtendue> fromFile(const QString& path, ObjectDocument* document);
    // Takes the shape, deselected and moved by (x, y) in the board view.
    ZeRoutagePastilleEtendue(
        int32_t x, int32_t y, int32_t hole, std::unique_ptr<ZeSuperObjet> shape, ObjectDocument* document);
    // Reads the centre, the hole and the nested shape record; a shape that
    // cannot be read fails the stream.
    ZeRoutagePastilleEtendue(ByteReader& stream, ObjectDocument* document, int32_t version);
    // With a copy of its shape.
    ZeRoutagePastilleEtendue(const ZeRoutagePastilleEtendue& source);
    ~ZeRoutagePastilleEtendue() override;

    void Translater(int32_t dx, int32_t dy, View side) override;
    // Same centre and hole, an independent copy of the shape left in place.
    // A pad without its shape is not copied.
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return SousObjet != nullptr ? cloneOf(*this) : nullptr; }
    // A copy made by Cloner gets the nets of the shape too, which is listed on its own.
    void copyNetsTo(ZeSuperObjet& copy, const KeptNets* kept = nullptr) const override;
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    // The shape's own, and the hole round the centre.
    int32_t drawingOverhang() const override;
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    bool Purger() override;
    bool purgeWouldChange() const override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    // The shape's box widened to hold the centre.
    void CalcMinMax() override;
    void SetGoodColor() override;
    void Changer_Document(ObjectDocument* document) override;
    void Hightlight(bool on) override;
    void GetProperties_Fenetre_ObjProp() override;

    int32_t DiametreTrou = 0;
    int32_t X = 0;
    int32_t Y = 0;
    std::unique_ptr<ZeSuperObjet> SousObjet;

protected:
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    void Event_Selectionne() override;
    void Event_Desselectionne() override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Potentiel_Change(int32_t oldNet, int32_t newNet) override;
    void Event_DecalerCouche(bool insert, int32_t layer, int32_t newLayer) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;

private:
    explicit ZeRoutagePastilleEtendue(ObjectDocument* document);
    // Scales the shape so that its board size along one axis becomes value.
    void resizeTo(int32_t value, bool width);
};
