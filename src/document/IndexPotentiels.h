#pragma once

#include "core/TableHachee.h"
#include "document/ContactIndex.h"
#include "document/MeasuredContacts.h"
#include "document/NumerosLibres.h"

#include <cstdint>
#include <memory>
#include <span>
#include <thread>
#include <utility>
#include <vector>

class Class_Document;
class ZeSuperObjet;

// Lookup tables over a document's nets and copper groups, kept up to date
// while a run of per-object checks (the whole check, a selection's
// recomputation) works on the document: the members of each group and net,
// the place of each net in the table, the free numbers, and the contact
// indexes of both electrical lists. While it exists it is the document's
// IndexConnexions, every write of a net or group of an entry goes through it
// and the electrical lists do not change. The group list
// Electric_Groupes_Pistes is written back when it ends.
//
// The document may also keep one between edits (Class_Document::
// Electric_TablesGardees), so that an edit of a few objects costs what it
// changes: kept tables serve one run after another (Reprendre, Garder), are
// told of the boxes that change between runs, and are dropped by anything
// that changes the nets, groups or lists without them.
class IndexPotentiels {
public:
    // Below this many objects to check, plain scans cost less than the tables.
    static constexpr size_t EntreesMin = 8;

    // What a run will ask: the contacts of one list at a time, as it goes,
    // or of both lists. For both, each long list has its contact index
    // built on a thread of its own while this one builds the other tables:
    // each build waits on the memory, and they wait at once.
    // Measured: both, and threads measure beforehand which members before
    // each member of a long list touch it, which the run reads instead of
    // testing each candidate: for a whole check from scratch, whose lists and
    // boxes do not change and whose entries have no number until checked.
    enum class Contacts { ALaDemande, LesDeux, Measured };
    // From this many entries a thread pays whatever the state of the heap;
    // below, its page faults can cost what it saves.
    static inline size_t EntreesParFil = 16384;

    // Tables for one run; none when a run is in progress already. Tables
    // built afresh replace those the document kept.
    explicit IndexPotentiels(Class_Document& document, Contacts contacts = Contacts::ALaDemande);
    // Tables for the document to keep, not yet in service.
    static std::unique_ptr<IndexPotentiels> AGarder(Class_Document& document, Contacts contacts = Contacts::ALaDemande);
    ~IndexPotentiels();
    IndexPotentiels(const IndexPotentiels&) = delete;
    IndexPotentiels& operator=(const IndexPotentiels&) = delete;

    // Puts kept tables in service for a run; False, leaving them out of
    // service, when the document's lists or tables are no longer those they
    // describe (the caller drops them) or a run is in progress.
    bool Reprendre();
    // Ends a run of kept tables: the document gets back what the run wrote
    // and the tables stay valid for the next.
    void Garder();
    // Entries appended to the electrical lists while in service: filed as
    // the build files them, so that an addition costs what it adds.
    void EntreesAjoutees();
    // An object's box changed: the contact indexes file it again, before
    // their next use when out of service.
    void BoiteChangee(const ZeSuperObjet& object);
    // The object's index in the board list; -1.
    int32_t PlaceR(const ZeSuperObjet& object) const;
    // Kept tables in service that something bypassed: Garder leaves them
    // invalid, for the document to drop.
    void Perimer() { valides = false; }
    bool Valides() const { return valides; }

    // Ascending indexes of the members of one list that may touch the
    // object; sure when they are exactly those that touch it and may have a
    // number (measured ones).
    std::span<const size_t> Candidats(bool SchemaView, const ZeSuperObjet& object, bool& sure);

    // Index of the net in Electric_Potentiels, its first entry; -1.
    int32_t IndexPotentiel(int32_t net) const;
    int32_t NouveauNumeroL();
    // The net just appended to Electric_Potentiels.
    void PotentielAjoute(int32_t net);
    // A removed net stays in Electric_Potentiels, emptied and numbered 0,
    // until the tables end or Compacter runs, so that no place moves.
    void PotentielSupprime(int32_t net);
    // Drops the removed nets from Electric_Potentiels now, before something
    // outside the check reads the table.
    void Compacter();

    int32_t NouveauNumeroR();
    void GroupeRetire(int32_t group);

    // Indexes in the board list of the members of one group, of one net; in
    // the schematic list of the members of one net. In no particular order;
    // good until the next change of a number.
    const std::vector<uint32_t>& MembresGroupe(int32_t group);
    const std::vector<uint32_t>& MembresPotentielR(int32_t net);
    const std::vector<uint32_t>& MembresPotentielL(int32_t net);
    // The net of the schematic entry, the group of the board entry at an
    // index, as the tables hold them: read without visiting the object,
    // which on a big board is a wait on the memory. Only where ValeursSures:
    // a change of an object listed twice reaches its last place alone.
    bool ValeursSures(bool SchemaView) const { return SchemaView ? !doublonsL : !doublonsR; }
    int32_t PotentielDeL(size_t index) const { return potentielsL.valeur[index]; }
    int32_t GroupeDeR(size_t index) const { return groupes.valeur[index]; }
    int32_t PotentielDeR(size_t index) const { return potentielsR.valeur[index]; }

    void ChangerR(ZeSuperObjet& object, int32_t group);
    void ChangerL(ZeSuperObjet& object, int32_t net);
    // Every member of one number now has the other.
    void RenommerR(int32_t oldGroup, int32_t newGroup);
    void RenommerL(int32_t oldNet, int32_t newNet);
    // Entries that pass a renumbering on to an object of their own.
    const std::vector<ZeSuperObjet*>& Relais() const { return relais; }

    // The net a group hands to its members: that of the member nearest the
    // end of the board list that has one, a link first; 0.
    int32_t PotentielDuGroupe(int32_t group);
    // True when every board-only member of the group has the net.
    bool GroupeUniforme(int32_t group, int32_t net);
    // Every board-only member of the group takes the net.
    void giveNetToGroup(int32_t group, int32_t net);
    // The nets of a group's members, 0 left out, ascending.
    std::vector<int32_t> PotentielsDuGroupe(int32_t group);
    // The number of groups (0 among them) of the board members of a net.
    size_t NombreDeGroupes(int32_t net);

    // A run of orphan checks hands each orphan's net to the board members of
    // its links' groups, "no group" (0) among them: every board-only member
    // of group 0 takes the net, and every net of group 0's links is marked
    // short-circuited or not. While deferred, group 0 is not walked at each
    // hand-out: its board-only members take only the last net handed (renamed
    // as nets merge), and the short-circuit mark of each net of its links is
    // the one of the last hand-out since that net came into the group. Both
    // are written when the deferral ends, before anything reads them.
    void DiffererGroupeZero();
    void ReprendreGroupeZero();
    bool GroupeZeroDiffere() const { return zero.actif; }
    // The net handed to group 0 and to the groups whose link nets are given.
    void DonnerGroupeZero(int32_t net, std::vector<int32_t> linkNets);

private:
    // The indexes of a list by one value of their entries.
    struct Seaux {
        TableHachee<int32_t, std::vector<uint32_t>> parValeur; // 0 apart
        std::vector<uint32_t> place;
        std::vector<int32_t> valeur; // of each index
        // Value 0 (no net, no group) holds most entries while orphans are
        // checked, and loses them one at a time: its list keeps those that
        // left until it is read, so that a leave writes nothing there.
        std::vector<uint32_t> zero;
        std::vector<bool> dansZero;
        // Room for the entries of a list of the given length and for values distinct values.
        void reserver(size_t entries, size_t values);
        void ajouter(uint32_t index, int32_t value);
        void deplacer(uint32_t index, int32_t from, int32_t to);
        void renommer(int32_t from, int32_t to);
        const std::vector<uint32_t>& membres(int32_t value);
    };

    // Counts of the board entries by group and net, kept with the buckets.
    struct Meilleurs {
        int64_t lien = -1;
        int64_t tout = -1;
        bool sale = false;
    };
    // What the tables hold of one group, together: a check asks for them
    // in turn, and on a big board each table asked is a wait on the memory.
    struct Groupe {
        std::vector<int32_t> potentiels; // distinct
        int32_t nonLiens = 0; // board-only members
        Meilleurs meilleurs;
    };
    struct Paire {
        int32_t membres = 0;
        int32_t nonLiens = 0; // board-only members
        uint32_t place = 0; // of the net among the group's
    };
    void compter(uint32_t index, int32_t group, int32_t net);
    void decompter(uint32_t index, int32_t group, int32_t net);
    void retirerPaire(int32_t group, int32_t net, uint32_t place);

    // The deferred hand-outs to group 0 (see DiffererGroupeZero).
    struct Presence {
        int32_t liens = 0; // links of group 0 with the net
        uint64_t depuis = 0; // the hand-out the net's mark last took
    };
    struct GroupeZero {
        bool actif = false;
        bool attente = false;
        int32_t potentiel = 0; // the net its board-only members take
        TableHachee<int32_t, Presence> nets;
        uint64_t horloge = 0; // hand-outs so far
        uint64_t dernier = 0; // the last one to group 0
        bool court = false; // and the mark it gave
    };
    void lienEntre(int32_t net);
    void lienSort(int32_t net);
    void marquer(int32_t net, bool court);
    void ecrireMarque(int32_t net, const Presence& presence);
    bool lienDuGroupeZero(const ZeSuperObjet& object, int32_t boardIndex) const;
    // The object's index in the schematic list; -1.
    int32_t placeL(const ZeSuperObjet& object) const;

    IndexPotentiels(Class_Document& document, bool build, Contacts contacts = Contacts::ALaDemande);
    void construire(Contacts contacts);
    void classerL(uint32_t i);
    void classerR(uint32_t i);
    void ecrireGroupes();
    void refilerBoites();
    // What cheaply tells that the document's lists or tables changed.
    struct Signature {
        const void* schema = nullptr;
        const void* routage = nullptr;
        const void* potentiels = nullptr;
        size_t tailles[4] = {};
        bool operator==(const Signature&) const = default;
    };
    Signature signature() const;

    Class_Document& doc;
    bool actif;
    bool enService = false;
    bool valides = true;
    Signature signee;
    std::vector<std::pair<int32_t, int32_t>> boitesChangees; // schematic, board places; -1
    bool toutesLesBoites = false;
    Seaux groupes;
    Seaux potentielsR;
    Seaux potentielsL;
    std::vector<ZeSuperObjet*> relais;
    // Some entry of the schematic, the board list is listed twice.
    bool doublonsL = false;
    bool doublonsR = false;
    // Whether the board entry at each place is a link (in both lists), and
    // its net: read from the tables, not from the object, which on a big
    // board is a wait on the memory.
    std::vector<char> linksR;
    int32_t netR(size_t index) const;
    // The board place of the entry that changed group last; -1.
    int32_t dernierArrive = -1;
    void indexerPotentiels();

    TableHachee<int32_t, int32_t> indexNets; // first entry of each net
    std::vector<int32_t> suivants; // next entry of the same number; -1
    std::vector<bool> retires;
    size_t nombreRetires = 0;
    NumerosLibres numerosL;
    NumerosLibres numerosR;
    std::vector<int32_t> ordreGroupes;
    std::vector<bool> groupeVivant;
    TableHachee<int32_t, std::vector<size_t>> placesGroupes;
    std::unique_ptr<ContactIndex> contactsL;
    std::unique_ptr<ContactIndex> contactsR;
    std::unique_ptr<MeasuredContacts> mesuresL;
    std::unique_ptr<MeasuredContacts> mesuresR;
    // The thread that builds the board list's contacts while the run starts.
    std::jthread attenteR;
    void attendreR();
    TableHachee<uint64_t, Paire> paires; // of each group and net that has members
    TableHachee<int32_t, Groupe> parGroupe;
    TableHachee<int32_t, int32_t> groupesParPotentiel; // number of distinct groups
    GroupeZero zero;
};
