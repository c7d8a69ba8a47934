#pragma once

#include <QImage>
#include <cstdint>

class Class_Document;
class ExportOptions;
class PictureDestination;

// Renders the chosen sheets and board layers of a document into pictures,
// each to the picture-export dialog, or to the clipboard (the layers then
// share one picture).
class ExportPicture {
public:
    ExportPicture(const ExportOptions& options, PictureDestination& destination);

    // Does nothing without a document.
    void Executer(Class_Document* document);

private:
    // False when the user cancelled a dialog: the run ends.
    bool sheets(Class_Document& document, bool toFiles);
    bool layers(Class_Document& document, bool toFiles);
    bool exportedLayer(const Class_Document& document, int32_t layer) const;
    // The rendered picture in the export depth: 1 bit without colour.
    QImage inDepth(const QImage& picture) const;

    const ExportOptions& options;
    PictureDestination& destination;
};
