#include "document/ContactIndex.h"

#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// A box covering more cells goes to the members tried by every query.
constexpr int64_t CellulesParBoiteMax = 64;

} // namespace

// One micrometre of margin absorbs the rounding of the kinds' own tests.
bool ContactIndex::boite(const ZeSuperObjet& object, bool SchemaView, BoiteContact& box)
{
    if (!object.Electric_Boite(SchemaView, box))
        return false;
    if (!box.vide) {
        box.xMin -= 1;
        box.yMin -= 1;
        box.xMax += 1;
        box.yMax += 1;
    }
    return true;
}

template <class F> bool ContactIndex::pourChaqueCellule(size_t i, F f) const
{
    const BoiteContact& b = boites[i];
    const int64_t c0 = colonne(b.xMin);
    const int64_t c1 = colonne(b.xMax);
    const int64_t r0 = rangee(b.yMin);
    const int64_t r1 = rangee(b.yMax);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > CellulesParBoiteMax)
        return false;
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            f(static_cast<size_t>(r * colonnes + c));
    return true;
}

ContactIndex::ContactIndex(const std::vector<ZeSuperObjet*>& list, bool SchemaView)
    : taille(list.size())
    , vue(SchemaView)
    , boites(list.size())
    , vu(list.size(), 0)
{
    BoiteContact etendue;
    double cotes = 0;
    size_t connues = 0;
    std::vector<bool> connue(taille, false);
    for (size_t i = 0; i < taille; ++i) {
        connue[i] = boite(*list[i], vue, boites[i]);
        if (!connue[i]) {
            partout.push_back(i);
            continue;
        }
        if (boites[i].vide)
            continue;
        etendue.inclure(boites[i].xMin, boites[i].yMin);
        etendue.inclure(boites[i].xMax, boites[i].yMax);
        cotes += static_cast<double>(std::max(boites[i].xMax - boites[i].xMin, boites[i].yMax - boites[i].yMin));
        ++connues;
    }
    if (connues == 0)
        return;
    const double largeur = static_cast<double>(etendue.xMax - etendue.xMin) + 1;
    const double hauteur = static_cast<double>(etendue.yMax - etendue.yMin) + 1;
    // About one member per cell, and cells no smaller than a member.
    double cote = std::max(
        { 1.0, cotes / static_cast<double>(connues), std::sqrt(largeur * hauteur / static_cast<double>(connues)) });
    while ((largeur / cote + 1) * (hauteur / cote + 1) > 4.0 * static_cast<double>(connues) + 16)
        cote *= 2;
    pas = static_cast<int64_t>(std::ceil(cote));
    x0 = etendue.xMin;
    y0 = etendue.yMin;
    colonnes = (etendue.xMax - x0) / pas + 1;
    rangees = (etendue.yMax - y0) / pas + 1;
    // Counted, then placed: one array for all the cells.
    debuts.assign(static_cast<size_t>(colonnes * rangees) + 1, 0);
    for (size_t i = 0; i < taille; ++i) {
        if (!connue[i] || boites[i].vide)
            continue;
        if (!pourChaqueCellule(i, [this](size_t cell) { ++debuts[cell + 1]; }))
            partout.push_back(i);
    }
    std::partial_sum(debuts.begin(), debuts.end(), debuts.begin());
    membres.resize(debuts.back());
    std::vector<uint32_t> suivant(debuts.begin(), debuts.end() - 1);
    for (size_t i = 0; i < taille; ++i) {
        if (connue[i] && !boites[i].vide)
            pourChaqueCellule(i, [&](size_t cell) { membres[suivant[cell]++] = static_cast<uint32_t>(i); });
    }
    std::ranges::sort(partout);
}

int64_t ContactIndex::colonne(int64_t x) const
{
    return std::clamp<int64_t>((x - x0) / pas, 0, colonnes - 1);
}

int64_t ContactIndex::rangee(int64_t y) const
{
    return std::clamp<int64_t>((y - y0) / pas, 0, rangees - 1);
}

const std::vector<size_t>& ContactIndex::Candidats(const ZeSuperObjet& object)
{
    resultat.clear();
    BoiteContact box;
    if (!boite(object, vue, box)) {
        resultat.resize(taille);
        std::iota(resultat.begin(), resultat.end(), size_t { 0 });
        return resultat;
    }
    resultat = partout;
    const bool dansLaGrille = !box.vide && colonnes > 0 && box.xMax >= x0 && box.yMax >= y0
        && box.xMin <= x0 + colonnes * pas && box.yMin <= y0 + rangees * pas;
    if (!dansLaGrille)
        return resultat;
    if (++requete == 0) {
        std::ranges::fill(vu, 0);
        requete = 1;
    }
    for (const size_t i : partout)
        vu[i] = requete;
    for (int64_t r = rangee(box.yMin); r <= rangee(box.yMax); ++r) {
        for (int64_t c = colonne(box.xMin); c <= colonne(box.xMax); ++c) {
            const auto cell = static_cast<size_t>(r * colonnes + c);
            for (uint32_t k = debuts[cell]; k < debuts[cell + 1]; ++k) {
                const uint32_t i = membres[k];
                if (vu[i] != requete && boites[i].rencontre(box)) {
                    vu[i] = requete;
                    resultat.push_back(i);
                }
            }
        }
    }
    std::ranges::sort(resultat);
    return resultat;
}

std::vector<size_t> ContactIndex::CandidatsSansIndex(
    const std::vector<ZeSuperObjet*>& list, bool SchemaView, const ZeSuperObjet& object)
{
    std::vector<size_t> result;
    BoiteContact box;
    const bool connue = boite(object, SchemaView, box);
    BoiteContact other;
    for (size_t i = 0; i < list.size(); ++i) {
        if (!connue || !boite(*list[i], SchemaView, other) || other.rencontre(box))
            result.push_back(i);
    }
    return result;
}
