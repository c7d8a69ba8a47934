#pragma once

#include "objects/ZeObjt_MultiPts.h"

#include <memory>
#include <vector>

class BoardPixels;

// The board polyline: a track on a copper layer, a drawn line (edge, legend)
// on any other. The type of its layer decides the width of new vertices,
// bevelling, which property code sets the width and whether it conducts.
//
// Epaisseur holds one width per vertex: Epaisseur[i] (i >= 1) is the width of
// the segment from vertex i - 1 to vertex i, Epaisseur[0] the start width.
// X, Y and Epaisseur always have the same size.
class ZeRoutageCourbe : public ZeObjt_MultiPts {
public:
    bool contactBox(View side, ContactBox& box) const override;
    // An empty track on the document's working layer.
    explicit ZeRoutageCourbe(ObjectDocument* doc);
    // The vertices and widths; the copy is not being dragged.
    ZeRoutageCourbe(const ZeRoutageCourbe& source);

    // The source's box as it stands: board texts copy glyph strokes by the
    // thousand, and measure the glyphs themselves.
    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this, CopyBox::AsCopied); }
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    void SupprimerPoint(int32_t x, int32_t y) override;
    void GetProperties_Fenetre_ObjProp() override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    void prefetchForDrawing() const override
    {
        ZeObjt_MultiPts::prefetchForDrawing();
        __builtin_prefetch(Epaisseur.data());
    }
    void Construire(int32_t x, int32_t y, View side) override;
    void Get_Properties(int32_t x, int32_t y, View side) override;
    void NouveauPoint(int32_t x, int32_t y, int32_t n) override;
    bool bevelAtPoint(int32_t step, int32_t x, int32_t y) override;

    // Where a copy would be moved before it is written: shifted by (dx, dy),
    // then turned by angle about (cx, cy), on a board page pageHeight high.
    struct Placement {
        int32_t dx = 0, dy = 0, cx = 0, cy = 0, angle = 0, pageHeight = 0;
    };
    // Writes on layer what such a copy would write, without making it: a
    // board text writes the strokes of its glyphs so.
    void exportPlaced(QByteArray& text, int32_t layer, const Placement& placement) const;

    // Chamfers the right-angle corner at inner vertex i by d along each leg.
    void BiseauterPoint(int32_t i, int32_t d);

    std::vector<int32_t> Epaisseur;

protected:
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    bool Event_Electric_Touche_R_E(ZeSuperObjet& other) override;
    void Event_Electric_extraireObjet_E() override;
    bool Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    void Event_Biseautage(int32_t d, int32_t x, int32_t y) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_Enregistre(ByteWriter& stream) override;
    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;

private:
    friend class ZeSuperObjet; // readRecord builds tracks from the file
    ZeRoutageCourbe(ByteReader& stream, ObjectDocument* doc, int32_t version);

    struct Vertices {
        std::vector<int32_t> x, y, thickness;
        bool operator==(const Vertices&) const = default;
    };

    // The statements of the vertices pointAt(i) gives, on a page pageHeight high.
    template <class PointAt> void writeGerber(QByteArray& text, int32_t pageHeight, PointAt pointAt) const;
    // -1 when the layer does not exist.
    int32_t layerType() const;
    bool onCopper() const;
    int32_t newVertexWidth() const;
    void insertVertex(int32_t index, int32_t x, int32_t y, int32_t width);
    // Every vertex carries its width: both go together.
    void removePoint(int32_t index) override;
    // Aligned vertices stay where the width changes.
    bool alignedMayGo(int32_t index) const override;
    void appendWithCorner(int32_t x, int32_t y, int32_t width);
    Vertices vertexList() const;
    void setVertices(const Vertices& vertices);
    void restoreFixedVertices();
    bool clickOnBand(int32_t x, int32_t y) const;
    // Each segment with the pen of its own width, drawn from half the pen up
    // and left of its ends; nothing is added at the joints. Given the view,
    // a segment whose stroke cannot reach it is skipped.
    void drawSegments(Graphics& port, const BoardPixels& pixels, const ViewState* vue) const;

    // The rubber band's bevel may move clicked vertices; each mouse move
    // starts again from the vertices as the clicks left them. Apart, as only
    // the track being drawn has them: a board holds many tracks.
    struct Bande {
        Vertices fixes;
        Vertices afterMove;
    };
    std::unique_ptr<Bande> band;
    // Set while a mouse move appends the band's point.
    bool moving = false;
};
