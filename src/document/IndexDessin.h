#pragma once

#include "document/GrilleBoites.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;
struct ViewState;

// A uniform grid over the board boxes of a document's objects, so that a
// redraw of the board view visits only the objects whose boxes meet the
// view: every board kind draws nothing outside its box, so the picture is
// the same. The document rebuilds it when an object's box or its list of
// objects has changed since it was built.
class IndexDessin {
public:
    // The indexes in the list of the objects whose board boxes meet the
    // visible rectangle (strictly, as the kinds test it), ascending.
    const std::vector<uint32_t>& Visibles(
        const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, const ViewState& view, uint64_t revision);
    // The board box filed for the object at that index, corners in order,
    // and how far past it the object's drawing reaches, in micrometres.
    GrilleBoites::Zone BoiteDe(uint32_t i) const { return normale(boites[i]); }
    int32_t DebordDe(uint32_t i) const { return debords[i]; }

private:
    bool aJour(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision) const;
    void construire(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, uint64_t revision);

    struct Boite {
        int32_t xMin, yMin, xMax, yMax;
    };
    static GrilleBoites::Zone normale(const Boite& b);

    // What the grid was built from.
    uint64_t revisionConstruite = 0;
    const void* donnees = nullptr;
    size_t taille = 0;
    bool construit = false;

    std::vector<Boite> boites;
    std::vector<int32_t> debords;
    std::vector<bool> dessinables;
    GrilleBoites grille;
    std::vector<uint32_t> vu; // query stamp of each object
    uint32_t requete = 0;
    std::vector<uint32_t> resultat;
};
