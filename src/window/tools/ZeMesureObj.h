#pragma once

#include "objects/ZeSuperObjet.h"

#include <memory>

// The measuring tool's object: from a first clicked point to the mouse it
// shows a right triangle with its horizontal, vertical and diagonal lengths,
// and writes them in the user's unit on the status line. It belongs to a tool
// in progress only: never to a document, a selection or a file.
class ZeMesureObj : public ZeSuperObjet {
public:
    ZeMesureObj(ObjectDocument* document, View side);
    ~ZeMesureObj() override;

    // The rubber band: the second point follows the mouse. It always works in
    // its own view, whatever side says.
    void Construire(int32_t x, int32_t y, View side) override;
    bool isToolObject() const override { return true; }

    // Writes the three distances on the status line when AfficherDistancePoint is on.
    static void MessageDistance(int32_t x1, int32_t x2, int32_t y1, int32_t y2);

    // Owned; null until the first point.
    std::unique_ptr<ZeSuperObjet> TxtH;
    std::unique_ptr<ZeSuperObjet> TxtV;
    std::unique_ptr<ZeSuperObjet> TxtDiag;
    std::unique_ptr<ZeSuperObjet> Triangle;
    bool Etape1 = false;
    int32_t X1 = 0;
    int32_t X2 = 0;
    int32_t Y1 = 0;
    int32_t Y2 = 0;

protected:
    void Event_Trace(const ViewState& canvas, View side) override;
    // The first point; a later one starts over there.
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override;

private:
    std::unique_ptr<ZeSuperObjet> newText(int32_t x, int32_t y) const;
};
