#pragma once

#include <cstdint>
#include <memory>
#include <vector>

class ZeSuperObjet;

// The objects that may write Gerber statements on each layer of a run, in
// document order, with group members in their group's place: a run then
// visits per layer these alone, not the whole document. Each object still
// decides for itself what it writes; a list may hold one that writes nothing.
class GerberLayerLists {
public:
    // Layer value of the hole pass.
    static constexpr int32_t Trous = -1;

    // Sorts the objects, and the members of groups, onto layers 0 to
    // layers - 1 and the hole pass.
    GerberLayerLists(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, int32_t layers);
    // The same for the objects from first to before last. A sort that may not
    // lay texts out (on a thread other than the main one, where the document
    // must not hear of a changed box) notes the texts whose layout is out
    // of date instead: it is then not complete.
    GerberLayerLists(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects, size_t first, size_t last,
        int32_t layers, bool layOut);
    // Lists for no layer: an object that writes through another sorts that
    // one into them, so that its texts are laid out (or noted) all the same.
    explicit GerberLayerLists(bool layOut);

    // The object writes on this layer (ignored outside the document's layers).
    void Ajouter(ZeSuperObjet& object, int32_t layer);
    // The object writes on every layer.
    void AjouterPartout(ZeSuperObjet& object);
    // The object writes in the hole pass.
    void AjouterTrous(ZeSuperObjet& object);
    // The objects of a layer, or of the hole pass; none outside.
    const std::vector<ZeSuperObjet*>& Objets(int32_t layer) const;

    // Whether a text sorted may be laid out now; one that is not, as it
    // needed it, makes the sort incomplete.
    bool mayLayOut() const { return layOutAllowed; }
    void noteTextToLayOut() { whole = false; }
    bool complete() const { return whole; }

private:
    // The hole pass first, then layer 0 upwards.
    std::vector<std::vector<ZeSuperObjet*>> lists;
    bool layOutAllowed = true;
    bool whole = true;
};
