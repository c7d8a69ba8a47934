#include "document/Class_Document.h"

#include "core/HashTable.h"
#include "objects/ZeSuperObjet.h"

#include <QtGlobal>

#include <algorithm>
#include <array>

namespace {

using List = std::vector<ZeSuperObjet*>;
using Lists = std::array<List*, 3>;

// The entries an object registers in each list, in order: appended, then
// taken off again.
std::array<List, 3> entriesOf(const Lists& lists, ZeSuperObjet& object)
{
    std::array<size_t, 3> sizes {};
    for (size_t i = 0; i < lists.size(); ++i)
        sizes[i] = lists[i]->size();
    object.Electric_ExtraireObjet();
    std::array<List, 3> entries;
    for (size_t i = 0; i < lists.size(); ++i) {
        const auto first = lists[i]->begin() + static_cast<std::ptrdiff_t>(sizes[i]);
        entries[i].assign(first, lists[i]->end());
        lists[i]->erase(first, lists[i]->end());
    }
    return entries;
}

// Each entry of the table gives way to the one it names; false unless every
// one was found once.
bool replaceEntries(List& list, const HashTable<uintptr_t, ZeSuperObjet*>& replacements, size_t count)
{
    size_t replaced = 0;
    for (ZeSuperObjet*& entry : list)
        if (ZeSuperObjet* const* fresh = replacements.find(reinterpret_cast<uintptr_t>(entry))) {
            entry = *fresh;
            ++replaced;
        }
    return replaced == count;
}

} // namespace

// Sheets and layers as they were (their count, their kinds), so that no
// object that stays needs moving nor registers otherwise than it does.
bool Class_Document::canUndoInPlace() const
{
    const DocumentSauve& saved = *DocSauve;
    return saved.onlyAppended() && saved.listSizes.complete && saved.listSizes.rebuilds == listRebuilds
        && !saved.savedLayers && saved.layerCount == static_cast<int32_t>(Couches.size())
        && saved.sheetCount <= static_cast<size_t>(ListeFeuilles.size());
}

void Class_Document::undoInPlace()
{
    // The tables describe the lists as they are now.
    forgetNetTables();
    const std::vector<DocumentSauve::KeptInPlace> kept = DocSauve->keptInPlace(Objets);
    const bool listsRestored = restoreElectricLists(kept);
    DocSauve->restoreInPlace(Objets, kept, Electric_Potentiels, Electric_Groupes_Pistes);
    boxChanged();
    if (highlightsShown)
        for (const auto& object : Objets)
            if (object->HightLighted)
                object->Hightlight(false);
    highlightsShown = false;
    for (auto entry = kept.rbegin(); entry != kept.rend(); ++entry) {
        ZeSuperObjet& object = *Objets[entry->place];
        if (object.IsSelected)
            ObjetsSelectionnes.push_back(&object);
        if (object.HightLighted)
            object.Hightlight(false);
    }
    if (listsRestored) {
        // They held every object's entries at the snapshot.
        listedObjects = Objets.size();
        verifyElectricLists();
    } else
        Electric_ExtractionDesObjets();
}

bool Class_Document::restoreElectricLists(const std::vector<DocumentSauve::KeptInPlace>& kept)
{
    const Lists lists { &Electric_List_Objet_Schema, &Electric_List_Objet_Routage, &Electric_List_Bus };
    const std::array<size_t, 3> sizes { DocSauve->listSizes.schematic, DocSauve->listSizes.board,
        DocSauve->listSizes.bus };
    for (size_t i = 0; i < lists.size(); ++i) {
        if (lists[i]->size() < sizes[i])
            return false;
        lists[i]->resize(sizes[i]);
    }
    if (kept.empty())
        return true;
    std::array<HashTable<uintptr_t, ZeSuperObjet*>, 3> replacements;
    std::array<size_t, 3> counts {};
    for (const DocumentSauve::KeptInPlace& entry : kept) {
        const std::array<List, 3> now = entriesOf(lists, *Objets[entry.place]);
        const std::array<List, 3> restored = entriesOf(lists, *entry.copy);
        for (size_t i = 0; i < lists.size(); ++i) {
            if (now[i].size() != restored[i].size())
                return false;
            for (size_t k = 0; k < now[i].size(); ++k)
                counts[i] += replacements[i].tryEmplace(reinterpret_cast<uintptr_t>(now[i][k]), restored[i][k]).second
                    ? 1
                    : 0;
        }
    }
    for (size_t i = 0; i < lists.size(); ++i)
        if (counts[i] > 0 && !replaceEntries(*lists[i], replacements[i], counts[i]))
            return false;
    return true;
}

void Class_Document::noteListsForUndo()
{
    if (DocSauve == nullptr)
        return;
    DocSauve->sheetCount = ListeFeuilles.size();
    DocSauve->listSizes = { Electric_List_Objet_Schema.size(), Electric_List_Objet_Routage.size(),
        Electric_List_Bus.size(), listRebuilds, listedObjects == Objets.size() };
}

// The same entries as a rebuild, in any order; the lists stay as they are.
void Class_Document::verifyElectricLists()
{
    if (!DocumentSauve::verificationAsked())
        return;
    std::array<List, 3> restored { Electric_List_Objet_Schema, Electric_List_Objet_Routage, Electric_List_Bus };
    Electric_ExtractionDesObjets();
    std::array<List*, 3> rebuilt { &Electric_List_Objet_Schema, &Electric_List_Objet_Routage, &Electric_List_Bus };
    for (size_t i = 0; i < rebuilt.size(); ++i) {
        List sorted = restored[i];
        std::ranges::sort(sorted);
        std::ranges::sort(*rebuilt[i]);
        if (sorted != *rebuilt[i])
            qFatal("Undo left electrical list %zu unlike a rebuild (%zu entries, %zu rebuilt)", i, sorted.size(),
                rebuilt[i]->size());
        *rebuilt[i] = std::move(restored[i]);
    }
}
