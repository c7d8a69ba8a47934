#include "document/nets/DocumentConnectivity.h"

#include "core/DistinctValues.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "document/nets/MeasuredContacts.h"
#include "document/nets/NetTables.h"
#include "document/undo/DocumentSauve.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BusyCursor.h"
#include "platform/ParallelScan.h"
#include "platform/PrefetchAhead.h"
#include "ports/DocumentPalettes.h"
#include "ports/DocumentWindow.h"

#include <QtGlobal>

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

namespace {

bool viewHidden(const Class_Document& document, View side)
{
    return document.MyWindow != nullptr && !document.MyWindow->Onglet_Visible(side);
}

void refreshNetsPalette(Class_Document& document)
{
    if (document.TotalVerif)
        return;
    // Group 0's nets and marks are written when its deferral ends, which
    // refreshes the list then.
    if (document.netTablesInUse != nullptr && document.netTablesInUse->groupZeroDeferred())
        return;
    DocumentPalettes::refreshNets();
}

// The entries of one list that lack a net (schematic) or a copper group
// (board), counted up to limit: on a big board every entry visited is a
// cache miss.
size_t orphansIn(Class_Document& document, View side, size_t limit)
{
    if (NetTables* index = document.netTablesInUse; index != nullptr && index->valuesReliable(side))
        return std::min(
            limit, (side == View::Schematic ? index->schematicNetMembers(0) : index->groupMembers(0)).size());
    const auto& list
        = side == View::Schematic ? document.Electric_List_Objet_Schema : document.Electric_List_Objet_Routage;
    const std::vector<size_t> orphans = ParallelScan::placesWhere(
        list,
        [side](const ZeSuperObjet& entry) {
            return (side == View::Schematic ? entry.Potentiel_L : entry.Potentiel_R) == 0;
        },
        limit);
    return std::min(orphans.size(), limit);
}

// A member of no net or group, or of one the object already meets, adds
// nothing: its contact test, which visits the member, is skipped.
bool alreadyFound(const std::vector<int32_t>& found, int32_t number)
{
    return number == 0 || std::ranges::find(found, number) != found.end();
}

// The tables that give the nets or groups of one list's entries; none.
const NetTables* reliableValues(const Class_Document& document, View side)
{
    const NetTables* index = document.netTablesInUse;
    return index != nullptr && index->valuesReliable(side) ? index : nullptr;
}

// The members of one list that may touch the object, in list order: the
// index's own answer, or one found into scratch without an index; sure when
// they are exactly those that touch it.
std::span<const size_t> candidatesFor(
    Class_Document& document, View side, const ZeSuperObjet& object, std::vector<size_t>& scratch, bool& sure)
{
    if (document.netTablesInUse != nullptr)
        return document.netTablesInUse->candidates(side, object, sure);
    sure = false;
    scratch = ContactIndex::candidatesWithoutIndex(
        side == View::Schematic ? document.Electric_List_Objet_Schema : document.Electric_List_Objet_Routage, side,
        object);
    return scratch;
}

void giveNet(Class_Document& document, ZeSuperObjet& object, int32_t net)
{
    if (document.netTablesInUse != nullptr)
        document.netTablesInUse->setNet(object, net);
    else
        object.SetPotentiel_L(net);
}

void giveGroup(Class_Document& document, ZeSuperObjet& object, int32_t group)
{
    if (document.netTablesInUse != nullptr)
        document.netTablesInUse->setGroup(object, group);
    else
        object.SetPotentiel_R(group);
}

void removeGroup(Class_Document& document, int32_t group)
{
    if (document.netTablesInUse != nullptr)
        document.netTablesInUse->groupRemoved(group);
    else
        document.Electric_Groupes_Pistes.removeAll(group);
}

} // namespace

void DocumentConnectivity::Electric_Verif_ObjetL(Class_Document& document, ZeSuperObjet& object)
{
    if (viewHidden(document, View::Schematic))
        return;
    std::vector<int32_t>& nets = metNumbers;
    nets.clear();
    std::vector<size_t> scratch;
    bool sure = false;
    const NetTables* index = reliableValues(document, View::Schematic);
    for (const size_t i : candidatesFor(document, View::Schematic, object, scratch, sure)) {
        ZeSuperObjet& member = *document.Electric_List_Objet_Schema[i];
        const int32_t net = index != nullptr ? index->schematicNetAt(i) : member.Potentiel_L;
        if (alreadyFound(nets, net))
            continue;
        if (sure || MeasuredContacts::touch(View::Schematic, object, member))
            nets.push_back(net);
    }
    QString name = object.Electric_Nommer_Potentiel();
    if (nets.empty()) {
        if (object.Potentiel_L == 0)
            giveNet(document, object, document.Electric_Potentiel_Nouveau_L(name));
    } else {
        for (size_t i = 0; name.isEmpty() && i < nets.size(); ++i) {
            const int32_t index = document.Electric_Potentiels_trouver_Index(QString(), nets[i]);
            const QList<ObjetPotentiel>& table = document.Electric_Potentiels;
            if (index >= 0 && !table[index].SansNom())
                name = table[index].DonnerNom();
        }
        const int32_t net = document.Electric_Potentiel_Nouveau_L(name);
        giveNet(document, object, net);
        std::erase(nets, net);
        for (size_t i = nets.size(); i-- > 0;)
            document.Electric_Potentiel_Fusionner(net, nets[i]);
    }
    if (!document.TotalVerif) {
        document.Electric_FindPL_ReplacePR(object.Potentiel_L);
        refreshNetsPalette(document);
    }
}

void DocumentConnectivity::Electric_Verif_ObjetR(Class_Document& document, ZeSuperObjet& object)
{
    if (viewHidden(document, View::Board))
        return;
    auto& list = document.Electric_List_Objet_Routage;
    std::vector<int32_t>& groups = metNumbers;
    groups.clear();
    std::vector<size_t> scratch;
    bool sure = false;
    const NetTables* index = reliableValues(document, View::Board);
    for (const size_t i : candidatesFor(document, View::Board, object, scratch, sure)) {
        ZeSuperObjet& member = *list[i];
        const int32_t group = index != nullptr ? index->boardGroupAt(i) : member.Potentiel_R;
        if (alreadyFound(groups, group))
            continue;
        if (sure || MeasuredContacts::touch(View::Board, object, member))
            groups.push_back(group);
    }
    if (groups.empty()) {
        if (object.Potentiel_R == 0)
            giveGroup(document, object, document.Electric_Potentiel_Nouveau_R());
        refreshNetsPalette(document);
        return;
    }
    const int32_t group = groups.front();
    for (size_t i = groups.size(); i-- > 1;) {
        document.Electric_Potentiel_Changer_R(groups[i], group);
        removeGroup(document, groups[i]);
    }
    giveGroup(document, object, group);
    document.giveGroupNet(group);
    document.Electric_DeclarerCC(group);
    refreshNetsPalette(document);
}

// Through the lookup tables, unless an entry is listed twice (a save lists
// each link twice until the next rebuild).
void DocumentConnectivity::Electric_Potentiel_Selection_L(Class_Document& document)
{
    if (document.recomputeSelectedNets())
        return;
    document.TotalVerif = true;
    auto& list = document.Electric_List_Objet_Schema;
    DistinctValues nets;
    for (ZeSuperObjet* member : list)
        if (member->IsSelected)
            nets.add(member->Potentiel_L);
    // No selected schematic entry: the nets and the kept tables stay as they are.
    if (nets.values().empty()) {
        document.TotalVerif = false;
        refreshNetsPalette(document);
        return;
    }
    document.forgetNetTables();
    std::vector<ZeSuperObjet*> taken;
    for (size_t i = list.size(); i-- > 0;) {
        if (nets.contains(list[i]->Potentiel_L)) {
            list[i]->SetPotentiel_L(0);
            taken.push_back(list[i]);
        }
    }
    for (auto net = nets.values().rbegin(); net != nets.values().rend(); ++net)
        document.Electric_Potentiel_Supprimer(*net);
    {
        std::optional<NetTables> index;
        if (taken.size() > NetTables::MinEntries)
            index.emplace(document);
        for (ZeSuperObjet* member : taken)
            Electric_Verif_ObjetL(document, *member);
    }
    DistinctValues distinct;
    for (ZeSuperObjet* member : taken)
        distinct.add(member->Potentiel_L);
    std::vector<int32_t> found = distinct.take();
    std::erase(found, 0);
    for (size_t i = found.size(); i-- > 0;)
        document.Electric_FindPL_ReplacePR(found[i]);
    for (size_t i = found.size(); i-- > 0;)
        document.Electric_DeclarerFini(found[i]);
    document.TotalVerif = false;
    refreshNetsPalette(document);
}

void DocumentConnectivity::Electric_Potentiel_Selection_R(Class_Document& document)
{
    document.recomputeSelectedGroups(document.ObjetsSelectionnes);
}

namespace {

// The schematic entries an object made, from first to end. While its board
// entries have no copper group, each net found would hand itself to all of
// them: group 0 takes only the last one, once.
void checkNewSchematicEntries(Class_Document& document, size_t first, size_t end, bool boardEntries)
{
    auto& schema = document.Electric_List_Objet_Schema;
    NetTables* index = boardEntries && end > first ? document.netTablesInUse : nullptr;
    if (index != nullptr)
        index->deferGroupZero();
    // A check may grow the list; only the entries this object made are checked.
    for (size_t i = first; i < end && i < schema.size(); ++i)
        document.Electric_Verif_ObjetL(*schema[i]);
    if (index != nullptr) {
        index->endGroupZeroDeferral();
        refreshNetsPalette(document);
    }
}

} // namespace

void DocumentConnectivity::runAddedChecks(Class_Document& document, const std::vector<ZeSuperObjet*>& objects)
{
    auto& schema = document.Electric_List_Objet_Schema;
    auto& board = document.Electric_List_Objet_Routage;
    for (ZeSuperObjet* object : objects) {
        BusyCursor::poll();
        const size_t firstSchematic = schema.size();
        const size_t firstBoard = board.size();
        object->Electric_ExtraireObjet();
        document.entriesListed(*object);
        if (document.netTablesInUse != nullptr)
            document.netTablesInUse->takeAppended();
        checkNewSchematicEntries(document, firstSchematic, schema.size(), board.size() > firstBoard);
        const size_t endBoard = board.size();
        for (size_t i = firstBoard; i < endBoard && i < board.size(); ++i)
            document.Electric_Verif_ObjetR(*board[i]);
    }
}

namespace {

// A group counts its members: a group made of a thousand objects checks
// each of their entries against the whole lists without the tables.
size_t partsOf(const std::vector<ZeSuperObjet*>& objects, size_t limit)
{
    size_t parts = 0;
    for (size_t i = 0; i < objects.size() && parts <= limit; ++i)
        objects[i]->forEachPart([&parts](ZeSuperObjet&) { ++parts; });
    return parts;
}

} // namespace

void DocumentConnectivity::checkAdded(Class_Document& document, const std::vector<ZeSuperObjet*>& objects)
{
    const bool tables = document.netTablesInUse == nullptr
        && (document.keptNetTables() != nullptr || partsOf(objects, NetTables::MinEntries) > NetTables::MinEntries);
    if (!tables) {
        runAddedChecks(document, objects);
        return;
    }
    document.resumeNetTables();
    runAddedChecks(document, objects);
    document.endNetTablesRun();
}

// Board entries are checked again by group: a board object keeps the net of
// its group, so a net test would skip the groups the delete cleared.
void DocumentConnectivity::runOrphanChecks(Class_Document& document)
{
    NetTables* index = document.netTablesInUse;
    if (index != nullptr)
        index->deferGroupZero();
    checkListOrphans(document, View::Schematic);
    if (index != nullptr) {
        index->endGroupZeroDeferral();
        refreshNetsPalette(document);
    }
    checkListOrphans(document, View::Board);
}

// The entries of one list without a net (schematic) or copper group
// (board), from the last to the first, each checked while it still has none.
// The tables list those entries, which spares reading the others: a check
// gives numbers and takes none, so the list made first misses none.
void DocumentConnectivity::checkListOrphans(Class_Document& document, View side)
{
    auto& list = side == View::Schematic ? document.Electric_List_Objet_Schema : document.Electric_List_Objet_Routage;
    const NetTables* numbers = reliableValues(document, side);
    const auto numberAt = [&](size_t i) {
        if (numbers != nullptr)
            return side == View::Schematic ? numbers->schematicNetAt(i) : numbers->boardGroupAt(i);
        return side == View::Schematic ? list[i]->Potentiel_L : list[i]->Potentiel_R;
    };
    const auto check = [&](size_t i) {
        if (i < list.size() && numberAt(i) == 0) {
            if (side == View::Schematic)
                document.Electric_Verif_ObjetL(*list[i]);
            else
                document.Electric_Verif_ObjetR(*list[i]);
        }
    };
    if (numbers == nullptr) {
        for (size_t i = list.size(); i-- > 0;) {
            PrefetchAhead::entry(list, i - PrefetchAhead::Distance);
            check(i);
        }
        return;
    }
    NetTables& index = *document.netTablesInUse;
    std::vector<uint32_t> orphans = side == View::Schematic ? index.schematicNetMembers(0) : index.groupMembers(0);
    std::ranges::sort(orphans, std::greater {});
    for (const uint32_t i : orphans)
        check(i);
    if (DocumentSauve::verificationAsked())
        for (size_t i = 0; i < list.size(); ++i)
            if (numberAt(i) == 0 && !std::ranges::binary_search(orphans, static_cast<uint32_t>(i), std::greater {}))
                qFatal("An orphan check took the number of an entry it had not listed");
}

// A big delete leaves many orphans: they are checked through the lookup tables.
void DocumentConnectivity::checkOrphans(Class_Document& document)
{
    // More than MinEntries orphans in all; both lists' contacts when both have some.
    const size_t limit = NetTables::MinEntries + 1;
    const size_t schema = orphansIn(document, View::Schematic, limit);
    const size_t board = orphansIn(document, View::Board, limit);
    document.orphansNone = schema + board == 0;
    if (document.orphansNone)
        return;
    // The tables of the run stay with the document, for the edits that follow.
    const bool run = schema + board >= limit && document.netTablesInUse == nullptr;
    if (run) {
        if (const NetTables* kept = document.keptNetTables(); kept != nullptr && kept->current())
            document.resumeNetTables();
        else
            document.freshNetTables(schema > 0 && board > 0, false);
    }
    runOrphanChecks(document);
    if (run)
        document.endNetTablesRun();
}
