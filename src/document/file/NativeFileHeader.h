#pragma once

#include <QString>

// The head of a native document file and the names such files take.
class NativeFileHeader {
public:
    enum class Version { Current, Format3, Format2, Unknown };

    static QString current();
    static Version classify(const QString& header);
    // A native document's name ends in ".OND", in any case.
    static bool isDocumentName(const QString& fileName);
    // The path with ".OND" added when its file name has no extension.
    static QString withExtension(const QString& path);
    // The preview picture's side file: "." + the file name + ".preview.png",
    // beside the document.
    static QString previewPath(const QString& documentPath);
};
