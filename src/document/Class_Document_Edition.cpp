// Editing of the selection as a whole, and the whole-document edits.
#include "core/DistinctValues.h"
#include "core/HashMaps.h"

#include "core/LANGAGE.h"
#include "core/MethodesGlobales.h"
#include "core/PageOrigin.h"
#include "core/UnitConversions.h"
#include "core/Variables.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "objects/MemberEdits.h"
#include "objects/ObjectLists.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BusyCursor.h"
#include "platform/Keyboard.h"
#include "platform/ParallelScan.h"
#include "platform/PrefetchAhead.h"
#include "ports/PropertiesDialog.h"
#include <tsl/robin_set.h>

#include <algorithm>

namespace {

// Removes the entries of the list whose object is selected, handing each to
// take, in one pass: on a big board every visit of the objects is a cache
// miss per object.
template <class Take> void removeSelectedEntries(ElectricList& list, Take take)
{
    size_t kept = 0;
    for (size_t i = 0; i < list.size(); ++i) {
        PrefetchAhead::entry(list, i + PrefetchAhead::Distance);
        ZeSuperObjet* entry = list[i];
        if (entry->IsSelected)
            take(*entry);
        else
            list[kept++] = entry;
    }
    list.resize(kept);
}

} // namespace

void Class_Document::Selection_Supprimer()
{
    edit([this] { handToUndo(removeSelection()); },
        DocumentChange::bothViews(DocumentChange::SelectedObjects | DocumentChange::Nets));
}

std::vector<std::unique_ptr<ZeSuperObjet>> Class_Document::removeSelection()
{
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        linksChanged(*object);
    if (auto removed = removeKeepingLists()) {
        finishRemoval(*removed);
        return std::move(*removed);
    }
    ++listRebuilds;
    listedObjects = 0;
    // The dropped numbers.
    tsl::robin_set<int32_t> met;
    const auto drop = [&met](int32_t number) { met.insert(number); };
    std::vector<ZeSuperObjet*> leaving;
    removeSelectedEntries(Electric_List_Objet_Schema, [&](ZeSuperObjet& entry) {
        drop(entry.Potentiel_L);
        leaving.push_back(&entry);
    });
    removeSelectedEntries(Electric_List_Objet_Routage, [&](ZeSuperObjet& entry) {
        drop(entry.Potentiel_R);
        drop(entry.Potentiel_L);
        leaving.push_back(&entry);
    });
    // A net number clears that net in both views, a group number (or 0)
    // that group on the board; objects that left no entry clear nothing.
    for (size_t i = 0; !met.empty() && i < Electric_List_Objet_Schema.size(); ++i) {
        PrefetchAhead::entry(Electric_List_Objet_Schema, i + PrefetchAhead::Distance);
        ZeSuperObjet* entry = Electric_List_Objet_Schema[i];
        if (entry->Potentiel_L > 0 && met.contains(entry->Potentiel_L))
            entry->SetPotentiel_L(0);
    }
    for (size_t i = 0; !met.empty() && i < Electric_List_Objet_Routage.size(); ++i) {
        PrefetchAhead::entry(Electric_List_Objet_Routage, i + PrefetchAhead::Distance);
        ZeSuperObjet* entry = Electric_List_Objet_Routage[i];
        if (entry->Potentiel_L > 0 && met.contains(entry->Potentiel_L))
            entry->SetPotentiel_L(0);
        if (entry->Potentiel_R <= 0 && met.contains(entry->Potentiel_R))
            entry->SetPotentiel_R(0);
    }
    // Every entry of a dropped number goes, in one pass over the table.
    met.erase(-1);
    Electric_Potentiels.removeIf([&met](const ObjetPotentiel& entry) { return met.contains(entry.Numero_Potentiel); });
    // The numbers just dropped must not come back with an object that stays
    // (a group's members) or with one marked but left in place.
    for (size_t i = 0; i < leaving.size(); ++i) {
        PrefetchAhead::entry(leaving, i + PrefetchAhead::Distance);
        leaving[i]->SetPotentiel_L(0);
        leaving[i]->SetPotentiel_R(0);
    }
    AddressMap<size_t> rank;
    for (size_t i = 0; i < ObjetsSelectionnes.size(); ++i)
        rank.try_emplace(reinterpret_cast<uintptr_t>(ObjetsSelectionnes[i]), i);
    std::vector<std::unique_ptr<ZeSuperObjet>> removed(ObjetsSelectionnes.size());
    keepOrderForUndo();
    for (auto& object : Objets) {
        const size_t* found = valueIn(rank, reinterpret_cast<uintptr_t>(object.get()));
        if (found != nullptr && removed[*found] == nullptr)
            removed[*found] = std::move(object);
    }
    std::erase(Objets, nullptr);
    std::erase(removed, nullptr);
    Electric_ExtractionDesObjets();
    connectivity->checkOrphans(*this);
    finishRemoval(removed);
    return removed;
}

void Class_Document::finishRemoval(const std::vector<std::unique_ptr<ZeSuperObjet>>& removed)
{
    boxChanged();
    if (std::ranges::any_of(removed, [this](const auto& object) { return object.get() == AttiranceLastObj; }))
        AttiranceLastObj = nullptr;
    ObjetsSelectionnes.clear();
    modified = true;
}

void Class_Document::Selection_Translater(int32_t dx, int32_t dy, View side)
{
    keepForUndo(ObjetsSelectionnes);
    MethodesGlobales::Obj_Translation(ObjetsSelectionnes, dx, dy, side);
    Selection_Translater_VerifElec(side);
}

void Class_Document::Selection_Tourner(int32_t cx, int32_t cy, int32_t degrees, View side)
{
    Annuler_Sauver();
    if (degrees == 0)
        return;
    keepForUndo(ObjetsSelectionnes);
    MethodesGlobales::Obj_Tourner(ObjetsSelectionnes, cx, cy, degrees, side);
    if (side == View::Schematic)
        Electric_Potentiel_Selection_L();
    else
        Electric_Potentiel_Selection_R();
    modified = true;
}

void Class_Document::Selection_Miroir(int32_t cx, int32_t cy, bool horizontal, View side)
{
    edit(
        [&] {
            keepForUndo(ObjetsSelectionnes);
            MethodesGlobales::Obj_Miroir(ObjetsSelectionnes, cx, cy, horizontal, side);
        },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, side),
        side == View::Schematic ? EditNets::SchematicSelection : EditNets::BoardSelection);
}

// The clones' nets are those their addition checks give them: each clone's
// contacts are checked once.
void Class_Document::Selection_Dupliquer()
{
    edit([this] { duplicateSelection(); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Selection | DocumentChange::Nets));
}

// Schematic clones go down by as much as they go right; board clones only
// go right.
void Class_Document::duplicateSelection()
{
    const int32_t dxL = Variables::DupliqueADroite ? gridStep(View::Schematic) : 0;
    const int32_t dyL = Variables::DupliqueEnBas ? dxL : 0;
    const int32_t dxR = Variables::DupliqueADroite ? gridStep(View::Board) : 0;
    std::vector<std::unique_ptr<ZeSuperObjet>> made;
    {
        // The clones' boxes are those of no object of the list yet: the indexes
        // hear of the clones when they are added.
        const MemberEdits cloning(this);
        for (ZeSuperObjet* source : ObjetsSelectionnes) {
            BusyCursor::poll();
            std::unique_ptr<ZeSuperObjet> clone = source->Cloner();
            if (clone == nullptr)
                continue;
            clone->Translater(dxL, dyL, View::Schematic);
            clone->Translater(dxR, 0, View::Board);
            clone->CalcMinMax();
            // A clone touching nothing would keep its source's net and group.
            // The Undo drops it: the numbers its checks give need no keeping.
            clone->forEachPart([this](ZeSuperObjet& part) {
                part.Potentiel_L = 0;
                part.Potentiel_R = 0;
                if (DocSauve != nullptr)
                    DocSauve->madeSince(part);
            });
            made.push_back(std::move(clone));
        }
    }
    const std::vector<ZeSuperObjet*> clones = Objets_Ajouter(std::move(made));
    Selection_Desselectionner();
    // The handles once, for the whole new selection.
    for (ZeSuperObjet* clone : clones) {
        clone->Selectionner();
        ObjetsSelectionnes.push_back(clone);
    }
    Selectionner_ConstruirePoignee();
}

void Class_Document::Selection_Assembler()
{
    if (ObjetsSelectionnes.size() < 2 && !Keyboard::optionKeyDown()) {
        MethodesGlobales::Erreur(QStringLiteral("Create a group needs at least 2 objects."), QString(), 3);
        return;
    }
    edit(
        [this] {
            auto group = std::make_unique<ZeEnsemble>(this);
            // The members leave with their nets dropped; the group's check
            // gives them their nets again.
            keepForUndo(ObjetsSelectionnes);
            for (auto& member : removeSelection()) {
                member->Desselectionner();
                group->SousObjets.push_back(std::move(member));
            }
            group->CalcMinMax();
            ZeSuperObjet* added = Objet_Ajouter(std::move(group), true);
            if (added != nullptr) {
                ObjetsSelectionnes.push_back(added);
                added->Selectionner();
            }
        },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Selection | DocumentChange::Nets));
}

void Class_Document::Purger()
{
    Annuler_Sauver();
    purgeObjects(false);
}

// The electrical lists are rebuilt at once: they must not keep the objects
// removed. Lists just rebuilt, or as a rebuild left them, need it only when
// the purge changed something: a purge that changes nothing then leaves
// the lists, and the tables kept over them, as they are.
// An object the purge would not change has nothing to tidy but its box and
// colour, which every edit keeps up to date: it is passed over.
// Deselecting everything visits only the selected objects and those the
// purge would change; objects are purged from the last, so that the places
// found stay good.
void Class_Document::purgeObjects(bool listsExtracted)
{
    const bool all = Potentiel_a_Montrer != -1;
    const std::vector<size_t> found = placesToPurge(all);
    for (const size_t i : found)
        if (all || Objets[i]->IsSelected)
            Objets[i]->Desselectionner();
    ObjetsSelectionnes.clear();
    // The objects purged below are noted again as they change.
    purgeWatch.settled();
    bool changed = false;
    for (auto place = found.rbegin(); place != found.rend(); ++place) {
        const size_t i = *place;
        if (!Objets[i]->purgeWouldChange())
            continue;
        keepOrderForUndo();
        keepForUndo(*Objets[i]);
        changed = true;
        if (!Objets[i]->Purger())
            continue;
        if (Objets[i].get() == AttiranceLastObj)
            AttiranceLastObj = nullptr;
        handToUndo(std::move(Objets[i]));
        Objets.erase(Objets.begin() + static_cast<std::ptrdiff_t>(i));
        boxChanged();
    }
    if (changed || !(listsExtracted || listsAsRebuilt()))
        Electric_ExtractionDesObjets();
    else if (!listsExtracted)
        verifyElectricLists(true);
}

// Since the last purge, only the objects noted as they changed or came, and
// the selected ones, can be found; else every object is read, in slices on
// threads.
std::vector<size_t> Class_Document::placesToPurge(bool all) const
{
    return placesWhere(
        all ? std::nullopt : purgeWatch.placesToVisit(Objets, ObjetsSelectionnes),
        [all](const ZeSuperObjet& object) { return all || object.IsSelected || object.purgeWouldChange(); },
        "The purge passed over an object it had to deselect or change");
}

// The places of the objects that pass the test, ascending: among those a
// watch gives, else from every object, read in slices on threads. With
// ONDES_VERIFY_UNDO the watch's answer is checked against a full reading.
std::vector<size_t> Class_Document::placesWhere(const std::optional<std::vector<size_t>>& visited,
    const std::function<bool(const ZeSuperObjet&)>& test, const char* missed) const
{
    if (!visited)
        return ParallelScan::placesWhere(Objets, test);
    std::vector<size_t> found;
    for (const size_t i : *visited)
        if (test(*Objets[i]))
            found.push_back(i);
    if (DocumentSauve::verificationAsked() && found != ParallelScan::placesWhere(Objets, test))
        qFatal("%s (%zu found)", missed, found.size());
    return found;
}

void Class_Document::Selection_Biseauter()
{
    Annuler_Sauver();
    keepForUndo(ObjetsSelectionnes);
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        object->Biseauter(Variables::PasBiseau, 0, 0);
    Electric_Potentiel_Selection_R();
    if (!ObjetsSelectionnes.empty())
        modified = true;
}

void Class_Document::BiseauterPoint(int32_t x, int32_t y)
{
    std::vector<ZeSuperObjet*> changed;
    for (const auto& object : Objets) {
        // A corner lies inside its object's box.
        if (x < object->XRMin || x > object->XRMax || y < object->YRMin || y > object->YRMax)
            continue;
        keepForUndo(*object);
        if (object->bevelAtPoint(Variables::PasBiseau, x, y))
            changed.push_back(object.get());
    }
    if (!changed.empty())
        recomputeCopperGroups(changed);
    modified = true;
}

// The copper-group recomputation works on the marked entries: the objects
// carry the mark for the time of the call, the selection's own groups being
// recomputed too.
void Class_Document::recomputeCopperGroups(const std::vector<ZeSuperObjet*>& objects)
{
    std::vector<ZeSuperObjet*> marked;
    for (ZeSuperObjet* object : objects) {
        if (!object->IsSelected) {
            object->IsSelected = true;
            marked.push_back(object);
        }
    }
    std::vector<ZeSuperObjet*> roots = ObjetsSelectionnes;
    roots.insert(roots.end(), marked.begin(), marked.end());
    recomputeSelectedGroups(roots);
    for (ZeSuperObjet* object : marked)
        object->IsSelected = false;
}

void Class_Document::Selection_Copier()
{
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        if (auto clone = object->Cloner())
            Variables::ObjetsCopier.push_back(std::move(clone));
}

void Class_Document::Selection_ModifObjets(int32_t code, int32_t value)
{
    keepForUndo(ObjetsSelectionnes);
    for (ZeSuperObjet* object : ObjetsSelectionnes)
        object->ChangerProprietes(code, value);
}

void Class_Document::Selection_AfficherProprietes()
{
    PropertiesDialog* dialog = PropertiesDialog::current();
    if (NmbOBJSel() > 0 && dialog != nullptr)
        dialog->Charger_Objets(ObjetsSelectionnes);
}

void Class_Document::SetOrigine(int32_t x, int32_t y, View side)
{
    ClassPage& page = side == View::Schematic ? *PageL : *PageR;
    page.OrigineX = PageOrigin::inRange(x);
    page.OrigineY = PageOrigin::inRange(y);
}

void Class_Document::Echelle(int32_t factor, View side)
{
    for (const auto& object : Objets) {
        keepForUndo(*object);
        object->Zoomer(factor, factor, 0, 0, side);
    }
}
