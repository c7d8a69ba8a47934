#pragma once

#include "document/ObjetPotentiel.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

class ZeSuperObjet;

// The one-level undo snapshot of a document: its own copies of the objects
// (with their nets and copper groups), of the nets and of the copper-group
// numbers. Restoring hands out fresh copies, so it can be restored again.
class DocumentSauve {
public:
    DocumentSauve();
    ~DocumentSauve();
    DocumentSauve(const DocumentSauve&) = delete;
    DocumentSauve& operator=(const DocumentSauve&) = delete;

    void SauverObjets(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
        const std::vector<ObjetPotentiel>& nets, const std::vector<int32_t>& groups);
    // Empties the three lists and refills them with copies of the snapshot.
    void RestituerObjets(std::vector<std::unique_ptr<ZeSuperObjet>>& objects, std::vector<ObjetPotentiel>& nets,
        std::vector<int32_t>& groups) const;

    // The snapshot of an edit of the selection: copies of the selected
    // objects, the order of every object, the nets and groups; the other
    // objects stay in the document, and Noter keeps the net and group each
    // had before it first changed.
    void SauverSelection(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
        const std::vector<ZeSuperObjet*>& selection, const std::vector<ObjetPotentiel>& nets,
        const std::vector<int32_t>& groups, bool copier = true);
    // Objects of the selection that left the document, as they were but for
    // their nets and groups, which the journal gives back: they are the
    // copies, and copying them is saved (a delete).
    void Adopter(std::vector<std::unique_ptr<ZeSuperObjet>> removed);
    bool Partiel() const { return partiel; }
    void Noter(const ZeSuperObjet& object);
    // Puts the objects back in their order, the selected ones as fresh
    // copies, with their nets and groups; the objects added since go. It can
    // be restored again.
    void RestituerSelection(std::vector<std::unique_ptr<ZeSuperObjet>>& objects, std::vector<ObjetPotentiel>& nets,
        std::vector<int32_t>& groups);

    std::vector<std::unique_ptr<ZeSuperObjet>> ObjetsSauves;
    std::vector<int32_t> GroupesDePistesSauves;
    std::vector<ObjetPotentiel> PotentielsSauves;
    // How many layers the document had: objects restored onto a layer
    // deleted since then are moved to the last layer.
    int32_t NombreCouches = 0;
    // The sheet names, kept only by the window's sheet commands so that
    // Undo brings a deleted sheet back (or takes a new one away).
    std::optional<QStringList> FeuillesSauvees;

private:
    // The net and group the object had when the snapshot was taken.
    void reprendre(ZeSuperObjet& object) const;

    bool partiel = false;
    std::vector<ZeSuperObjet*> ordre;
    // A copy of each selected object; null for a kind that cannot be copied.
    std::unordered_map<const ZeSuperObjet*, std::unique_ptr<ZeSuperObjet>> copies;
    std::unordered_map<const ZeSuperObjet*, std::pair<int32_t, int32_t>> journal; // net, group
};
