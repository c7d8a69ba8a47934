#pragma once

#include "core/FileReading.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileOpener.h"

#include <QByteArray>
#include <QString>

// Reads the file in into the document as File > Open reads it into a document
// without window; False, with the error reported, when it is refused or fails.
inline bool readDocument(const QString& in, Class_Document& document)
{
    QByteArray bytes;
    if (!FileReading::open(in, bytes))
        return false;
    document.CheminFichier = in;
    return NativeFileOpener::read(document, bytes, false) == NativeFileOpener::Result::Read;
}
