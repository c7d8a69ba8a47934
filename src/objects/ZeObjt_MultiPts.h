#pragma once

#include "objects/ZeSuperObjet.h"
#include "objects/ZeSuperPoignee.h"

#include <memory>
#include <vector>

// Base of the objects made of an ordered list of vertices (wires, lines,
// buses, polygons, tracks). Segment i joins vertex i - 1 to vertex i; only
// the polygon kinds also close the list from the last vertex to vertex 0.
class ZeObjt_MultiPts : public ZeSuperObjet {
public:
    void Desselectionner() override;
    void Translater(int32_t dx, int32_t dy, View side) override;
    void SupprimerPoint(int32_t x, int32_t y) override;
    void Tourner(int32_t cx, int32_t cy, int32_t angle, View side) override;
    void Miroir(int32_t cx, int32_t cy, bool horizontal, View side) override;
    bool Purger() override;
    bool purgeWouldChange() const override;
    void Zoomer(int32_t kx, int32_t ky, int32_t cx, int32_t cy, View side) override;
    void CalcMinMax() override;
    void Construire(int32_t x, int32_t y, View side) override;
    void ConstruirePoignees(bool withHandles) override;
    ZeSuperPoignee* Get_CliquedPoignee(int32_t x, int32_t y, View side) override;
    void Translater_Segment(int32_t i, int32_t dx, int32_t dy, View side) override;
    void Translater_Point(int32_t i, int32_t dx, int32_t dy, bool keepAligned, View side) override;
    void Changer_Document(ObjectDocument* document) override;
    int32_t Attirance_Proximite(int32_t x, int32_t y, View side) override;
    void Attirance_RecupXY(int32_t& x, int32_t& y) override;

    // Index of the first vertex equal to (x, y), or -1.
    int32_t CliquePoint(int32_t x, int32_t y) const;
    // n = -1 appends (with the orthogonal corner), n = -2 inserts on the
    // segment under (x, y), another n inserts at index n.
    virtual void NouveauPoint(int32_t x, int32_t y, int32_t n);
    // Index of the first vertex of the first segment holding (x, y), or -1.
    virtual int32_t CliqueSegment(int32_t x, int32_t y);
    void TracePoignees(const ViewState& canvas, View side);

    int32_t pointCount() const { return static_cast<int32_t>(X.size()); }
    void prefetchForDrawing() const override
    {
        __builtin_prefetch(X.data());
        __builtin_prefetch(Y.data());
    }

    std::vector<int32_t> X;
    std::vector<int32_t> Y;
    std::vector<std::unique_ptr<ZeSuperPoignee>> Poignees;
    int32_t LastNmb_Points = 0;
    int32_t AttirancePointMin = 0;
    // One of Poignees, or nullptr when the vertices were the snap targets.
    ZeSuperPoignee* AttirancePoignee_Min = nullptr;

protected:
    using ZeSuperObjet::ZeSuperObjet;
    // The vertices; the copy has no handles and no snap memory.
    ZeObjt_MultiPts(const ZeObjt_MultiPts& source);

    // The polygon kinds answer True: their outline runs back to vertex 0.
    virtual bool hasClosingSegment() const { return false; }

    // The construction click: the point goes in, then the clicked vertex
    // is the last fixed one. A kind may add other vertices instead.
    void Event_NouveauPoint(int32_t x, int32_t y, int32_t n) override;

    void insertPoint(int32_t index, int32_t x, int32_t y);
    // A kind that keeps more per vertex removes that too.
    virtual void removePoint(int32_t index);
    // Whether Purger may drop vertex i, the middle of three aligned ones.
    virtual bool alignedMayGo(int32_t) const { return true; }

private:
    // The first vertex that repeats the one before, the first that lies
    // between two aligned ones and may go; -1.
    int32_t firstRepeatedPoint() const;
    int32_t firstCollinearPoint() const;
    void clearHandles();
    void appendHandle(int32_t x, int32_t y, int32_t segment, int32_t type);
};
