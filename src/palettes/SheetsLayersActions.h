#pragma once

#include <QString>

#include <cstdint>

class Class_Document;

// What the rows of the sheets-and-layers palette do to a document. Rows can
// outlive their document's sheets and layers: each action does nothing
// without a document or for a row outside its lists.
class SheetsLayersActions {
public:
    // The working layer.
    static void chooseLayer(Class_Document* document, int32_t row);
    // The check box of a layer row; the board view shows the change.
    static void showLayer(Class_Document* document, int32_t row, bool visible);
    // The current sheet; the schematic view shows it.
    static void chooseSheet(Class_Document* document, int32_t row);
    // A sheet renamed in place: the name as the file can hold it; when the
    // name changed the document takes the undo snapshot and is modified.
    static void renameSheet(Class_Document* document, int32_t row, const QString& name);
    // Every selected board object off layer 0 goes to layer row; their
    // copper groups are recomputed. Undo takes the move back.
    static void moveToLayer(Class_Document* document, int32_t row);
    // The selected schematic objects go to sheet row. Undo takes the move back.
    static void moveToSheet(Class_Document* document, int32_t row);
    // The layer properties dialog on layer row: when the layer changed, the
    // document takes the undo snapshot and is modified, and a change between
    // copper and sketch starts the check. False when there was no such layer.
    static bool layerProperties(Class_Document* document, int32_t row);

    static bool isLayer(const Class_Document* document, int32_t row);
    static bool isSheet(const Class_Document* document, int32_t row);
};
