// Nets, copper groups and ratsnest of the document.
#include "board/ZeRoutagePastilleEtendue.h"
#include "core/DistinctValues.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/EntryParts.h"
#include "document/nets/NetTables.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/PrefetchAhead.h"
#include "ports/DocumentPalettes.h"
#include "ports/DocumentWindow.h"

#include <algorithm>
#include <functional>
#include <span>

namespace {

// The first of first, first + step, first + 2 step... that used does not
// hold. Sorting the offsets once replaces a rescan per number in use.
int32_t firstFree(std::span<const int32_t> used, int32_t first, int32_t step)
{
    // Offsets count steps away from first, so the same search serves numbers going up and numbers
    // going down. Multiplying by step stands in for dividing by it, which holds only for a step of
    // 1 or -1, the two values passed here. For first -1000 and step -1, the number -1002 has
    // offset 2.
    std::vector<int64_t> offsets;
    for (const int32_t value : used) {
        const int64_t offset = (static_cast<int64_t>(value) - first) * step;
        // A number on the far side of first has a negative offset and can never be the answer, so
        // it is left out.
        if (offset >= 0)
            offsets.push_back(offset);
    }
    std::ranges::sort(offsets);
    // next is the lowest offset not yet seen in use. With 1000, 1001 and 1003 used from 1000 up,
    // the offsets are 0, 1 and 3: next climbs to 2, the 3 stops the loop, and 1002 is returned. A
    // repeated number has an offset below next and changes nothing; an empty list gives first
    // itself.
    int64_t next = 0;
    for (const int64_t offset : offsets) {
        if (offset > next)
            break;
        if (offset == next)
            ++next;
    }
    return static_cast<int32_t>(first + next * step);
}

// Every entry of one net, in both lists, is told; so are the entries that
// pass a renumbering on to an object of their own. Telling an entry leaves
// the tables as they are: they learn the new number last.
void renameNetThroughTables(Class_Document& document, NetTables& index, int32_t oldNet, int32_t newNet)
{
    // These are references into the tables, read until the last entry has been told; renameNet has
    // to stay after both loops.
    const std::vector<uint32_t>& schema = index.schematicNetMembers(oldNet);
    const std::vector<uint32_t>& onBoard = index.boardNetMembers(oldNet);
    const auto& listL = document.Electric_List_Objet_Schema;
    const auto& listR = document.Electric_List_Objet_Routage;
    for (size_t k = 0; k < schema.size(); ++k) {
        PrefetchAhead::member(listL, schema, k + PrefetchAhead::Distance / 2);
        listL[schema[k]]->Potentiel_Changer(oldNet, newNet);
    }
    for (size_t k = 0; k < onBoard.size(); ++k) {
        PrefetchAhead::member(listR, onBoard, k + PrefetchAhead::Distance / 2);
        listR[onBoard[k]]->Potentiel_Changer(oldNet, newNet);
    }
    for (ZeSuperObjet* relay : index.relays())
        relay->Potentiel_Changer(oldNet, newNet);
    index.renameNet(oldNet, newNet);
}

} // namespace

// Gives the number of the net that already bears the name, and makes a new net otherwise. An empty
// name is never looked up, so each such call adds a net.
int32_t Class_Document::Electric_Potentiel_Nouveau_L(const QString& name)
{
    if (!name.isEmpty()) {
        const QList<ObjetPotentiel>& nets = Electric_Potentiels;
        for (qsizetype i = nets.size(); i-- > 0;)
            if (nets[i].TrouverNom(name))
                return nets[i].Numero_Potentiel;
    }
    // During a run the tables choose the number. The row goes into Electric_Potentiels before
    // netAdded tells the tables about it.
    if (netTablesInUse != nullptr) {
        const int32_t number = netTablesInUse->newNetNumber();
        Electric_Potentiels.emplace_back(number, name);
        netTablesInUse->netAdded(number);
        return number;
    }
    std::vector<int32_t> used;
    for (const ObjetPotentiel& net : std::as_const(Electric_Potentiels))
        used.push_back(net.Numero_Potentiel);
    const int32_t number = firstFree(used, 1000, 1);
    Electric_Potentiels.emplace_back(number, name);
    return number;
}

// Joins two nets into one: the entries of the losing net are renumbered first, then its row is
// removed. The number a survives unless only b has a name, so with a = 1000 unnamed and b = 1001
// named, everything moves to 1001. When neither has a name, a stays.
void Class_Document::Electric_Potentiel_Fusionner(int32_t a, int32_t b)
{
    // 0 stands for no net. Equal numbers must stop here too, since the merge would otherwise end
    // by removing the net it keeps.
    if (a == 0 || b == 0 || a == b)
        return;
    const int32_t indexA = Electric_Potentiels_trouver_Index(QString(), a);
    const int32_t indexB = Electric_Potentiels_trouver_Index(QString(), b);
    if (indexA < 0 || indexB < 0)
        return;
    const QList<ObjetPotentiel>& nets = Electric_Potentiels;
    if (nets[indexA].SansNom() && !nets[indexB].SansNom()) {
        Electric_Potentiel_Changer_L(a, b);
        Electric_Potentiel_Supprimer(a);
        return;
    }
    Electric_Potentiel_Changer_L(b, a);
    // The surviving net takes over the other's names, so a search by either name finds it. They
    // are read before the removal of b, and both indexes date from before the renumbering, which
    // therefore must not move rows of Electric_Potentiels.
    const QStringList names = nets[indexB].Names;
    Electric_Potentiels[indexA].Names << names;
    Electric_Potentiel_Supprimer(b);
}

// Renumbers the entries of both views but leaves the rows of Electric_Potentiels alone: a caller
// that empties a net removes its row itself, as Electric_Potentiel_Fusionner does.
void Class_Document::Electric_Potentiel_Changer_L(int32_t oldNet, int32_t newNet)
{
    if (oldNet == 0 || newNet == 0)
        return;
    if (netTablesInUse != nullptr) {
        renameNetThroughTables(*this, *netTablesInUse, oldNet, newNet);
        return;
    }
    for (size_t i = 0; i < Electric_List_Objet_Schema.size(); ++i)
        Electric_List_Objet_Schema[i]->Potentiel_Changer(oldNet, newNet);
    for (size_t i = 0; i < Electric_List_Objet_Routage.size(); ++i)
        Electric_List_Objet_Routage[i]->Potentiel_Changer(oldNet, newNet);
}

// Callers that know only the number pass an empty name, and that is the case the tables can
// answer. With a name, the rows are read in order and the first to match either the number or the
// name wins. The result is -1 when none does.
int32_t Class_Document::Electric_Potentiels_trouver_Index(const QString& name, int32_t net) const
{
    if (netTablesInUse != nullptr && name.isEmpty())
        return netTablesInUse->netIndex(net);
    for (qsizetype i = 0; i < Electric_Potentiels.size(); ++i)
        if (Electric_Potentiels[i].Numero_Potentiel == net || Electric_Potentiels[i].TrouverNom(name))
            return static_cast<int32_t>(i);
    return -1;
}

// The answer for an unknown name is -1 and not 0, because 0 already means an entry without a net.
int32_t Class_Document::Electric_Potentiels_TrouverNum(const QString& name) const
{
    for (const ObjetPotentiel& net : Electric_Potentiels)
        if (net.TrouverNom(name))
            return net.Numero_Potentiel;
    return -1;
}

// Group numbers made here go down from -1000 while net numbers go up from 1000. The sign thus
// tells them apart, which removeSelection relies on when it keeps both kinds in one set.
int32_t Class_Document::Electric_Potentiel_Nouveau_R()
{
    if (netTablesInUse != nullptr)
        return netTablesInUse->newGroupNumber();
    const int32_t number = firstFree(std::as_const(Electric_Groupes_Pistes), -1000, -1);
    Electric_Groupes_Pistes.push_back(number);
    return number;
}

// Group 0 means no group, so it can be neither emptied nor filled by a renumbering. With tables,
// the entries are written first and renameGroup comes last, as the member list being walked
// belongs to the old number.
void Class_Document::Electric_Potentiel_Changer_R(int32_t oldGroup, int32_t newGroup)
{
    if (oldGroup == 0 || newGroup == 0)
        return;
    if (netTablesInUse != nullptr) {
        const std::vector<uint32_t>& members = netTablesInUse->groupMembers(oldGroup);
        for (size_t k = 0; k < members.size(); ++k) {
            PrefetchAhead::member(Electric_List_Objet_Routage, members, k + PrefetchAhead::Distance / 2);
            Electric_List_Objet_Routage[members[k]]->SetPotentiel_R(newGroup);
        }
        netTablesInUse->renameGroup(oldGroup, newGroup);
        return;
    }
    for (ZeSuperObjet* member : Electric_List_Objet_Routage)
        if (member->Potentiel_R == oldGroup)
            member->SetPotentiel_R(newGroup);
}

// The group's net comes from a link of it that has one, the one nearest the
// end of the board list; a group without such a link takes the net of its
// member nearest the end that has one.
void Class_Document::giveGroupNet(int32_t group)
{
    if (netTablesInUse != nullptr) {
        const int32_t net = netTablesInUse->groupNet(group);
        if (net == 0)
            return;
        // A group whose members already agree is not written again, but the net's finished state
        // is still worked out below, since its number of groups may have changed.
        if (!netTablesInUse->groupUniform(group, net))
            netTablesInUse->giveNetToGroup(group, net);
        Electric_DeclarerFini(net);
        return;
    }
    // The first net met from the end, of a link when some link has one.
    int32_t linkNet = 0;
    // This keeps the first net met from the end, in case no link has one. Reading from the end, a
    // track on 1003, a track on 1001 and a link on 1002 give anyNet 1003 and linkNet 1002, so the
    // group takes 1002.
    int32_t anyNet = 0;
    for (size_t i = Electric_List_Objet_Routage.size(); i-- > 0 && linkNet == 0;) {
        const ZeSuperObjet& member = *Electric_List_Objet_Routage[i];
        if (member.Potentiel_R != group || member.Potentiel_L == 0)
            continue;
        if (anyNet == 0)
            anyNet = member.Potentiel_L;
        if (member.Schema)
            linkNet = member.Potentiel_L;
    }
    if (anyNet == 0)
        return;
    const int32_t net = linkNet != 0 ? linkNet : anyNet;
    // Links keep their own net even when it differs from the one chosen. Those differences are
    // what the short-circuit test counts.
    for (ZeSuperObjet* member : Electric_List_Objet_Routage)
        if (member->Potentiel_R == group && !member->Schema)
            member->SetPotentiel_L(net);
    Electric_DeclarerFini(net);
}

// Expects distinct numbers, as more than one left after dropping 0 means a short circuit. The list
// 0, 1001 clears the mark of 1001; the list 1001, 1002 sets it on both.
void Class_Document::declareShortCircuit(std::vector<int32_t> nets)
{
    std::erase(nets, 0);
    for (const int32_t net : nets) {
        const int32_t index = Electric_Potentiels_trouver_Index(QString(), net);
        // The row is compared through a const view first, because writing through a QList can copy
        // shared data; only a mark that really changes is written.
        if (index >= 0 && std::as_const(Electric_Potentiels)[index].CourtCircuit != (nets.size() > 1))
            Electric_Potentiels[index].CourtCircuit = nets.size() > 1;
    }
}

void Class_Document::Electric_DeclarerCC(int32_t group)
{
    if (netTablesInUse != nullptr) {
        declareShortCircuit(netTablesInUse->groupNets(group));
        return;
    }
    DistinctValues nets;
    for (size_t i = Electric_List_Objet_Routage.size(); i-- > 0;)
        if (Electric_List_Objet_Routage[i]->Potentiel_R == group)
            nets.add(Electric_List_Objet_Routage[i]->Potentiel_L);
    declareShortCircuit(nets.take());
}

// A net is finished when its board entries all lie in exactly one copper group. Groups -1000 and
// -1004 make it unfinished, one group finishes it, and a net with no board entry counts 0 and is
// not finished. Group 0 counts as one group like the others.
void Class_Document::Electric_DeclarerFini(int32_t net)
{
    size_t count = 0;
    if (netTablesInUse != nullptr) {
        count = netTablesInUse->groupCount(net);
    } else {
        DistinctValues groups;
        for (size_t i = Electric_List_Objet_Routage.size(); i-- > 0;)
            if (Electric_List_Objet_Routage[i]->Potentiel_L == net)
                groups.add(Electric_List_Objet_Routage[i]->Potentiel_R);
        count = groups.values().size();
    }
    const int32_t index = Electric_Potentiels_trouver_Index(QString(), net);
    if (index >= 0 && std::as_const(Electric_Potentiels)[index].Finished != (count == 1)) {
        Electric_Potentiels[index].Finished = count == 1;
        // Told only when the finished state flips, so repeated calls with the same outcome cost
        // nothing here.
        Objets_Cheveux.netChanged(net);
    }
}

// Carries a net from its links to the copper: the groups those links belong to are found, their
// other members take the net, and the nets of all links in these groups are gathered. More than
// one such net is a short circuit.
void Class_Document::Electric_FindPL_ReplacePR(int32_t net)
{
    auto& list = Electric_List_Objet_Routage;
    if (netTablesInUse != nullptr) {
        const bool zeroDeferred = netTablesInUse->groupZeroDeferred();
        bool zero = false;
        // The groups are gathered before any net is written, so that setNet cannot disturb the
        // walk over this net's members.
        DistinctValues groups;
        for (const uint32_t i : netTablesInUse->boardNetMembers(net)) {
            if (!list[i]->Schema)
                continue;
            if (zeroDeferred && list[i]->Potentiel_R == 0)
                zero = true;
            else
                groups.add(list[i]->Potentiel_R);
        }
        DistinctValues nets;
        for (const int32_t group : groups.values()) {
            // A copy, so the loop does not depend on what setNet does to the tables meanwhile.
            const std::vector<uint32_t> members = netTablesInUse->groupMembers(group);
            for (const uint32_t i : members) {
                if (list[i]->Schema)
                    nets.add(list[i]->Potentiel_L);
                else
                    netTablesInUse->setNet(*list[i], net);
            }
        }
        // When group 0 is deferred and one of the links is in it, the nets gathered so far are
        // handed over with it instead of being declared here.
        if (zero)
            netTablesInUse->giveGroupZero(net, nets.take());
        else
            declareShortCircuit(nets.take());
        return;
    }
    DistinctValues groups;
    for (size_t i = list.size(); i-- > 0;)
        if (list[i]->Schema && list[i]->Potentiel_L == net)
            groups.add(list[i]->Potentiel_R);
    DistinctValues nets;
    for (size_t i = list.size(); i-- > 0;) {
        if (!groups.contains(list[i]->Potentiel_R))
            continue;
        if (list[i]->Schema)
            nets.add(list[i]->Potentiel_L);
        else
            list[i]->SetPotentiel_L(net);
    }
    declareShortCircuit(nets.take());
}

// The groups of the selection are taken apart and checked again, through the
// tables of the run in progress or else those the document keeps, so that
// the edit costs what those groups hold. The selected board entries are
// found from the selection, parts of groups and of extended pads included.
void Class_Document::Electric_Potentiel_Selection_R()
{
    connectivity->Electric_Potentiel_Selection_R(*this);
}

// Only parts marked selected are taken from the roots, which is why recomputeCopperGroups sets the
// mark for the time of the call. Each group found is then taken apart whole, unselected members
// included, since an edit can split a group or join it to another.
void Class_Document::recomputeSelectedGroups(const std::vector<ZeSuperObjet*>& roots)
{
    TotalVerif = true;
    auto& list = Electric_List_Objet_Routage;
    // Whoever opens the run closes it: a run already in progress is used and left open for its
    // owner.
    const bool kept = netTablesInUse == nullptr;
    NetTables& index = kept ? resumeNetTables() : *netTablesInUse;
    DistinctValues distinctGroups;
    for (ZeSuperObjet* root : roots) {
        forEachEntryPart(*root, [&](ZeSuperObjet& part) {
            if (part.IsSelected && index.boardPlace(part) >= 0) {
                distinctGroups.add(part.Potentiel_R);
                index.boxChanged(part);
            }
        });
    }
    const std::vector<int32_t> groups = distinctGroups.take();
    std::vector<uint32_t> places;
    for (const int32_t group : groups) {
        const std::vector<uint32_t>& members = index.groupMembers(group);
        places.insert(places.end(), members.begin(), members.end());
    }
    // Putting the places in list order makes the checks below independent of the order in which
    // the groups were found.
    std::ranges::sort(places);
    std::vector<ZeSuperObjet*> taken;
    taken.reserve(places.size());
    for (const uint32_t i : places)
        taken.push_back(list[i]);
    for (const int32_t group : groups)
        index.groupRemoved(group);
    // Every member is back to group 0 before the first check, so no check can meet a group number
    // that was just removed.
    for (ZeSuperObjet* member : taken)
        index.setGroup(*member, 0);
    // Checked from the end of the list towards its start, as recomputeNets does with its
    // descending places.
    for (size_t i = taken.size(); i-- > 0;)
        Electric_Verif_ObjetR(*taken[i]);
    if (kept)
        endNetTablesRun();
    TotalVerif = false;
    refreshNetsPalette();
}

// The nets of the selection are taken apart and checked again through the
// tables of the run in progress or else those the document keeps, so that
// the edit costs what those nets hold: the selected schematic entries are
// found from the selection, each net's members, its links' copper groups and
// their count from the tables, in the order and with the results of the
// walks over the whole lists.
bool Class_Document::recomputeSelectedNets()
{
    const bool kept = netTablesInUse == nullptr;
    NetTables& index = kept ? resumeNetTables() : *netTablesInUse;
    // An entry listed twice keeps its number in the tables at its last place only.
    if (!index.valuesReliable(View::Schematic) || !index.valuesReliable(View::Board)) {
        if (kept)
            endNetTablesRun();
        // No net has been taken apart at this point; false tells the caller that the recomputation
        // was not done.
        return false;
    }
    TotalVerif = true;
    DistinctValues distinctNets;
    for (const uint32_t i : selectedSchematicPlaces(index))
        distinctNets.add(index.schematicNetAt(i));
    const std::vector<int32_t> nets = distinctNets.take();
    if (!nets.empty())
        recomputeNets(index, nets);
    if (kept)
        endNetTablesRun();
    TotalVerif = false;
    refreshNetsPalette();
    return true;
}

// Ascending; the selection's boxes are filed again on the way.
std::vector<uint32_t> Class_Document::selectedSchematicPlaces(NetTables& index)
{
    std::vector<uint32_t> places;
    for (ZeSuperObjet* root : ObjetsSelectionnes) {
        forEachEntryPart(*root, [&](ZeSuperObjet& part) {
            const int32_t place = index.schematicPlace(part);
            if (!part.IsSelected || place < 0)
                return;
            places.push_back(static_cast<uint32_t>(place));
            index.boxChanged(part);
        });
    }
    std::ranges::sort(places);
    // Two parts can lead to the same place, and places 4, 7, 7 must become 4, 7 for the comparison
    // with the full reading to hold.
    places.erase(std::unique(places.begin(), places.end()), places.end());
    if (DocumentSauve::verificationAsked()) {
        std::vector<uint32_t> scanned;
        for (size_t i = 0; i < Electric_List_Objet_Schema.size(); ++i)
            if (Electric_List_Objet_Schema[i]->IsSelected)
                scanned.push_back(static_cast<uint32_t>(i));
        if (scanned != places)
            qFatal("The selection holds %zu schematic entries, the list %zu", places.size(), scanned.size());
    }
    return places;
}

// Works in strict phases over whole nets, not just their selected entries: collect the members,
// clear them, drop the old nets, check each member again, then bring the board in line with the
// nets that result.
void Class_Document::recomputeNets(NetTables& index, const std::vector<int32_t>& nets)
{
    std::vector<uint32_t> places;
    for (const int32_t net : nets) {
        const std::vector<uint32_t>& members = index.schematicNetMembers(net);
        places.insert(places.end(), members.begin(), members.end());
    }
    std::ranges::sort(places, std::greater {});
    std::vector<ZeSuperObjet*> taken;
    taken.reserve(places.size());
    for (const uint32_t i : places)
        taken.push_back(Electric_List_Objet_Schema[i]);
    // All members are cleared before their nets are removed and before any check, so none still
    // carries an old number when a neighbour is checked.
    for (ZeSuperObjet* member : taken)
        index.setNet(*member, 0);
    for (size_t i = nets.size(); i-- > 0;)
        Electric_Potentiel_Supprimer(nets[i]);
    for (ZeSuperObjet* member : taken)
        Electric_Verif_ObjetL(*member);
    // The nets are read back from the members, because the checks may have split one net into
    // several or joined some to a net outside the list.
    DistinctValues distinctFound;
    for (ZeSuperObjet* member : taken)
        distinctFound.add(member->Potentiel_L);
    std::vector<int32_t> found = distinctFound.take();
    // Members left without a net have nothing to pass on to the board.
    std::erase(found, 0);
    for (size_t i = found.size(); i-- > 0;)
        Electric_FindPL_ReplacePR(found[i]);
    // A separate loop, after every net has reached the board: the finished state counts the groups
    // holding a net, and passing on a later net could still change that count.
    for (size_t i = found.size(); i-- > 0;)
        Electric_DeclarerFini(found[i]);
}

void Class_Document::Electric_Verification(bool reset, bool schema, bool onBoard)
{
    VerifDeFond(*this, reset, schema, onBoard).Run();
}

void Class_Document::refreshNetsPalette()
{
    DocumentPalettes::refreshNets();
}
