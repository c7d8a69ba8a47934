#pragma once

#include <QByteArray>

class Class_Document;

// What the application's open command does with the bytes of a file once the
// document that receives it is named and holds the file's path: the head of
// the file picks the format version, then the body is read.
class NativeFileOpener {
public:
    enum class Result {
        Read, // read (and converted, for a format-3.0 file)
        Refused, // an older or unknown format; the document stays empty
        Failed, // a damaged body; the document is left as it was, not modified
    };

    // The reports name the file by the document's path. A refused or
    // converted file leaves the document without a path, so that saving it
    // asks where.
    static Result read(Class_Document& document, const QByteArray& bytes, bool check);
};
