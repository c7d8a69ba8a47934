#include "document/DocumentSauve.h"

#include "board/ZeRoutagePastilleEtendue.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"

namespace {

// A kind that cannot be copied gives nothing, and is left out.
void appendCopies(
    const std::vector<std::unique_ptr<ZeSuperObjet>>& from, std::vector<std::unique_ptr<ZeSuperObjet>>& to)
{
    for (const auto& object : from) {
        std::unique_ptr<ZeSuperObjet> copy = object->Cloner();
        if (copy == nullptr)
            continue;
        object->copyNetsTo(*copy);
        to.push_back(std::move(copy));
    }
}

std::unique_ptr<ZeSuperObjet> copieAvecPotentiels(const ZeSuperObjet& object)
{
    std::unique_ptr<ZeSuperObjet> copy = object.Cloner();
    if (copy != nullptr)
        object.copyNetsTo(*copy);
    return copy;
}

// Calls f on the object and on every object it owns that can hold a net.
template <class F> void pourChaqueObjet(ZeSuperObjet& object, F&& f)
{
    f(object);
    if (auto* group = dynamic_cast<ZeEnsemble*>(&object))
        for (const auto& member : group->SousObjets)
            pourChaqueObjet(*member, f);
    if (auto* pad = dynamic_cast<ZeRoutagePastilleEtendue*>(&object); pad != nullptr && pad->SousObjet != nullptr)
        pourChaqueObjet(*pad->SousObjet, f);
}

} // namespace

DocumentSauve::DocumentSauve() = default;

DocumentSauve::~DocumentSauve() = default;

void DocumentSauve::SauverObjets(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    const std::vector<ObjetPotentiel>& nets, const std::vector<int32_t>& groups)
{
    appendCopies(objects, ObjetsSauves);
    for (const ObjetPotentiel& net : nets)
        PotentielsSauves.push_back(net.Cloner());
    GroupesDePistesSauves = groups;
}

void DocumentSauve::RestituerObjets(std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    std::vector<ObjetPotentiel>& nets, std::vector<int32_t>& groups) const
{
    objects.clear();
    nets.clear();
    groups.clear();
    appendCopies(ObjetsSauves, objects);
    for (const ObjetPotentiel& net : PotentielsSauves)
        nets.push_back(net.Cloner());
    groups = GroupesDePistesSauves;
}

void DocumentSauve::SauverSelection(const std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    const std::vector<ZeSuperObjet*>& selection, const std::vector<ObjetPotentiel>& nets,
    const std::vector<int32_t>& groups, bool copier)
{
    partiel = true;
    ordre.reserve(objects.size());
    for (const auto& object : objects)
        ordre.push_back(object.get());
    for (const ZeSuperObjet* object : selection)
        if (!copies.contains(object))
            copies.emplace(object, copier ? copieAvecPotentiels(*object) : nullptr);
    PotentielsSauves = nets;
    GroupesDePistesSauves = groups;
}

void DocumentSauve::reprendre(ZeSuperObjet& object) const
{
    auto noted = journal.find(&object);
    if (noted == journal.end())
        return;
    object.Potentiel_L = noted->second.first;
    object.Potentiel_R = noted->second.second;
}

void DocumentSauve::Noter(const ZeSuperObjet& object)
{
    if (partiel)
        journal.try_emplace(&object, object.Potentiel_L, object.Potentiel_R);
}

void DocumentSauve::RestituerSelection(std::vector<std::unique_ptr<ZeSuperObjet>>& objects,
    std::vector<ObjetPotentiel>& nets, std::vector<int32_t>& groups)
{
    // The nets and groups first, on the objects still there: a noted object
    // may have gone since.
    for (const auto& object : objects)
        pourChaqueObjet(*object, [this](ZeSuperObjet& kept) { reprendre(kept); });
    journal.clear();
    std::unordered_map<const ZeSuperObjet*, std::unique_ptr<ZeSuperObjet>> current;
    current.reserve(objects.size());
    for (auto& object : objects)
        current.emplace(object.get(), std::move(object));
    objects.clear();
    std::vector<ZeSuperObjet*> newOrder;
    std::unordered_map<const ZeSuperObjet*, std::unique_ptr<ZeSuperObjet>> newCopies;
    for (ZeSuperObjet* slot : ordre) {
        auto copied = copies.find(slot);
        if (copied != copies.end()) {
            if (copied->second == nullptr)
                continue;
            std::unique_ptr<ZeSuperObjet> fresh = copieAvecPotentiels(*copied->second);
            newOrder.push_back(fresh.get());
            newCopies.emplace(fresh.get(), std::move(copied->second));
            objects.push_back(std::move(fresh));
            continue;
        }
        auto live = current.find(slot);
        if (live == current.end() || live->second == nullptr)
            continue;
        // Only the selected objects were selected then.
        if (live->second->IsSelected)
            live->second->Desselectionner();
        newOrder.push_back(slot);
        objects.push_back(std::move(live->second));
    }
    ordre = std::move(newOrder);
    copies = std::move(newCopies);
    nets = PotentielsSauves;
    groups = GroupesDePistesSauves;
}

void DocumentSauve::Adopter(std::vector<std::unique_ptr<ZeSuperObjet>> removed)
{
    for (auto& object : removed) {
        auto slot = copies.find(object.get());
        if (slot == copies.end())
            continue;
        pourChaqueObjet(*object, [this](ZeSuperObjet& member) {
            reprendre(member);
            journal.erase(&member);
        });
        slot->second = std::move(object);
    }
}
