#include "palettes/NetRows.h"

#include "document/Class_Document.h"

#include <algorithm>

QColor NetRow::background() const
{
    if (bold)
        return QColor(255, 136, 136);
    if (italic)
        return QColor(136, 255, 136);
    return QColor(255, 255, 255);
}

NetRows NetRows::GenererLIste(const Class_Document* document, bool filtrerSansNom)
{
    NetRows list;
    if (document != nullptr) {
        list.rows.reserve(document->Electric_Potentiels.size());
        for (const ObjetPotentiel& net : document->Electric_Potentiels) {
            if (filtrerSansNom && net.SansNom())
                continue;
            list.rows.push_back({ net.DonnerNom(), net.CourtCircuit, !net.Finished });
            list.courtCircuit = list.courtCircuit || net.CourtCircuit;
        }
    }
    std::stable_sort(list.rows.begin(), list.rows.end(),
        [](const NetRow& a, const NetRow& b) { return QString::compare(a.text, b.text, Qt::CaseInsensitive) < 0; });
    return list;
}
