/*
 * Keeps what is needed to put a document's objects, nets and copper-group numbers back as they
 * were. Construction copies the nets and groups but keeps no object: Garder copies one before it
 * changes, Retirer takes over one that leaves the list, and GarderOrdre records the order before
 * entries are lost or moved. RestituerObjets rebuilds the old list from those and from the
 * untouched live objects, then restarts the snapshot on the result. With ONDES_VERIFY_UNDO set,
 * fingerprints taken at the start let Verifier check what a restore would give.
 */
#include "document/DocumentSauve.h"

#include "core/TableHachee.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteWriter.h"

#include <QtGlobal>

#include <typeinfo>

namespace {

bool verificationDemandee()
{
    // Read once, so that the constructor and Verifier agree: turned on in between, the check would
    // find no fingerprints to compare with.
    static const bool asked = qEnvironmentVariableIsSet("ONDES_VERIFY_UNDO");
    return asked;
}

// What a restored object holds: its record and the net numbers of its parts.
QByteArray empreinte(ZeSuperObjet& copy)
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
uint32_t nouvelleMarque()
{
    static uint32_t derniere = 0;
    // Zero is skipped when the counter wraps: 4294967295 is followed by 1.
    if (++derniere == 0)
        ++derniere;
    return derniere;
}

} // namespace

DocumentSauve::DocumentSauve(
    const Objets& objects, const std::vector<ObjetPotentiel>& nets, const std::vector<int32_t>& groups, int32_t layers)
    : NombreCouches(layers)
    , nombreObjets(objects.size())
    , marque(nouvelleMarque())
    , groupesDePistes(groups)
{
    potentielsSauves.reserve(nets.size());
    for (const ObjetPotentiel& net : nets)
        potentielsSauves.push_back(net.Cloner());
    if (verificationDemandee())
        for (const auto& copy : copiesRestituees(objects))
            empreintes.push_back(empreinte(*copy));
}

DocumentSauve::~DocumentSauve() = default;

void DocumentSauve::Garder(const ZeSuperObjet& object)
{
    // The first copy wins, since a later call could see the object already changed.
    if (copies.contains(&object))
        return;
    copies.emplace(&object, Copie { copier(object, true), false });
}

const ZeSuperObjet::PotentielsGardes& DocumentSauve::potentiels() const
{
    // Files only the entries added since the last call; gardesClassees remembers where that one
    // stopped.
    for (; gardesClassees < gardes.size(); ++gardesClassees) {
        const Garde& kept = gardes[gardesClassees];
        parPart.essayer(reinterpret_cast<uintptr_t>(kept.part), { kept.l, kept.r });
    }
    return parPart;
}

void DocumentSauve::GarderOrdre(const Objets& objects)
{
    if (ordreFige)
        return;
    // Entries are only ever added at the end until now.
    ordreFige.emplace();
    ordreFige->reserve(nombreObjets);
    // Objects added since the snapshot are left out: with 5 then and 7 now, the first 5 are
    // recorded.
    for (size_t i = 0; i < nombreObjets && i < objects.size(); ++i)
        ordreFige->push_back(objects[i].get());
}

void DocumentSauve::Retirer(std::unique_ptr<ZeSuperObjet> object)
{
    const ZeSuperObjet* key = object.get();
    if (key == nullptr)
        return;
    // An object already copied is still kept alive, because its address is a key here and gardes
    // may point to its parts. One never copied becomes the saved version itself, still marked
    // original as its net numbers may have changed.
    if (copies.contains(key))
        partis.push_back(std::move(object));
    else
        copies.emplace(key, Copie { std::move(object), true });
}

void DocumentSauve::Retirer(Objets objects)
{
    copies.reserve(copies.size() + objects.size());
    for (auto& object : objects)
        Retirer(std::move(object));
}

std::vector<const ZeSuperObjet*> DocumentSauve::ordre(const Objets& objects) const
{
    if (ordreFige)
        return *ordreFige;
    std::vector<const ZeSuperObjet*> kept;
    kept.reserve(nombreObjets);
    for (size_t i = 0; i < nombreObjets && i < objects.size(); ++i)
        kept.push_back(objects[i].get());
    return kept;
}

// A kind that cannot be copied gives nothing, and is left out.
std::unique_ptr<ZeSuperObjet> DocumentSauve::copier(const ZeSuperObjet& object, bool original) const
{
    std::unique_ptr<ZeSuperObjet> copy = object.Cloner();
    // The recorded numbers are found by part address, so they serve only for an original; the
    // parts of a kept copy have other addresses.
    if (copy != nullptr)
        object.copyNetsTo(*copy, original ? &potentiels() : nullptr);
    return copy;
}

DocumentSauve::Objets DocumentSauve::copiesRestituees(const Objets& objects) const
{
    Objets restored;
    for (const ZeSuperObjet* object : ordre(objects)) {
        const auto kept = copies.find(object);
        const bool copied = kept != copies.end();
        std::unique_ptr<ZeSuperObjet> copy
            = copier(copied ? *kept->second.objet : *object, !copied || kept->second.original);
        if (copy != nullptr)
            restored.push_back(std::move(copy));
    }
    return restored;
}

void DocumentSauve::Verifier(const Objets& objects) const
{
    if (!verificationDemandee())
        return;
    const Objets restored = copiesRestituees(objects);
    if (restored.size() != empreintes.size())
        qFatal("The undo snapshot gives back %zu objects instead of %zu", restored.size(), empreintes.size());
    for (size_t i = 0; i < restored.size(); ++i)
        if (empreinte(*restored[i]) != empreintes[i])
            qFatal("The undo snapshot missed a change to object %zu (%s)", i, typeid(*restored[i]).name());
}

// The objects of the snapshot that are still in the list are found at their
// places, or through a table when the list lost or reordered entries.
DocumentSauve::Objets DocumentSauve::objetsRestitues(Objets& objects)
{
    TableHachee<uintptr_t, size_t> places;
    // Filled before the loop below moves objects out, which leaves null pointers in the list.
    if (ordreFige)
        for (size_t i = 0; i < objects.size(); ++i)
            places.essayer(reinterpret_cast<uintptr_t>(objects[i].get()), i);
    // Must come before the caller replaces the list: that destroys the objects not restored, and
    // gardes holds plain pointers to parts.
    rendrePotentiels();
    const std::vector<const ZeSuperObjet*> order = ordre(objects);
    Objets restored;
    restored.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const auto copy = copies.find(order[i]);
        std::unique_ptr<ZeSuperObjet> object;
        if (copy != copies.end()) {
            object = std::move(copy->second.objet);
            if (object != nullptr)
                object->CalcMinMax();
        } else if (!ordreFige) {
            // Without a frozen order, entry i of the snapshot is still entry i of the list.
            object = std::move(objects[i]);
        } else if (const size_t* place = places.trouver(reinterpret_cast<uintptr_t>(order[i]))) {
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
void DocumentSauve::rendrePotentiels()
{
    for (const Garde& kept : gardes) {
        kept.part->Potentiel_L = kept.l;
        kept.part->Potentiel_R = kept.r;
    }
}

void DocumentSauve::RestituerObjets(Objets& objects, std::vector<ObjetPotentiel>& nets, std::vector<int32_t>& groups)
{
    objects = objetsRestitues(objects);
    nets.clear();
    // Cloned, not moved, so that the snapshot can be restored again.
    for (const ObjetPotentiel& net : potentielsSauves)
        nets.push_back(net.Cloner());
    groups = groupesDePistes;
    repartir(objects);
}

// The snapshot now stands for the restored lists: nothing of them changed yet.
void DocumentSauve::repartir(const Objets& objects)
{
    copies.clear();
    partis.clear();
    marque = nouvelleMarque();
    gardes.clear();
    parPart.clear();
    // Goes back to zero together with gardes and parPart; left at 3, it would make potentiels skip
    // the next three entries.
    gardesClassees = 0;
    ordreFige.reset();
    nombreObjets = objects.size();
}

void DocumentSauve::ChangerCouche(bool insert, int32_t layer, int32_t newLayer, const Objets& objects)
{
    CouchesSauvees.reset();
    // Only the kept objects are changed here; the others are read from the live list, which the
    // new fingerprints below take as it stands.
    for (auto& [key, copy] : copies)
        copy.objet->ChangeCouche(insert, layer, newLayer);
    if (!verificationDemandee())
        return;
    empreintes.clear();
    for (const auto& copy : copiesRestituees(objects))
        empreintes.push_back(empreinte(*copy));
}
