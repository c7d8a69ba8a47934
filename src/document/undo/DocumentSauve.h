#pragma once

#include "core/ClassPage.h"
#include "core/HashMaps.h"
#include "core/View.h"
#include "document/nets/ObjetPotentiel.h"
#include "document/undo/KeptNumbers.h"
#include "objects/Couche.h"
#include "objects/ZeSuperObjet.h"
#include <QList>

#include <QStringList>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
#include <vector>

// The one-level undo snapshot of a document. Taking it costs nothing of the
// document's size: it notes how many objects there are and shares the net
// table and the copper-group numbers, which the first change copies. An
// object is copied only when something is about to change it (keep), and a
// net number keeps its first value when it is about to change
// (GarderPotentiels); an object leaving the document is handed over as it is
// (Retirer). So the document must tell the snapshot before every such
// change. Restoring hands out fresh copies of the state at the snapshot, so
// it can be restored again.
class DocumentSauve {
public:
    using Objets = std::vector<std::unique_ptr<ZeSuperObjet>>;

    // The tables are shared with the document until one of them changes.
    DocumentSauve(
        const Objets& objects, const QList<ObjetPotentiel>& nets, const QList<int32_t>& groups, int32_t layers);
    ~DocumentSauve();
    DocumentSauve(const DocumentSauve&) = delete;
    DocumentSauve& operator=(const DocumentSauve&) = delete;

    // Tells this snapshot from the others, and from this one after an Undo.
    uint32_t snapshotMark() const { return mark; }
    // Before an object of the document list changes: keeps it as it is now.
    void keep(const ZeSuperObjet& object);
    // Room for the copies of that many more objects, kept together.
    void reserveCopies(size_t count) { copies.reserve(copies.size() + count); }
    // Before a net or group number of an object, at any depth, changes.
    void keepNets(ZeSuperObjet& part)
    {
        if (part.undoMark == mark)
            return;
        part.undoMark = mark;
        keptNumbers.push_back({ &part, part.Potentiel_L, part.Potentiel_R });
    }
    // A part of an object made since the snapshot, which every Undo drops:
    // its numbers need no keeping.
    void madeSince(ZeSuperObjet& part) const { part.undoMark = mark; }
    // An object appended since the snapshot while none left: every Undo drops it.
    bool appendedSince(const Objets& objects, const ZeSuperObjet& object) const;
    // The parts whose numbers an Undo gives back and those numbers, in the
    // order they were marked.
    std::span<const KeptNumbers> renumberedParts() const { return keptNumbers; }
    // Before the document list loses or reorders entries (objects added at
    // its end need nothing).
    void keepOrder(const Objets& objects);
    // An object that left the document list after keepOrder: kept as it is
    // unless it was copied already, and alive until the snapshot goes.
    void takeRemoved(std::unique_ptr<ZeSuperObjet> object);
    // A part an edit destroyed (a group's degenerate member): alive until the
    // snapshot goes, as the numbers noted of it may be given back.
    void keepAlive(std::unique_ptr<ZeSuperObjet> part) { gone.push_back(std::move(part)); }
    // The same for many objects at once: the table grows once.
    void takeRemoved(Objets objects);
    // An object that left the document list from a place, before keepOrder:
    // the snapshot's order stays known without being frozen.
    void takeRemovedAt(size_t place, std::unique_ptr<ZeSuperObjet> object);
    // The same for an object about to leave from a place, kept before or
    // handed over afterwards (takeRemoved).
    void noteRemovedAt(size_t place, const ZeSuperObjet& object);
    // Gives the three lists back as they were: an object that did not
    // change since stays where it is, with the net numbers it had; one that
    // changed or left comes back as it was kept, its box measured; one added
    // since goes. The snapshot then stands for the lists as they are.
    void RestituerObjets(Objets& objects, QList<ObjetPotentiel>& nets, QList<int32_t>& groups);
    // An object changed in place, at its place in the list, and the copy
    // that gives it back.
    struct KeptInPlace {
        size_t place;
        ZeSuperObjet* copy;
    };
    // True when the list only grew at its end since, the objects before it
    // being changed in place, each with a copy: Undo can then leave alone the
    // objects that did not change.
    bool onlyAppended() const;
    // The objects changed in place, by place; only when onlyAppended.
    std::vector<KeptInPlace> keptInPlace(const Objets& objects) const;
    // RestituerObjets when onlyAppended: the objects added since go from the
    // end and the copies take their places; the others are not visited.
    void restoreInPlace(
        Objets& objects, const std::vector<KeptInPlace>& kept, QList<ObjetPotentiel>& nets, QList<int32_t>& groups);
    // True when, since the snapshot, objects left the list from known places
    // and others were appended, nothing else changing in place.
    bool onlyRemovedAndAppended() const;
    // The copies that give back the removed objects, in the order they left.
    std::vector<ZeSuperObjet*> removedCopies() const;
    // The parts renumbered since the snapshot take their numbers back.
    void restoreNets();
    // RestituerObjets when onlyRemovedAndAppended, after restoreNets: the
    // appended objects go, the copies go back to their places; the others
    // are not visited.
    void restoreRemoved(Objets& objects, QList<ObjetPotentiel>& nets, QList<int32_t>& groups);
    // Moves what the snapshot holds to the layers a layer insertion, removal
    // or move gives: the layer change is not undone.
    // Call it after the document's own objects were moved, each kept first.
    void followLayerChange(bool insert, int32_t layer, int32_t newLayer, const Objets& objects);
    // For the tests: with ONDES_VERIFY_UNDO set in the environment, the
    // snapshot also notes what each object is restored as, and this stops the
    // program when it would give back something else: a change made without
    // telling the snapshot.
    void verify(const Objets& objects) const;
    static bool verificationAsked();

    // How many layers the document had: objects restored onto a layer
    // deleted since then are moved to the last layer.
    int32_t layerCount = 0;
    // How many sheets the document had.
    size_t sheetCount = 0;
    // The sizes of the three electrical lists, and the document's count of
    // their rebuilds: while it stays, the lists only grew at their ends.
    // Complete when they held the entries of every object.
    struct ListSizes {
        size_t schematic = 0;
        size_t board = 0;
        size_t bus = 0;
        uint64_t rebuilds = 0;
        bool complete = false;
    };
    ListSizes listSizes;
    // Set by an ungroup that reordered the electrical lists as a rebuild
    // would: the removed groups' entries stood at these places (one per
    // list, for each group in the order they left), the members' entries now
    // stand in front, and the lists' rebuild count is the document's then.
    struct UngroupedLists {
        std::vector<std::array<size_t, 3>> places;
        std::array<size_t, 3> front {};
        uint64_t rebuilds = 0;
    };
    std::optional<UngroupedLists> ungroupedLists;
    // Set by a delete that took the objects' entries out of the electrical
    // lists, the others keeping their order: for each object, in the order
    // they left, the place of its first entry in each list before and the
    // number of its entries; the lists' sizes and the document's count of
    // their rebuilds just after.
    struct RemovedLists {
        std::vector<std::array<size_t, 3>> places;
        std::vector<std::array<size_t, 3>> counts;
        std::array<size_t, 3> sizes {};
        uint64_t rebuilds = 0;
    };
    std::optional<RemovedLists> removedLists;
    // The document had no entry without its net or group.
    bool orphansNone = false;
    // The sheet names, kept only by the sheet commands so that Undo brings
    // a deleted sheet back, takes a new one away or gives a name back.
    std::optional<QStringList> savedSheets;
    // The layers as they were, kept only by the layer properties commands.
    // Dropped when layers are inserted, deleted or moved: they would no
    // longer match.
    std::optional<std::vector<Couche>> savedLayers;
    // The page frame of one view, kept only by
    // the page-size choice.
    struct SavedPage {
        View side;
        ClassPage page;
    };
    std::optional<SavedPage> savedPage;

private:
    struct Copy {
        std::unique_ptr<ZeSuperObjet> object;
        // The object itself, handed over when it left: its net numbers may
        // have changed since the snapshot, so the kept ones are applied.
        bool original = false;
    };
    // The objects of the snapshot, in order, each as it is now.
    std::vector<const ZeSuperObjet*> snapshotOrder(const Objets& objects) const;
    std::unique_ptr<ZeSuperObjet> copyOf(const ZeSuperObjet& object, bool original) const;
    const ZeSuperObjet::KeptNets& keptNets() const;
    Objets restoredCopies(const Objets& objects) const;
    std::optional<std::vector<KeptInPlace>> keptAtNotedPlaces(const Objets& objects) const;
    Objets restoredObjects(Objets& objects);
    void restart(const Objets& objects);
    static void dropAdded(Objets& objects, size_t count);
    void mergeRemoved(Objets& objects);
    void restoreTables(const Objets& objects, QList<ObjetPotentiel>& nets, QList<int32_t>& groups);

    size_t objectCount = 0;
    std::optional<std::vector<const ZeSuperObjet*>> frozenOrder;
    struct Removal {
        size_t place;
        const ZeSuperObjet* object;
    };
    std::vector<Removal> removals; // while the order is not frozen
    // By the address of the object each stands for: a big edit keeps a
    // thousand, which a table of nodes would allocate one by one.
    AddressMap<Copy> copies;
    static uintptr_t keyOf(const ZeSuperObjet* object) { return reinterpret_cast<uintptr_t>(object); }
    // The numbers kept, in the order the parts were marked; looked up by part
    // only when the snapshot is copied out, which is rare.
    uint32_t mark;
    std::vector<KeptNumbers> keptNumbers;
    Objets gone; // every part of keptNumbers stays alive
    mutable ZeSuperObjet::KeptNets byPart;
    mutable size_t keptNumbersIndexed = 0;
    QList<int32_t> copperGroups;
    QList<ObjetPotentiel> savedNets;
    std::vector<QByteArray> fingerprints;
};
