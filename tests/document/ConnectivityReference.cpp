/*
 * Works out by touch which objects are electrically joined, and keeps the result as numbers on the
 * objects and entries in the document's tables. Nets are Potentiel_L, numbered from 1000 up and
 * settled among the schematic objects; copper groups are Potentiel_R, numbered from -1000 down and
 * settled among the board objects. Objects flagged Schema on the board list, the links, bring
 * their net to the copper they touch, so schematic numbers must be settled before they are spread
 * over the board. While TotalVerif is set, the schematic check of one object leaves that spreading
 * to its caller.
 */
#include "ConnectivityReference.h"

#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "objects/ZeSuperCheveu.h"
#include "objects/ZeSuperObjet.h"

#include <algorithm>

namespace {

// Callers take the length of these lists as a count of distinct nets or groups (one group means
// finished, two nets a short circuit), so they depend on a repeated value not being entered twice.
void add(std::vector<int32_t>& list, int32_t value)
{
    MethodesGlobales::Table_Ajoute_Entree(list, value);
}

template <class List> bool contains(const List& list, int32_t value)
{
    return std::ranges::find(list, value) != list.end();
}

} // namespace

// Either object's touch test is enough to join them. Without a neighbour, an object that has a net
// keeps it; one at 0 gets a net by name or a new one, so distant objects of the same name share a
// net.
void ConnectivityReference::Electric_Verif_ObjetL(Class_Document& d, ZeSuperObjet& object)
{
    std::vector<int32_t> nets;
    for (ZeSuperObjet* member : d.Electric_List_Objet_Schema)
        if (member != &object && member->Potentiel_L != 0
            && (object.Electric_Touche_L(*member) || member->Electric_Touche_L(object)))
            add(nets, member->Potentiel_L);
    QString name = object.Electric_Nommer_Potentiel();
    if (nets.empty()) {
        if (object.Potentiel_L == 0)
            object.SetPotentiel_L(newLeft(d, name));
    } else {
        // The object's own name wins; failing that, the first touched net that has a name lends
        // it.
        for (size_t i = 0; name.isEmpty() && i < nets.size(); ++i) {
            const int32_t index = findIndex(d, nets[i]);
            if (index >= 0 && !d.Electric_Potentiels[index].SansNom())
                name = d.Electric_Potentiels[index].DonnerNom();
        }
        // Without a name a new entry is made even when only one net is touched. If the table holds
        // just the unnamed net 1000, the object gets 1001, 1000 is merged into it, and 1000 is
        // free again.
        const int32_t net = newLeft(d, name);
        object.SetPotentiel_L(net);
        std::erase(nets, net);
        for (size_t i = nets.size(); i-- > 0;)
            merge(d, net, nets[i]);
    }
    // During a pass over many objects this net may still be merged into another, so the board is
    // left for later.
    if (!d.TotalVerif)
        findPL(d, object.Potentiel_L);
}

// The first touched group survives and the others are renumbered into it: touching -1000 and -1002
// leaves -1000 for all and releases -1002.
void ConnectivityReference::Electric_Verif_ObjetR(Class_Document& d, ZeSuperObjet& object)
{
    std::vector<int32_t> groups;
    for (ZeSuperObjet* member : d.Electric_List_Objet_Routage)
        if (member != &object && member->Potentiel_R != 0
            && (object.Electric_Touche_R(*member) || member->Electric_Touche_R(object)))
            add(groups, member->Potentiel_R);
    if (groups.empty()) {
        if (object.Potentiel_R == 0)
            object.SetPotentiel_R(newRight(d));
        return;
    }
    const int32_t group = groups.front();
    for (size_t i = groups.size(); i-- > 1;) {
        changeRight(d, groups[i], group);
        d.Electric_Groupes_Pistes.removeAll(groups[i]);
    }
    // The object must carry the group first, as both calls below pick members by Potentiel_R.
    // Copper must then have its net before differing nets are counted as a short circuit.
    object.SetPotentiel_R(group);
    giveNet(d, group);
    declareShortCircuit(d, group);
}

// Rebuilds every net the selection belongs to, unselected members included: a net that has come
// apart only splits if all its members start again from 0.
void ConnectivityReference::Electric_Potentiel_Selection_L(Class_Document& d)
{
    d.forgetNetTables();
    d.TotalVerif = true;
    auto& list = d.Electric_List_Objet_Schema;
    std::vector<int32_t> nets;
    for (ZeSuperObjet* member : list)
        if (member->IsSelected)
            add(nets, member->Potentiel_L);
    std::vector<ZeSuperObjet*> taken;
    for (size_t i = list.size(); i-- > 0;) {
        if (contains(nets, list[i]->Potentiel_L)) {
            list[i]->SetPotentiel_L(0);
            taken.push_back(list[i]);
        }
    }
    // Old entries go before the new checks, or a name would find its former net again.
    for (size_t i = nets.size(); i-- > 0;)
        remove(d, nets[i]);
    for (ZeSuperObjet* member : taken)
        Electric_Verif_ObjetL(d, *member);
    // Read only after the last check, since a later object may have merged away the net an earlier
    // one was given.
    std::vector<int32_t> found;
    for (ZeSuperObjet* member : taken)
        add(found, member->Potentiel_L);
    std::erase(found, 0);
    for (size_t i = found.size(); i-- > 0;)
        findPL(d, found[i]);
    // A loop of its own, because findPL can still change the net of copper that declareFinished
    // counts.
    for (size_t i = found.size(); i-- > 0;)
        declareFinished(d, found[i]);
    d.TotalVerif = false;
}

// Every affected copper object is put back to 0 before the first check. One left with its old
// number would count as a touched group and bring that group back.
void ConnectivityReference::Selection_R(Class_Document& d)
{
    d.TotalVerif = true;
    auto& list = d.Electric_List_Objet_Routage;
    std::vector<int32_t> groups;
    for (ZeSuperObjet* member : list)
        if (member->IsSelected)
            add(groups, member->Potentiel_R);
    std::vector<ZeSuperObjet*> taken;
    for (ZeSuperObjet* member : list)
        if (contains(groups, member->Potentiel_R))
            taken.push_back(member);
    for (const int32_t group : groups)
        d.Electric_Groupes_Pistes.removeAll(group);
    for (ZeSuperObjet* member : taken)
        member->SetPotentiel_R(0);
    ConnectivityReference reference;
    for (size_t i = taken.size(); i-- > 0;)
        reference.Electric_Verif_ObjetR(d, *taken[i]);
    d.TotalVerif = false;
}

void ConnectivityReference::Verification(Class_Document& d)
{
    d.TotalVerif = true;
    d.Electric_List_Bus.clear();
    d.Electric_Groupes_Pistes.clear();
    d.Electric_Potentiels.clear();
    d.Electric_ExtractionDesObjets();
    for (ZeSuperObjet* member : d.Electric_List_Objet_Schema)
        member->SetPotentiel_L(0);
    // Copper outside the schematic list would otherwise keep a net number from the table just
    // emptied.
    for (ZeSuperObjet* member : d.Electric_List_Objet_Routage) {
        member->SetPotentiel_L(0);
        member->SetPotentiel_R(0);
    }
    ConnectivityReference reference;
    // Schematic first: the board pass copies the nets of the links onto the copper.
    for (ZeSuperObjet* member : d.Electric_List_Objet_Schema)
        reference.Electric_Verif_ObjetL(d, *member);
    for (ZeSuperObjet* member : d.Electric_List_Objet_Routage)
        reference.Electric_Verif_ObjetR(d, *member);
    d.TotalVerif = false;
    d.Electric_Chevelu(Variables::VoirChevelu);
}

RatsnestMeasure ConnectivityReference::freshRatsnest(const Class_Document& d)
{
    std::vector<std::unique_ptr<ZeSuperCheveu>> lines;
    if (Variables::VoirChevelu)
        for (size_t i = d.Electric_Potentiels.size(); i-- > 0;)
            if (!d.Electric_Potentiels[i].Finished)
                linesOfNet(d, d.Electric_Potentiels[i].Numero_Potentiel, lines);
    RatsnestMeasure measure;
    for (const auto& line : lines)
        measure.add(*line);
    return measure;
}

// Grows a connected set from the first link's group, each turn taking in the group reached by the
// shortest line, so three groups give two lines. Only links are line ends; tracks are left out.
void ConnectivityReference::linesOfNet(
    const Class_Document& d, int32_t net, std::vector<std::unique_ptr<ZeSuperCheveu>>& lines)
{
    std::vector<ZeSuperObjet*> remaining;
    for (size_t i = d.Electric_List_Objet_Routage.size(); i-- > 0;)
        if (d.Electric_List_Objet_Routage[i]->Schema && d.Electric_List_Objet_Routage[i]->Potentiel_L == net)
            remaining.push_back(d.Electric_List_Objet_Routage[i]);
    std::vector<int32_t> groups;
    for (const ZeSuperObjet* link : remaining)
        add(groups, link->Potentiel_R);
    if (groups.size() < 2)
        return;
    std::vector<ZeSuperObjet*> connected;
    int32_t group = remaining.front()->Potentiel_R;
    // One link left over needs no further turn, as findShort has just drawn the line to it. With
    // two or more, some may still be unjoined.
    do {
        // Going backwards, an erasure does not shift the entries still to be visited.
        for (size_t i = remaining.size(); i-- > 0;) {
            if (remaining[i]->Potentiel_R == group) {
                connected.push_back(remaining[i]);
                remaining.erase(remaining.begin() + static_cast<std::ptrdiff_t>(i));
            }
        }
        group = findShort(connected, remaining, lines);
    } while (remaining.size() >= 2);
}

// Squared distances are enough to rank the pairs: 3 across and 4 up give 25. On a tie the first
// pair met stays, so the order of the lists decides.
int32_t ConnectivityReference::findShort(const std::vector<ZeSuperObjet*>& connected,
    const std::vector<ZeSuperObjet*>& remaining, std::vector<std::unique_ptr<ZeSuperCheveu>>& lines)
{
    if (connected.empty() || remaining.empty())
        return -1;
    float best = 1e30f;
    const ZeSuperObjet* bestA = connected.front();
    const ZeSuperObjet* bestB = remaining.front();
    for (const ZeSuperObjet* a : connected) {
        for (const ZeSuperObjet* b : remaining) {
            // Widened before the subtraction, so that far-apart coordinates do not overflow a
            // 32-bit difference.
            const float dx = static_cast<float>(static_cast<int64_t>(a->XRMax) - b->XRMax);
            const float dy = static_cast<float>(static_cast<int64_t>(a->YRMax) - b->YRMax);
            const float distance = dx * dx + dy * dy;
            if (distance < best) {
                best = distance;
                bestA = a;
                bestB = b;
            }
        }
    }
    lines.push_back(std::make_unique<ZeSuperCheveu>(bestA->Potentiel_R, bestB->Potentiel_R, bestA->XRMax,
        bestA->YRMax, bestB->XRMax, bestB->YRMax, bestA->Potentiel_L, nullptr));
    return bestB->Potentiel_R;
}

// The lowest free number, the table scanned again after every number in use.
int32_t ConnectivityReference::newLeft(Class_Document& d, const QString& name)
{
    // A known name returns its existing net and adds no entry.
    if (!name.isEmpty()) {
        for (size_t i = d.Electric_Potentiels.size(); i-- > 0;)
            if (d.Electric_Potentiels[i].TrouverNom(name))
                return d.Electric_Potentiels[i].Numero_Potentiel;
    }
    int32_t number = 1000;
    for (qsizetype i = 0; i < d.Electric_Potentiels.size(); ++i) {
        if (d.Electric_Potentiels[i].Numero_Potentiel == number) {
            ++number;
            // The loop's increment brings this back to 0, hence the signed index. With 1001 then
            // 1000 in the table, 1000 is refused, then 1001, and 1002 is returned.
            i = -1;
        }
    }
    d.Electric_Potentiels.emplace_back(number, name);
    return number;
}

int32_t ConnectivityReference::findIndex(const Class_Document& d, int32_t net)
{
    for (qsizetype i = 0; i < d.Electric_Potentiels.size(); ++i)
        if (d.Electric_Potentiels[i].Numero_Potentiel == net)
            return static_cast<int32_t>(i);
    return -1;
}

// Normally b disappears into a. If only b has a name the direction turns and a is removed, so the
// named entry survives.
void ConnectivityReference::merge(Class_Document& d, int32_t a, int32_t b)
{
    if (a == 0 || b == 0 || a == b)
        return;
    const int32_t indexA = findIndex(d, a);
    const int32_t indexB = findIndex(d, b);
    if (indexA < 0 || indexB < 0)
        return;
    if (d.Electric_Potentiels[indexA].SansNom() && !d.Electric_Potentiels[indexB].SansNom()) {
        changeLeft(d, a, b);
        remove(d, a);
        return;
    }
    changeLeft(d, b, a);
    // Done before the removal, which would make the indices stale.
    d.Electric_Potentiels[indexA].Names << d.Electric_Potentiels[indexB].Names;
    remove(d, b);
}

// Board objects carry nets too, so both lists are renumbered. Refusing 0 keeps objects without a
// net from being swept into one.
void ConnectivityReference::changeLeft(Class_Document& d, int32_t oldNet, int32_t newNet)
{
    if (oldNet == 0 || newNet == 0)
        return;
    for (ZeSuperObjet* member : d.Electric_List_Objet_Schema)
        member->Potentiel_Changer(oldNet, newNet);
    for (ZeSuperObjet* member : d.Electric_List_Objet_Routage)
        member->Potentiel_Changer(oldNet, newNet);
}

void ConnectivityReference::remove(Class_Document& d, int32_t net)
{
    if (net != -1)
        d.Electric_Potentiels.removeIf([net](const ObjetPotentiel& entry) { return entry.Numero_Potentiel == net; });
}

// Counts down to the first unused number: with -1000 and -1002 taken it returns -1001. The number
// is entered at once so that the next call cannot hand it out again.
int32_t ConnectivityReference::newRight(Class_Document& d)
{
    int32_t number = -1000;
    while (contains(d.Electric_Groupes_Pistes, number))
        --number;
    d.Electric_Groupes_Pistes.push_back(number);
    return number;
}

void ConnectivityReference::changeRight(Class_Document& d, int32_t oldGroup, int32_t newGroup)
{
    if (oldGroup == 0 || newGroup == 0)
        return;
    for (ZeSuperObjet* member : d.Electric_List_Objet_Routage)
        if (member->Potentiel_R == oldGroup)
            member->SetPotentiel_R(newGroup);
}

// From a link of the group first, the one nearest the end of the board list.
void ConnectivityReference::giveNet(Class_Document& d, int32_t group)
{
    std::vector<int32_t> linkNets;
    std::vector<int32_t> nets;
    for (size_t i = d.Electric_List_Objet_Routage.size(); i-- > 0;) {
        const ZeSuperObjet& member = *d.Electric_List_Objet_Routage[i];
        if (member.Potentiel_R != group)
            continue;
        add(nets, member.Potentiel_L);
        if (member.Schema)
            add(linkNets, member.Potentiel_L);
    }
    std::erase(linkNets, 0);
    std::erase(nets, 0);
    if (nets.empty())
        return;
    // Links outrank tracks: if a link has 1001 and a track 1000, the track becomes 1001. Links
    // keep their own nets, so two that disagree remain visible to declareShortCircuit.
    const int32_t net = linkNets.empty() ? nets.front() : linkNets.front();
    for (ZeSuperObjet* member : d.Electric_List_Objet_Routage)
        if (member->Potentiel_R == group && !member->Schema)
            member->SetPotentiel_L(net);
    declareFinished(d, net);
}

// The list is a copy, so dropping 0 leaves the caller's intact. {0, 1000} clears the flag on 1000;
// {1000, 1001} sets it on both.
void ConnectivityReference::shortCircuit(Class_Document& d, std::vector<int32_t> nets)
{
    std::erase(nets, 0);
    for (const int32_t net : nets) {
        const int32_t index = findIndex(d, net);
        if (index >= 0)
            d.Electric_Potentiels[index].CourtCircuit = nets.size() > 1;
    }
}

void ConnectivityReference::declareShortCircuit(Class_Document& d, int32_t group)
{
    std::vector<int32_t> nets;
    for (size_t i = d.Electric_List_Objet_Routage.size(); i-- > 0;)
        if (d.Electric_List_Objet_Routage[i]->Potentiel_R == group)
            add(nets, d.Electric_List_Objet_Routage[i]->Potentiel_L);
    shortCircuit(d, nets);
}

// Finished needs exactly one group among all board objects of the net, tracks included; a net
// absent from the board is not finished.
void ConnectivityReference::declareFinished(Class_Document& d, int32_t net)
{
    std::vector<int32_t> groups;
    for (size_t i = d.Electric_List_Objet_Routage.size(); i-- > 0;)
        if (d.Electric_List_Objet_Routage[i]->Potentiel_L == net)
            add(groups, d.Electric_List_Objet_Routage[i]->Potentiel_R);
    const int32_t index = findIndex(d, net);
    if (index >= 0)
        d.Electric_Potentiels[index].Finished = groups.size() == 1;
}

// Spreads the net to the tracks of every group that holds one of its links. Other links in those
// groups keep their nets, and any different one marks a short circuit.
void ConnectivityReference::findPL(Class_Document& d, int32_t net)
{
    auto& list = d.Electric_List_Objet_Routage;
    std::vector<int32_t> groups;
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->Schema && list[i]->Potentiel_L == net)
            add(groups, list[i]->Potentiel_R);
    std::vector<int32_t> nets;
    for (size_t i = list.size(); i-- > 0;) {
        if (!contains(groups, list[i]->Potentiel_R))
            continue;
        if (list[i]->Schema)
            add(nets, list[i]->Potentiel_L);
        else
            list[i]->SetPotentiel_L(net);
    }
    shortCircuit(d, nets);
}
