/*
 * Builds the nets palette's rows from a document, copying each listed net's name and state so that
 * drawing a row later needs no access to the document.
 */
#include "palettes/NetRows.h"

#include "document/Class_Document.h"
#include "platform/TextTools.h"

#include <algorithm>

QColor NetRow::background() const
{
    if (bold)
        return QColor(255, 136, 136);
    if (italic)
        return QColor(136, 255, 136);
    return QColor(255, 255, 255);
}

NetRows NetRows::GenererLIste(const Class_Document* document, bool filterUnnamed)
{
    NetRows list;
    if (document != nullptr) {
        list.rows.reserve(document->Electric_Potentiels.size());
        for (const ObjetPotentiel& net : document->Electric_Potentiels) {
            // A net removed while the check's tables are in use keeps its
            // place, numbered 0, until they are put away.
            if (net.Numero_Potentiel == 0 || (filterUnnamed && net.SansNom()))
                continue;
            list.rows.push_back({ net.DonnerNom(), net.CourtCircuit, !net.Finished });
            // Nets skipped above do not count: a short-circuited unnamed net leaves the flag false
            // while the filter is on.
            list.shortCircuit = list.shortCircuit || net.CourtCircuit;
        }
    }
    // Names that differ only in case compare equal and keep the document's order.
    std::stable_sort(list.rows.begin(), list.rows.end(),
        [](const NetRow& a, const NetRow& b) { return TextTools::compareIgnoreCase(a.text, b.text) < 0; });
    return list;
}
