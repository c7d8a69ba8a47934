// The indexed nets, groups and ratsnest against the plain computation, on
// random schematics and boards: after a whole check, after objects added
// and deleted one at a time, and after selections moved and recomputed; and
// the lookup tables the document keeps between edits against tables built
// afresh.
// The nets and groups are also held to a union-find over the contacts of
// every pair, which shares no code with either computation, so that a
// misreading the two share cannot pass.

#include "ConnectivityReference.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/NetTables.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ObjectLists.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperCheveu.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <random>
#include <set>
#include <span>
#include <sstream>

namespace {

constexpr int32_t Pas = 500;
constexpr int32_t Cases = 10; // of the schematic
constexpr int32_t CasesCarte = 30;

// Builds the same random objects for two documents from one seed.
class Generateur {
public:
    explicit Generateur(uint32_t seed)
        : hasard(seed)
    {
    }

    std::unique_ptr<ZeSuperObjet> objet(Class_Document& doc)
    {
        switch (entre(0, 11)) {
        case 0:
        case 1:
            return fil(doc);
        case 2:
            return noeud(doc);
        case 3:
            return entreeBus(doc);
        case 4:
        case 5:
        case 6:
            return lien(doc);
        case 7:
            return pastille(doc);
        case 8:
        case 9:
            return piste(doc);
        case 10:
            return polygone(doc);
        default:
            return rond(doc);
        }
    }
    std::unique_ptr<ZeSuperObjet> bus(Class_Document& doc)
    {
        auto bus = std::make_unique<ZeLogiqueBus>(0, 0, entre(0, 1) ? QStringLiteral("D") : QStringLiteral("A"), &doc);
        bus->X = { point(), point() };
        bus->Y = { point(), point() };
        bus->CalcMinMax();
        return bus;
    }
    int32_t entre(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(hasard); }
    int32_t point() { return entre(0, Cases) * Pas; }
    int32_t pointCarte() { return entre(0, CasesCarte) * Pas; }

private:
    std::unique_ptr<ZeSuperObjet> fil(Class_Document& doc)
    {
        auto wire = std::make_unique<ZeLogiqueCourbe>(0, 0, ZeLogiqueCourbe::StyleFil, &doc);
        sommets(wire->X, wire->Y, entre(2, 3));
        wire->CalcMinMax();
        return wire;
    }
    std::unique_ptr<ZeSuperObjet> noeud(Class_Document& doc)
    {
        auto node = std::make_unique<ZeLogiqueNoeud>(point(), point(), &doc);
        if (entre(0, 2) == 0)
            node->Nom_Potentiel = entre(0, 1) ? QStringLiteral("GND") : QStringLiteral("vcc");
        return node;
    }
    std::unique_ptr<ZeSuperObjet> entreeBus(Class_Document& doc)
    {
        return std::make_unique<ZeLogiqueIOBus>(
            point(), point(), QString::number(entre(0, 2)), entre(0, 1) ? 1 : -1, &doc);
    }
    std::unique_ptr<ZeSuperObjet> lien(Class_Document& doc)
    {
        // Links share a few schematic points, so that nets span several copper groups.
        const int32_t x = entre(0, 3) * Pas;
        const int32_t y = entre(0, 3) * Pas;
        return std::make_unique<ZeLien>(x, y, pointCarte(), pointCarte(), &doc);
    }
    std::unique_ptr<ZeSuperObjet> pastille(Class_Document& doc)
    {
        Variables::PastilleLargeur = entre(1, 6) * 200;
        Variables::PastilleHauteur = entre(1, 6) * 200;
        return std::make_unique<ZeRoutagePastille>(pointCarte(), pointCarte(), &doc);
    }
    std::unique_ptr<ZeSuperObjet> piste(Class_Document& doc)
    {
        doc.RoutageCoucheDeTravail = entre(2, 3);
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->X = { pointCarte() };
        track->Y = { pointCarte() };
        for (int32_t i = entre(1, 2); i > 0; --i) {
            track->X.push_back(track->X.back() + entre(-2, 2) * Pas + (entre(0, 1) ? 0 : entre(0, Pas)));
            track->Y.push_back(track->Y.back() + entre(-2, 2) * Pas);
        }
        track->Epaisseur.assign(track->X.size(), 300);
        track->CalcMinMax();
        return track;
    }
    std::unique_ptr<ZeSuperObjet> polygone(Class_Document& doc)
    {
        const int32_t x = pointCarte();
        const int32_t y = pointCarte();
        auto polygon = std::make_unique<ZeRoutagePolygone>(x, y, x + entre(1, 2) * Pas, y + entre(1, 2) * Pas, &doc);
        polygon->Couche_R = entre(2, 3);
        polygon->Plein = entre(0, 1) == 1;
        return polygon;
    }
    std::unique_ptr<ZeSuperObjet> rond(Class_Document& doc)
    {
        const int32_t x = pointCarte();
        const int32_t y = pointCarte();
        auto circle = std::make_unique<ZeRoutageRond>(x, y, x + entre(-2, 2) * Pas, y + entre(-2, 2) * Pas, &doc);
        circle->Couche_R = entre(2, 3);
        return circle;
    }
    void sommets(std::vector<int32_t>& xs, std::vector<int32_t>& ys, int32_t count)
    {
        xs.clear();
        ys.clear();
        for (int32_t i = 0; i < count; ++i) {
            // Half the segments end on a grid point, the others anywhere on it.
            xs.push_back(entre(0, 1) ? point() : entre(0, Cases * Pas));
            ys.push_back(point());
        }
    }

    std::mt19937 hasard;
};

std::string etat(const Class_Document& doc)
{
    std::ostringstream out;
    // Each object's numbers, and the name it gives its net.
    for (const auto& object : doc.Objets)
        out << object->Potentiel_L << '/' << object->Potentiel_R << object->Electric_Nommer_Potentiel().toStdString()
            << ' ';
    out << "\nnets:";
    for (const ObjetPotentiel& net : doc.Electric_Potentiels)
        out << ' ' << net.Numero_Potentiel << '[' << net.Names.join(',').toStdString() << ']' << net.CourtCircuit
            << net.Finished;
    out << "\ngroups:";
    for (const int32_t group : doc.Electric_Groupes_Pistes)
        out << ' ' << group;
    out << "\nlines:";
    for (const auto& object : doc.Objets_Cheveux) {
        const auto& line = static_cast<const ZeSuperCheveu&>(*object);
        out << " (" << line.X1 << ',' << line.Y1 << ' ' << line.X2 << ',' << line.Y2 << ' ' << line.PCB_Pot1 << ' '
            << line.PCB_Pot2 << ' ' << line.Potentiel_L << ')';
    }
    return out.str();
}

// A plain union-find, kept apart from the document's own group code.
class Parts {
public:
    explicit Parts(size_t count)
        : parent(count)
    {
        for (size_t i = 0; i < count; ++i)
            parent[i] = i;
    }
    size_t root(size_t i)
    {
        while (parent[i] != i)
            i = parent[i] = parent[parent[i]];
        return i;
    }
    void join(size_t a, size_t b) { parent[root(a)] = root(b); }

private:
    std::vector<size_t> parent;
};

// Holds the nets (schematic) or copper groups (board) of one electrical
// list to what the contacts alone give: the entries that touch, directly or
// through others, and on the schematic the entries that name the same net,
// share one number; any two others have different numbers.
::testing::AssertionResult partsOfTheContacts(const std::vector<ZeSuperObjet*>& list, bool schematic)
{
    Parts parts(list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        for (size_t j = i + 1; j < list.size(); ++j) {
            ZeSuperObjet& a = *list[i];
            ZeSuperObjet& b = *list[j];
            const bool touch = schematic ? a.Electric_Touche_L(b) || b.Electric_Touche_L(a)
                                         : a.Electric_Touche_R(b) || b.Electric_Touche_R(a);
            if (touch)
                parts.join(i, j);
        }
    }
    if (schematic) {
        for (size_t i = 0; i < list.size(); ++i) {
            const QString name = list[i]->Electric_Nommer_Potentiel();
            for (size_t j = i + 1; j < list.size() && !name.isEmpty(); ++j)
                if (name.compare(list[j]->Electric_Nommer_Potentiel(), Qt::CaseInsensitive) == 0)
                    parts.join(i, j);
        }
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const int32_t own = schematic ? list[i]->Potentiel_L : list[i]->Potentiel_R;
        if (own == 0)
            return ::testing::AssertionFailure() << "entry " << i << " has no number";
        for (size_t j = i + 1; j < list.size(); ++j) {
            const int32_t other = schematic ? list[j]->Potentiel_L : list[j]->Potentiel_R;
            if ((parts.root(i) == parts.root(j)) != (own == other))
                return ::testing::AssertionFailure() << "entries " << i << " and " << j << " have " << own << " and "
                                                     << other << (own == other ? " but do not touch" : " but touch");
        }
    }
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult contactsHold(const Class_Document& doc)
{
    ::testing::AssertionResult nets = partsOfTheContacts(doc.Electric_List_Objet_Schema, true);
    if (!nets)
        return nets << " (nets)";
    ::testing::AssertionResult groups = partsOfTheContacts(doc.Electric_List_Objet_Routage, false);
    if (!groups)
        return groups << " (copper groups)";
    return ::testing::AssertionSuccess();
}

// Two documents built alike: the first computes with the document's own
// code, the second with the reference.
struct Paire {
    explicit Paire(uint32_t seed, int32_t count)
    {
        reference.connectivity = std::make_unique<ConnectivityReference>();
        for (Class_Document* doc : { &indexe, &reference }) {
            Generateur generator(seed);
            for (int32_t i = 0; i < 2; ++i)
                doc->Objets.push_back(generator.bus(*doc));
            for (int32_t i = 0; i < count; ++i)
                doc->Objets.push_back(generator.objet(*doc));
        }
    }
    void verifier()
    {
        VerifDeFond(indexe, true, true, true).Event_Run();
        ConnectivityReference::Verification(reference);
    }
    void ajouter(Generateur& one, Generateur& two)
    {
        indexe.Objet_Ajouter(one.objet(indexe), true);
        reference.Objet_Ajouter(two.objet(reference), true);
    }
    void selectionner(const std::vector<size_t>& indexes)
    {
        for (Class_Document* doc : { &indexe, &reference }) {
            doc->Selection_Desselectionner();
            for (const size_t index : indexes) {
                if (!doc->Objets[index]->IsSelected) {
                    doc->Objets[index]->Selectionner();
                    doc->ObjetsSelectionnes.push_back(doc->Objets[index].get());
                }
            }
        }
    }
    void deplacerSelection(int32_t dx, int32_t dy, bool side)
    {
        for (Class_Document* doc : { &indexe, &reference }) {
            doc->keepForUndo(doc->ObjetsSelectionnes);
            for (ZeSuperObjet* object : doc->ObjetsSelectionnes)
                object->Translater(dx, dy, side);
        }
        indexe.Electric_Potentiel_Selection_L();
        indexe.Electric_Potentiel_Selection_R();
        reference.Electric_Potentiel_Selection_L();
        ConnectivityReference::Selection_R(reference);
    }
    void supprimerSelection()
    {
        indexe.Selection_Supprimer();
        reference.Selection_Supprimer();
    }
    void chevelu()
    {
        indexe.Electric_Chevelu(true);
        ConnectivityReference::Chevelu(reference, true);
    }

    Class_Document indexe;
    Class_Document reference;
};

// Builds the contact indexes of the runs that ask for both lists on threads
// of their own, however short the lists.
struct ContactsSurDesFils {
    ContactsSurDesFils() { NetTables::EntriesPerThread = 1; }
    ~ContactsSurDesFils() { NetTables::EntriesPerThread = avant; }
    size_t avant = NetTables::EntriesPerThread;
};

class ConnectivityDifferential : public ::testing::TestWithParam<uint32_t> {
protected:
    ConnectivityDifferential()
    {
        Variables::VoirChevelu = true;
        Variables::Voir_Fen_Potentiel = false;
    }
    ~ConnectivityDifferential() override
    {
        Variables::VoirChevelu = false;
        Variables::PastilleLargeur = largeur;
        Variables::PastilleHauteur = hauteur;
    }

    int32_t largeur = Variables::PastilleLargeur;
    int32_t hauteur = Variables::PastilleHauteur;
};

TEST_P(ConnectivityDifferential, IndexedChecksGiveThePlainResults)
{
    const uint32_t seed = GetParam();
    const ContactsSurDesFils threads;
    Paire pair(seed, 60);
    pair.verifier();
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "whole check, seed " << seed;
    ASSERT_TRUE(contactsHold(pair.indexe)) << "whole check, seed " << seed;

    Generateur one(seed + 1000);
    Generateur two(seed + 1000);
    Generateur choix(seed + 2000);
    for (int32_t step = 0; step < 12; ++step) {
        pair.ajouter(one, two);
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "addition " << step << ", seed " << seed;
        ASSERT_TRUE(contactsHold(pair.indexe)) << "addition " << step << ", seed " << seed;
    }
    for (int32_t step = 0; step < 8; ++step) {
        // One object, or many so that the selection spans big nets and groups.
        std::vector<size_t> indexes;
        for (int32_t k = step % 4 < 2 ? 1 : 12; k > 0; --k)
            indexes.push_back(static_cast<size_t>(choix.entre(2, static_cast<int32_t>(pair.indexe.Objets.size()) - 1)));
        pair.selectionner(indexes);
        if (step % 2 == 0) {
            pair.deplacerSelection(choix.entre(-2, 2) * Pas, choix.entre(-2, 2) * Pas, choix.entre(0, 1) == 1);
            ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "move " << step << ", seed " << seed;
            ASSERT_TRUE(contactsHold(pair.indexe)) << "move " << step << ", seed " << seed;
        } else {
            pair.supprimerSelection();
            ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "deletion " << step << ", seed " << seed;
            ASSERT_TRUE(contactsHold(pair.indexe)) << "deletion " << step << ", seed " << seed;
        }
    }
    pair.chevelu();
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "ratsnest, seed " << seed;
    pair.verifier();
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "second whole check, seed " << seed;
    ASSERT_TRUE(contactsHold(pair.indexe)) << "second whole check, seed " << seed;
}

// Saving lists each link a second time in the schematic list, until the
// next extraction; the checks that follow must read each entry's net from
// the object, whichever of its places they meet.
TEST_P(ConnectivityDifferential, LinksListedTwiceGiveThePlainResults)
{
    const uint32_t seed = GetParam();
    Paire pair(seed, 80);
    pair.verifier();
    for (Class_Document* doc : { &pair.indexe, &pair.reference })
        for (const auto& object : doc->Objets)
            if (dynamic_cast<ZeLien*>(object.get()) != nullptr)
                doc->Electric_List_Objet_Schema.push_back(object.get());
    Generateur choix(seed + 5000);
    for (int32_t step = 0; step < 12; ++step) {
        std::vector<size_t> indexes;
        for (size_t i = 2; i < pair.indexe.Objets.size(); ++i)
            if (choix.entre(0, 3) == 0)
                indexes.push_back(i);
        pair.selectionner(indexes);
        const bool side = choix.entre(0, 1) == 1;
        pair.deplacerSelection(choix.entre(-2, 2) * Pas, choix.entre(-2, 2) * Pas, side);
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "move " << step << ", seed " << seed;
    }
}

// Big deletes leave many orphans at once, most board entries without a
// copper group: the indexed re-check hands nets to that "no group" in one
// go, where the plain one walks it for each orphan.
TEST_P(ConnectivityDifferential, BigDeletesGiveThePlainResults)
{
    const uint32_t seed = GetParam();
    const ContactsSurDesFils threads;
    Paire pair(seed, 140);
    pair.verifier();
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "whole check, seed " << seed;
    Generateur one(seed + 3000);
    Generateur two(seed + 3000);
    Generateur choix(seed + 4000);
    for (int32_t round = 0; round < 3; ++round) {
        // A third to two thirds of the objects, the two buses aside.
        const int32_t share = choix.entre(1, 2);
        std::vector<size_t> indexes;
        for (size_t i = 2; i < pair.indexe.Objets.size(); ++i)
            if (choix.entre(0, 2) < share)
                indexes.push_back(i);
        pair.selectionner(indexes);
        pair.supprimerSelection();
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "deletion " << round << ", seed " << seed;
        ASSERT_TRUE(contactsHold(pair.indexe)) << "deletion " << round << ", seed " << seed;
        for (int32_t added = 0; added < 40; ++added)
            pair.ajouter(one, two);
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "additions " << round << ", seed " << seed;
    }
}

std::vector<uint32_t> trie(std::vector<uint32_t> indexes)
{
    std::ranges::sort(indexes);
    return indexes;
}

// The members of the list that the object touches, among the candidates.
std::vector<size_t> touches(Class_Document& doc, bool side, ZeSuperObjet& object, std::span<const size_t> candidates)
{
    const auto& list = side ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    std::vector<size_t> found;
    for (const size_t i : candidates) {
        ZeSuperObjet& member = *list[i];
        const bool touch = side ? object.Electric_Touche_L(member) || member.Electric_Touche_L(object)
                                : object.Electric_Touche_R(member) || member.Electric_Touche_R(object);
        if (&member != &object && touch)
            found.push_back(i);
    }
    return found;
}

// The kept tables, put in service as an edit would, answer every question
// as tables built afresh over the same document do.
::testing::AssertionResult tablesAgree(Class_Document& doc)
{
    NetTables* kept = doc.keptNetTables();
    if (kept == nullptr)
        return ::testing::AssertionSuccess();
    if (!kept->resume())
        return ::testing::AssertionFailure() << "the kept tables no longer match the document";
    const std::unique_ptr<NetTables> fresh = NetTables::toKeep(doc);
    ::testing::AssertionResult result = ::testing::AssertionSuccess();
    const auto differ = [&result](const std::string& what, auto number) {
        if (result)
            result = ::testing::AssertionFailure() << what << " " << number;
    };
    std::set<int32_t> groups(doc.Electric_Groupes_Pistes.begin(), doc.Electric_Groupes_Pistes.end());
    groups.insert(0);
    for (const int32_t group : groups) {
        if (trie(kept->groupMembers(group)) != trie(fresh->groupMembers(group)))
            differ("members of group", group);
        const int32_t net = fresh->groupNet(group);
        if (kept->groupNet(group) != net || kept->groupUniform(group, net) != fresh->groupUniform(group, net)
            || kept->groupNets(group) != fresh->groupNets(group))
            differ("nets of group", group);
    }
    std::set<int32_t> nets { 0 }; // the entries of no net too
    for (const ObjetPotentiel& entry : doc.Electric_Potentiels)
        nets.insert(entry.Numero_Potentiel);
    for (const int32_t net : nets) {
        if (trie(kept->boardNetMembers(net)) != trie(fresh->boardNetMembers(net))
            || trie(kept->schematicNetMembers(net)) != trie(fresh->schematicNetMembers(net)))
            differ("members of net", net);
        if (kept->groupCount(net) != fresh->groupCount(net) || kept->netIndex(net) != fresh->netIndex(net))
            differ("groups or place of net", net);
    }
    for (const bool side : { true, false }) {
        const auto& list = side ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
        for (size_t i = 0; kept->valuesReliable(side) && i < list.size(); ++i)
            if ((side ? kept->schematicNetAt(i) : kept->boardGroupAt(i))
                    != (side ? list[i]->Potentiel_L : list[i]->Potentiel_R)
                || (!side && kept->boardNetAt(i) != list[i]->Potentiel_L))
                differ("number held for an entry of list", side);
        for (ZeSuperObjet* object : list) {
            bool sure = false;
            const std::span<const size_t> answer = kept->candidates(side, *object, sure);
            const std::vector<size_t> mine(answer.begin(), answer.end());
            if (!std::ranges::is_sorted(mine)
                || touches(doc, side, *object, mine)
                    != touches(doc, side, *object, fresh->candidates(side, *object, sure)))
                differ("contacts of an entry of list", side);
        }
    }
    kept->keep();
    return result;
}

// Edit after edit on one board, the tables the document keeps between them
// give the plain results: moves and turns of one or a few objects, a drag
// that recomputes once at the end, an object moved without a recomputation,
// and now and then an addition or a delete, which drop the tables.
TEST_P(ConnectivityDifferential, KeptTablesGiveThePlainResultsEditAfterEdit)
{
    const uint32_t seed = GetParam();
    Paire pair(seed, 80);
    pair.verifier();
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "whole check, seed " << seed;
    Generateur one(seed + 5000);
    Generateur two(seed + 5000);
    Generateur choix(seed + 6000);
    bool stale = false;
    for (int32_t step = 0; step < 40; ++step) {
        std::vector<size_t> indexes;
        for (int32_t k = choix.entre(1, 5); k > 0; --k)
            indexes.push_back(static_cast<size_t>(choix.entre(2, static_cast<int32_t>(pair.indexe.Objets.size()) - 1)));
        pair.selectionner(indexes);
        const int32_t dx = choix.entre(-2, 2) * Pas;
        const int32_t dy = choix.entre(-2, 2) * Pas;
        const std::vector<ZeSuperObjet*>& moved = pair.reference.ObjetsSelectionnes;
        switch (choix.entre(0, 10)) {
        case 0:
            pair.ajouter(one, two);
            break;
        case 1:
            pair.supprimerSelection();
            break;
        case 3:
            // Its nets left as they were, as some property edits do.
            for (Class_Document* doc : { &pair.indexe, &pair.reference }) {
                doc->keepForUndo(*doc->Objets[indexes.front() - 1]);
                doc->Objets[indexes.front() - 1]->Translater(dx, dy, false);
            }
            stale = true;
            break;
        case 4:
            pair.reference.Annuler_Sauver();
            pair.indexe.Selection_Tourner(dx, dy, 90, false);
            pair.reference.keepForUndo(moved);
            MethodesGlobales::Obj_Tourner(moved, dx, dy, 90, false);
            ConnectivityReference::Selection_R(pair.reference);
            break;
        case 5:
            Variables::EtatSouris = 1100;
            for (int32_t k = 0; k < 3; ++k)
                pair.indexe.Selection_Translater(dx, dy, false);
            Variables::EtatSouris = 0;
            pair.indexe.Electric_Potentiel_Selection_R();
            pair.reference.keepForUndo(moved);
            MethodesGlobales::Obj_Translation(moved, 3 * dx, 3 * dy, false);
            ConnectivityReference::Selection_R(pair.reference);
            break;
        default:
            pair.indexe.Annuler_Sauver();
            pair.reference.Annuler_Sauver();
            pair.indexe.Selection_Translater(dx, dy, false);
            pair.reference.keepForUndo(moved);
            MethodesGlobales::Obj_Translation(moved, dx, dy, false);
            ConnectivityReference::Selection_R(pair.reference);
        }
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "edit " << step << ", seed " << seed;
        // Once an object moved without a recomputation, the nets need not
        // follow the contacts.
        ASSERT_TRUE(stale || contactsHold(pair.indexe)) << "edit " << step << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(pair.indexe)) << "edit " << step << ", seed " << seed;
    }
}

// Clones of the objects at the indexes, moved by one step on the board, as
// a paste or a duplicate makes them: they carry their sources' numbers.
std::vector<std::unique_ptr<ZeSuperObjet>> clones(const Class_Document& doc, const std::vector<size_t>& indexes)
{
    std::vector<std::unique_ptr<ZeSuperObjet>> made;
    for (const size_t index : indexes) {
        std::unique_ptr<ZeSuperObjet> clone = doc.Objets[index]->Cloner();
        if (clone == nullptr)
            continue;
        clone->Translater(Pas, 0, false);
        clone->CalcMinMax();
        made.push_back(std::move(clone));
    }
    return made;
}

// Objects added in one batch give what adding them one at a time gives with
// the plain computation: new objects and clones, in batches small and big,
// through the tables a check or an edit left, after a delete that dropped
// them, and the members of a group handed back by its dissolution.
TEST_P(ConnectivityDifferential, BatchedAdditionsGiveTheResultsOfAddingOneByOne)
{
    const uint32_t seed = GetParam();
    Paire pair(seed, 60);
    pair.verifier();
    Generateur one(seed + 7000);
    Generateur two(seed + 7000);
    Generateur choix(seed + 8000);
    const auto someObjects = [&](int32_t count) {
        std::vector<size_t> indexes;
        for (int32_t k = 0; k < count; ++k)
            indexes.push_back(static_cast<size_t>(choix.entre(2, static_cast<int32_t>(pair.indexe.Objets.size()) - 1)));
        std::ranges::sort(indexes);
        indexes.erase(std::ranges::unique(indexes).begin(), indexes.end());
        return indexes;
    };
    for (int32_t round = 0; round < 8; ++round) {
        const int32_t count = std::array { 25, 1, 3, 12, 30, 2, 9, 40 }[static_cast<size_t>(round)];
        if (round % 4 == 2) {
            // The kept tables go with the delete.
            pair.selectionner(someObjects(4));
            pair.supprimerSelection();
        }
        if (round % 2 == 0) {
            std::vector<std::unique_ptr<ZeSuperObjet>> batch;
            for (int32_t k = 0; k < count; ++k) {
                batch.push_back(one.objet(pair.indexe));
                pair.reference.Objet_Ajouter(two.objet(pair.reference), true);
            }
            pair.indexe.Objets_Ajouter(std::move(batch));
        } else {
            const std::vector<size_t> sources = someObjects(count);
            pair.indexe.Objets_Ajouter(clones(pair.indexe, sources));
            for (auto& clone : clones(pair.reference, sources))
                pair.reference.Objet_Ajouter(std::move(clone), true);
        }
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "batch " << round << ", seed " << seed;
        ASSERT_TRUE(contactsHold(pair.indexe)) << "batch " << round << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(pair.indexe)) << "batch " << round << ", seed " << seed;
    }
    pair.selectionner(someObjects(20));
    for (Class_Document* doc : { &pair.indexe, &pair.reference }) {
        doc->Selection_Assembler();
        doc->Selection_Dissocier();
    }
    // Members keep the numbers they carry, touching or not, as they always did.
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "group dissolved, seed " << seed;
}

// A random edit (a paste, a duplicate, a delete, a move) and its Undo give
// back the objects and nets as they were, and leave electrical lists that
// the next edits and a whole check can trust: objects added after it get
// the nets their contacts give, and a whole check then gives what it gives
// on the copy that was never edited.
// Undo leaves the ratsnest as it is: none is drawn.
TEST_P(ConnectivityDifferential, UndoneEditsLeaveListsTheNextEditsTrust)
{
    const uint32_t seed = GetParam();
    Variables::VoirChevelu = false;
    Paire pair(seed, 60);
    pair.verifier();
    Generateur one(seed + 9000);
    Generateur two(seed + 9000);
    Generateur choix(seed + 10000);
    Class_Document& doc = pair.indexe;
    const auto someObjects = [&](int32_t count) {
        std::vector<size_t> indexes;
        for (int32_t k = 0; k < count; ++k)
            indexes.push_back(static_cast<size_t>(choix.entre(2, static_cast<int32_t>(doc.Objets.size()) - 1)));
        return indexes;
    };
    for (int32_t step = 0; step < 12; ++step) {
        const int32_t kind = choix.entre(0, 4);
        std::vector<size_t> selected = someObjects(choix.entre(1, 8));
        if (kind == 3)
            std::erase_if(selected, [&doc](size_t i) { return doc.Objets[i]->Routage; });
        pair.selectionner(selected);
        const std::string before = etat(doc);
        if (kind == 0) {
            doc.Annuler_Sauver();
            doc.Objets_Ajouter(clones(doc, someObjects(choix.entre(1, 20))));
        } else if (kind == 1) {
            doc.Selection_Dupliquer();
        } else if (kind == 2) {
            doc.Selection_Supprimer();
        } else {
            // Schematic objects alone moved on the schematic, or any moved on either view.
            doc.Annuler_Sauver();
            doc.Selection_Translater(2540, 0, kind == 3 || choix.entre(0, 1) == 1);
        }
        doc.Annuler();
        ASSERT_EQ(etat(doc), before) << "undo of edit " << kind << ", step " << step << ", seed " << seed;
        pair.ajouter(one, two);
        ASSERT_TRUE(contactsHold(doc)) << "addition after undo of edit " << kind << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(doc)) << "addition after undo of edit " << kind << ", seed " << seed;
    }
    pair.verifier();
    ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "whole check, seed " << seed;
}

// The electrical lists hold what a rebuild gives, in its order, which the
// nets of the next edits depend on.
::testing::AssertionResult listsAsARebuildGives(Class_Document& doc)
{
    const std::array<std::vector<ZeSuperObjet*>, 3> kept { doc.Electric_List_Objet_Schema,
        doc.Electric_List_Objet_Routage, doc.Electric_List_Bus };
    doc.Electric_ExtractionDesObjets();
    if (kept != std::array { doc.Electric_List_Objet_Schema, doc.Electric_List_Objet_Routage, doc.Electric_List_Bus })
        return ::testing::AssertionFailure() << "the lists are not those a rebuild gives";
    return ::testing::AssertionSuccess();
}

// Groups dissolved right after a whole check, alone or with another group
// and an object selected, or right after they were made, leave the lists a
// rebuild gives, moved instead of rebuilt; their Undo gives back the groups
// and the nets as they were, and the lists as a rebuild orders them, and
// dissolving them again gives the same again. The nets are those of the
// plain computation after each ungroup and after a whole check, which
// numbers them as it does on a copy never undone.
TEST_P(ConnectivityDifferential, UngroupsAndTheirUndoLeaveTheListsARebuildGives)
{
    const uint32_t seed = GetParam();
    Variables::VoirChevelu = false;
    Paire pair(seed, 60);
    Generateur one(seed + 11000);
    Generateur two(seed + 11000);
    Generateur choix(seed + 12000);
    Class_Document& doc = pair.indexe;
    const auto group = [&] {
        std::vector<size_t> indexes;
        for (int32_t k = choix.entre(2, 15); k > 0; --k)
            indexes.push_back(static_cast<size_t>(choix.entre(2, static_cast<int32_t>(doc.Objets.size()) - 1)));
        std::ranges::sort(indexes);
        indexes.erase(std::ranges::unique(indexes).begin(), indexes.end());
        pair.selectionner(indexes);
        for (Class_Document* document : { &pair.indexe, &pair.reference })
            document->Selection_Assembler();
    };
    for (int32_t round = 0; round < 6; ++round) {
        // One group, or two; then a whole check, which rebuilds the lists,
        // but in the last rounds.
        const bool checked = round < 4;
        group();
        if (round % 2 == 1)
            group();
        if (checked)
            pair.verifier();
        // The groups, with an object that is no group.
        std::vector<size_t> chosen { doc.Objets.size() - 1, 2 };
        if (round % 2 == 1)
            chosen.push_back(doc.Objets.size() - 2);
        pair.selectionner(chosen);
        const std::string before = etat(doc);
        const std::array<std::vector<ZeSuperObjet*>, 3> listsBefore { doc.Electric_List_Objet_Schema,
            doc.Electric_List_Objet_Routage, doc.Electric_List_Bus };
        for (Class_Document* document : { &pair.indexe, &pair.reference })
            document->Selection_Dissocier();
        const std::string ungrouped = etat(doc);
        ASSERT_EQ(ungrouped, etat(pair.reference)) << "ungroup " << round << ", seed " << seed;
        ASSERT_TRUE(doc.DocSauve->ungroupedLists.has_value()) << "ungroup " << round << " moved no entry";
        doc.Annuler();
        ASSERT_EQ(etat(doc), before) << "undo of ungroup " << round << ", seed " << seed;
        const std::array<size_t, 3> sizesAfter { doc.Electric_List_Objet_Schema.size(),
            doc.Electric_List_Objet_Routage.size(), doc.Electric_List_Bus.size() };
        for (size_t i = 0; i < listsBefore.size(); ++i)
            ASSERT_EQ(listsBefore[i].size(), sizesAfter[i]) << "undo of ungroup " << round << ", seed " << seed;
        ASSERT_TRUE(listsAsARebuildGives(doc)) << "undo of ungroup " << round << ", seed " << seed;
        for (const size_t index : chosen)
            doc.Selectionner_InvEtat(doc.Objets[index].get());
        doc.Selection_Dissocier();
        ASSERT_EQ(etat(doc), ungrouped) << "ungroup again " << round << ", seed " << seed;
        ASSERT_TRUE(listsAsARebuildGives(doc)) << "ungroup again " << round << ", seed " << seed;
        pair.ajouter(one, two);
        ASSERT_TRUE(tablesAgree(doc)) << "addition after ungroup " << round << ", seed " << seed;
    }
    ASSERT_EQ(etat(doc), etat(pair.reference)) << "after the last addition, seed " << seed;
    pair.verifier();
    ASSERT_EQ(etat(doc), etat(pair.reference)) << "whole check, seed " << seed;
    ASSERT_TRUE(contactsHold(doc)) << "whole check, seed " << seed;
}

// A purge rebuilds the electrical lists from the last object to the first:
// after a duplicate, whose clones' entries stood at the lists' ends, the
// same entries come back in another order, in lists of the same lengths.
// The tables kept from before describe the old order and must not serve
// the next edit.
TEST_P(ConnectivityDifferential, ListsRebuiltInAnotherOrderDropTheKeptTables)
{
    const uint32_t seed = GetParam();
    Variables::VoirChevelu = false;
    Paire pair(seed, 60);
    pair.verifier();
    Generateur choix(seed + 14000);
    const auto someObjects = [&] {
        std::vector<size_t> indexes;
        for (int32_t k = choix.entre(3, 10); k > 0; --k)
            indexes.push_back(static_cast<size_t>(choix.entre(2, static_cast<int32_t>(pair.indexe.Objets.size()) - 1)));
        return indexes;
    };
    for (int32_t round = 0; round < 4; ++round) {
        pair.selectionner(someObjects());
        for (Class_Document* doc : { &pair.indexe, &pair.reference }) {
            doc->Selection_Dupliquer();
            doc->Purger();
        }
        ASSERT_TRUE(tablesAgree(pair.indexe)) << "purge " << round << ", seed " << seed;
        pair.selectionner(someObjects());
        pair.deplacerSelection(Pas, -Pas, round % 2 == 0);
        ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << "move after purge " << round << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(pair.indexe)) << "move after purge " << round << ", seed " << seed;
    }
}

// An editing command as the window gives it, on one document; the same
// selection and arguments on both documents of a pair.
struct Commande {
    const char* nom;
    std::function<void(Class_Document&, bool side)> faire;
    // What readies the selection, before the state the Undo gives back.
    std::function<void(Class_Document&)> preparer = [](Class_Document&) {};
};

const Commande commandes[] = {
    { "duplicate", [](Class_Document& doc, bool) { doc.Selection_Dupliquer(); } },
    { "paste",
        [](Class_Document& doc, bool) {
            std::vector<size_t> sources;
            for (ZeSuperObjet* object : doc.ObjetsSelectionnes)
                for (size_t i = 0; i < doc.Objets.size(); ++i)
                    if (doc.Objets[i].get() == object)
                        sources.push_back(i);
            doc.Annuler_Sauver();
            doc.Objets_Ajouter(clones(doc, sources));
        } },
    { "delete", [](Class_Document& doc, bool) { doc.Selection_Supprimer(); } },
    { "arrow key",
        [](Class_Document& doc, bool side) {
            doc.Annuler_Sauver();
            doc.Selection_Translater(Pas, 0, side);
        } },
    { "mouse drag",
        [](Class_Document& doc, bool side) {
            doc.Annuler_Sauver();
            Variables::EtatSouris = 1100;
            for (int32_t step = 0; step < 3; ++step)
                doc.Selection_Translater(Pas, -Pas, side);
            Variables::EtatSouris = 0;
            doc.Selection_Translater_VerifElec(side);
        } },
    { "rotate", [](Class_Document& doc, bool side) { doc.Selection_Tourner(Pas, 2 * Pas, 90, side); } },
    { "mirror", [](Class_Document& doc, bool side) { doc.Selection_Miroir(3 * Pas, Pas, side, side); } },
    { "sheet",
        [](Class_Document& doc, bool) {
            doc.Annuler_Sauver();
            doc.Selection_Changer_Feuille(1);
        } },
    { "layer",
        [](Class_Document& doc, bool) {
            doc.Annuler_Sauver();
            doc.Couches_Changer(true, 2, 3, true);
            doc.Electric_Potentiel_Selection_R();
        } },
    { "group", [](Class_Document& doc, bool) { doc.Selection_Assembler(); } },
    { "ungroup", [](Class_Document& doc, bool) { doc.Selection_Dissocier(); },
        [](Class_Document& doc) { doc.Selection_Assembler(); } },
    { "properties",
        [](Class_Document& doc, bool) {
            doc.Annuler_Sauver();
            doc.Selection_ModifObjets(1, 700);
            doc.Electric_Potentiel_Selection_L();
            doc.Electric_Potentiel_Selection_R();
        } },
    { "number", [](Class_Document& doc, bool) { doc.NumeroterLesTextes(); } },
    { "purge", [](Class_Document& doc, bool) { doc.Purger(); } },
};

// Every editing command whose nets change, in either view, then its Undo:
// after each, the nets with their short-circuit and finished marks and the
// copper groups are those of the plain computation, the Undo gives back
// what was there, and the tables the document keeps agree with tables
// built afresh.
TEST_P(ConnectivityDifferential, EditingCommandsAndTheirUndoGiveThePlainResults)
{
    const uint32_t seed = GetParam();
    Variables::VoirChevelu = false;
    Paire pair(seed, 60);
    for (Class_Document* doc : { &pair.indexe, &pair.reference })
        doc->AjouterFeuille(QStringLiteral("2"));
    pair.verifier();
    Generateur choix(seed + 13000);
    for (const Commande& commande : commandes) {
        for (int32_t round = 0; round < 2; ++round) {
            std::vector<size_t> indexes;
            for (int32_t k = choix.entre(1, 12); k > 0; --k)
                indexes.push_back(
                    static_cast<size_t>(choix.entre(2, static_cast<int32_t>(pair.indexe.Objets.size()) - 1)));
            pair.selectionner(indexes);
            const bool side = choix.entre(0, 1) == 1;
            for (Class_Document* doc : { &pair.indexe, &pair.reference })
                commande.preparer(*doc);
            const std::string before = etat(pair.indexe);
            ASSERT_EQ(before, etat(pair.reference)) << commande.nom << " " << round << ", seed " << seed;
            for (Class_Document* doc : { &pair.indexe, &pair.reference })
                commande.faire(*doc, side);
            ASSERT_EQ(etat(pair.indexe), etat(pair.reference)) << commande.nom << " " << round << ", seed " << seed;
            ASSERT_TRUE(tablesAgree(pair.indexe)) << commande.nom << " " << round << ", seed " << seed;
            for (Class_Document* doc : { &pair.indexe, &pair.reference })
                doc->Annuler();
            ASSERT_EQ(etat(pair.indexe), before) << "undo of " << commande.nom << " " << round << ", seed " << seed;
            ASSERT_EQ(etat(pair.reference), before) << "undo of " << commande.nom << " " << round << ", seed " << seed;
            ASSERT_TRUE(tablesAgree(pair.indexe)) << "undo of " << commande.nom << " " << round << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConnectivityDifferential, ::testing::Range(1u, 61u));

} // namespace
