#pragma once

#include "core/LectureFichier.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/NativeFileOpener.h"
#include "platform/Files.h"

#include <QByteArray>
#include <QString>

// Reads the file in into the document as File > Open reads it into a document
// without window; False, with the error reported, when it is refused or fails.
inline bool readDocument(const QString& in, Class_Document& document)
{
    QByteArray bytes;
    Files::ReadFailure failure = Files::ReadFailure::None;
    if (!LectureFichier::lire(in, bytes, &failure)) {
        if (failure == Files::ReadFailure::Missing || failure == Files::ReadFailure::Unreadable)
            MethodesGlobales::Erreur(QStringLiteral("Error in reading file."), in, 2);
        return false;
    }
    document.CheminFichier = in;
    return NativeFileOpener::read(document, bytes, false) == NativeFileOpener::Result::Read;
}
