#pragma once

#include "objects/ZeObjt_MultiPts.h"

#include <QList>
#include <QPoint>

#include <algorithm>

// A closed polygon of the board view, filled (a copper area on copper) or
// an outline. The last vertex joins the first; the first is not repeated.
class ZeRoutagePolygone : public ZeObjt_MultiPts {
public:
    bool contactBox(View side, ContactBox& box) const override;
    // On the working layer, filled when new shapes are; no vertex yet. The
    // rectangle tool builds with rectangle True.
    ZeRoutagePolygone(bool rectangle, ObjectDocument* document);
    // The rectangle (x1, y1), (x2, y1), (x2, y2), (x1, y2).
    ZeRoutagePolygone(int32_t x1, int32_t y1, int32_t x2, int32_t y2, ObjectDocument* document);
    ZeRoutagePolygone(ByteReader& stream, ObjectDocument* document, int32_t version);
    // Not a rectangle being drawn.
    ZeRoutagePolygone(const ZeRoutagePolygone& source);

    std::unique_ptr<ZeSuperObjet> Cloner() const override { return cloneOf(*this); }
    void sortOntoGerberLayers(GerberLayerLists& lists) override;
    // An outline's pen spreads half its width round the vertices.
    int32_t drawingOverhang() const override { return Plein ? 0 : std::max(Epaisseur, 0) / 2 + 1; }
    // The closing edge counts, with the index of the last vertex.
    int32_t CliqueSegment(int32_t x, int32_t y) override;
    // Filled and inside by the even-odd rule.
    bool PointDedans(int32_t x, int32_t y) const;

    // Stroke width of an outline; -1 for a filled polygon.
    int32_t Epaisseur = 0;
    // Built by the rectangle tool; matters only while it is built.
    bool Rectangle = false;

protected:
    void Event_ExportGerber(QByteArray& text, int32_t layer) override;
    bool hasClosingSegment() const override { return true; }

    bool Event_Electric_Verif_Point_E(int32_t x, int32_t y, View side) override;
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override;
    void Event_Enregistre(ByteWriter& stream) override;
    void Event_NouveauParFichier(ByteReader& stream, int32_t version) override;
    void Event_ChangePropriete(int32_t code, int32_t value) override;
    bool Event_Point_Souris_XY(int32_t x, int32_t y, View side) override;
    bool Event_Electric_Verif_Segment_E(int32_t x1, int32_t y1, int32_t x2, int32_t y2) override;
    void Event_Electric_extraireObjet_E() override;
    void Event_Trace(const ViewState& canvas, View side) override;
    void Event_Imprime(int32_t layer, Graphics& picture, View side) override;

private:
    // The closed outline or the filled area through the vertex list.
    void draw(Graphics& port, const QList<QPoint>& vertexList) const;
    void takeFill();
    bool touchesXY(int32_t x, int32_t y);
};
