#include "document/IndexDessin.h"

#include "objects/ViewState.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <cmath>

namespace {

// Only groups and board objects draw on the board.
bool dessineSurCarte(const ZeSuperObjet& object)
{
    return object.Routage || dynamic_cast<const ZeEnsemble*>(&object) != nullptr;
}

} // namespace

// The kinds test their box against the view with strict comparisons only,
// which a reversed box can pass too: it is filed under its corners' span.
GrilleBoites::Zone IndexDessin::normale(const Boite& b)
{
    return { std::min(b.xMin, b.xMax), std::min(b.yMin, b.yMax), std::max(b.xMin, b.xMax), std::max(b.yMin, b.yMax) };
}

bool IndexDessin::aJour(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision) const
{
    return construit && revision == revisionConstruite && objects.data() == donnees && objects.size() == taille;
}

void IndexDessin::construire(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision)
{
    construit = true;
    revisionConstruite = revision;
    donnees = objects.data();
    taille = objects.size();
    boites.assign(taille, Boite { 0, 0, 0, 0 });
    debords.assign(taille, 0);
    dessinables.assign(taille, false);
    vu.assign(taille, 0);
    requete = 0;
    grille = GrilleBoites();
    int64_t xMin = INT64_MAX, yMin = INT64_MAX, xMax = INT64_MIN, yMax = INT64_MIN;
    size_t connues = 0;
    for (size_t i = 0; i < taille; ++i) {
        const ZeSuperObjet& object = *objects[i];
        if (!dessineSurCarte(object))
            continue;
        boites[i] = { object.XRMin, object.YRMin, object.XRMax, object.YRMax };
        debords[i] = object.debordDessin();
        dessinables[i] = true;
        const GrilleBoites::Zone b = normale(boites[i]);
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
    const auto pas
        = static_cast<int64_t>(std::ceil(std::max(1.0, std::sqrt(largeur * hauteur / static_cast<double>(connues)))));
    grille.construire(taille, { xMin, yMin, xMax, yMax }, pas,
        [this](size_t i) { return dessinables[i] ? std::optional(normale(boites[i])) : std::nullopt; });
}

const std::vector<uint32_t>& IndexDessin::Visibles(
    const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision)
{
    if (!aJour(objects, revision))
        construire(objects, revision);
    resultat.clear();
    if (grille.vide() || view.WinXMin >= view.WinXMax || view.WinYMin >= view.WinYMax)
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
    // A view over a quarter of the cells or more tests every box in list
    // order: fewer steps than the cells and their repeated members.
    const GrilleBoites::Zone zone { view.WinXMin, view.WinYMin, view.WinXMax, view.WinYMax };
    if (grille.cellulesDe(zone) * 4 >= grille.cellules()) {
        for (uint32_t i = 0; i < taille; ++i)
            if (dessinables[i] && rencontre(boites[i]))
                resultat.push_back(i);
        return resultat;
    }
    for (const uint32_t i : grille.tropGrandes())
        essayer(i);
    grille.pourChaqueMembre(zone, essayer);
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
