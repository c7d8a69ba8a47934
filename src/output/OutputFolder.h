#pragma once

#include <QString>
#include <cstdint>

class Class_Document;

// Where the save dialogs of one output run open, and the names they offer:
// the first dialog opens in the document's folder (the home folder for a
// document never saved), each later one in the folder chosen last in the
// run.
class OutputFolder {
public:
    explicit OutputFolder(const Class_Document* document);

    // The name output files take after the document, without its ".OND":
    // its file's name, bytes that are not UTF-8 kept, while the document
    // goes by it; else the name it goes by.
    static QString documentName(const Class_Document& document);
    // The names of a layer's and a sheet's files: "Demo (layer3).gbr",
    // "Demo (Power).png".
    static QString layerFileName(const Class_Document& document, int32_t layer, const QString& extension);
    static QString sheetFileName(const Class_Document& document, int32_t sheet, const QString& extension);

    // The path a dialog proposes for a file of that name.
    QString proposedPath(const QString& name) const;
    // A path the user chose; a cancelled dialog (empty path) changes nothing.
    void chosen(const QString& path);

private:
    QString folder;
};
