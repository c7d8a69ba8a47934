#pragma once

#include "core/View.h"

#include <cstdint>
#include <vector>

class Class_Document;
class ZeSuperObjet;

// The per-object net and copper-group checks and the selection's net
// recomputation that the document runs after its own edits. Tests put a
// recording one in a document's connectivity.
class DocumentConnectivity {
public:
    virtual ~DocumentConnectivity() = default;

    // Gives one entry of the schematic electrical list its net, merging the
    // nets it joins.
    virtual void Electric_Verif_ObjetL(Class_Document& document, ZeSuperObjet& object);
    // Gives one entry of the board electrical list its copper group, merging
    // the groups it joins, and hands the group's net to board-only members.
    virtual void Electric_Verif_ObjetR(Class_Document& document, ZeSuperObjet& object);
    // Objects just appended to the document's list, in order: each one's
    // entries go into the electrical lists and are checked before the next
    // one's, as if each were added alone. Many, or kept lookup tables,
    // make the tables serve the whole batch.
    virtual void checkAdded(Class_Document& document, const std::vector<ZeSuperObjet*>& objects);
    // Recomputes every net that holds a selected object.
    virtual void Electric_Potentiel_Selection_L(Class_Document& document);
    // Recomputes every copper group that holds a selected object.
    virtual void Electric_Potentiel_Selection_R(Class_Document& document);
    // After a delete: checks again, last first, every schematic entry left
    // without a net, then every board entry left without a copper group.
    virtual void checkOrphans(Class_Document& document);

protected:
    static void runOrphanChecks(Class_Document& document);
    static void checkListOrphans(Class_Document& document, View side);
    // Without tables, or through those in service, which take each object's entries.
    static void runAddedChecks(Class_Document& document, const std::vector<ZeSuperObjet*>& objects);

private:
    // The nets or groups one entry meets, kept between entries so that a
    // whole check does not allocate them for each.
    std::vector<int32_t> metNumbers;
};
