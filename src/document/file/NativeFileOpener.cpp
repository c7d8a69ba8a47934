#include "document/file/NativeFileOpener.h"

#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/file/ConversionFormat3.h"
#include "document/file/NativeFileHeader.h"
#include "platform/ByteReader.h"
#include "platform/TextTools.h"

namespace {

// The head as the file holds it, bytes that are not text shown escaped,
// then the file.
QString headAndFile(const QByteArray& bytes, const QString& path)
{
    const QString file = u'(' + path + u')';
    if (bytes.isEmpty())
        return file;
    return TextTools::escapeForeignBytes(bytes.mid(1, static_cast<uint8_t>(bytes[0]))) + u' ' + file;
}

} // namespace

NativeFileOpener::Result NativeFileOpener::read(Class_Document& document, const QByteArray& bytes, bool check)
{
    ByteReader stream(bytes);
    const QString header = stream.readString();
    bool read = false;
    switch (NativeFileHeader::classify(header)) {
    case NativeFileHeader::Version::Current: {
        // Read from the first byte, the head tells the reader that the file
        // must be whole.
        ByteReader whole(bytes);
        read = document.Fichier_LireComplet(whole, check);
        break;
    }
    case NativeFileHeader::Version::Format3:
        // Converted before any check runs, so the check sees the final scale.
        read = document.Fichier_LireComplet(stream, false);
        if (read) {
            ConversionFormat3::convert(document);
            document.CheminFichier.clear();
            if (check)
                document.Fichier_LireComplet(stream, true);
        }
        break;
    case NativeFileHeader::Version::Format2:
        MethodesGlobales::Erreur(QStringLiteral("Can't open V2 document"), document.CheminFichier, 2);
        document.CheminFichier.clear();
        return Result::Refused;
    case NativeFileHeader::Version::Unknown:
        MethodesGlobales::Erreur(
            QStringLiteral("Bad file version\u00A0!\nFile version : "), headAndFile(bytes, document.CheminFichier), 2);
        document.CheminFichier.clear();
        return Result::Refused;
    }
    if (!read) {
        document.Modifie = false;
        MethodesGlobales::Erreur(QStringLiteral("Error in reading file."), document.CheminFichier, 2);
        return Result::Failed;
    }
    return Result::Read;
}
