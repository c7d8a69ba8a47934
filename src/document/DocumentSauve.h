#pragma once

#include "document/ObjetPotentiel.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>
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

    std::vector<std::unique_ptr<ZeSuperObjet>> ObjetsSauves;
    std::vector<int32_t> GroupesDePistesSauves;
    std::vector<ObjetPotentiel> PotentielsSauves;
    // How many layers the document had: objects restored onto a layer
    // deleted since then are moved to the last layer.
    int32_t NombreCouches = 0;
    // The sheet names, kept only by the window's sheet commands so that
    // Undo brings a deleted sheet back (or takes a new one away).
    std::optional<QStringList> FeuillesSauvees;
};
