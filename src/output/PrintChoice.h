#pragma once

#include <QSize>
#include <QString>
#include <cstdint>
#include <vector>

class Class_Document;
class PrintHost;

// The print window's choices, the sheets and layers to print, and the print
// run that puts them on pages.
class PrintChoice {
public:
    struct Row {
        QString texte;
        bool checkedState = false;
    };

    bool ImpSchema = true;
    bool ImpTypon = true;
    std::vector<Row> Feuilles;
    std::vector<Row> Couches;

    // Every sheet but those named "0", and every layer but layer 0, checked:
    // their objects print on every page anyway.
    void Remplir(const Class_Document& document);

    // Checked sheets in ascending order, then checked layers, each on a page
    // of its own, drawn on threads while the host waits (PrintHost::Executer).
    // Does nothing without a document. A row the lists do not have counts
    // as unchecked. A cancelled printer dialog, or a run cancelled, prints
    // nothing and says nothing; the layers cut off by the printable area
    // are named in one report.
    void Imprimer(Class_Document* document, PrintHost& host) const;

    // The first frame printed (w x h µm): the sheets' when a sheet is
    // printed, else the board's. A document without a page setup gets the
    // paper that holds it.
    QSize firstFrame(const Class_Document& document) const;

    // Before printing: the report that the layers checked would be cut off
    // on the paper the printer dialog proposes, so that the user may change
    // the scale first; empty when every one fits or no layer is printed.
    QString cutOffNotice(Class_Document& document, PrintHost& host) const;

private:
    static bool checkedState(const std::vector<Row>& rows, int32_t index);
    static bool oneChecked(const std::vector<Row>& rows, int32_t last);
};
