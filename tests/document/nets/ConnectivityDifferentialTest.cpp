// The indexed nets, groups and ratsnest against the plain computation, on
// random schematics and boards: after a whole check, after objects added
// and deleted one at a time, and after selections moved and recomputed; and
// the lookup tables the document keeps between edits against tables built
// afresh.
// The nets and groups are also held to a union-find over the contacts of
// every pair, which shares no code with either computation, so that a
// misreading the two share cannot pass.

#include "ConnectivityReference.h"
#include "core/View.h"

#include "ButtonDown.h"
#include "CoreTestState.h"
#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "board_generator/BoardGenerator.h"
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
        : rng(seed)
    {
    }

    std::unique_ptr<ZeSuperObjet> objectItem(Class_Document& doc)
    {
        switch (between(0, 12)) {
        case 0:
        case 1:
            return wireItem(doc);
        case 2:
            return nodeItem(doc);
        case 3:
            return busEntry(doc);
        case 4:
        case 5:
        case 6:
            return link(doc);
        case 7:
            return padItem(doc);
        case 8:
        case 9:
            return trackItem(doc);
        case 10:
            return polygonItem(doc);
        case 11:
            return textItem(doc);
        default:
            return roundItem(doc);
        }
    }
    std::unique_ptr<ZeSuperObjet> bus(Class_Document& doc)
    {
        auto bus
            = std::make_unique<ZeLogiqueBus>(0, 0, between(0, 1) ? QStringLiteral("D") : QStringLiteral("A"), &doc);
        bus->X = { point(), point() };
        bus->Y = { point(), point() };
        bus->CalcMinMax();
        return bus;
    }
    int32_t between(int32_t low, int32_t high) { return std::uniform_int_distribution<int32_t>(low, high)(rng); }
    int32_t point() { return between(0, Cases) * Pas; }
    int32_t pointCarte() { return between(0, CasesCarte) * Pas; }

private:
    std::unique_ptr<ZeSuperObjet> wireItem(Class_Document& doc)
    {
        auto wire = std::make_unique<ZeLogiqueCourbe>(0, 0, ZeLogiqueCourbe::StyleFil, &doc);
        vertexList(wire->X, wire->Y, between(2, 3));
        wire->CalcMinMax();
        return wire;
    }
    std::unique_ptr<ZeSuperObjet> nodeItem(Class_Document& doc)
    {
        auto node = std::make_unique<ZeLogiqueNoeud>(point(), point(), &doc);
        if (between(0, 2) == 0)
            node->Nom_Potentiel = between(0, 1) ? QStringLiteral("GND") : QStringLiteral("vcc");
        return node;
    }
    std::unique_ptr<ZeSuperObjet> busEntry(Class_Document& doc)
    {
        return std::make_unique<ZeLogiqueIOBus>(
            point(), point(), QString::number(between(0, 2)), between(0, 1) ? 1 : -1, &doc);
    }
    std::unique_ptr<ZeSuperObjet> link(Class_Document& doc)
    {
        // Links share a few schematic points, so that nets span several copper groups.
        const int32_t x = between(0, 3) * Pas;
        const int32_t y = between(0, 3) * Pas;
        return std::make_unique<ZeLien>(x, y, pointCarte(), pointCarte(), &doc);
    }
    std::unique_ptr<ZeSuperObjet> padItem(Class_Document& doc)
    {
        // A pad of another shape lists that shape in its place, which follows its renumberings.
        if (between(0, 3) == 0)
            return std::make_unique<ZeRoutagePastilleEtendue>(0, 0, 300, polygonItem(doc), &doc);
        Variables::PastilleLargeur = between(1, 6) * 200;
        Variables::PastilleHauteur = between(1, 6) * 200;
        return std::make_unique<ZeRoutagePastille>(pointCarte(), pointCarte(), &doc);
    }
    std::unique_ptr<ZeSuperObjet> trackItem(Class_Document& doc)
    {
        doc.RoutageCoucheDeTravail = between(2, 3);
        auto track = std::make_unique<ZeRoutageCourbe>(&doc);
        track->X = { pointCarte() };
        track->Y = { pointCarte() };
        for (int32_t i = between(1, 2); i > 0; --i) {
            track->X.push_back(track->X.back() + between(-2, 2) * Pas + (between(0, 1) ? 0 : between(0, Pas)));
            track->Y.push_back(track->Y.back() + between(-2, 2) * Pas);
        }
        track->Epaisseur.assign(track->X.size(), 300);
        track->CalcMinMax();
        return track;
    }
    std::unique_ptr<ZeSuperObjet> polygonItem(Class_Document& doc)
    {
        const int32_t x = pointCarte();
        const int32_t y = pointCarte();
        auto polygon
            = std::make_unique<ZeRoutagePolygone>(x, y, x + between(1, 2) * Pas, y + between(1, 2) * Pas, &doc);
        polygon->Couche_R = between(2, 3);
        polygon->Plein = between(0, 1) == 1;
        return polygon;
    }
    // A text on a copper layer touches what its box does.
    std::unique_ptr<ZeSuperObjet> textItem(Class_Document& doc)
    {
        doc.RoutageCoucheDeTravail = between(2, 3);
        return std::make_unique<ZeRoutageNewTexte>(QStringLiteral("T1"), pointCarte(), pointCarte(), &doc);
    }
    std::unique_ptr<ZeSuperObjet> roundItem(Class_Document& doc)
    {
        const int32_t x = pointCarte();
        const int32_t y = pointCarte();
        auto circle = std::make_unique<ZeRoutageRond>(x, y, x + between(-2, 2) * Pas, y + between(-2, 2) * Pas, &doc);
        circle->Couche_R = between(2, 3);
        return circle;
    }
    void vertexList(std::vector<int32_t>& xs, std::vector<int32_t>& ys, int32_t count)
    {
        xs.clear();
        ys.clear();
        for (int32_t i = 0; i < count; ++i) {
            // Half the segments end on a grid point, the others anywhere on it.
            xs.push_back(between(0, 1) ? point() : between(0, Cases * Pas));
            ys.push_back(point());
        }
    }

    std::mt19937 rng;
};

// The ratsnest shown is checked against one drawn afresh at every state.
std::string state(Class_Document& doc)
{
    std::ostringstream out;
    // Each object's numbers, and the name it gives its net.
    for (const auto& object : doc.Objets)
        out << object->Potentiel_L << '/' << object->Potentiel_R << object->Electric_Nommer_Potentiel().toStdString()
            << ' ';
    // Read as constants: a write would copy a table the undo snapshot shares.
    out << "\nnets:";
    for (const ObjetPotentiel& net : std::as_const(doc.Electric_Potentiels))
        out << ' ' << net.Numero_Potentiel << '[' << net.Names.join(',').toStdString() << ']' << net.CourtCircuit
            << net.Finished;
    out << "\ngroups:";
    for (const int32_t group : std::as_const(doc.Electric_Groupes_Pistes))
        out << ' ' << group;
    const RatsnestMeasure shown = RatsnestMeasure::of(doc.ratsnestLines());
    const RatsnestMeasure fresh = ConnectivityReference::freshRatsnest(doc);
    if (!(shown == fresh))
        ADD_FAILURE() << "ratsnest shown: " << shown.text() << "\nfresh:          " << fresh.text();
    out << "\nlines: " << shown.text();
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
::testing::AssertionResult partsOfTheContacts(const ElectricList& list, bool schematic)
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
        for (Class_Document* doc : { &indexed, &reference }) {
            Generateur generator(seed);
            for (int32_t i = 0; i < 2; ++i)
                doc->Objets.push_back(generator.bus(*doc));
            for (int32_t i = 0; i < count; ++i)
                doc->Objets.push_back(generator.objectItem(*doc));
        }
    }
    void verify()
    {
        VerifDeFond(indexed, true, true, true).Event_Run();
        ConnectivityReference::Verification(reference);
    }
    void add(Generateur& one, Generateur& two)
    {
        indexed.Objet_Ajouter(one.objectItem(indexed), true);
        reference.Objet_Ajouter(two.objectItem(reference), true);
    }
    void select(const std::vector<size_t>& indexes)
    {
        for (Class_Document* doc : { &indexed, &reference }) {
            doc->Selection_Desselectionner();
            for (const size_t index : indexes) {
                if (!doc->Objets[index]->IsSelected) {
                    doc->Objets[index]->Selectionner();
                    doc->ObjetsSelectionnes.push_back(doc->Objets[index].get());
                }
            }
        }
    }
    void moveSelection(int32_t dx, int32_t dy, View side)
    {
        for (Class_Document* doc : { &indexed, &reference }) {
            doc->keepForUndo(doc->ObjetsSelectionnes);
            for (ZeSuperObjet* object : doc->ObjetsSelectionnes)
                object->Translater(dx, dy, side);
        }
        indexed.Electric_Potentiel_Selection_L();
        indexed.Electric_Potentiel_Selection_R();
        reference.Electric_Potentiel_Selection_L();
        ConnectivityReference::Selection_R(reference);
    }
    void removeSelection()
    {
        indexed.Selection_Supprimer();
        reference.Selection_Supprimer();
    }
    void ratsnest()
    {
        indexed.Electric_Chevelu(true);
        reference.Electric_Chevelu(true);
    }

    Class_Document indexed;
    Class_Document reference;
};

// The indexed document has what the plain computation gives, and its nets
// and groups follow the contacts.
::testing::AssertionResult plainAndFollowingTheContacts(Paire& pair)
{
    if (state(pair.indexed) != state(pair.reference))
        return ::testing::AssertionFailure() << "indexed\n"
                                             << state(pair.indexed) << "\nplain\n"
                                             << state(pair.reference);
    return contactsHold(pair.indexed);
}

// Builds the contact indexes of the runs that ask for both lists on threads
// of their own, however short the lists.
struct ContactsSurDesFils {
    ContactsSurDesFils() { NetTables::EntriesPerThread = 1; }
    ~ContactsSurDesFils() { NetTables::EntriesPerThread = beforeEdit; }
    size_t beforeEdit = NetTables::EntriesPerThread;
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
        Variables::PastilleLargeur = widthValue;
        Variables::PastilleHauteur = heightValue;
    }

    int32_t widthValue = Variables::PastilleLargeur;
    int32_t heightValue = Variables::PastilleHauteur;
};

TEST_P(ConnectivityDifferential, IndexedChecksGiveThePlainResults)
{
    const uint32_t seed = GetParam();
    const ContactsSurDesFils threads;
    Paire pair(seed, 60);
    pair.verify();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "whole check, seed " << seed;
    ASSERT_TRUE(contactsHold(pair.indexed)) << "whole check, seed " << seed;

    Generateur one(seed + 1000);
    Generateur two(seed + 1000);
    Generateur choice(seed + 2000);
    for (int32_t step = 0; step < 12; ++step) {
        pair.add(one, two);
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "addition " << step << ", seed " << seed;
        ASSERT_TRUE(contactsHold(pair.indexed)) << "addition " << step << ", seed " << seed;
    }
    for (int32_t step = 0; step < 8; ++step) {
        // One object, or many so that the selection spans big nets and groups.
        std::vector<size_t> indexes;
        for (int32_t k = step % 4 < 2 ? 1 : 12; k > 0; --k)
            indexes.push_back(
                static_cast<size_t>(choice.between(2, static_cast<int32_t>(pair.indexed.Objets.size()) - 1)));
        pair.select(indexes);
        if (step % 2 == 0) {
            pair.moveSelection(choice.between(-2, 2) * Pas, choice.between(-2, 2) * Pas,
                choice.between(0, 1) == 1 ? View::Schematic : View::Board);
            ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "move " << step << ", seed " << seed;
            ASSERT_TRUE(contactsHold(pair.indexed)) << "move " << step << ", seed " << seed;
        } else {
            pair.removeSelection();
            ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "deletion " << step << ", seed " << seed;
            ASSERT_TRUE(contactsHold(pair.indexed)) << "deletion " << step << ", seed " << seed;
        }
    }
    pair.ratsnest();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "ratsnest, seed " << seed;
    pair.verify();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "second whole check, seed " << seed;
    ASSERT_TRUE(contactsHold(pair.indexed)) << "second whole check, seed " << seed;
}

// A copper outline far larger than the board, whose box covers more cells
// of a contact index than one member may, its edges crossing the board
// along both diagonals: what they cross touches it, in a whole check and
// in the additions and moves after it.
TEST_P(ConnectivityDifferential, AnOutlineLargerThanTheBoardTouchesWhatItsEdgesCross)
{
    const uint32_t seed = GetParam();
    // Enough members that the index's cells are smaller than a tenth of the outline.
    Paire pair(seed, 140);
    for (Class_Document* doc : { &pair.indexed, &pair.reference }) {
        auto outline = std::make_unique<ZeRoutagePolygone>(false, doc);
        const int32_t far = 2 * CasesCarte * Pas;
        const int32_t middle = CasesCarte * Pas / 2;
        outline->X = { -far, far, far, middle, -far };
        outline->Y = { -far, -far, far, middle, far };
        outline->Couche_R = 2;
        outline->Plein = false;
        outline->CalcMinMax();
        doc->Objets.push_back(std::move(outline));
    }
    pair.verify();
    ASSERT_TRUE(plainAndFollowingTheContacts(pair)) << "whole check, seed " << seed;
    Generateur added(seed + 17000);
    Generateur addedAlike(seed + 17000);
    Generateur moves(seed + 18000);
    for (int32_t step = 0; step < 12; ++step) {
        if (step % 2 == 0) {
            pair.add(added, addedAlike);
        } else {
            const int32_t last = static_cast<int32_t>(pair.indexed.Objets.size()) - 1;
            pair.select({ static_cast<size_t>(moves.between(2, last)) });
            pair.moveSelection(moves.between(-2, 2) * Pas, moves.between(-2, 2) * Pas, View::Board);
        }
        ASSERT_TRUE(plainAndFollowingTheContacts(pair)) << "edit " << step << ", seed " << seed;
    }
}

// A wire of the schematic through the points given.
std::unique_ptr<ZeSuperObjet> wireThrough(Class_Document& doc, std::vector<int32_t> xs, std::vector<int32_t> ys)
{
    auto wire = std::make_unique<ZeLogiqueCourbe>(0, 0, ZeLogiqueCourbe::StyleFil, &doc);
    wire->X = std::move(xs);
    wire->Y = std::move(ys);
    wire->CalcMinMax();
    return wire;
}

// A node that names the net at its point.
std::unique_ptr<ZeSuperObjet> namedNode(Class_Document& doc, int32_t x, int32_t y, const QString& name)
{
    auto node = std::make_unique<ZeLogiqueNoeud>(x, y, &doc);
    node->Nom_Potentiel = name;
    return node;
}

// Three nets: a long unnamed one, "GND" and "VCC", behind wires that touch
// nothing; the loose wires go, which moves every other entry in the list.
// A wire then joins the long net to "GND", which takes its members, and
// another "GND" to "VCC", which takes "GND"'s: every member of "GND",
// those it had before the delete among them, is found for it.
TEST(ConnectivityDifferentialCases, NetsJoinedAfterADeleteMovedTheirEntriesFindEveryMember)
{
    Paire pair(1, 0);
    for (Class_Document* doc : { &pair.indexed, &pair.reference }) {
        doc->Objets.push_back(namedNode(*doc, 0, 4 * Pas, QStringLiteral("GND")));
        doc->Objets.push_back(wireThrough(*doc, { 0, Pas }, { 4 * Pas, 4 * Pas }));
        doc->Objets.push_back(namedNode(*doc, 0, 8 * Pas, QStringLiteral("VCC")));
        doc->Objets.push_back(wireThrough(*doc, { 0, Pas }, { 8 * Pas, 8 * Pas }));
        for (int32_t k = 0; k < 5; ++k)
            doc->Objets.push_back(wireThrough(*doc, { k * Pas, (k + 1) * Pas }, { 0, 0 }));
        for (int32_t k = 0; k < 4; ++k)
            doc->Objets.push_back(
                wireThrough(*doc, { (10 + 2 * k) * Pas, (11 + 2 * k) * Pas }, { 10 * Pas, 10 * Pas }));
    }
    pair.verify();
    ASSERT_EQ(state(pair.indexed), state(pair.reference));
    const size_t loose = pair.indexed.Objets.size() - 4;
    pair.select({ loose, loose + 1, loose + 2, loose + 3 });
    pair.removeSelection();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "delete";
    for (Class_Document* doc : { &pair.indexed, &pair.reference })
        doc->Objet_Ajouter(wireThrough(*doc, { Pas, Pas }, { 0, 4 * Pas }), true);
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "long net to GND";
    for (Class_Document* doc : { &pair.indexed, &pair.reference })
        doc->Objet_Ajouter(wireThrough(*doc, { Pas, Pas }, { 4 * Pas, 8 * Pas }), true);
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "GND to VCC";
}

// Saving lists each link a second time in the schematic list, until the
// next extraction; the checks that follow must read each entry's net from
// the object, whichever of its places they meet.
TEST_P(ConnectivityDifferential, LinksListedTwiceGiveThePlainResults)
{
    const uint32_t seed = GetParam();
    Paire pair(seed, 80);
    pair.verify();
    for (Class_Document* doc : { &pair.indexed, &pair.reference })
        for (const auto& object : doc->Objets)
            if (dynamic_cast<ZeLien*>(object.get()) != nullptr)
                doc->Electric_List_Objet_Schema.push_back(object.get());
    Generateur choice(seed + 5000);
    for (int32_t step = 0; step < 12; ++step) {
        std::vector<size_t> indexes;
        for (size_t i = 2; i < pair.indexed.Objets.size(); ++i)
            if (choice.between(0, 3) == 0)
                indexes.push_back(i);
        pair.select(indexes);
        const View side = choice.between(0, 1) == 1 ? View::Schematic : View::Board;
        pair.moveSelection(choice.between(-2, 2) * Pas, choice.between(-2, 2) * Pas, side);
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "move " << step << ", seed " << seed;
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
    pair.verify();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "whole check, seed " << seed;
    Generateur one(seed + 3000);
    Generateur two(seed + 3000);
    Generateur choice(seed + 4000);
    for (int32_t round = 0; round < 3; ++round) {
        // A third to two thirds of the objects, the two buses aside.
        const int32_t share = choice.between(1, 2);
        std::vector<size_t> indexes;
        for (size_t i = 2; i < pair.indexed.Objets.size(); ++i)
            if (choice.between(0, 2) < share)
                indexes.push_back(i);
        pair.select(indexes);
        pair.removeSelection();
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "deletion " << round << ", seed " << seed;
        ASSERT_TRUE(contactsHold(pair.indexed)) << "deletion " << round << ", seed " << seed;
        for (int32_t added = 0; added < 40; ++added)
            pair.add(one, two);
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "additions " << round << ", seed " << seed;
    }
}

std::vector<uint32_t> sorted(std::vector<uint32_t> indexes)
{
    std::ranges::sort(indexes);
    return indexes;
}

// The members of the list that the object touches, among the candidates.
std::vector<size_t> touches(Class_Document& doc, View side, ZeSuperObjet& object, std::span<const size_t> candidates)
{
    const auto& list = side == View::Schematic ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
    std::vector<size_t> found;
    for (const size_t i : candidates) {
        ZeSuperObjet& member = *list[i];
        const bool touch = side == View::Schematic
            ? object.Electric_Touche_L(member) || member.Electric_Touche_L(object)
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
        if (sorted(kept->groupMembers(group)) != sorted(fresh->groupMembers(group)))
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
        if (sorted(kept->boardNetMembers(net)) != sorted(fresh->boardNetMembers(net))
            || sorted(kept->schematicNetMembers(net)) != sorted(fresh->schematicNetMembers(net)))
            differ("members of net", net);
        if (kept->groupCount(net) != fresh->groupCount(net) || kept->netIndex(net) != fresh->netIndex(net))
            differ("groups or place of net", net);
    }
    const auto relays = [](const NetTables& tables) {
        return std::multiset<const ZeSuperObjet*>(tables.relays().begin(), tables.relays().end());
    };
    if (relays(*kept) != relays(*fresh))
        differ("relays, kept", kept->relays().size());
    for (const View side : { View::Schematic, View::Board }) {
        const auto& list = side == View::Schematic ? doc.Electric_List_Objet_Schema : doc.Electric_List_Objet_Routage;
        for (size_t i = 0; kept->valuesReliable(side) && i < list.size(); ++i)
            if ((side == View::Schematic ? kept->schematicNetAt(i) : kept->boardGroupAt(i))
                    != (side == View::Schematic ? list[i]->Potentiel_L : list[i]->Potentiel_R)
                || (side == View::Board && kept->boardNetAt(i) != list[i]->Potentiel_L))
                differ("number held for an entry of list", side == View::Schematic);
        for (ZeSuperObjet* object : list) {
            bool sure = false;
            const std::span<const size_t> answer = kept->candidates(side, *object, sure);
            const std::vector<size_t> mine(answer.begin(), answer.end());
            if (!std::ranges::is_sorted(mine)
                || touches(doc, side, *object, mine)
                    != touches(doc, side, *object, fresh->candidates(side, *object, sure)))
                differ("contacts of an entry of list", side == View::Schematic);
        }
    }
    kept->keep();
    return result;
}

// Edit after edit on one board, the tables the document keeps between them
// give the plain results: moves and turns of one or a few objects, a drag
// that recomputes once at the end, an object moved without a recomputation,
// and now and then an addition or a delete, which the tables follow.
TEST_P(ConnectivityDifferential, KeptTablesGiveThePlainResultsEditAfterEdit)
{
    const uint32_t seed = GetParam();
    Paire pair(seed, 80);
    pair.verify();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "whole check, seed " << seed;
    Generateur one(seed + 5000);
    Generateur two(seed + 5000);
    Generateur choice(seed + 6000);
    bool stale = false;
    for (int32_t step = 0; step < 40; ++step) {
        std::vector<size_t> indexes;
        for (int32_t k = choice.between(1, 5); k > 0; --k)
            indexes.push_back(
                static_cast<size_t>(choice.between(2, static_cast<int32_t>(pair.indexed.Objets.size()) - 1)));
        pair.select(indexes);
        const int32_t dx = choice.between(-2, 2) * Pas;
        const int32_t dy = choice.between(-2, 2) * Pas;
        const std::vector<ZeSuperObjet*>& moved = pair.reference.ObjetsSelectionnes;
        switch (choice.between(0, 10)) {
        case 0:
            pair.add(one, two);
            break;
        case 1:
            pair.removeSelection();
            break;
        case 3:
            // Its nets left as they were, as some property edits do.
            for (Class_Document* doc : { &pair.indexed, &pair.reference }) {
                doc->keepForUndo(*doc->Objets[indexes.front() - 1]);
                doc->Objets[indexes.front() - 1]->Translater(dx, dy, View::Board);
            }
            stale = true;
            break;
        case 4:
            pair.reference.Annuler_Sauver();
            pair.indexed.Selection_Tourner(dx, dy, 90, View::Board);
            pair.reference.keepForUndo(moved);
            MethodesGlobales::Obj_Tourner(moved, dx, dy, 90, View::Board);
            ConnectivityReference::Selection_R(pair.reference);
            break;
        case 5: {
            const ButtonDown held(pair.indexed);
            for (int32_t k = 0; k < 3; ++k)
                pair.indexed.Selection_Translater(dx, dy, View::Board);
        }
            pair.indexed.Electric_Potentiel_Selection_R();
            pair.reference.keepForUndo(moved);
            MethodesGlobales::Obj_Translation(moved, 3 * dx, 3 * dy, View::Board);
            ConnectivityReference::Selection_R(pair.reference);
            break;
        default:
            pair.indexed.Annuler_Sauver();
            pair.reference.Annuler_Sauver();
            pair.indexed.Selection_Translater(dx, dy, View::Board);
            pair.reference.keepForUndo(moved);
            MethodesGlobales::Obj_Translation(moved, dx, dy, View::Board);
            ConnectivityReference::Selection_R(pair.reference);
        }
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "edit " << step << ", seed " << seed;
        // Once an object moved without a recomputation, the nets need not
        // follow the contacts.
        ASSERT_TRUE(stale || contactsHold(pair.indexed)) << "edit " << step << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(pair.indexed)) << "edit " << step << ", seed " << seed;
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
        clone->Translater(Pas, 0, View::Board);
        clone->CalcMinMax();
        made.push_back(std::move(clone));
    }
    return made;
}

// Objects added in one batch give what adding them one at a time gives with
// the plain computation: new objects and clones, in batches small and big,
// through the tables a check or an edit left, after a delete that they
// followed, and the members of a group handed back by its dissolution.
TEST_P(ConnectivityDifferential, BatchedAdditionsGiveTheResultsOfAddingOneByOne)
{
    const uint32_t seed = GetParam();
    Paire pair(seed, 60);
    pair.verify();
    Generateur one(seed + 7000);
    Generateur two(seed + 7000);
    Generateur choice(seed + 8000);
    const auto someObjects = [&](int32_t count) {
        std::vector<size_t> indexes;
        for (int32_t k = 0; k < count; ++k)
            indexes.push_back(
                static_cast<size_t>(choice.between(2, static_cast<int32_t>(pair.indexed.Objets.size()) - 1)));
        std::ranges::sort(indexes);
        indexes.erase(std::ranges::unique(indexes).begin(), indexes.end());
        return indexes;
    };
    for (int32_t round = 0; round < 8; ++round) {
        const int32_t count = std::array { 25, 1, 3, 12, 30, 2, 9, 40 }[static_cast<size_t>(round)];
        if (round % 4 == 2) {
            // The kept tables follow the delete.
            pair.select(someObjects(4));
            pair.removeSelection();
        }
        if (round % 2 == 0) {
            std::vector<std::unique_ptr<ZeSuperObjet>> batch;
            for (int32_t k = 0; k < count; ++k) {
                batch.push_back(one.objectItem(pair.indexed));
                pair.reference.Objet_Ajouter(two.objectItem(pair.reference), true);
            }
            pair.indexed.Objets_Ajouter(std::move(batch));
        } else {
            const std::vector<size_t> sources = someObjects(count);
            pair.indexed.Objets_Ajouter(clones(pair.indexed, sources));
            for (auto& clone : clones(pair.reference, sources))
                pair.reference.Objet_Ajouter(std::move(clone), true);
        }
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "batch " << round << ", seed " << seed;
        ASSERT_TRUE(contactsHold(pair.indexed)) << "batch " << round << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(pair.indexed)) << "batch " << round << ", seed " << seed;
    }
    pair.select(someObjects(20));
    for (Class_Document* doc : { &pair.indexed, &pair.reference }) {
        doc->Selection_Assembler();
        doc->Selection_Dissocier();
    }
    // Members keep the numbers they carry, touching or not, as they always did.
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "group dissolved, seed " << seed;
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
    pair.verify();
    Generateur one(seed + 9000);
    Generateur two(seed + 9000);
    Generateur choice(seed + 10000);
    Class_Document& doc = pair.indexed;
    const auto someObjects = [&](int32_t count) {
        std::vector<size_t> indexes;
        for (int32_t k = 0; k < count; ++k)
            indexes.push_back(static_cast<size_t>(choice.between(2, static_cast<int32_t>(doc.Objets.size()) - 1)));
        return indexes;
    };
    for (int32_t step = 0; step < 12; ++step) {
        const int32_t kind = choice.between(0, 4);
        std::vector<size_t> selected = someObjects(choice.between(1, 8));
        if (kind == 3)
            std::erase_if(selected, [&doc](size_t i) { return doc.Objets[i]->Routage; });
        pair.select(selected);
        const std::string before = state(doc);
        if (kind == 0) {
            doc.Annuler_Sauver();
            doc.Objets_Ajouter(clones(doc, someObjects(choice.between(1, 20))));
        } else if (kind == 1) {
            doc.Selection_Dupliquer();
        } else if (kind == 2) {
            doc.Selection_Supprimer();
        } else {
            // Schematic objects alone moved on the schematic, or any moved on either view.
            doc.Annuler_Sauver();
            doc.Selection_Translater(2540, 0, kind == 3 || choice.between(0, 1) == 1 ? View::Schematic : View::Board);
        }
        doc.Annuler();
        ASSERT_EQ(state(doc), before) << "undo of edit " << kind << ", step " << step << ", seed " << seed;
        pair.add(one, two);
        ASSERT_TRUE(contactsHold(doc)) << "addition after undo of edit " << kind << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(doc)) << "addition after undo of edit " << kind << ", seed " << seed;
    }
    pair.verify();
    ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "whole check, seed " << seed;
}

// The electrical lists hold what a rebuild gives, in its order, which the
// nets of the next edits depend on.
::testing::AssertionResult listsAsARebuildGives(Class_Document& doc)
{
    const std::array<ElectricList, 3> kept { doc.Electric_List_Objet_Schema, doc.Electric_List_Objet_Routage,
        doc.Electric_List_Bus };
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
    Generateur choice(seed + 12000);
    Class_Document& doc = pair.indexed;
    const auto group = [&] {
        std::vector<size_t> indexes;
        for (int32_t k = choice.between(2, 15); k > 0; --k)
            indexes.push_back(static_cast<size_t>(choice.between(2, static_cast<int32_t>(doc.Objets.size()) - 1)));
        std::ranges::sort(indexes);
        indexes.erase(std::ranges::unique(indexes).begin(), indexes.end());
        pair.select(indexes);
        for (Class_Document* document : { &pair.indexed, &pair.reference })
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
            pair.verify();
        // The groups, with an object that is no group.
        std::vector<size_t> chosen { doc.Objets.size() - 1, 2 };
        if (round % 2 == 1)
            chosen.push_back(doc.Objets.size() - 2);
        pair.select(chosen);
        const std::string before = state(doc);
        const std::array<ElectricList, 3> listsBefore { doc.Electric_List_Objet_Schema, doc.Electric_List_Objet_Routage,
            doc.Electric_List_Bus };
        for (Class_Document* document : { &pair.indexed, &pair.reference })
            document->Selection_Dissocier();
        const std::string ungrouped = state(doc);
        ASSERT_EQ(ungrouped, state(pair.reference)) << "ungroup " << round << ", seed " << seed;
        ASSERT_TRUE(doc.DocSauve->ungroupedLists.has_value()) << "ungroup " << round << " moved no entry";
        ASSERT_TRUE(tablesAgree(doc)) << "ungroup " << round << ", seed " << seed;
        doc.Annuler();
        ASSERT_EQ(state(doc), before) << "undo of ungroup " << round << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(doc)) << "undo of ungroup " << round << ", seed " << seed;
        const std::array<size_t, 3> sizesAfter { doc.Electric_List_Objet_Schema.size(),
            doc.Electric_List_Objet_Routage.size(), doc.Electric_List_Bus.size() };
        for (size_t i = 0; i < listsBefore.size(); ++i)
            ASSERT_EQ(listsBefore[i].size(), sizesAfter[i]) << "undo of ungroup " << round << ", seed " << seed;
        ASSERT_TRUE(listsAsARebuildGives(doc)) << "undo of ungroup " << round << ", seed " << seed;
        for (const size_t index : chosen)
            doc.Selectionner_InvEtat(doc.Objets[index].get());
        doc.Selection_Dissocier();
        ASSERT_EQ(state(doc), ungrouped) << "ungroup again " << round << ", seed " << seed;
        ASSERT_TRUE(listsAsARebuildGives(doc)) << "ungroup again " << round << ", seed " << seed;
        pair.add(one, two);
        ASSERT_TRUE(tablesAgree(doc)) << "addition after ungroup " << round << ", seed " << seed;
    }
    ASSERT_EQ(state(doc), state(pair.reference)) << "after the last addition, seed " << seed;
    pair.verify();
    ASSERT_EQ(state(doc), state(pair.reference)) << "whole check, seed " << seed;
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
    pair.verify();
    Generateur choice(seed + 14000);
    const auto someObjects = [&] {
        std::vector<size_t> indexes;
        for (int32_t k = choice.between(3, 10); k > 0; --k)
            indexes.push_back(
                static_cast<size_t>(choice.between(2, static_cast<int32_t>(pair.indexed.Objets.size()) - 1)));
        return indexes;
    };
    for (int32_t round = 0; round < 4; ++round) {
        pair.select(someObjects());
        for (Class_Document* doc : { &pair.indexed, &pair.reference }) {
            doc->Selection_Dupliquer();
            doc->Purger();
        }
        ASSERT_TRUE(tablesAgree(pair.indexed)) << "purge " << round << ", seed " << seed;
        pair.select(someObjects());
        pair.moveSelection(Pas, -Pas, round % 2 == 0 ? View::Schematic : View::Board);
        ASSERT_EQ(state(pair.indexed), state(pair.reference)) << "move after purge " << round << ", seed " << seed;
        ASSERT_TRUE(tablesAgree(pair.indexed)) << "move after purge " << round << ", seed " << seed;
    }
}

// An editing command as the window gives it, on one document; the same
// selection and arguments on both documents of a pair.
struct EditCommand {
    const char* nameText;
    std::function<void(Class_Document&, View side)> run;
    // What readies the selection, before the state the Undo gives back.
    std::function<void(Class_Document&)> prepare = [](Class_Document&) {};
};

// The selection's board objects, from every layer, to one layer.
void moveToLayer(Class_Document& doc, int32_t target)
{
    doc.Annuler_Sauver();
    for (int32_t layer = 1; layer <= doc.lastLayerIndex(); ++layer)
        doc.Couches_Changer(true, layer, target, true);
    doc.Electric_Potentiel_Selection_R();
}

// A copper track with a repeated vertex, which a purge takes out.
void addDegenerateTrack(Class_Document& doc)
{
    auto track = std::make_unique<ZeRoutageCourbe>(&doc);
    track->Couche_R = 2;
    track->X = { Pas, Pas, 3 * Pas };
    track->Y = { 2 * Pas, 2 * Pas, 2 * Pas };
    track->Epaisseur.assign(track->X.size(), 300);
    track->CalcMinMax();
    doc.Objet_Ajouter(std::move(track), true);
}

const EditCommand commands[] = {
    { "duplicate", [](Class_Document& doc, View) { doc.Selection_Dupliquer(); } },
    { "paste",
        [](Class_Document& doc, View) {
            std::vector<size_t> sources;
            for (ZeSuperObjet* object : doc.ObjetsSelectionnes)
                for (size_t i = 0; i < doc.Objets.size(); ++i)
                    if (doc.Objets[i].get() == object)
                        sources.push_back(i);
            doc.Annuler_Sauver();
            doc.Objets_Ajouter(clones(doc, sources));
        } },
    { "delete", [](Class_Document& doc, View) { doc.Selection_Supprimer(); } },
    { "arrow key",
        [](Class_Document& doc, View side) {
            doc.Annuler_Sauver();
            doc.Selection_Translater(Pas, 0, side);
        } },
    { "mouse drag",
        [](Class_Document& doc, View side) {
            doc.Annuler_Sauver();
            {
                const ButtonDown held(doc);
                for (int32_t step = 0; step < 3; ++step)
                    doc.Selection_Translater(Pas, -Pas, side);
            }
            doc.Selection_Translater_VerifElec(side);
        } },
    { "rotate", [](Class_Document& doc, View side) { doc.Selection_Tourner(Pas, 2 * Pas, 90, side); } },
    { "mirror",
        [](Class_Document& doc, View side) { doc.Selection_Miroir(3 * Pas, Pas, side == View::Schematic, side); } },
    { "sheet",
        [](Class_Document& doc, View) {
            doc.Annuler_Sauver();
            doc.Selection_Changer_Feuille(1);
        } },
    { "layer",
        [](Class_Document& doc, View) {
            doc.Annuler_Sauver();
            doc.Couches_Changer(true, 2, 3, true);
            doc.Electric_Potentiel_Selection_R();
        } },
    // The lists keep what the objects registered before: copper objects
    // leave for a legend layer, and come back.
    { "layer of another kind", [](Class_Document& doc, View) { moveToLayer(doc, 4); } },
    { "copper layer after a legend one", [](Class_Document& doc, View) { moveToLayer(doc, 3); },
        [](Class_Document& doc) {
            doc.Annuler_Sauver();
            doc.Couches_Changer(true, 2, 4, true);
            doc.Electric_ExtractionDesObjets();
        } },
    // Many steps of a few objects: the same boxes told again and again.
    { "long mouse drag",
        [](Class_Document& doc, View side) {
            doc.Annuler_Sauver();
            {
                const ButtonDown held(doc);
                for (int32_t step = 0; step < 60; ++step)
                    doc.Selection_Translater(step % 2 == 0 ? Pas : -Pas, Pas, side);
            }
            doc.Selection_Translater_VerifElec(side);
        } },
    { "group", [](Class_Document& doc, View) { doc.Selection_Assembler(); } },
    { "ungroup", [](Class_Document& doc, View) { doc.Selection_Dissocier(); },
        [](Class_Document& doc) { doc.Selection_Assembler(); } },
    { "properties",
        [](Class_Document& doc, View) {
            doc.Annuler_Sauver();
            doc.Selection_ModifObjets(1, 700);
            doc.Electric_Potentiel_Selection_L();
            doc.Electric_Potentiel_Selection_R();
        } },
    { "number", [](Class_Document& doc, View) { doc.NumeroterLesTextes(); } },
    { "purge", [](Class_Document& doc, View) { doc.Purger(); } },
    // After a purge and a recomputation that keeps tables, over lists as a
    // rebuild gives them: the purge changes nothing, the lists and tables stay.
    { "purge of a clean document", [](Class_Document& doc, View) { doc.Purger(); },
        [](Class_Document& doc) {
            doc.Purger();
            doc.Electric_Potentiel_Selection_R();
        } },
    { "purge of a degenerate track", [](Class_Document& doc, View) { doc.Purger(); },
        [](Class_Document& doc) {
            doc.Purger();
            addDegenerateTrack(doc);
            doc.Electric_Potentiel_Selection_R();
        } },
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
    for (Class_Document* doc : { &pair.indexed, &pair.reference })
        doc->AjouterFeuille(QStringLiteral("2"));
    pair.verify();
    Generateur choice(seed + 13000);
    for (const EditCommand& command : commands) {
        for (int32_t round = 0; round < 2; ++round) {
            std::vector<size_t> indexes;
            for (int32_t k = choice.between(1, 12); k > 0; --k)
                indexes.push_back(
                    static_cast<size_t>(choice.between(2, static_cast<int32_t>(pair.indexed.Objets.size()) - 1)));
            pair.select(indexes);
            const View side = choice.between(0, 1) == 1 ? View::Schematic : View::Board;
            for (Class_Document* doc : { &pair.indexed, &pair.reference })
                command.prepare(*doc);
            const std::string before = state(pair.indexed);
            ASSERT_EQ(before, state(pair.reference)) << command.nameText << " " << round << ", seed " << seed;
            for (Class_Document* doc : { &pair.indexed, &pair.reference })
                command.run(*doc, side);
            ASSERT_EQ(state(pair.indexed), state(pair.reference))
                << command.nameText << " " << round << ", seed " << seed;
            ASSERT_TRUE(tablesAgree(pair.indexed)) << command.nameText << " " << round << ", seed " << seed;
            for (Class_Document* doc : { &pair.indexed, &pair.reference })
                doc->Annuler();
            ASSERT_EQ(state(pair.indexed), before)
                << "undo of " << command.nameText << " " << round << ", seed " << seed;
            ASSERT_EQ(state(pair.reference), before)
                << "undo of " << command.nameText << " " << round << ", seed " << seed;
            ASSERT_TRUE(tablesAgree(pair.indexed))
                << "undo of " << command.nameText << " " << round << ", seed " << seed;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Seeds, ConnectivityDifferential, ::testing::Range(1u, 61u));

// A generated board of the columns and row groups given, checked whole.
BoardGenerator::Board checkedBoard(int32_t columns, int32_t rowGroups)
{
    Variables::VoirChevelu = false;
    BoardGenerator::Options options;
    options.columns = columns;
    options.rowGroups = rowGroups;
    BoardGenerator::Board board = BoardGenerator(options).build();
    VerifDeFond(*board.document, true, true, true).Event_Run();
    return board;
}

// On a board big enough that the tables follow the moved entries in pieces,
// on threads of their own: a delete and an ungroup near the start of the
// lists, and their Undo, leave tables that agree with fresh ones.
TEST(ConnectivityOnABigBoard, TablesFollowingInPiecesAgreeWithFreshOnes)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    const BoardGenerator::Board board = checkedBoard(70, 4);
    Class_Document& doc = *board.document;
    // The lists hold the last objects first: a delete of the last components
    // moves every entry after theirs, an ungroup of the first ones every
    // entry before the members' new places at the front.
    const auto tenComponents = [&doc](bool last) {
        doc.Selection_Desselectionner();
        size_t seen = 0;
        for (size_t i = 0; i < doc.Objets.size(); ++i) {
            ZeSuperObjet* object = doc.Objets[last ? doc.Objets.size() - 1 - i : i].get();
            if (dynamic_cast<ZeEnsemble*>(object) != nullptr && seen++ < 10)
                doc.Selectionner_InvEtat(object);
        }
    };
    const struct {
        const char* name;
        bool last;
        std::function<void()> edit;
    } edits[] = {
        { "delete", true, [&doc] { doc.Selection_Supprimer(); } },
        { "ungroup", false, [&doc] { doc.Selection_Dissocier(); } },
    };
    for (const auto& [name, last, edit] : edits) {
        tenComponents(last);
        const std::string before = state(doc);
        edit();
        ASSERT_NE(doc.keptNetTables(), nullptr) << name;
        EXPECT_TRUE(tablesAgree(doc)) << name;
        doc.Annuler();
        EXPECT_EQ(state(doc), before) << "undo of " << name;
        EXPECT_TRUE(tablesAgree(doc)) << "undo of " << name;
    }
}

// The last components, whose entries stand first in the lists: the others
// move at each delete and its Undo.
void selectLastComponents(Class_Document& doc)
{
    doc.Selection_Desselectionner();
    size_t seen = 0;
    for (auto object = doc.Objets.rbegin(); object != doc.Objets.rend(); ++object)
        if (dynamic_cast<ZeEnsemble*>(object->get()) != nullptr && seen++ < 3)
            doc.Selectionner_InvEtat(object->get());
}

// An edit that lets entries leave the lists, made again and again: the
// delete of the last components and its Undo, which files the entries that
// come back under the keys of those that left before; their duplicate and
// its Undo, which cuts the lists back; their duplicate and the delete of the
// copies. Round after round no more keys are given than after the first,
// an Undo gives the board back as it was, and the kept tables still find
// every entry.
struct RepeatedEdit {
    const char* name;
    std::function<void(Class_Document&)> edit;
    bool undone;
};

class KeysOfEntriesThatLeft : public ::testing::TestWithParam<RepeatedEdit> { };

TEST_P(KeysOfEntriesThatLeft, AreGivenAgainAndTheTablesStillAgree)
{
    CoreTestState core;
    RecordingErrorDisplay errors;
    const BoardGenerator::Board board = checkedBoard(2, 1);
    Class_Document& doc = *board.document;
    const std::string before = state(doc);
    size_t firstRoundKeys = 0;
    for (int32_t round = 0; round < 40; ++round) {
        selectLastComponents(doc);
        GetParam().edit(doc);
        ASSERT_NE(doc.keptNetTables(), nullptr) << "round " << round;
        const size_t keys = doc.electricListKeys[0].size() + doc.electricListKeys[1].size();
        if (round == 0)
            firstRoundKeys = keys;
        ASSERT_LE(keys, firstRoundKeys) << "round " << round;
    }
    const std::string edited = state(doc);
    if (GetParam().undone)
        EXPECT_EQ(edited, before);
    // The objects that came back move away: the tables find them to give
    // them their new nets.
    selectLastComponents(doc);
    doc.edit([&doc] { doc.Selection_Translater(7 * doc.gridStep(View::Board), 0, View::Board); },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, View::Board));
    EXPECT_NE(state(doc), edited);
    EXPECT_TRUE(tablesAgree(doc));
}

INSTANTIATE_TEST_SUITE_P(Edits, KeysOfEntriesThatLeft,
    ::testing::Values(RepeatedEdit { "DeleteAndUndo",
                          [](Class_Document& doc) {
                              doc.Selection_Supprimer();
                              doc.Annuler();
                          },
                          true },
        RepeatedEdit { "DuplicateAndUndo",
            [](Class_Document& doc) {
                doc.Selection_Dupliquer();
                doc.Annuler();
            },
            true },
        RepeatedEdit { "DuplicateAndDeleteTheCopies",
            [](Class_Document& doc) {
                doc.Selection_Dupliquer();
                doc.Selection_Supprimer();
            },
            false }),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
