#pragma once

#include <QColor>
#include <QString>

#include <vector>

class Class_Document;

// One row of the nets palette.
struct NetRow {
    QString text;
    bool bold = false; // short-circuited
    bool italic = false; // not finished on the board

    // Light red for a short circuit, else light green for an unfinished net,
    // else white.
    QColor background() const;
};

// The rows of the nets palette for a document's nets, sorted by their text.
struct NetRows {
    std::vector<NetRow> rows;
    bool shortCircuit = false; // a listed net is short-circuited

    // No document gives no rows. With the filter on, unnamed nets are left out.
    static NetRows GenererLIste(const Class_Document* document, bool filterUnnamed);
};
