#pragma once

#include "core/TableHachee.h"
#include "document/GrilleBoites.h"
#include "objects/BoiteContact.h"

#include <cstdint>
#include <vector>

class ZeSuperObjet;

// A uniform grid over the contact boxes of one electrical list, so that the
// members an object may touch are found without trying every member. The
// candidates come back in list order, and the caller runs the same contact
// tests on them as on the whole list. Members whose kind cannot bound its
// contacts, or whose box covers too many cells, are candidates of every
// query. The index holds the list as it was built: the list must not change
// while it is used, and a member whose geometry changed is filed again
// (Deplacer) before the next query.
class ContactIndex {
public:
    ContactIndex(const std::vector<ZeSuperObjet*>& list, bool SchemaView);

    // The indexes in the list of the members whose boxes meet the object's,
    // ascending; every index when the object's box is unknown.
    const std::vector<size_t>& Candidats(const ZeSuperObjet& object);
    // Files the member again under its present box. False once so many have
    // moved that a new index would answer faster.
    bool Deplacer(size_t index, const ZeSuperObjet& object);
    // Takes the members appended to the list since, tried in every query as
    // moved ones are. False once so many have come that a new index would
    // answer faster.
    bool Ajouter();
    // The same, from one scan of the list, for a single query without an index.
    static std::vector<size_t> CandidatsSansIndex(
        const std::vector<ZeSuperObjet*>& list, bool SchemaView, const ZeSuperObjet& object);

private:
    static bool boite(const ZeSuperObjet& object, bool SchemaView, BoiteContact& box);

    // The box of a member of the list, as built; False when not a member.
    bool boiteDuMembre(const ZeSuperObjet& object, BoiteContact& box, bool& connue) const;
    void cadrer(size_t i);
    // The answer of one query: each member once, in list order.
    void nouvelleRequete();
    void retenir(size_t i);
    void ranger();

    // The filed boxes again, packed for the queries' tests: four to a cache
    // line, where a query meets them in no order.
    struct Cadre {
        int32_t xMin, yMin, xMax, yMax;
    };

    const std::vector<ZeSuperObjet*>& liste;
    size_t taille;
    bool vue;
    std::vector<BoiteContact> boites;
    std::vector<Cadre> cadres;
    std::vector<bool> connues; // the kind bounds its contacts
    // Members filed in the grid under a box they no longer have, and members
    // appended since the build: the grid's answer for them is ignored. Each
    // is filed again by the cells of side cote that its present box covers,
    // in a table that keeps the cells it covered before too, or apart when
    // its box is unknown or covers too many cells; a query tries the
    // present box of those it meets there.
    std::vector<bool> deplace;
    std::vector<size_t> deplaces;
    TableHachee<uint64_t, std::vector<uint32_t>> cellulesDeplaces;
    std::vector<size_t> deplacesPartout;
    size_t classements = 0;
    int64_t cote = 1000; // a millimetre, while no member sizes the grid
    void classerDeplace(size_t i);
    void reclasserDeplaces();
    void retenirDeplaces(const BoiteContact& box);
    std::vector<size_t> partout; // candidates of every query
    GrilleBoites grille;
    std::vector<size_t> resultat;
    std::vector<uint32_t> retenus; // the last query that kept each member
    uint32_t requete = 0;
};
