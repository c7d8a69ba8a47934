#include "document/DocumentSauve.h"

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
