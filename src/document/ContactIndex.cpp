#include "document/ContactIndex.h"

#include "objects/ZeSuperObjet.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numeric>

namespace {

// Clamping to the 32-bit range keeps every box that meets another meeting it.
int64_t borne(int64_t value)
{
    return std::clamp<int64_t>(value, INT32_MIN, INT32_MAX);
}

constexpr int64_t CellulesMax = 64;

int64_t cellule(int64_t value, int64_t cote)
{
    return value >= 0 ? value / cote : -((-value + cote - 1) / cote);
}

// Calls f with the key of each cell of side cote that the box covers; False,
// calling nothing, when it covers too many.
template <class F> bool pourChaqueCellule(const BoiteContact& box, int64_t cote, F f)
{
    const int64_t c0 = cellule(box.xMin, cote), c1 = cellule(box.xMax, cote);
    const int64_t r0 = cellule(box.yMin, cote), r1 = cellule(box.yMax, cote);
    if ((c1 - c0 + 1) * (r1 - r0 + 1) > CellulesMax)
        return false;
    for (int64_t r = r0; r <= r1; ++r)
        for (int64_t c = c0; c <= c1; ++c)
            f((uint64_t { static_cast<uint32_t>(c) } << 32) | static_cast<uint32_t>(r));
    return true;
}

} // namespace

// One micrometre of margin absorbs the rounding of the kinds' own tests.
bool ContactIndex::boite(const ZeSuperObjet& object, bool SchemaView, BoiteContact& box)
{
    if (!object.Electric_Boite(SchemaView, box))
        return false;
    if (!box.vide) {
        box.xMin = borne(box.xMin - 1);
        box.yMin = borne(box.yMin - 1);
        box.xMax = borne(box.xMax + 1);
        box.yMax = borne(box.yMax + 1);
    }
    return true;
}

ContactIndex::ContactIndex(const std::vector<ZeSuperObjet*>& list, bool SchemaView)
    : liste(list)
    , taille(list.size())
    , vue(SchemaView)
{
    // Room for the members an edit appends: growing would copy every box.
    // The memory is only reserved, its pages are taken when written.
    const size_t place = taille + taille / 8 + 1024;
    boites.reserve(place);
    cadres.reserve(place);
    connues.reserve(place);
    deplace.reserve(place);
    courante.kept.reserve(place);
    boites.resize(taille);
    cadres.resize(taille);
    connues.resize(taille, false);
    deplace.resize(taille, false);
    BoiteContact etendue;
    int64_t cotes = 0;
    size_t nombre = 0;
    // From the end: a check's first queries, from the start of the list,
    // then find the members this visited last still in the cache. The
    // members some places ahead, and the points of nearer ones (which
    // drawing reads too), are asked for meanwhile.
    for (size_t i = taille; i-- > 0;) {
        PrefetchAhead::entryAndContent(list, i - PrefetchAhead::Distance, i - PrefetchAhead::Distance / 2);
        connues[i] = boite(*list[i], vue, boites[i]);
        if (!connues[i]) {
            partout.push_back(i);
            continue;
        }
        if (boites[i].vide)
            continue;
        cadrer(i);
        etendue.inclure(boites[i].xMin, boites[i].yMin);
        etendue.inclure(boites[i].xMax, boites[i].yMax);
        cotes += std::max(boites[i].xMax - boites[i].xMin, boites[i].yMax - boites[i].yMin);
        ++nombre;
    }
    if (nombre == 0)
        return;
    const double largeur = static_cast<double>(etendue.xMax - etendue.xMin) + 1;
    const double hauteur = static_cast<double>(etendue.yMax - etendue.yMin) + 1;
    // About one member per cell, and cells no smaller than a member.
    double pas = std::max({ 1.0, static_cast<double>(cotes) / static_cast<double>(nombre),
        std::sqrt(largeur * hauteur / static_cast<double>(nombre)) });
    while ((largeur / pas + 1) * (hauteur / pas + 1) > 4.0 * static_cast<double>(nombre) + 16)
        pas *= 2;
    cote = static_cast<int64_t>(std::ceil(pas));
    grille.construire(taille, { etendue.xMin, etendue.yMin, etendue.xMax, etendue.yMax }, cote, [this](size_t i) {
        const BoiteContact& b = boites[i];
        return connues[i] && !b.vide ? std::optional(GrilleBoites::Zone { b.xMin, b.yMin, b.xMax, b.yMax })
                                     : std::nullopt;
    });
    partout.insert(partout.end(), grille.tropGrandes().begin(), grille.tropGrandes().end());
    std::ranges::sort(partout);
}

void ContactIndex::cadrer(size_t i)
{
    const BoiteContact& b = boites[i];
    cadres[i] = { static_cast<int32_t>(b.xMin), static_cast<int32_t>(b.yMin), static_cast<int32_t>(b.xMax),
        static_cast<int32_t>(b.yMax) };
}

bool ContactIndex::Deplacer(size_t index, const ZeSuperObjet& object)
{
    if (index >= taille)
        return true;
    connues[index] = boite(object, vue, boites[index]);
    cadrer(index);
    if (!deplace[index]) {
        deplace[index] = true;
        deplaces.push_back(index);
    }
    classerDeplace(index);
    // Members moved again and again leave many cells behind.
    if (classements > 8 * deplaces.size() + 1024)
        reclasserDeplaces();
    return deplaces.size() <= 64 + taille / 64;
}

void ContactIndex::classerDeplace(size_t i)
{
    ++classements;
    if (connues[i] && boites[i].vide)
        return;
    const bool classe = connues[i] && pourChaqueCellule(boites[i], cote, [this, i](uint64_t cell) {
        std::vector<uint32_t>& members = cellulesDeplaces[cell];
        if (members.empty() || members.back() != i)
            members.push_back(static_cast<uint32_t>(i));
    });
    if (!classe)
        deplacesPartout.push_back(i);
}

void ContactIndex::reclasserDeplaces()
{
    cellulesDeplaces.clear();
    deplacesPartout.clear();
    classements = 0;
    for (const size_t i : deplaces)
        classerDeplace(i);
}

// The moved members whose present box meets the query's: those of its cells,
// or all of them when it covers too many cells.
void ContactIndex::retenirDeplaces(const BoiteContact& box, Query& query) const
{
    const auto rencontre = [this, &box](size_t i) {
        const Cadre& c = cadres[i];
        return !boites[i].vide && c.xMin <= box.xMax && box.xMin <= c.xMax && c.yMin <= box.yMax && box.yMin <= c.yMax;
    };
    for (const size_t i : deplacesPartout)
        if (!connues[i] || (!box.vide && rencontre(i)))
            retenir(query, i);
    if (box.vide || cellulesDeplaces.empty())
        return;
    const bool parCellules = pourChaqueCellule(box, cote, [&](uint64_t cell) {
        if (const std::vector<uint32_t>* members = cellulesDeplaces.trouver(cell))
            for (const uint32_t i : *members)
                if (connues[i] && rencontre(i))
                    retenir(query, i);
    });
    if (!parCellules)
        for (const size_t i : deplaces)
            if (connues[i] && rencontre(i))
                retenir(query, i);
}

bool ContactIndex::Ajouter()
{
    const size_t before = taille;
    taille = liste.size();
    boites.resize(taille);
    cadres.resize(taille);
    connues.resize(taille, false);
    deplace.resize(taille, false);
    for (size_t i = before; i < taille; ++i)
        Deplacer(i, *liste[i]);
    return deplaces.size() <= 64 + taille / 64;
}

const std::vector<size_t>& ContactIndex::Candidats(const ZeSuperObjet& object)
{
    return Candidats(object, courante);
}

const std::vector<size_t>& ContactIndex::Candidats(const ZeSuperObjet& object, Query& query) const
{
    BoiteContact box;
    bool connue = false;
    if (!boiteDuMembre(object, box, connue))
        connue = boite(object, vue, box);
    return chercher(box, connue, query);
}

const std::vector<size_t>& ContactIndex::CandidatsDuMembre(size_t place, Query& query) const
{
    return chercher(boites[place], connues[place], query);
}

const std::vector<size_t>& ContactIndex::chercher(const BoiteContact& box, bool connue, Query& query) const
{
    std::vector<size_t>& answer = query.answer;
    answer.clear();
    if (!connue) {
        answer.resize(taille);
        std::iota(answer.begin(), answer.end(), size_t { 0 });
        return answer;
    }
    nouvelleRequete(query);
    for (const size_t i : partout)
        retenir(query, i);
    const auto rencontre = [&box](const Cadre& c) {
        return c.xMin <= box.xMax && box.xMin <= c.xMax && c.yMin <= box.yMax && box.yMin <= c.yMax;
    };
    retenirDeplaces(box, query);
    const GrilleBoites::Zone zone { box.xMin, box.yMin, box.xMax, box.yMax };
    // The grid holds none of the members of every query; a member covering
    // several cells comes once per cell.
    if (!box.vide && grille.couvre(zone))
        grille.pourChaqueMembre(zone, [&](uint32_t i) {
            if (!deplace[i] && rencontre(cadres[i]))
                retenir(query, i);
        });
    ranger(query);
    return answer;
}

void ContactIndex::nouvelleRequete(Query& query) const
{
    if (query.kept.size() < taille)
        query.kept.resize(taille, 0);
    if (++query.number == 0) {
        std::ranges::fill(query.kept, 0);
        query.number = 1;
    }
}

void ContactIndex::retenir(Query& query, size_t i)
{
    if (query.kept[i] == query.number)
        return;
    query.kept[i] = query.number;
    query.answer.push_back(i);
}

// A few candidates are sorted; a big box's many are read back in list order,
// which costs no more than the list's length.
void ContactIndex::ranger(Query& query) const
{
    if (query.answer.size() * 16 < taille) {
        std::ranges::sort(query.answer);
        return;
    }
    query.answer.clear();
    for (size_t i = 0; i < taille; ++i)
        if (query.kept[i] == query.number)
            query.answer.push_back(i);
}

bool ContactIndex::boiteDuMembre(const ZeSuperObjet& object, BoiteContact& box, bool& connue) const
{
    const int32_t place = vue ? object.PlaceListeL : object.PlaceListeR;
    if (place < 0 || static_cast<size_t>(place) >= std::min(taille, liste.size())
        || liste[static_cast<size_t>(place)] != &object)
        return false;
    box = boites[static_cast<size_t>(place)];
    connue = connues[static_cast<size_t>(place)];
    return true;
}

std::vector<size_t> ContactIndex::CandidatsSansIndex(
    const std::vector<ZeSuperObjet*>& list, bool SchemaView, const ZeSuperObjet& object)
{
    std::vector<size_t> result;
    BoiteContact box;
    const bool connue = boite(object, SchemaView, box);
    BoiteContact other;
    for (size_t i = 0; i < list.size(); ++i) {
        PrefetchAhead::entryAndContent(list, i + PrefetchAhead::Distance, i + PrefetchAhead::Distance / 2);
        if (!connue || !boite(*list[i], SchemaView, other) || other.rencontre(box))
            result.push_back(i);
    }
    return result;
}
