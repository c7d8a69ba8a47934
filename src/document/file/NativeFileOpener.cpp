#include "document/file/NativeFileOpener.h"

#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/file/ConversionFormat3.h"
#include "document/file/NativeFileHeader.h"
#include "platform/ByteReader.h"
#include "platform/TextTools.h"

namespace {

// A head that is no known one may be any bytes: it is shown as the text it
// holds, a "?" for each byte that is not a printable character, cut short.
QString headAndFile(const QByteArray& bytes, const QString& path)
{
    constexpr qsizetype ShownCharacters = 40;
    const QString file = u'(' + path + u')';
    const QString head = TextTools::printableText(bytes.mid(1, static_cast<uint8_t>(bytes[0])));
    if (head.size() <= ShownCharacters)
        return head + u' ' + file;
    return head.left(ShownCharacters) + QStringLiteral("… ") + file;
}

} // namespace

NativeFileOpener::Result NativeFileOpener::read(Class_Document& document, const QByteArray& bytes, bool check)
{
    if (bytes.isEmpty()) {
        MethodesGlobales::Erreur(QStringLiteral("This file is empty : "), document.CheminFichier, 2);
        document.CheminFichier.clear();
        return Result::Refused;
    }
    // Read from the first byte, the head tells the reader what the file
    // must hold.
    ByteReader stream(bytes);
    QString failure;
    bool read = false;
    switch (NativeFileHeader::classify(ByteReader(bytes).readString())) {
    case NativeFileHeader::Version::Current:
        read = document.Fichier_LireComplet(stream, check, &failure);
        break;
    case NativeFileHeader::Version::Format3:
        // Converted before any check runs, so the check sees the final scale.
        read = document.Fichier_LireComplet(stream, false, &failure);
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
        // One report, so that the window shows why the file was refused.
        MethodesGlobales::Erreur(
            QStringLiteral("Error in reading file."), FileReports::withReason(document.CheminFichier, failure), 2);
        return Result::Failed;
    }
    return Result::Read;
}
