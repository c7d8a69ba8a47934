#include "document/undo/DocumentSauve.h"

#include "core/AddressFilter.h"
#include "core/HashMaps.h"
#include "document/ObjectPlaces.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BackgroundDisposal.h"
#include "platform/ByteWriter.h"

#include <QtGlobal>

#include <algorithm>
#include <iterator>
#include <typeinfo>
#include <utility>

namespace {

// What a restored object holds: its record and the net numbers of its parts.
QByteArray fingerprint(ZeSuperObjet& copy)
{
    ByteWriter stream;
    copy.Enregistrer(stream);
    copy.forEachPart([&stream](ZeSuperObjet& part) {
        stream.writeInt32(part.Potentiel_L);
        stream.writeInt32(part.Potentiel_R);
    });
    return stream.bytes();
}

// Each snapshot marks the parts it kept with a number of its own.
uint32_t newMark()
{
    static uint32_t last = 0;
    if (++last == 0)
        ++last;
    return last;
}

} // namespace

bool DocumentSauve::verificationAsked()
{
    static const bool asked = qEnvironmentVariableIsSet("ONDES_VERIFY_UNDO");
    return asked;
}

DocumentSauve::DocumentSauve(
    const Objets& objects, const QList<ObjetPotentiel>& nets, const QList<int32_t>& groups, int32_t layers)
    : layerCount(layers)
    , objectCount(objects.size())
    , mark(newMark())
    , copperGroups(groups)
    , savedNets(nets)
{
    if (verificationAsked())
        for (const auto& copy : restoredCopies(objects))
            fingerprints.push_back(fingerprint(*copy));
}

DocumentSauve::~DocumentSauve() = default;

void DocumentSauve::keep(const ZeSuperObjet& object)
{
    if (copies.contains(keyOf(&object)))
        return;
    copies.try_emplace(keyOf(&object), Copy { copyOf(object, true), false });
}

const ZeSuperObjet::KeptNets& DocumentSauve::keptNets() const
{
    for (; keptNumbersIndexed < keptNumbers.size(); ++keptNumbersIndexed) {
        const KeptNumbers& kept = keptNumbers[keptNumbersIndexed];
        byPart.try_emplace(reinterpret_cast<uintptr_t>(kept.part), kept.l, kept.r);
    }
    return byPart;
}

bool DocumentSauve::appendedSince(const Objets& objects, const ZeSuperObjet& object) const
{
    return !frozenOrder && removals.empty() && ObjectPlaces::held(objects, object)
        && static_cast<size_t>(object.objectListPlace) >= objectCount;
}

void DocumentSauve::keepOrder(const Objets& objects)
{
    if (!frozenOrder)
        frozenOrder = snapshotOrder(objects);
}

void DocumentSauve::takeRemoved(std::unique_ptr<ZeSuperObjet> object)
{
    const ZeSuperObjet* key = object.get();
    if (key == nullptr)
        return;
    if (copies.contains(keyOf(key)))
        gone.push_back(std::move(object));
    else {
        // Kept in a copy's stead, it comes back unselected as a copy does.
        if (object->IsSelected)
            object->Desselectionner();
        copies.try_emplace(keyOf(key), Copy { std::move(object), true });
    }
}

// A copy kept before is measured now, with the edit, so that the Undo that
// puts it back (a group of a thousand members) does not.
void DocumentSauve::takeRemovedAt(size_t place, std::unique_ptr<ZeSuperObjet> object)
{
    if (!frozenOrder && object != nullptr)
        removals.push_back({ place, object.get() });
    if (const Copy* copy = valueIn(copies, keyOf(object.get())); copy != nullptr && copy->object != nullptr)
        copy->object->CalcMinMax();
    takeRemoved(std::move(object));
}

void DocumentSauve::noteRemovedAt(size_t place, const ZeSuperObjet& object)
{
    if (frozenOrder)
        return;
    removals.push_back({ place, &object });
    if (const Copy* copy = valueIn(copies, keyOf(&object)); copy != nullptr && copy->object != nullptr)
        copy->object->CalcMinMax();
}

void DocumentSauve::takeRemoved(Objets objects)
{
    copies.reserve(copies.size() + objects.size());
    for (auto& object : objects)
        takeRemoved(std::move(object));
}

std::vector<const ZeSuperObjet*> DocumentSauve::snapshotOrder(const Objets& objects) const
{
    if (frozenOrder)
        return *frozenOrder;
    // Until now entries only left from known places and were added at the end.
    std::vector<const ZeSuperObjet*> kept;
    kept.reserve(objectCount);
    for (size_t i = 0; i + removals.size() < objectCount && i < objects.size(); ++i)
        kept.push_back(objects[i].get());
    for (auto removal = removals.rbegin(); removal != removals.rend(); ++removal)
        kept.insert(kept.begin() + static_cast<std::ptrdiff_t>(std::min(removal->place, kept.size())), removal->object);
    return kept;
}

// A kind that cannot be copied gives nothing, and is left out.
std::unique_ptr<ZeSuperObjet> DocumentSauve::copyOf(const ZeSuperObjet& object, bool original) const
{
    std::unique_ptr<ZeSuperObjet> copy = object.Cloner();
    if (copy != nullptr)
        object.copyNetsTo(*copy, original ? &keptNets() : nullptr);
    return copy;
}

DocumentSauve::Objets DocumentSauve::restoredCopies(const Objets& objects) const
{
    Objets restored;
    for (const ZeSuperObjet* object : snapshotOrder(objects)) {
        const Copy* kept = valueIn(copies, keyOf(object));
        std::unique_ptr<ZeSuperObjet> copy
            = copyOf(kept != nullptr ? *kept->object : *object, kept == nullptr || kept->original);
        if (copy != nullptr)
            restored.push_back(std::move(copy));
    }
    return restored;
}

void DocumentSauve::verify(const Objets& objects) const
{
    if (!verificationAsked())
        return;
    const Objets restored = restoredCopies(objects);
    if (restored.size() != fingerprints.size())
        qFatal("The undo snapshot gives back %zu objects instead of %zu", restored.size(), fingerprints.size());
    for (size_t i = 0; i < restored.size(); ++i)
        if (fingerprint(*restored[i]) != fingerprints[i])
            qFatal("The undo snapshot missed a change to object %zu (%s)", i, typeid(*restored[i]).name());
}

// The objects of the snapshot that are still in the list are found at their
// places, or through a table when the list lost or reordered entries.
DocumentSauve::Objets DocumentSauve::restoredObjects(Objets& objects)
{
    if (!removals.empty())
        keepOrder(objects);
    AddressMap<size_t> places;
    if (frozenOrder)
        for (size_t i = 0; i < objects.size(); ++i)
            places.try_emplace(reinterpret_cast<uintptr_t>(objects[i].get()), i);
    restoreNets();
    const std::vector<const ZeSuperObjet*> order = snapshotOrder(objects);
    Objets restored;
    restored.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        Copy* copy = valueIn(copies, keyOf(order[i]));
        std::unique_ptr<ZeSuperObjet> object;
        if (copy != nullptr) {
            object = std::move(copy->object);
            if (object != nullptr)
                object->CalcMinMax();
        } else if (!frozenOrder) {
            object = std::move(objects[i]);
        } else if (const size_t* place = valueIn(places, reinterpret_cast<uintptr_t>(order[i]))) {
            object = std::move(objects[*place]);
        }
        if (object != nullptr)
            restored.push_back(std::move(object));
    }
    return restored;
}

// Every part whose numbers changed since gets back the first ones: those of
// the objects that stay and of those that left as they were. The copies
// kept before a change hold theirs already.
void DocumentSauve::restoreNets()
{
    for (const KeptNumbers& kept : keptNumbers) {
        kept.part->Potentiel_L = kept.l;
        kept.part->Potentiel_R = kept.r;
    }
}

void DocumentSauve::RestituerObjets(Objets& objects, QList<ObjetPotentiel>& nets, QList<int32_t>& groups)
{
    objects = restoredObjects(objects);
    restoreTables(objects, nets, groups);
}

// The objects added since, beyond the first count, are freed on another
// thread: nothing refers to them any more, and a thousand take a while.
void DocumentSauve::dropAdded(Objets& objects, size_t count)
{
    if (objects.size() <= count)
        return;
    auto added = std::make_shared<Objets>(std::make_move_iterator(objects.begin() + static_cast<std::ptrdiff_t>(count)),
        std::make_move_iterator(objects.end()));
    objects.resize(count);
    BackgroundDisposal::dispose(std::move(added));
}

bool DocumentSauve::onlyAppended() const
{
    if (frozenOrder || !removals.empty())
        return false;
    return std::ranges::all_of(copies, [](const auto& entry) { return entry.second.object != nullptr; });
}

bool DocumentSauve::onlyRemovedAndAppended() const
{
    if (frozenOrder || removals.empty() || copies.size() != removals.size())
        return false;
    return std::ranges::all_of(removals, [this](const Removal& removal) {
        const Copy* copy = valueIn(copies, keyOf(removal.object));
        return copy != nullptr && copy->object != nullptr;
    });
}

std::vector<ZeSuperObjet*> DocumentSauve::removedCopies() const
{
    std::vector<ZeSuperObjet*> kept;
    for (const Removal& removal : removals)
        kept.push_back(valueIn(copies, keyOf(removal.object))->object.get());
    return kept;
}

void DocumentSauve::restoreRemoved(Objets& objects, QList<ObjetPotentiel>& nets, QList<int32_t>& groups)
{
    dropAdded(objects, objectCount - removals.size());
    const bool descending = std::ranges::adjacent_find(removals, [](const Removal& before, const Removal& after) {
        return after.place >= before.place;
    }) == removals.end();
    if (descending)
        mergeRemoved(objects);
    else
        for (auto removal = removals.rbegin(); removal != removals.rend(); ++removal) {
            std::unique_ptr<ZeSuperObjet> object = std::move(valueIn(copies, keyOf(removal->object))->object);
            objects.insert(objects.begin() + static_cast<std::ptrdiff_t>(std::min(removal->place, objects.size())),
                std::move(object));
        }
    restoreTables(objects, nets, groups);
}

// Objects that left from descending places (a delete) come back in one pass
// over the list: each at the place it left, which no later one moved. The
// list grows in place, the objects after each going back from the last.
void DocumentSauve::mergeRemoved(Objets& objects)
{
    size_t kept = objects.size();
    size_t end = kept + removals.size();
    objects.resize(end);
    for (const Removal& removal : removals) {
        // The objects after the place move up a run at a time.
        const size_t after = std::min(kept, end - 1 - std::min(removal.place, end - 1));
        std::unique_ptr<ZeSuperObjet>* const at = objects.data() + kept;
        std::move_backward(at - after, at, objects.data() + end);
        kept -= after;
        end -= after;
        objects[--end] = std::move(valueIn(copies, keyOf(removal.object))->object);
        // The next edit of what came back (an ungroup undone, grouped again)
        // finds it without reading the list.
        ObjectPlaces::note(objects, end);
    }
}

// From the places the objects noted; else only the list's addresses are read,
// the objects themselves staying where they are in memory.
std::vector<DocumentSauve::KeptInPlace> DocumentSauve::keptInPlace(const Objets& objects) const
{
    if (std::optional<std::vector<KeptInPlace>> kept = keptAtNotedPlaces(objects))
        return *std::move(kept);
    AddressFilter maybeKept;
    for (const auto& entry : copies)
        maybeKept.note(reinterpret_cast<const void*>(entry.first));
    std::vector<KeptInPlace> kept;
    for (size_t i = 0; i < objectCount && i < objects.size() && kept.size() < copies.size(); ++i) {
        if (!maybeKept.mayHold(objects[i].get()))
            continue;
        if (const Copy* copy = valueIn(copies, keyOf(objects[i].get()))) {
            ObjectPlaces::note(objects, i);
            kept.push_back({ i, copy->object.get() });
        }
    }
    return kept;
}

// From the places the objects kept noted, when the list still holds each
// there; those appended since the snapshot are left out.
std::optional<std::vector<DocumentSauve::KeptInPlace>> DocumentSauve::keptAtNotedPlaces(const Objets& objects) const
{
    std::vector<KeptInPlace> kept;
    kept.reserve(copies.size());
    bool held = true;
    for (const auto& [key, copy] : copies) {
        const auto* object = reinterpret_cast<const ZeSuperObjet*>(key);
        held = held && ObjectPlaces::held(objects, *object);
        if (held && static_cast<size_t>(object->objectListPlace) < objectCount)
            kept.push_back({ static_cast<size_t>(object->objectListPlace), copy.object.get() });
    }
    if (!held)
        return std::nullopt;
    std::ranges::sort(kept, {}, &KeptInPlace::place);
    return kept;
}

void DocumentSauve::restoreInPlace(
    Objets& objects, const std::vector<KeptInPlace>& kept, QList<ObjetPotentiel>& nets, QList<int32_t>& groups)
{
    restoreNets();
    // The objects the copies replace are freed on another thread, as the added ones.
    auto replaced = std::make_shared<Objets>();
    replaced->reserve(kept.size());
    for (const KeptInPlace& entry : kept) {
        std::unique_ptr<ZeSuperObjet>& object = objects[entry.place];
        std::unique_ptr<ZeSuperObjet> copy = std::move(valueIn(copies, keyOf(object.get()))->object);
        replaced->push_back(std::exchange(object, std::move(copy)));
        object->CalcMinMax();
    }
    // Waking the thread for nothing costs an edit that changed nothing more
    // than the rest of its Undo.
    if (!replaced->empty())
        BackgroundDisposal::dispose(std::move(replaced));
    dropAdded(objects, objectCount);
    restoreTables(objects, nets, groups);
}

void DocumentSauve::restoreTables(const Objets& objects, QList<ObjetPotentiel>& nets, QList<int32_t>& groups)
{
    nets = savedNets;
    groups = copperGroups;
    restart(objects);
}

// The snapshot now stands for the restored lists: nothing of them changed yet.
void DocumentSauve::restart(const Objets& objects)
{
    copies.clear();
    gone.clear();
    mark = newMark();
    keptNumbers.clear();
    byPart.clear();
    keptNumbersIndexed = 0;
    frozenOrder.reset();
    removals.clear();
    ungroupedLists.reset();
    removedLists.reset();
    objectCount = objects.size();
}

void DocumentSauve::followLayerChange(bool insert, int32_t layer, int32_t newLayer, const Objets& objects)
{
    savedLayers.reset();
    for (const auto& entry : copies)
        entry.second.object->ChangeCouche(insert, layer, newLayer);
    if (!verificationAsked())
        return;
    fingerprints.clear();
    for (const auto& copy : restoredCopies(objects))
        fingerprints.push_back(fingerprint(*copy));
}
