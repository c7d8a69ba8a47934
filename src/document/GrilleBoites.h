#pragma once

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <optional>
#include <vector>

// A uniform grid of square cells over numbered boxes: each box is filed under
// every cell it covers, so that a query visits only the boxes near it. A box
// that would cover too many cells is kept apart, for the caller to try in
// every query.
class GrilleBoites {
public:
    struct Zone {
        int64_t xMin, yMin, xMax, yMax;
    };

    // Files the boxes 0 to n - 1 that zoneDe(i) gives (none: not filed) in
    // cells of side pas over etendue.
    template <class ZoneDe> void construire(size_t n, const Zone& etendue, int64_t pas, ZoneDe zoneDe);

    bool vide() const { return colonnes == 0; }
    // Whether the zone meets the area the cells cover.
    bool couvre(const Zone& zone) const
    {
        return !vide() && zone.xMax >= x0 && zone.yMax >= y0 && zone.xMin <= x0 + colonnes * pas
            && zone.yMin <= y0 + rangees * pas;
    }
    // The number of cells, and of those the zone meets once clamped to the grid.
    int64_t cellules() const { return colonnes * rangees; }
    int64_t cellulesDe(const Zone& zone) const
    {
        if (vide())
            return 0;
        return (colonne(zone.xMax) - colonne(zone.xMin) + 1) * (rangee(zone.yMax) - rangee(zone.yMin) + 1);
    }
    // The filed boxes too big for the cells, ascending.
    const std::vector<uint32_t>& tropGrandes() const { return partout; }
    // Calls f(i) for each box filed in a cell that the zone meets, the zone
    // clamped to the grid; a box covering several cells comes once per cell.
    template <class F> void pourChaqueMembre(const Zone& zone, F f) const;

private:
    // Calls f(cell) for every cell of the zone; False, calling nothing, when
    // the zone covers too many cells.
    template <class F> bool pourChaqueCellule(const Zone& zone, F f) const;
    int64_t colonne(int64_t x) const { return std::clamp<int64_t>((x - x0) / pas, 0, colonnes - 1); }
    int64_t rangee(int64_t y) const { return std::clamp<int64_t>((y - y0) / pas, 0, rangees - 1); }

    static constexpr int64_t CellulesParBoiteMax = 64;

    int64_t x0 = 0;
    int64_t y0 = 0;
    int64_t pas = 1;
    int64_t colonnes = 0;
    int64_t rangees = 0;
    // The boxes of cell c are membres[debuts[c]] to membres[debuts[c + 1] - 1].
    std::vector<uint32_t> debuts;
    std::vector<uint32_t> membres;
    std::vector<uint32_t> partout;
};

template <class ZoneDe> void GrilleBoites::construire(size_t n, const Zone& etendue, int64_t cote, ZoneDe zoneDe)
{
    x0 = etendue.xMin;
    y0 = etendue.yMin;
    pas = std::max<int64_t>(1, cote);
    colonnes = (etendue.xMax - x0) / pas + 1;
    rangees = (etendue.yMax - y0) / pas + 1;
    partout.clear();
    // Counted, then placed: one array for all the cells.
    debuts.assign(static_cast<size_t>(colonnes * rangees) + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        const std::optional<Zone> zone = zoneDe(i);
        if (zone && !pourChaqueCellule(*zone, [this](size_t cell) { ++debuts[cell + 1]; }))
            partout.push_back(static_cast<uint32_t>(i));
    }
    std::partial_sum(debuts.begin(), debuts.end(), debuts.begin());
    membres.resize(debuts.back());
    std::vector<uint32_t> suivant(debuts.begin(), debuts.end() - 1);
    for (size_t i = 0; i < n; ++i) {
        if (const std::optional<Zone> zone = zoneDe(i))
            pourChaqueCellule(*zone, [&](size_t cell) { membres[suivant[cell]++] = static_cast<uint32_t>(i); });
    }
}

template <class F> bool GrilleBoites::pourChaqueCellule(const Zone& zone, F f) const
{
    const int64_t c0 = colonne(zone.xMin), c1 = colonne(zone.xMax);
    const int64_t r0 = rangee(zone.yMin), r1 = rangee(zone.yMax);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > CellulesParBoiteMax)
        return false;
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            f(static_cast<size_t>(r * colonnes + c));
    return true;
}

template <class F> void GrilleBoites::pourChaqueMembre(const Zone& zone, F f) const
{
    if (vide())
        return;
    // The bounds once: f may write anywhere, so the compiler would divide again at each step.
    const int64_t c0 = colonne(zone.xMin), c1 = colonne(zone.xMax);
    const int64_t r0 = rangee(zone.yMin), r1 = rangee(zone.yMax);
    for (int64_t r = r0; r <= r1; ++r) {
        for (int64_t c = c0; c <= c1; ++c) {
            const auto cell = static_cast<size_t>(r * colonnes + c);
            for (uint32_t k = debuts[cell]; k < debuts[cell + 1]; ++k)
                f(membres[k]);
        }
    }
}
