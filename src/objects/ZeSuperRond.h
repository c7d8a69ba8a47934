#pragma once

#include "objects/ZeSuperObjet.h"
#include "objects/ZeSuperPoignee.h"

#include <memory>
#include <vector>

class ByteReader;
class ByteWriter;

// Base of the ellipses: the ellipse inscribed in an axis-parallel box that
// runs from (X, Y) to (X + Largeur, Y + Hauteur). The sizes may be negative
// and are never normalised here.
class ZeSuperRond : public ZeSuperObjet {
public:
    void Desselectionner() override;
    // The first creation click: fixes the corner where the mouse left it.
    void AjouterPoint(int32_t x, int32_t y, int32_t n) override;
    void Translater(int32_t dx, int32_t dy, View side) override;
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    bool Purger() override;
    bool purgeWouldChange() const override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void Construire(int32_t x, int32_t y, View side) override;
    void ConstruirePoignees(bool show) override;
    ZeSuperPoignee* Get_CliquedPoignee(int32_t x, int32_t y, View side) override;
    void Translater_Segment(int32_t k, int32_t dx, int32_t dy, View side) override;
    void Translater_Point(int32_t k, int32_t dx, int32_t dy, bool keepAligned, View side) override;
    void Changer_Document(ObjectDocument* document) override;

    void TracePoignees(const ViewState& canvas, View side);

    int32_t Largeur = 0;
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Hauteur = 0;
    bool XY_fixee = false;
    // The eight handles while the ellipse is the single selection.
    std::vector<std::unique_ptr<ZeSuperPoignee>> Poignees;

protected:
    // The fields both oval records share after their layer: fill flag, the
    // colour when filled, height, width and corner.
    void writeShape(ByteWriter& stream) const;
    void readShape(ByteReader& stream);
    // A clone takes the box as it stands, negative sizes included, and
    // measures it.
    using ZeSuperObjet::ZeSuperObjet;
    // The box; the copy has no handles and is not being built.
    ZeSuperRond(const ZeSuperRond& source);

private:
    void appendHandle(int32_t x, int32_t y, int32_t segment, int32_t type);
};
