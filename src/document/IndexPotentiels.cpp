#include "document/IndexPotentiels.h"

#include "board/ZeRoutagePastilleEtendue.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>
#include <utility>

namespace {

std::vector<int32_t> numerosDesPotentiels(const Class_Document& document)
{
    std::vector<int32_t> numbers;
    for (const ObjetPotentiel& net : document.Electric_Potentiels)
        numbers.push_back(net.Numero_Potentiel);
    return numbers;
}

} // namespace

void IndexPotentiels::Seaux::ajouter(uint32_t index, int32_t value)
{
    std::vector<uint32_t>& bucket = parValeur[value];
    if (place.size() <= index)
        place.resize(index + 1, 0);
    place[index] = static_cast<uint32_t>(bucket.size());
    bucket.push_back(index);
}

void IndexPotentiels::Seaux::deplacer(uint32_t index, int32_t from, int32_t to)
{
    if (from == to)
        return;
    std::vector<uint32_t>& bucket = parValeur[from];
    const uint32_t at = place[index];
    bucket[at] = bucket.back();
    place[bucket[at]] = at;
    bucket.pop_back();
    ajouter(index, to);
}

void IndexPotentiels::Seaux::renommer(int32_t from, int32_t to)
{
    if (from == to)
        return;
    auto found = parValeur.find(from);
    if (found == parValeur.end())
        return;
    std::vector<uint32_t> moved = std::move(found->second);
    parValeur.erase(found);
    std::vector<uint32_t>& target = parValeur[to];
    if (target.empty()) {
        target = std::move(moved);
        return;
    }
    for (const uint32_t index : moved) {
        place[index] = static_cast<uint32_t>(target.size());
        target.push_back(index);
    }
}

const std::vector<uint32_t>& IndexPotentiels::Seaux::membres(int32_t value)
{
    return parValeur[value];
}

IndexPotentiels::IndexPotentiels(Class_Document& document)
    : doc(document)
    , actif(document.IndexConnexions == nullptr)
    , numerosL(numerosDesPotentiels(document), 1000, 1)
    , numerosR(document.Electric_Groupes_Pistes, -1000, -1)
    , ordreGroupes(document.Electric_Groupes_Pistes)
    , groupeVivant(document.Electric_Groupes_Pistes.size(), true)
{
    if (!actif)
        return;
    doc.IndexConnexions = this;
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& routage = doc.Electric_List_Objet_Routage;
    for (uint32_t i = 0; i < schema.size(); ++i) {
        positions.try_emplace(schema[i], std::pair { -1, -1 }).first->second.first = static_cast<int32_t>(i);
        potentielsL.ajouter(i, schema[i]->Potentiel_L);
    }
    for (uint32_t i = 0; i < routage.size(); ++i) {
        positions.try_emplace(routage[i], std::pair { -1, -1 }).first->second.second = static_cast<int32_t>(i);
        groupes.ajouter(i, routage[i]->Potentiel_R);
        potentielsR.ajouter(i, routage[i]->Potentiel_L);
        if (dynamic_cast<ZeRoutagePastilleEtendue*>(routage[i]) != nullptr)
            relais.push_back(routage[i]);
    }
    for (size_t i = 0; i < doc.Electric_Potentiels.size(); ++i)
        indexNets.try_emplace(doc.Electric_Potentiels[i].Numero_Potentiel, static_cast<int32_t>(i));
    for (size_t i = 0; i < ordreGroupes.size(); ++i)
        placesGroupes[ordreGroupes[i]].push_back(i);
}

IndexPotentiels::~IndexPotentiels()
{
    if (!actif)
        return;
    doc.IndexConnexions = nullptr;
    std::vector<int32_t> live;
    for (size_t i = 0; i < ordreGroupes.size(); ++i)
        if (groupeVivant[i])
            live.push_back(ordreGroupes[i]);
    doc.Electric_Groupes_Pistes = std::move(live);
}

const std::vector<size_t>& IndexPotentiels::Candidats(bool SchemaView, const ZeSuperObjet& object)
{
    std::unique_ptr<ContactIndex>& index = SchemaView ? contactsL : contactsR;
    if (!index)
        index = std::make_unique<ContactIndex>(
            SchemaView ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage, SchemaView);
    return index->Candidats(object);
}

// An entry of the map is never below the net's place: removals only move
// nets down, so the search goes down from it.
int32_t IndexPotentiels::IndexPotentiel(int32_t net)
{
    auto found = indexNets.find(net);
    if (found == indexNets.end())
        return -1;
    const auto& table = doc.Electric_Potentiels;
    int32_t i = std::min(found->second, static_cast<int32_t>(table.size()) - 1);
    while (i >= 0 && table[static_cast<size_t>(i)].Numero_Potentiel != net)
        --i;
    found->second = std::max(i, 0);
    return i;
}

int32_t IndexPotentiels::NouveauNumeroL()
{
    return numerosL.Prendre();
}

void IndexPotentiels::PotentielAjoute(int32_t net)
{
    indexNets.try_emplace(net, static_cast<int32_t>(doc.Electric_Potentiels.size()) - 1);
}

void IndexPotentiels::PotentielSupprime(int32_t net)
{
    if (indexNets.erase(net) > 0)
        numerosL.Liberer(net);
}

int32_t IndexPotentiels::NouveauNumeroR()
{
    const int32_t group = numerosR.Prendre();
    placesGroupes[group].push_back(ordreGroupes.size());
    ordreGroupes.push_back(group);
    groupeVivant.push_back(true);
    return group;
}

void IndexPotentiels::GroupeRetire(int32_t group)
{
    auto found = placesGroupes.find(group);
    if (found == placesGroupes.end())
        return;
    for (const size_t place : found->second)
        groupeVivant[place] = false;
    placesGroupes.erase(found);
    numerosR.Liberer(group);
}

const std::vector<uint32_t>& IndexPotentiels::MembresGroupe(int32_t group)
{
    return groupes.membres(group);
}

const std::vector<uint32_t>& IndexPotentiels::MembresPotentielR(int32_t net)
{
    return potentielsR.membres(net);
}

const std::vector<uint32_t>& IndexPotentiels::MembresPotentielL(int32_t net)
{
    return potentielsL.membres(net);
}

void IndexPotentiels::ChangerR(ZeSuperObjet& object, int32_t group)
{
    auto found = positions.find(&object);
    if (found != positions.end() && found->second.second >= 0)
        groupes.deplacer(static_cast<uint32_t>(found->second.second), object.Potentiel_R, group);
    object.Potentiel_R = group;
}

void IndexPotentiels::ChangerL(ZeSuperObjet& object, int32_t net)
{
    auto found = positions.find(&object);
    if (found != positions.end()) {
        if (found->second.first >= 0)
            potentielsL.deplacer(static_cast<uint32_t>(found->second.first), object.Potentiel_L, net);
        if (found->second.second >= 0)
            potentielsR.deplacer(static_cast<uint32_t>(found->second.second), object.Potentiel_L, net);
    }
    object.Potentiel_L = net;
}

void IndexPotentiels::RenommerR(int32_t oldGroup, int32_t newGroup)
{
    groupes.renommer(oldGroup, newGroup);
}

void IndexPotentiels::RenommerL(int32_t oldNet, int32_t newNet)
{
    potentielsL.renommer(oldNet, newNet);
    potentielsR.renommer(oldNet, newNet);
}
