#pragma once

#include "RatsnestMeasure.h"
#include "document/nets/DocumentConnectivity.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <vector>

class Class_Document;
class ZeSuperCheveu;
class ZeSuperObjet;

// The nets, copper groups and ratsnest computed the plain way, every scan
// over the whole lists and the whole net table, to hold the indexed
// computations of the document to. Installed as a document's connectivity,
// it also serves the document's own edits (additions, deletions).
class ConnectivityReference : public DocumentConnectivity {
public:
    void Electric_Verif_ObjetL(Class_Document& document, ZeSuperObjet& object) override;
    void Electric_Verif_ObjetR(Class_Document& document, ZeSuperObjet& object) override;
    void Electric_Potentiel_Selection_L(Class_Document& document) override;
    void Electric_Potentiel_Selection_R(Class_Document& document) override { Selection_R(document); }
    void checkOrphans(Class_Document& document) override { runOrphanChecks(document); }
    void checkAdded(Class_Document& document, const std::vector<ZeSuperObjet*>& objects) override
    {
        runAddedChecks(document, objects);
    }

    static void Selection_R(Class_Document& document);
    // Reset, schematic pass, board pass and ratsnest, as the whole check.
    static void Verification(Class_Document& document);
    // The ratsnest drawn afresh, as it must be shown while it is (none
    // while it is hidden), every line sought among every pair of links.
    static RatsnestMeasure freshRatsnest(const Class_Document& document);

private:
    static int32_t newLeft(Class_Document& document, const QString& name);
    static int32_t findIndex(const Class_Document& document, int32_t net);
    static void merge(Class_Document& document, int32_t a, int32_t b);
    static void changeLeft(Class_Document& document, int32_t oldNet, int32_t newNet);
    static void remove(Class_Document& document, int32_t net);
    static int32_t newRight(Class_Document& document);
    static void changeRight(Class_Document& document, int32_t oldGroup, int32_t newGroup);
    static void giveNet(Class_Document& document, int32_t group);
    static void shortCircuit(Class_Document& document, std::vector<int32_t> nets);
    static void declareShortCircuit(Class_Document& document, int32_t group);
    static void declareFinished(Class_Document& document, int32_t net);
    static void findPL(Class_Document& document, int32_t net);
    static void linesOfNet(
        const Class_Document& document, int32_t net, std::vector<std::unique_ptr<ZeSuperCheveu>>& lines);
    static int32_t findShort(const std::vector<ZeSuperObjet*>& connected, const std::vector<ZeSuperObjet*>& remaining,
        std::vector<std::unique_ptr<ZeSuperCheveu>>& lines);
};
