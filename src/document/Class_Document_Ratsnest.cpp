// The ratsnest lines of the document, kept by net.
#include "core/HashMaps.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/NetTables.h"
#include "document/nets/RatsnestJoins.h"
#include "objects/ZeSuperCheveu.h"
#include "objects/ZeSuperObjet.h"
#include "platform/BusyCursor.h"
#include "platform/PrefetchAhead.h"
#include "ports/DocumentWindow.h"

#include <QtGlobal>

#include <tsl/robin_set.h>

#include <algorithm>
#include <cmath>
#include <functional>

void Class_Document::Electric_Chevelu(bool show)
{
    Variables::VoirChevelu = show;
    Objets_Cheveux.show(show);
    ratsnestLines();
    if (MyWindow != nullptr)
        MyWindow->RedessinerRoutage();
}

// Brings the lines up to date on demand. Lines of changed nets are dropped first, then drawn again
// for the nets still unfinished, so a net that was finished meanwhile simply loses its lines.
const Ratsnest& Class_Document::ratsnestLines()
{
    // The global setting may differ from what the set last heard, so it is passed on before asking
    // whether the lines are current.
    if (Objets_Cheveux.shown() != Variables::VoirChevelu)
        Objets_Cheveux.show(Variables::VoirChevelu);
    if (Objets_Cheveux.upToDate())
        return Objets_Cheveux;
    const bool everyNet = Objets_Cheveux.everyNet();
    tsl::robin_set<int32_t> changed;
    for (const int32_t net : Objets_Cheveux.takeChangedNets()) {
        changed.insert(net);
        Objets_Cheveux.dropNet(net);
    }
    if (everyNet)
        Objets_Cheveux.clear();
    // The unfinished nets among those, from the last to the first.
    std::vector<int32_t> nets;
    const QList<ObjetPotentiel>& table = Electric_Potentiels;
    for (qsizetype i = table.size(); i-- > 0;) {
        const int32_t net = table[i].Numero_Potentiel;
        // Inserting or erasing succeeds once per number, so a net listed twice in the table is
        // taken once. With 3 alone changed and a table of 3, 5, 3, all unfinished, the last 3 is
        // taken and erased, then 5 and the first 3 find nothing to erase.
        if (!table[i].Finished && net != 0 && (everyNet ? changed.insert(net).second : changed.erase(net) == 1))
            nets.push_back(net);
    }
    LinksByNet links = ratsnestLinksOf(nets, everyNet);
    for (const int32_t net : nets) {
        BusyCursor::poll();
        if (const std::vector<ZeSuperObjet*>* found = valueIn(links, net))
            makeRatsnestLines(*found);
    }
    verifyRatsnest();
    return Objets_Cheveux;
}

// Gathers, for each net asked for, its board list objects that have Schema set, from the last
// index to the first. A few nets are looked up in the net tables when these are reliable;
// otherwise one pass over the whole list serves all nets.
Class_Document::LinksByNet Class_Document::ratsnestLinksOf(const std::vector<int32_t>& nets, bool everyNet)
{
    const ElectricList& list = Electric_List_Objet_Routage;
    LinksByNet links;
    NetTables* tables = netTablesInUse;
    if (tables == nullptr && keptTables != nullptr && keptTables->current())
        tables = keptTables.get();
    // With everyNet the tables are passed over even when reliable; verifyRatsnest relies on this
    // to measure from the objects themselves.
    if (!everyNet && tables != nullptr && tables->valuesReliable(View::Board)) {
        for (const int32_t net : nets) {
            std::vector<uint32_t> members = tables->boardNetMembers(net);
            // Descending, to give the same order as the backward scan below: among equal
            // distances, the order of the links may decide which pairs are joined.
            std::ranges::sort(members, std::greater {});
            std::vector<ZeSuperObjet*>& found = links[net];
            for (const uint32_t i : members)
                if (list[i]->Schema)
                    found.push_back(list[i]);
        }
        return links;
    }
    links.reserve(nets.size());
    // The entries are made first because the scan keeps only objects whose net already has one. A
    // net without links still gets an empty list.
    for (const int32_t net : nets)
        links.try_emplace(net);
    for (size_t i = list.size(); i-- > 0;) {
        PrefetchAhead::entry(list, i - PrefetchAhead::Distance);
        if (!list[i]->Schema)
            continue;
        if (std::vector<ZeSuperObjet*>* found = valueIn(links, list[i]->Potentiel_L))
            found->push_back(list[i]);
    }
    return links;
}

// Draws one net at once, without looking at its Finished flag or the list of changed nets. Without
// purge, the lines the net already has are not dropped first.
void Class_Document::Electric_Chevelu_PotL(int32_t net, bool purge)
{
    if (purge)
        Objets_Cheveux.dropNet(net);
    LinksByNet links = ratsnestLinksOf({ net }, false);
    makeRatsnestLines(links[net]);
}

// Point i stands for link i, so the index pairs that RatsnestJoins returns lead straight back to
// the objects; the two lists must keep the same order.
void Class_Document::makeRatsnestLines(const std::vector<ZeSuperObjet*>& links)
{
    std::vector<RatsnestLink> points;
    points.reserve(links.size());
    for (const ZeSuperObjet* link : links)
        points.push_back({ link->XRMax, link->YRMax, link->Potentiel_R });
    for (const auto& [a, b] : RatsnestJoins::of(points))
        addRatsnestLine(*links[a], *links[b]);
}

// Only marks the nets as changed; the lines are drawn again at the next call of ratsnestLines. A
// group is followed down to its parts, since each may belong to another net.
void Class_Document::linksChanged(ZeSuperObjet& object)
{
    if (!Objets_Cheveux.shown())
        return;
    object.forEachPart([this](ZeSuperObjet& part) {
        if (part.inBothViews())
            Objets_Cheveux.netChanged(part.Potentiel_L);
    });
}

// Compares every connected object with every remaining one, draws a line between the closest pair
// and returns the Potentiel_R of its remaining end, or -1 with nothing drawn when either list is
// empty. Equal distances keep the pair met first.
int32_t Class_Document::Electric_Che_ChercheCourt(
    const std::vector<ZeSuperObjet*>& connected, const std::vector<ZeSuperObjet*>& remaining)
{
    if (connected.empty() || remaining.empty())
        return -1;
    const auto point = [](const ZeSuperObjet& link) { return RatsnestLink { link.XRMax, link.YRMax, 0 }; };
    float best = 1e30f;
    const ZeSuperObjet* bestA = connected.front();
    const ZeSuperObjet* bestB = remaining.front();
    for (const ZeSuperObjet* a : connected) {
        for (const ZeSuperObjet* b : remaining) {
            const float d = RatsnestJoins::squaredDistance(point(*a), point(*b));
            if (d < best) {
                best = d;
                bestA = a;
                bestB = b;
            }
        }
    }
    addRatsnestLine(*bestA, *bestB);
    return bestB->Potentiel_R;
}

// The line is filed under the Potentiel_L of a, the number by which dropNet and verifyRatsnest
// find it, while the Potentiel_R of both ends tells which pieces it joins.
void Class_Document::addRatsnestLine(const ZeSuperObjet& a, const ZeSuperObjet& b)
{
    Objets_Cheveux.add(std::make_unique<ZeSuperCheveu>(
        a.Potentiel_R, b.Potentiel_R, a.XRMax, a.YRMax, b.XRMax, b.YRMax, a.Potentiel_L, this));
}

// Compared net by net as the number of lines and their length: equal
// distances may join other pairs, and every such set has the same count and
// length.
void Class_Document::verifyRatsnest()
{
    // The check draws the joins of all unfinished nets afresh, so it runs only on request.
    if (!DocumentSauve::verificationAsked())
        return;
    struct Measure {
        size_t lines = 0;
        double length = 0;
    };
    tsl::robin_map<int32_t, Measure> shown;
    Objets_Cheveux.forEachLine([&shown](ZeSuperObjet& object) {
        if (const auto* line = dynamic_cast<const ZeSuperCheveu*>(&object)) {
            Measure& measure = shown[line->Potentiel_L];
            ++measure.lines;
            measure.length += std::hypot(double(line->X2) - line->X1, double(line->Y2) - line->Y1);
        }
    });
    std::vector<int32_t> nets;
    for (const ObjetPotentiel& net : std::as_const(Electric_Potentiels))
        if (!net.Finished && net.Numero_Potentiel != 0)
            nets.push_back(net.Numero_Potentiel);
    const LinksByNet links = ratsnestLinksOf(nets, true);
    for (const auto& [net, members] : links) {
        std::vector<RatsnestLink> points;
        for (const ZeSuperObjet* link : members)
            points.push_back({ link->XRMax, link->YRMax, link->Potentiel_R });
        Measure fresh;
        for (const auto& [a, b] : RatsnestJoins::of(points)) {
            ++fresh.lines;
            fresh.length += std::hypot(double(points[a].x) - points[b].x, double(points[a].y) - points[b].y);
        }
        // A net with no line shown counts as zero lines, which is right when the fresh joins are
        // empty too.
        const Measure kept = shown.contains(net) ? shown[net] : Measure {};
        // The lengths are sums of rounded roots, perhaps added in another order, so they may
        // differ slightly: a fresh length of 999 allows a difference of 0.001.
        if (kept.lines != fresh.lines || std::abs(kept.length - fresh.length) > 1e-6 * (1 + fresh.length))
            qFatal("The ratsnest of net %d shows %zu lines, %.1f long; a fresh one draws %zu, %.1f long", net,
                kept.lines, kept.length, fresh.lines, fresh.length);
        // What remains in the map after this loop are nets that have lines although no unfinished
        // net calls for them.
        shown.erase(net);
    }
    for (const auto& [net, kept] : shown)
        if (kept.lines != 0)
            qFatal("The ratsnest shows %zu lines of net %d, which a fresh one does not draw", kept.lines, net);
}
