#include "document/IndexDessin.h"

#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <cmath>

namespace {

// A box covering more cells is tried by every query.
constexpr int64_t CellulesParBoiteMax = 64;

// Only groups and board objects draw on the board.
bool dessineSurCarte(const ZeSuperObjet& object)
{
    return object.Routage || dynamic_cast<const ZeEnsemble*>(&object) != nullptr;
}

} // namespace

// The kinds test their box against the view with strict comparisons only,
// which a reversed box can pass too: it is filed under its corners' span.
IndexDessin::Boite IndexDessin::normale(const Boite& b)
{
    return { std::min(b.xMin, b.xMax), std::min(b.yMin, b.yMax), std::max(b.xMin, b.xMax), std::max(b.yMin, b.yMax) };
}

bool IndexDessin::aJour(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision) const
{
    return construit && revision == revisionConstruite && objects.data() == donnees && objects.size() == taille;
}

int64_t IndexDessin::colonne(int64_t x) const
{
    return std::clamp<int64_t>((x - x0) / pas, 0, colonnes - 1);
}

int64_t IndexDessin::rangee(int64_t y) const
{
    return std::clamp<int64_t>((y - y0) / pas, 0, rangees - 1);
}

void IndexDessin::construire(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision)
{
    construit = true;
    revisionConstruite = revision;
    donnees = objects.data();
    taille = objects.size();
    boites.assign(taille, Boite { 0, 0, 0, 0 });
    dessinables.assign(taille, false);
    partout.clear();
    vu.assign(taille, 0);
    requete = 0;
    debuts.clear();
    membres.clear();
    colonnes = rangees = 0;
    int64_t xMin = INT64_MAX, yMin = INT64_MAX, xMax = INT64_MIN, yMax = INT64_MIN;
    size_t connues = 0;
    for (size_t i = 0; i < taille; ++i) {
        const ZeSuperObjet& object = *objects[i];
        if (!dessineSurCarte(object))
            continue;
        boites[i] = { object.XRMin, object.YRMin, object.XRMax, object.YRMax };
        dessinables[i] = true;
        const Boite b = normale(boites[i]);
        xMin = std::min<int64_t>(xMin, b.xMin);
        yMin = std::min<int64_t>(yMin, b.yMin);
        xMax = std::max<int64_t>(xMax, b.xMax);
        yMax = std::max<int64_t>(yMax, b.yMax);
        ++connues;
    }
    if (connues == 0)
        return;
    // About one object per cell.
    const double largeur = static_cast<double>(xMax - xMin) + 1;
    const double hauteur = static_cast<double>(yMax - yMin) + 1;
    pas = static_cast<int64_t>(std::ceil(std::max(1.0, std::sqrt(largeur * hauteur / static_cast<double>(connues)))));
    x0 = xMin;
    y0 = yMin;
    colonnes = (xMax - x0) / pas + 1;
    rangees = (yMax - y0) / pas + 1;
    const auto cellules = static_cast<size_t>(colonnes * rangees);
    // Two passes: counts, then places.
    debuts.assign(cellules + 1, 0);
    const auto pourChaqueCellule = [this](const Boite& exact, auto f) {
        const Boite b = normale(exact);
        const int64_t c0 = colonne(b.xMin), c1 = colonne(b.xMax);
        const int64_t r0 = rangee(b.yMin), r1 = rangee(b.yMax);
        if ((c1 - c0 + 1) * (r1 - r0 + 1) > CellulesParBoiteMax)
            return false;
        for (int64_t r = r0; r <= r1; ++r)
            for (int64_t c = c0; c <= c1; ++c)
                f(static_cast<size_t>(r * colonnes + c));
        return true;
    };
    std::vector<bool> grand(taille, false);
    for (size_t i = 0; i < taille; ++i) {
        if (!dessinables[i])
            continue;
        if (!pourChaqueCellule(boites[i], [this](size_t c) { ++debuts[c + 1]; })) {
            grand[i] = true;
            partout.push_back(static_cast<uint32_t>(i));
        }
    }
    for (size_t c = 0; c < cellules; ++c)
        debuts[c + 1] += debuts[c];
    membres.resize(debuts[cellules]);
    std::vector<uint32_t> remplis(debuts.begin(), debuts.end() - 1);
    for (size_t i = 0; i < taille; ++i)
        if (dessinables[i] && !grand[i])
            pourChaqueCellule(boites[i], [&](size_t c) { membres[remplis[c]++] = static_cast<uint32_t>(i); });
}

const std::vector<uint32_t>& IndexDessin::Visibles(
    const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision)
{
    if (!aJour(objects, revision))
        construire(objects, revision);
    resultat.clear();
    if (colonnes == 0 || view.WinXMin >= view.WinXMax || view.WinYMin >= view.WinYMax)
        return resultat;
    if (++requete == 0) {
        std::ranges::fill(vu, 0);
        requete = 1;
    }
    // The kinds' own test, on the box as it is.
    const auto rencontre = [&view](const Boite& b) {
        return b.yMin < view.WinYMax && b.yMax > view.WinYMin && b.xMin < view.WinXMax && b.xMax > view.WinXMin;
    };
    const auto essayer = [&](uint32_t i) {
        if (vu[i] != requete && rencontre(boites[i])) {
            vu[i] = requete;
            resultat.push_back(i);
        }
    };
    for (const uint32_t i : partout)
        essayer(i);
    const int64_t c0 = colonne(view.WinXMin), c1 = colonne(view.WinXMax);
    const int64_t r0 = rangee(view.WinYMin), r1 = rangee(view.WinYMax);
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c) {
            const auto cell = static_cast<size_t>(r * colonnes + c);
            for (uint32_t k = debuts[cell]; k < debuts[cell + 1]; ++k)
                essayer(membres[k]);
        }
    // A view that shows much of the board reads the stamps in list order
    // rather than sorting.
    if (resultat.size() * 16 < taille) {
        std::ranges::sort(resultat);
        return resultat;
    }
    resultat.clear();
    for (uint32_t i = 0; i < taille; ++i)
        if (vu[i] == requete)
            resultat.push_back(i);
    return resultat;
}
