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

uint64_t cle(int32_t group, int32_t net)
{
    return (uint64_t { static_cast<uint32_t>(group) } << 32) | static_cast<uint32_t>(net);
}

// Lowers one count, forgetting it at zero.
template <class Map, class Key> void retirer(Map& counts, const Key& key)
{
    auto found = counts.find(key);
    if (found != counts.end() && --found->second <= 0)
        counts.erase(found);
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
    : IndexPotentiels(document, document.IndexConnexions == nullptr)
{
    if (!actif)
        return;
    doc.Electric_OublierTables();
    doc.IndexConnexions = this;
    enService = true;
}

IndexPotentiels::IndexPotentiels(Class_Document& document, bool build)
    : doc(document)
    , actif(build)
    , numerosL(numerosDesPotentiels(document), 1000, 1)
    , numerosR(document.Electric_Groupes_Pistes, -1000, -1)
    , ordreGroupes(document.Electric_Groupes_Pistes)
    , groupeVivant(document.Electric_Groupes_Pistes.size(), true)
{
    if (actif)
        construire();
}

std::unique_ptr<IndexPotentiels> IndexPotentiels::AGarder(Class_Document& document)
{
    std::unique_ptr<IndexPotentiels> tables(new IndexPotentiels(document, true));
    tables->signee = tables->signature();
    return tables;
}

void IndexPotentiels::construire()
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& routage = doc.Electric_List_Objet_Routage;
    positions.reserve(schema.size() + routage.size());
    for (uint32_t i = 0; i < schema.size(); ++i) {
        positions.try_emplace(schema[i], std::pair { -1, -1 }).first->second.first = static_cast<int32_t>(i);
        potentielsL.ajouter(i, schema[i]->Potentiel_L);
    }
    for (uint32_t i = 0; i < routage.size(); ++i) {
        positions.try_emplace(routage[i], std::pair { -1, -1 }).first->second.second = static_cast<int32_t>(i);
        groupes.ajouter(i, routage[i]->Potentiel_R);
        potentielsR.ajouter(i, routage[i]->Potentiel_L);
        compter(i, routage[i]->Potentiel_R, routage[i]->Potentiel_L);
        if (dynamic_cast<ZeRoutagePastilleEtendue*>(routage[i]) != nullptr)
            relais.push_back(routage[i]);
    }
    indexerPotentiels();
    for (size_t i = 0; i < ordreGroupes.size(); ++i)
        placesGroupes[ordreGroupes[i]].push_back(i);
}

IndexPotentiels::~IndexPotentiels()
{
    if (!enService)
        return;
    Compacter();
    doc.IndexConnexions = nullptr;
    ecrireGroupes();
}

void IndexPotentiels::ecrireGroupes()
{
    std::vector<int32_t> live;
    for (size_t i = 0; i < ordreGroupes.size(); ++i)
        if (groupeVivant[i])
            live.push_back(ordreGroupes[i]);
    doc.Electric_Groupes_Pistes = std::move(live);
}

IndexPotentiels::Signature IndexPotentiels::signature() const
{
    return { doc.Electric_List_Objet_Schema.data(), doc.Electric_List_Objet_Routage.data(),
        doc.Electric_Potentiels.data(),
        { doc.Electric_List_Objet_Schema.size(), doc.Electric_List_Objet_Routage.size(), doc.Electric_Potentiels.size(),
            doc.Electric_Groupes_Pistes.size() } };
}

bool IndexPotentiels::Reprendre()
{
    if (!actif || !valides || enService || doc.IndexConnexions != nullptr || signature() != signee)
        return false;
    doc.IndexConnexions = this;
    enService = true;
    refilerBoites();
    return true;
}

void IndexPotentiels::Garder()
{
    if (!enService)
        return;
    Compacter();
    doc.IndexConnexions = nullptr;
    enService = false;
    ecrireGroupes();
    // The places of the groups gone are forgotten once they outnumber the others.
    if (ordreGroupes.size() > 2 * doc.Electric_Groupes_Pistes.size() + 64) {
        ordreGroupes = doc.Electric_Groupes_Pistes;
        groupeVivant.assign(ordreGroupes.size(), true);
        placesGroupes.clear();
        for (size_t i = 0; i < ordreGroupes.size(); ++i)
            placesGroupes[ordreGroupes[i]].push_back(i);
    }
    signee = signature();
}

int32_t IndexPotentiels::PlaceR(const ZeSuperObjet& object) const
{
    auto found = positions.find(&object);
    return found == positions.end() ? -1 : found->second.second;
}

void IndexPotentiels::BoiteChangee(const ZeSuperObjet& object)
{
    if (toutesLesBoites)
        return;
    if (enService) {
        boitesChangees.push_back(&object);
        refilerBoites();
        return;
    }
    if (boitesChangees.size() > 64 + positions.size() / 64) {
        toutesLesBoites = true;
        boitesChangees.clear();
        return;
    }
    boitesChangees.push_back(&object);
}

// An object is looked up before it is read: one no longer in the lists is
// never touched.
void IndexPotentiels::refilerBoites()
{
    if (toutesLesBoites) {
        contactsL.reset();
        contactsR.reset();
    }
    for (const ZeSuperObjet* object : boitesChangees) {
        auto found = positions.find(object);
        if (found == positions.end())
            continue;
        const auto [schema, routage] = found->second;
        if (schema >= 0 && contactsL != nullptr
            && !contactsL->Deplacer(static_cast<size_t>(schema), *doc.Electric_List_Objet_Schema[schema]))
            contactsL.reset();
        if (routage >= 0 && contactsR != nullptr
            && !contactsR->Deplacer(static_cast<size_t>(routage), *doc.Electric_List_Objet_Routage[routage]))
            contactsR.reset();
    }
    boitesChangees.clear();
    toutesLesBoites = false;
}

const std::vector<size_t>& IndexPotentiels::Candidats(bool SchemaView, const ZeSuperObjet& object)
{
    std::unique_ptr<ContactIndex>& index = SchemaView ? contactsL : contactsR;
    if (!index)
        index = std::make_unique<ContactIndex>(
            SchemaView ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage, SchemaView);
    return index->Candidats(object);
}

// Entries of one number are chained from the first, in table order.
void IndexPotentiels::indexerPotentiels()
{
    const auto& table = doc.Electric_Potentiels;
    indexNets.clear();
    suivants.assign(table.size(), -1);
    retires.assign(table.size(), false);
    nombreRetires = 0;
    for (size_t i = table.size(); i-- > 0;) {
        auto [found, added] = indexNets.try_emplace(table[i].Numero_Potentiel, static_cast<int32_t>(i));
        if (!added) {
            suivants[i] = found->second;
            found->second = static_cast<int32_t>(i);
        }
    }
}

int32_t IndexPotentiels::IndexPotentiel(int32_t net) const
{
    auto found = indexNets.find(net);
    return found == indexNets.end() ? -1 : found->second;
}

int32_t IndexPotentiels::NouveauNumeroL()
{
    return numerosL.Prendre();
}

void IndexPotentiels::PotentielAjoute(int32_t net)
{
    const auto added = static_cast<int32_t>(doc.Electric_Potentiels.size()) - 1;
    suivants.push_back(-1);
    retires.push_back(false);
    // A new entry starts unmarked: the hand-outs before it did not reach it.
    if (auto present = zero.nets.find(net); zero.actif && present != zero.nets.end())
        present->second.depuis = zero.horloge;
    auto [found, isNew] = indexNets.try_emplace(net, added);
    if (isNew)
        return;
    int32_t last = found->second;
    while (suivants[static_cast<size_t>(last)] >= 0)
        last = suivants[static_cast<size_t>(last)];
    suivants[static_cast<size_t>(last)] = added;
}

void IndexPotentiels::PotentielSupprime(int32_t net)
{
    auto found = indexNets.find(net);
    if (found == indexNets.end())
        return;
    for (int32_t i = found->second; i >= 0; i = suivants[static_cast<size_t>(i)]) {
        ObjetPotentiel& entry = doc.Electric_Potentiels[static_cast<size_t>(i)];
        entry = ObjetPotentiel(0, QString());
        retires[static_cast<size_t>(i)] = true;
        ++nombreRetires;
    }
    indexNets.erase(found);
    numerosL.Liberer(net);
}

void IndexPotentiels::Compacter()
{
    if (nombreRetires == 0)
        return;
    auto& table = doc.Electric_Potentiels;
    size_t kept = 0;
    for (size_t i = 0; i < table.size(); ++i)
        if (!retires[i])
            table[kept++] = std::move(table[i]);
    table.erase(table.begin() + static_cast<std::ptrdiff_t>(kept), table.end());
    indexerPotentiels();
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
    if (found != positions.end() && found->second.second >= 0 && object.Potentiel_R != group) {
        const auto index = static_cast<uint32_t>(found->second.second);
        if (zero.actif && object.Schema) {
            if (object.Potentiel_R == 0)
                lienSort(object.Potentiel_L);
            else if (group == 0)
                lienEntre(object.Potentiel_L);
        }
        groupes.deplacer(index, object.Potentiel_R, group);
        decompter(index, object.Potentiel_R, object.Potentiel_L);
        compter(index, group, object.Potentiel_L);
    }
    object.SetPotentiel_R(group);
}

void IndexPotentiels::ChangerL(ZeSuperObjet& object, int32_t net)
{
    auto found = positions.find(&object);
    if (found != positions.end()) {
        if (found->second.first >= 0)
            potentielsL.deplacer(static_cast<uint32_t>(found->second.first), object.Potentiel_L, net);
        if (found->second.second >= 0 && object.Potentiel_L != net) {
            const auto index = static_cast<uint32_t>(found->second.second);
            if (zero.actif && lienDuGroupeZero(object, found->second.second)) {
                lienSort(object.Potentiel_L);
                lienEntre(net);
            }
            potentielsR.deplacer(index, object.Potentiel_L, net);
            decompter(index, object.Potentiel_R, object.Potentiel_L);
            compter(index, object.Potentiel_R, net);
        }
    }
    object.SetPotentiel_L(net);
}

void IndexPotentiels::RenommerR(int32_t oldGroup, int32_t newGroup)
{
    if (oldGroup == newGroup)
        return;
    for (const uint32_t i : groupes.membres(oldGroup)) {
        const int32_t net = doc.Electric_List_Objet_Routage[i]->Potentiel_L;
        decompter(i, oldGroup, net);
        compter(i, newGroup, net);
    }
    groupes.renommer(oldGroup, newGroup);
}

void IndexPotentiels::RenommerL(int32_t oldNet, int32_t newNet)
{
    if (oldNet == newNet)
        return;
    if (zero.actif) {
        if (zero.attente && zero.potentiel == oldNet)
            zero.potentiel = newNet;
        if (auto present = zero.nets.find(oldNet); present != zero.nets.end()) {
            const int32_t links = present->second.liens;
            ecrireMarque(oldNet, present->second);
            zero.nets.erase(present);
            zero.nets.try_emplace(newNet, Presence { 0, zero.horloge }).first->second.liens += links;
        }
    }
    for (const uint32_t i : potentielsR.membres(oldNet)) {
        const int32_t group = doc.Electric_List_Objet_Routage[i]->Potentiel_R;
        decompter(i, group, oldNet);
        compter(i, group, newNet);
    }
    potentielsL.renommer(oldNet, newNet);
    potentielsR.renommer(oldNet, newNet);
}

void IndexPotentiels::compter(uint32_t index, int32_t group, int32_t net)
{
    ++potentielsParGroupe[group][net];
    ++groupesParPotentiel[net][group];
    const ZeSuperObjet& member = *doc.Electric_List_Objet_Routage[index];
    if (!member.Schema) {
        ++nonLiens[group];
        ++nonLiensParPotentiel[cle(group, net)];
    }
    if (net == 0)
        return;
    Meilleurs& best = meilleurs[group];
    best.tout = std::max<int64_t>(best.tout, index);
    if (member.Schema)
        best.lien = std::max<int64_t>(best.lien, index);
}

void IndexPotentiels::decompter(uint32_t index, int32_t group, int32_t net)
{
    auto counts = potentielsParGroupe.find(group);
    if (counts != potentielsParGroupe.end()) {
        retirer(counts->second, net);
        if (counts->second.empty())
            potentielsParGroupe.erase(counts);
    }
    auto groups = groupesParPotentiel.find(net);
    if (groups != groupesParPotentiel.end()) {
        retirer(groups->second, group);
        if (groups->second.empty())
            groupesParPotentiel.erase(groups);
    }
    if (!doc.Electric_List_Objet_Routage[index]->Schema) {
        retirer(nonLiens, group);
        retirer(nonLiensParPotentiel, cle(group, net));
    }
    auto best = meilleurs.find(group);
    if (best != meilleurs.end() && (best->second.tout == index || best->second.lien == index))
        best->second.sale = true;
}

int32_t IndexPotentiels::PotentielDuGroupe(int32_t group)
{
    const auto& list = doc.Electric_List_Objet_Routage;
    Meilleurs& best = meilleurs[group];
    if (best.sale) {
        best = {};
        for (const uint32_t i : groupes.membres(group)) {
            if (list[i]->Potentiel_L == 0)
                continue;
            best.tout = std::max<int64_t>(best.tout, i);
            if (list[i]->Schema)
                best.lien = std::max<int64_t>(best.lien, i);
        }
    }
    const int64_t chosen = best.lien >= 0 ? best.lien : best.tout;
    return chosen < 0 ? 0 : list[static_cast<size_t>(chosen)]->Potentiel_L;
}

bool IndexPotentiels::GroupeUniforme(int32_t group, int32_t net)
{
    auto total = nonLiens.find(group);
    if (total == nonLiens.end())
        return true;
    auto withNet = nonLiensParPotentiel.find(cle(group, net));
    return withNet != nonLiensParPotentiel.end() && withNet->second == total->second;
}

std::vector<int32_t> IndexPotentiels::PotentielsDuGroupe(int32_t group)
{
    std::vector<int32_t> nets;
    auto counts = potentielsParGroupe.find(group);
    if (counts != potentielsParGroupe.end())
        for (const auto& [net, count] : counts->second)
            if (net != 0)
                nets.push_back(net);
    std::ranges::sort(nets);
    return nets;
}

size_t IndexPotentiels::NombreDeGroupes(int32_t net)
{
    auto groups = groupesParPotentiel.find(net);
    return groups == groupesParPotentiel.end() ? 0 : groups->second.size();
}

bool IndexPotentiels::lienDuGroupeZero(const ZeSuperObjet& object, int32_t boardIndex) const
{
    return boardIndex >= 0 && object.Schema && object.Potentiel_R == 0;
}

void IndexPotentiels::lienEntre(int32_t net)
{
    if (net != 0)
        ++zero.nets.try_emplace(net, Presence { 0, zero.horloge }).first->second.liens;
}

void IndexPotentiels::lienSort(int32_t net)
{
    auto present = zero.nets.find(net);
    if (present == zero.nets.end() || --present->second.liens > 0)
        return;
    ecrireMarque(net, present->second);
    zero.nets.erase(present);
}

void IndexPotentiels::marquer(int32_t net, bool court)
{
    const int32_t index = IndexPotentiel(net);
    if (index >= 0)
        doc.Electric_Potentiels[static_cast<size_t>(index)].CourtCircuit = court;
}

void IndexPotentiels::ecrireMarque(int32_t net, const Presence& presence)
{
    if (zero.dernier > presence.depuis)
        marquer(net, zero.court);
}

void IndexPotentiels::DiffererGroupeZero()
{
    zero = {};
    zero.actif = true;
    for (const uint32_t i : groupes.membres(0))
        if (doc.Electric_List_Objet_Routage[i]->Schema)
            lienEntre(doc.Electric_List_Objet_Routage[i]->Potentiel_L);
}

void IndexPotentiels::DonnerGroupeZero(int32_t net, std::vector<int32_t> linkNets)
{
    zero.attente = true;
    zero.potentiel = net;
    std::erase(linkNets, 0);
    size_t total = zero.nets.size();
    for (const int32_t linkNet : linkNets)
        if (!zero.nets.contains(linkNet))
            ++total;
    const bool court = total > 1;
    ++zero.horloge;
    for (const int32_t linkNet : linkNets) {
        marquer(linkNet, court);
        if (auto present = zero.nets.find(linkNet); present != zero.nets.end())
            present->second.depuis = zero.horloge;
    }
    zero.dernier = zero.horloge;
    zero.court = court;
}

void IndexPotentiels::ReprendreGroupeZero()
{
    if (!zero.actif)
        return;
    for (const auto& [net, presence] : zero.nets)
        ecrireMarque(net, presence);
    const bool attente = zero.attente;
    const int32_t net = zero.potentiel;
    zero = {};
    if (!attente)
        return;
    const std::vector<uint32_t> members = groupes.membres(0);
    for (const uint32_t i : members)
        if (!doc.Electric_List_Objet_Routage[i]->Schema)
            ChangerL(*doc.Electric_List_Objet_Routage[i], net);
}
