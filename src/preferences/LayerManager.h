#pragma once

#include <QColor>
#include <QString>

#include <cstdint>
#include <optional>
#include <vector>

class Class_Document;

// The layer manager of the document preferences window, without widgets:
// it adds, deletes, moves and edits the board layers of a document, and
// renumbers with the layers every index that names one (the objects' layers,
// the working layer and the layers' mirror layers, and the objects of the
// undo snapshot), so that everything stays on its layer.
class LayerManager {
public:
    // One row of the list: row i shows layer i.
    struct Row {
        QString nameText;
        QColor colour;
        // Empty for row 0 and for a mirror index that names no layer.
        QString mirrorLayer;
        std::optional<QColor> mirrorColour;
    };

    static std::vector<Row> GenererListeCouches(const Class_Document& document);

    // A new layer, named in the layer properties dialog, after the selected
    // row; with no row selected the layers stay as they are and this is reported.
    static bool BoutonAjouter(Class_Document& document, int32_t selected);
    // Deletes the selected layer; its objects go to the layer before it.
    // Layer 0 and no row are refused with a report.
    static bool BoutonSupprimer(Class_Document& document, int32_t selected);
    // Moves layer from to index to; a drop beyond the last row is the last
    // row. Layer 0 neither moves nor is passed. True when the layers changed.
    static bool DragReorderRows(Class_Document& document, int32_t from, int32_t to);
    // The layer properties dialog on the row's layer, as the layers palette
    // opens it. False when there is no such row.
    static bool DoubleClick(Class_Document& document, int32_t row);

    // Whether a row can be dragged: every row but row 0.
    static bool PeutGlisser(int32_t row) { return row > 0; }
    // The index a dragged row takes when dropped before row `insertion`
    // (the row count for a drop below the last row).
    static int32_t RangApresDepot(int32_t from, int32_t insertion, int32_t count);

private:
    // The document's Couches_Changer over the whole object list, applied as
    // well to the working layer, the mirror indices and the undo snapshot.
    static void change(Class_Document& document, bool insert, int32_t index, int32_t target);
    static void clampToRange(Class_Document& document);
};
