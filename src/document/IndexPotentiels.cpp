/*
 * Files the entries of a document's two electrical lists in buckets by net and by group, and
 * counts the board entries of each group and net pair, so that questions about a group or net
 * seldom walk a list. The build files each entry through classerL or classerR. ChangerL and
 * ChangerR then move one entry in the buckets and counts before writing the object, while
 * RenommerL and RenommerR move a whole number. Contact indexes are built on threads or at first
 * need, and attendreR must run before the board list's are touched. A run ends in the destructor
 * or in Garder, which compact the net table and write the group list back.
 */
#include "document/IndexPotentiels.h"

#include "board/ZeRoutagePastilleEtendue.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ParallelWork.h"
#include "platform/PrefetchAhead.h"

#include <algorithm>
#include <thread>
#include <type_traits>
#include <typeinfo>
#include <utility>

namespace {

std::vector<int32_t> numerosDesPotentiels(const Class_Document& document)
{
    std::vector<int32_t> numbers;
    for (const ObjetPotentiel& net : document.Electric_Potentiels)
        numbers.push_back(net.Numero_Potentiel);
    return numbers;
}

// Both halves go through uint32_t so that a negative net cannot spread its sign bits over the
// group: group -1000 with net 5 gives 0xFFFFFC18 above 0x00000005.
uint64_t cle(int32_t group, int32_t net)
{
    return (uint64_t { static_cast<uint32_t>(group) } << 32) | static_cast<uint32_t>(net);
}

// Lowers one count, forgetting it at zero.
void retirer(TableHachee<int32_t, int32_t>& counts, int32_t key)
{
    int32_t* found = counts.trouver(key);
    if (found != nullptr && --*found <= 0)
        counts.effacer(key);
}

// Lets membres return a reference for a number without a bucket, without adding an empty bucket to
// the table.
const std::vector<uint32_t> aucunMembre;

// Whether an entry found at place (-1: nowhere) is also listed at another
// place than index.
bool ailleurs(int32_t place, uint32_t index)
{
    return place >= 0 && static_cast<uint32_t>(place) != index;
}

// The relays are found by their exact kind, which costs less than a cast.
static_assert(std::is_final_v<ZeRoutagePastilleEtendue>);

} // namespace

// With room for the entries an edit appends: growing would copy them all.
void IndexPotentiels::Seaux::reserver(size_t entries, size_t values)
{
    // For 8000 entries this reserves 8000 + 1000 + 1024 = 10024 places.
    const size_t room = entries + entries / 8 + 1024;
    place.reserve(room);
    valeur.reserve(room);
    dansZero.reserve(room);
    // The resized slots hold 0 but are in no list yet: an index becomes a member only through
    // ajouter.
    place.resize(entries, 0);
    valeur.resize(entries, 0);
    dansZero.resize(entries, false);
    parValeur.reserver(values);
}

void IndexPotentiels::Seaux::ajouter(uint32_t index, int32_t value)
{
    if (place.size() <= index) {
        place.resize(index + 1, 0);
        valeur.resize(index + 1, 0);
        dansZero.resize(index + 1, false);
    }
    valeur[index] = value;
    if (value == 0) {
        // dansZero tells that the index still stands in the zero list, perhaps from an earlier
        // stay not yet swept out; adding it again would list it twice.
        if (!dansZero[index]) {
            dansZero[index] = true;
            zero.push_back(index);
        }
        return;
    }
    std::vector<uint32_t>& bucket = parValeur[value];
    place[index] = static_cast<uint32_t>(bucket.size());
    bucket.push_back(index);
}

// The index must be filed under from, whose bucket is taken to exist. Leaving 0 touches no list:
// the new value that ajouter writes makes the old listing stale, and membres(0) sweeps it out
// later.
void IndexPotentiels::Seaux::deplacer(uint32_t index, int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from != 0) {
        std::vector<uint32_t>& bucket = *parValeur.trouver(from);
        const uint32_t at = place[index];
        // The last member fills the gap, so a removal costs the same whatever the bucket's length:
        // taking 4 out of {4, 7, 9} leaves {9, 7}, and 9 gets place 0. When the index is itself
        // the last, these lines change nothing before the pop.
        bucket[at] = bucket.back();
        place[bucket[at]] = at;
        bucket.pop_back();
    }
    ajouter(index, to);
}

void IndexPotentiels::Seaux::renommer(int32_t from, int32_t to)
{
    if (from == to)
        return;
    if (from == 0 || to == 0) {
        // A copy, because deplacer removes members from the very bucket that membres refers to.
        const std::vector<uint32_t> moved = membres(from);
        for (const uint32_t index : moved)
            deplacer(index, from, to);
        return;
    }
    std::vector<uint32_t>* found = parValeur.trouver(from);
    if (found == nullptr)
        return;
    // The list is taken out before the table is altered, as found must not be used once effacer
    // and the insertion below have run.
    std::vector<uint32_t> moved = std::move(*found);
    parValeur.effacer(from);
    // Done before the swap below, after which moved may hold the other number's members, whose
    // value is right already.
    for (const uint32_t index : moved)
        valeur[index] = to;
    std::vector<uint32_t>& target = parValeur[to];
    // The shorter list joins the longer one, whose members keep their places.
    if (target.size() < moved.size())
        std::swap(target, moved);
    target.reserve(target.size() + moved.size());
    // Only the entries appended need a new place. Renaming a bucket {1, 2, 3} to one holding {8}
    // swaps the two, and 8 alone is refiled, at place 3.
    for (const uint32_t index : moved) {
        place[index] = static_cast<uint32_t>(target.size());
        target.push_back(index);
    }
}

const std::vector<uint32_t>& IndexPotentiels::Seaux::membres(int32_t value)
{
    if (value == 0) {
        // The entries that left 0 since the last read go now. Clearing dansZero with them lets
        // ajouter list them again if they come back.
        std::erase_if(zero, [this](uint32_t index) {
            if (valeur[index] == 0)
                return false;
            dansZero[index] = false;
            return true;
        });
        return zero;
    }
    const std::vector<uint32_t>* found = parValeur.trouver(value);
    return found == nullptr ? aucunMembre : *found;
}

// When the document already has tables in service, this object stays out of service: nothing is
// built, and its destructor leaves the document alone.
IndexPotentiels::IndexPotentiels(Class_Document& document, Contacts contacts)
    : IndexPotentiels(document, document.IndexConnexions == nullptr, contacts)
{
    if (!actif)
        return;
    doc.Electric_OublierTables();
    doc.IndexConnexions = this;
    enService = true;
}

// Shared by both ways of making tables. groupeVivant runs parallel to ordreGroupes, so the two
// must grow and shrink together.
IndexPotentiels::IndexPotentiels(Class_Document& document, bool build, Contacts contacts)
    : doc(document)
    , actif(build)
    , numerosL(numerosDesPotentiels(document), 1000, 1)
    , numerosR(document.Electric_Groupes_Pistes, -1000, -1)
    , ordreGroupes(document.Electric_Groupes_Pistes)
    , groupeVivant(document.Electric_Groupes_Pistes.size(), true)
{
    if (actif)
        construire(contacts);
}

// Builds even while other tables are in service, since it does not become the document's
// IndexConnexions. The signature is taken at the end for Reprendre to compare. Plain new is used
// because make_unique cannot reach a private constructor.
std::unique_ptr<IndexPotentiels> IndexPotentiels::AGarder(Class_Document& document, Contacts contacts)
{
    std::unique_ptr<IndexPotentiels> tables(new IndexPotentiels(document, true, contacts));
    tables->signee = tables->signature();
    return tables;
}

// The contact indexes, and the contacts measured through them, read the
// objects' geometry only; the tables built meanwhile write the objects'
// places, and a run checking the schematic list their numbers. The board
// list's are waited for when first needed.
void IndexPotentiels::construire(Contacts contacts)
{
    const auto& schema = doc.Electric_List_Objet_Schema;
    const auto& routage = doc.Electric_List_Objet_Routage;
    const bool measured = contacts == Contacts::Measured;
    // Each list's measures share the processors.
    const size_t perList = std::max<size_t>(1, ParallelWork::threads() / 2);
    std::vector<std::jthread> fils;
    // Without a thread, on demand or for a list shorter than EntreesParFil, no contact index is
    // made here: Candidats makes it at the first question.
    if (contacts != Contacts::ALaDemande) {
        if (schema.size() >= EntreesParFil)
            fils.emplace_back([this, &schema, measured, perList] {
                contactsL = std::make_unique<ContactIndex>(schema, true);
                if (measured)
                    mesuresL = std::make_unique<MeasuredContacts>(schema, *contactsL, true, perList);
            });
        // Kept in a member rather than in fils, so that the constructor can return while it runs.
        // Until attendreR has joined it, contactsR and mesuresR belong to this thread.
        if (routage.size() >= EntreesParFil)
            attenteR = std::jthread([this, &routage, measured, perList] {
                contactsR = std::make_unique<ContactIndex>(routage, false);
                if (measured)
                    mesuresR = std::make_unique<MeasuredContacts>(routage, *contactsR, false, perList);
            });
    }
    // A run gives out about as many numbers as the document holds.
    const size_t groups = doc.Electric_Groupes_Pistes.size() + 1;
    const size_t nets = doc.Electric_Potentiels.size() + 1;
    potentielsL.reserver(schema.size(), nets);
    groupes.reserver(routage.size(), groups);
    potentielsR.reserver(routage.size(), nets);
    linksR.reserve(routage.size() + routage.size() / 8 + 1024);
    for (uint32_t i = 0; i < schema.size(); ++i) {
        PrefetchAhead::entry(schema, i + PrefetchAhead::Distance);
        classerL(i);
    }
    for (uint32_t i = 0; i < routage.size(); ++i) {
        PrefetchAhead::entry(routage, i + PrefetchAhead::Distance);
        classerR(i);
    }
    indexerPotentiels();
    // A group number listed several times keeps all its places, so that GroupeRetire can strike
    // out each of them.
    for (size_t i = 0; i < ordreGroupes.size(); ++i)
        placesGroupes[ordreGroupes[i]].push_back(i);
    fils.clear(); // joins them
}

// May be called any number of times: a thread never started or already joined is not joinable.
void IndexPotentiels::attendreR()
{
    if (attenteR.joinable())
        attenteR.join();
}

// An object listed twice is found at its last place.
void IndexPotentiels::classerL(uint32_t i)
{
    ZeSuperObjet& entry = *doc.Electric_List_Objet_Schema[i];
    // The place is read before it is overwritten below. An object listed at 3 and 10 still says 3
    // when 10 is filed, which reveals the duplicate.
    doublonsL = doublonsL || ailleurs(placeL(entry), i);
    entry.PlaceListeL = static_cast<int32_t>(i);
    potentielsL.ajouter(i, entry.Potentiel_L);
}

void IndexPotentiels::classerR(uint32_t i)
{
    ZeSuperObjet& entry = *doc.Electric_List_Objet_Routage[i];
    doublonsR = doublonsR || ailleurs(PlaceR(entry), i);
    entry.PlaceListeR = static_cast<int32_t>(i);
    if (linksR.size() <= i)
        linksR.resize(i + 1);
    // Must be set before compter, which reads it to tell a link from a board-only entry.
    linksR[i] = entry.Schema ? 1 : 0;
    groupes.ajouter(i, entry.Potentiel_R);
    potentielsR.ajouter(i, entry.Potentiel_L);
    compter(i, entry.Potentiel_R, entry.Potentiel_L);
    if (typeid(entry) == typeid(ZeRoutagePastilleEtendue))
        relais.push_back(&entry);
}

// Relies on the new entries being at the end of the lists: the length of the filed values tells
// where filing stopped. Measures taken on the shorter lists are dropped, and a contact index that
// cannot take the additions is dropped too, for Candidats to rebuild.
void IndexPotentiels::EntreesAjoutees()
{
    attendreR();
    mesuresL.reset();
    mesuresR.reset();
    const auto schema = static_cast<uint32_t>(doc.Electric_List_Objet_Schema.size());
    const auto routage = static_cast<uint32_t>(doc.Electric_List_Objet_Routage.size());
    for (auto i = static_cast<uint32_t>(potentielsL.valeur.size()); i < schema; ++i)
        classerL(i);
    for (auto i = static_cast<uint32_t>(groupes.valeur.size()); i < routage; ++i)
        classerR(i);
    if (contactsL != nullptr && !contactsL->Ajouter())
        contactsL.reset();
    if (contactsR != nullptr && !contactsR->Ajouter())
        contactsR.reset();
}

// The thread is joined first because it writes members of this object. A deferral for group 0 is
// not written here, so ReprendreGroupeZero must have run before.
IndexPotentiels::~IndexPotentiels()
{
    attendreR();
    if (!enService)
        return;
    Compacter();
    doc.IndexConnexions = nullptr;
    ecrireGroupes();
}

// Keeps the order of the groups: the document's own first, then those handed out by the run. With
// {-1000, -1001, -1002} and the second one retired, {-1000, -1002} is written.
void IndexPotentiels::ecrireGroupes()
{
    std::vector<int32_t> live;
    for (size_t i = 0; i < ordreGroupes.size(); ++i)
        if (groupeVivant[i])
            live.push_back(ordreGroupes[i]);
    doc.Electric_Groupes_Pistes = std::move(live);
}

// Compares addresses and lengths, not contents: a number written in place leaves the signature
// equal, so a write that bypasses the tables has to be reported with Perimer.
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
    // Takes in the boxes noted by BoiteChangee while the tables were out of service, before the
    // run asks for contacts.
    refilerBoites();
    return true;
}

void IndexPotentiels::Garder()
{
    if (!enService)
        return;
    attendreR();
    mesuresL.reset();
    mesuresR.reset();
    Compacter();
    doc.IndexConnexions = nullptr;
    enService = false;
    ecrireGroupes();
    // The places of the groups gone are forgotten once they outnumber the others.
    if (ordreGroupes.size() > 2 * doc.Electric_Groupes_Pistes.size() + 64) {
        // With 100 live groups, the places are renumbered once more than 264 are held. The order,
        // the live flags and the places are rebuilt together because the places index the other
        // two.
        ordreGroupes = doc.Electric_Groupes_Pistes;
        groupeVivant.assign(ordreGroupes.size(), true);
        placesGroupes.clear();
        for (size_t i = 0; i < ordreGroupes.size(); ++i)
            placesGroupes[ordreGroupes[i]].push_back(i);
    }
    // Signed last: Compacter and ecrireGroupes can both change the lengths and addresses that the
    // signature holds.
    signee = signature();
}

// The places are noted while the object is alive: one that leaves the lists
// afterwards is never read, the tables being dropped with the lists' change.
void IndexPotentiels::BoiteChangee(const ZeSuperObjet& object)
{
    if (toutesLesBoites)
        return;
    const std::pair<int32_t, int32_t> places { placeL(object), PlaceR(object) };
    if (places.first < 0 && places.second < 0)
        return;
    if (enService) {
        boitesChangees.push_back(places);
        refilerBoites();
        return;
    }
    const size_t members = doc.Electric_List_Objet_Schema.size() + doc.Electric_List_Objet_Routage.size();
    // Past this limit the single places are given up and both contact indexes will be rebuilt:
    // with 6400 members, the limit is 64 + 100 = 164 noted changes.
    if (boitesChangees.size() > 64 + members / 64) {
        toutesLesBoites = true;
        boitesChangees.clear();
        return;
    }
    boitesChangees.push_back(places);
}

void IndexPotentiels::refilerBoites()
{
    if (!toutesLesBoites && boitesChangees.empty())
        return;
    // The thread may still be writing the board list's index, which is altered or dropped below.
    attendreR();
    mesuresL.reset();
    mesuresR.reset();
    if (toutesLesBoites) {
        contactsL.reset();
        contactsR.reset();
    }
    for (const auto [schema, routage] : boitesChangees) {
        // An index that refuses the move is dropped at once; the null test then skips it for the
        // remaining places, and Candidats builds it anew.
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

std::span<const size_t> IndexPotentiels::Candidats(bool SchemaView, const ZeSuperObjet& object, bool& sure)
{
    if (!SchemaView)
        attendreR();
    const std::unique_ptr<MeasuredContacts>& measured = SchemaView ? mesuresL : mesuresR;
    std::span<const size_t> touching;
    if (measured != nullptr) {
        const int32_t place = SchemaView ? placeL(object) : PlaceR(object);
        // An object that is not in the list, or that the measures cannot answer for, falls through
        // to the contact index, whose candidates the caller still has to test.
        sure = place >= 0 && measured->TouchingBefore(static_cast<size_t>(place), touching);
        if (sure)
            return touching;
    }
    sure = false;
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
    // Walking backwards leaves the first entry at the head. For a net at 2 and 5, entry 5 is filed
    // first, then 2 takes the head with 5 as its successor.
    for (size_t i = table.size(); i-- > 0;) {
        auto [found, added] = indexNets.essayer(table[i].Numero_Potentiel, static_cast<int32_t>(i));
        if (!added) {
            suivants[i] = *found;
            *found = static_cast<int32_t>(i);
        }
    }
}

int32_t IndexPotentiels::IndexPotentiel(int32_t net) const
{
    const int32_t* found = indexNets.trouver(net);
    return found == nullptr ? -1 : *found;
}

int32_t IndexPotentiels::NouveauNumeroL()
{
    return numerosL.Prendre();
}

void IndexPotentiels::PotentielAjoute(int32_t net)
{
    // The entry must already be in the table: its index is taken as the last one.
    const auto added = static_cast<int32_t>(doc.Electric_Potentiels.size()) - 1;
    suivants.push_back(-1);
    retires.push_back(false);
    // A new entry starts unmarked: the hand-outs before it did not reach it.
    if (Presence* present = zero.nets.trouver(net); zero.actif && present != nullptr)
        present->depuis = zero.horloge;
    auto [found, isNew] = indexNets.essayer(net, added);
    if (isNew)
        return;
    // Goes to the end of the chain, so that the first entry of the number stays the one
    // IndexPotentiel returns.
    int32_t last = *found;
    while (suivants[static_cast<size_t>(last)] >= 0)
        last = suivants[static_cast<size_t>(last)];
    suivants[static_cast<size_t>(last)] = added;
}

void IndexPotentiels::PotentielSupprime(int32_t net)
{
    const int32_t* found = indexNets.trouver(net);
    if (found == nullptr)
        return;
    for (int32_t i = *found; i >= 0; i = suivants[static_cast<size_t>(i)]) {
        ObjetPotentiel& entry = doc.Electric_Potentiels[static_cast<size_t>(i)];
        entry = ObjetPotentiel(0, QString());
        // Tells the emptied entry from one that is numbered 0 for another reason; Compacter drops
        // only the marked ones.
        retires[static_cast<size_t>(i)] = true;
        ++nombreRetires;
    }
    indexNets.effacer(net);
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
    // The entries behind a dropped one have moved down, so the heads and chains are rebuilt, and
    // the retired marks cleared with them.
    indexerPotentiels();
}

int32_t IndexPotentiels::NouveauNumeroR()
{
    const int32_t group = numerosR.Prendre();
    // The length before the push is the place the group is about to take. The document's own list
    // learns of the group only in ecrireGroupes.
    placesGroupes[group].push_back(ordreGroupes.size());
    ordreGroupes.push_back(group);
    groupeVivant.push_back(true);
    return group;
}

// The places are marked dead but stay, so that the other groups' places hold. If the number is
// handed out again, NouveauNumeroR gives it a new place at the end.
void IndexPotentiels::GroupeRetire(int32_t group)
{
    const std::vector<size_t>* found = placesGroupes.trouver(group);
    if (found == nullptr)
        return;
    for (const size_t place : *found)
        groupeVivant[place] = false;
    placesGroupes.effacer(group);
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
    const int32_t place = PlaceR(object);
    if (place >= 0 && object.Potentiel_R != group) {
        const auto index = static_cast<uint32_t>(place);
        // While group 0 is deferred, a link that leaves or joins it must be reported, as its net
        // may take or miss the marks of the hand-outs.
        if (zero.actif && object.Schema) {
            if (object.Potentiel_R == 0)
                lienSort(object.Potentiel_L);
            else if (group == 0)
                lienEntre(object.Potentiel_L);
        }
        groupes.deplacer(index, object.Potentiel_R, group);
        decompter(index, object.Potentiel_R, object.Potentiel_L);
        compter(index, group, object.Potentiel_L);
        dernierArrive = place;
    }
    // Written last: the steps above read the old group from the object to find its bucket and
    // counts.
    object.SetPotentiel_R(group);
}

void IndexPotentiels::ChangerL(ZeSuperObjet& object, int32_t net)
{
    if (const int32_t place = placeL(object); place >= 0)
        potentielsL.deplacer(static_cast<uint32_t>(place), object.Potentiel_L, net);
    // A link is in both lists, so it can pass through this block as well as the one above. The
    // object gets its new net only at the end, since both blocks read the old one.
    if (const int32_t place = PlaceR(object); place >= 0 && object.Potentiel_L != net) {
        const auto index = static_cast<uint32_t>(place);
        if (zero.actif && lienDuGroupeZero(object, place)) {
            lienSort(object.Potentiel_L);
            lienEntre(net);
        }
        potentielsR.deplacer(index, object.Potentiel_L, net);
        decompter(index, object.Potentiel_R, object.Potentiel_L);
        compter(index, object.Potentiel_R, net);
    }
    object.SetPotentiel_L(net);
}

void IndexPotentiels::RenommerR(int32_t oldGroup, int32_t newGroup)
{
    if (oldGroup == newGroup)
        return;
    // The counts move while the bucket still lists the members under the old number; after
    // renommer it would be empty. The objects themselves are not written here.
    for (const uint32_t i : groupes.membres(oldGroup)) {
        const int32_t net = netR(i);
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
        if (const Presence* present = zero.nets.trouver(oldNet); present != nullptr) {
            // Copied first, because present points into the table that effacer changes.
            const int32_t links = present->liens;
            // The old net takes its pending mark before it is forgotten. The new net, if already
            // present, keeps its own hand-out time; otherwise it starts at the current one,
            // untouched by earlier hand-outs.
            ecrireMarque(oldNet, *present);
            zero.nets.effacer(oldNet);
            zero.nets.essayer(newNet, Presence { 0, zero.horloge }).first->liens += links;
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
    const bool link = linksR[index] != 0;
    Groupe& entry = parGroupe[group];
    // The first member of a net in the group adds the net to the group's list and raises the
    // number of groups of that net; later members only raise the pair's counts.
    auto [pair, added] = paires.essayer(cle(group, net));
    if (added) {
        pair->place = static_cast<uint32_t>(entry.potentiels.size());
        entry.potentiels.push_back(net);
        ++groupesParPotentiel[net];
    }
    ++pair->membres;
    if (!link) {
        ++pair->nonLiens;
        ++entry.nonLiens;
    }
    // Net 0 is counted in the pairs, but cannot be the net a group hands out.
    if (net == 0)
        return;
    Meilleurs& best = entry.meilleurs;
    best.tout = std::max<int64_t>(best.tout, index);
    if (link)
        best.lien = std::max<int64_t>(best.lien, index);
}

// Must be given the group and net under which the entry was counted, or the counts drift from the
// buckets.
void IndexPotentiels::decompter(uint32_t index, int32_t group, int32_t net)
{
    const bool boardOnly = linksR[index] == 0;
    if (Paire* pair = paires.trouver(cle(group, net)); pair != nullptr) {
        if (boardOnly)
            --pair->nonLiens;
        if (--pair->membres <= 0)
            retirerPaire(group, net, pair->place);
    }
    Groupe* entry = parGroupe.trouver(group);
    if (entry == nullptr)
        return;
    if (boardOnly && entry->nonLiens > 0)
        --entry->nonLiens;
    Meilleurs& best = entry->meilleurs;
    // When the highest member leaves, the next highest is unknown. The search waits until
    // PotentielDuGroupe asks, so that a series of leaves costs one walk at most.
    if (best.tout == index || best.lien == index)
        best.sale = true;
}

// The net leaves the group's list: the last one takes its place.
void IndexPotentiels::retirerPaire(int32_t group, int32_t net, uint32_t place)
{
    std::vector<int32_t>& nets = parGroupe.trouver(group)->potentiels;
    const int32_t moved = nets.back();
    nets[place] = moved;
    // When the net is itself the last, this writes to its own pair, so the pair may only be erased
    // afterwards.
    paires.trouver(cle(group, moved))->place = place;
    nets.pop_back();
    paires.effacer(cle(group, net));
    retirer(groupesParPotentiel, net);
}

int32_t IndexPotentiels::netR(size_t index) const
{
    // With an object listed twice, a change reaches the value at its last place only, so the
    // object itself is read.
    return ValeursSures(false) ? potentielsR.valeur[index] : doc.Electric_List_Objet_Routage[index]->Potentiel_L;
}

int32_t IndexPotentiels::PotentielDuGroupe(int32_t group)
{
    Meilleurs& best = parGroupe[group].meilleurs;
    if (best.sale) {
        best = {};
        for (const uint32_t i : groupes.membres(group)) {
            if (netR(i) == 0)
                continue;
            best.tout = std::max<int64_t>(best.tout, i);
            if (linksR[i] != 0)
                best.lien = std::max<int64_t>(best.lien, i);
        }
    }
    // With a link at 12 on net 5 and a board-only member at 40 on net 7, the link wins and the
    // group hands out 5, though 40 is nearer the end.
    const int64_t chosen = best.lien >= 0 ? best.lien : best.tout;
    return chosen < 0 ? 0 : netR(static_cast<size_t>(chosen));
}

// Mostly the entry that joined the group last alone lacks the net: the
// counts tell, and the group is not walked.
void IndexPotentiels::giveNetToGroup(int32_t group, int32_t net)
{
    const auto& list = doc.Electric_List_Objet_Routage;
    const Groupe* entry = parGroupe.trouver(group);
    const Paire* pair = paires.trouver(cle(group, net));
    // Board-only members of the group less those already on the net: 6 less 5 leaves one to
    // change.
    const int32_t lacking = (entry != nullptr ? entry->nonLiens : 0) - (pair != nullptr ? pair->nonLiens : 0);
    if (lacking == 1 && dernierArrive >= 0) {
        const auto last = static_cast<size_t>(dernierArrive);
        // The entry that changed group last may have nothing to do with this group, so it is
        // checked to be the lacking one; otherwise the members are walked.
        if (last < list.size() && groupes.valeur[last] == group && linksR[last] == 0 && netR(last) != net) {
            ChangerL(*list[last], net);
            return;
        }
    }
    // The reference stays good through the loop, as ChangerL moves entries between net buckets and
    // leaves the group buckets alone.
    const std::vector<uint32_t>& members = groupes.membres(group);
    for (size_t k = 0; k < members.size(); ++k) {
        PrefetchAhead::member(list, members, k + PrefetchAhead::Distance / 2);
        const uint32_t i = members[k];
        if (linksR[i] == 0 && netR(i) != net)
            ChangerL(*list[i], net);
    }
}

bool IndexPotentiels::GroupeUniforme(int32_t group, int32_t net)
{
    const Groupe* entry = parGroupe.trouver(group);
    // A group that is unknown or has only links has nothing to contradict the net, and counts as
    // uniform.
    if (entry == nullptr || entry->nonLiens == 0)
        return true;
    const Paire* pair = paires.trouver(cle(group, net));
    return pair != nullptr && pair->nonLiens == entry->nonLiens;
}

std::vector<int32_t> IndexPotentiels::PotentielsDuGroupe(int32_t group)
{
    std::vector<int32_t> nets;
    if (const Groupe* found = parGroupe.trouver(group); found != nullptr)
        for (const int32_t net : found->potentiels)
            if (net != 0)
                nets.push_back(net);
    std::ranges::sort(nets);
    return nets;
}

size_t IndexPotentiels::NombreDeGroupes(int32_t net)
{
    const int32_t* groups = groupesParPotentiel.trouver(net);
    return groups == nullptr ? 0 : static_cast<size_t>(*groups);
}

bool IndexPotentiels::lienDuGroupeZero(const ZeSuperObjet& object, int32_t boardIndex) const
{
    return boardIndex >= 0 && object.Schema && object.Potentiel_R == 0;
}

// The place noted in the object is only a hint. It counts when the list really holds this object
// there, so a place left by other tables gives -1 instead of a wrong entry.
int32_t IndexPotentiels::placeL(const ZeSuperObjet& object) const
{
    const auto& list = doc.Electric_List_Objet_Schema;
    const int32_t place = object.PlaceListeL;
    return place >= 0 && static_cast<size_t>(place) < list.size() && list[static_cast<size_t>(place)] == &object ? place
                                                                                                                 : -1;
}

int32_t IndexPotentiels::PlaceR(const ZeSuperObjet& object) const
{
    const auto& list = doc.Electric_List_Objet_Routage;
    const int32_t place = object.PlaceListeR;
    return place >= 0 && static_cast<size_t>(place) < list.size() && list[static_cast<size_t>(place)] == &object ? place
                                                                                                                 : -1;
}

void IndexPotentiels::lienEntre(int32_t net)
{
    // A net new to group 0 starts at the current hand-out, so that earlier ones do not mark it; a
    // net already there keeps its time.
    if (net != 0)
        ++zero.nets.essayer(net, Presence { 0, zero.horloge }).first->liens;
}

void IndexPotentiels::lienSort(int32_t net)
{
    Presence* present = zero.nets.trouver(net);
    if (present == nullptr || --present->liens > 0)
        return;
    // The last link of the net leaves, so the mark it is owed is written now; later hand-outs to
    // group 0 no longer concern it.
    ecrireMarque(net, *present);
    zero.nets.effacer(net);
}

void IndexPotentiels::marquer(int32_t net, bool court)
{
    const int32_t index = IndexPotentiel(net);
    if (index >= 0)
        doc.Electric_Potentiels[static_cast<size_t>(index)].CourtCircuit = court;
}

void IndexPotentiels::ecrireMarque(int32_t net, const Presence& presence)
{
    // A net whose time is 2 takes the mark when the last hand-out is 4, but not when it is 2, as
    // none has come since.
    if (zero.dernier > presence.depuis)
        marquer(net, zero.court);
}

void IndexPotentiels::DiffererGroupeZero()
{
    zero = {};
    zero.actif = true;
    for (const uint32_t i : groupes.membres(0))
        if (linksR[i] != 0)
            lienEntre(netR(i));
}

void IndexPotentiels::DonnerGroupeZero(int32_t net, std::vector<int32_t> linkNets)
{
    zero.attente = true;
    zero.potentiel = net;
    std::erase(linkNets, 0);
    size_t total = zero.nets.size();
    // Counts the nets of group 0 and of the given groups together: {5, 7} with {7, 9} makes 3,
    // hence a short circuit. The given nets must be distinct, since a repeated one would be
    // counted twice.
    for (const int32_t linkNet : linkNets)
        if (!zero.nets.contient(linkNet))
            ++total;
    const bool court = total > 1;
    ++zero.horloge;
    for (const int32_t linkNet : linkNets) {
        marquer(linkNet, court);
        // This net has just been marked directly, so its time moves to this hand-out and
        // ecrireMarque will not mark it again for it. The other nets of group 0 keep their older
        // time and are marked later.
        if (Presence* present = zero.nets.trouver(linkNet); present != nullptr)
            present->depuis = zero.horloge;
    }
    zero.dernier = zero.horloge;
    zero.court = court;
}

void IndexPotentiels::ReprendreGroupeZero()
{
    if (!zero.actif)
        return;
    // The marks come first, as they need the last hand-out and its result, which the reset below
    // clears.
    zero.nets.pourChaque([this](int32_t net, const Presence& presence) { ecrireMarque(net, presence); });
    const bool attente = zero.attente;
    const int32_t net = zero.potentiel;
    zero = {};
    // Without a hand-out during the deferral, the board-only members keep their nets.
    if (!attente)
        return;
    const std::vector<uint32_t> members = groupes.membres(0);
    for (const uint32_t i : members)
        if (linksR[i] == 0)
            ChangerL(*doc.Electric_List_Objet_Routage[i], net);
}
