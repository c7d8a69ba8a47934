/*
 * Loads the board glyphs from a font that is itself stored as a document: the whole file is read
 * into memory, parsed into a temporary document, and that document's objects are passed to
 * Polices. Each step returns on failure, so the glyph table is touched only after a complete read.
 */
#include "document/file/BoardFontFile.h"

#include "board/Polices.h"
#include "core/FileReports.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "platform/ByteReader.h"
#include "platform/Files.h"

// Without a font every board text shows nothing: each failure is reported
// as the font's.
void BoardFontFile::OuvrirPolice(const QString& name)
{
    // With no data folder set, the call ends without a report.
    if (Variables::DossierData.isEmpty())
        return;
    const QString folder = Files::childPath(Variables::DossierData, QStringLiteral("Font"));
    if (!Files::isFolder(folder)) {
        MethodesGlobales::Erreur(QStringLiteral("The folder of the board fonts is missing : "), folder, 2);
        return;
    }
    const QString path = Files::childPath(folder + QLatin1Char('/'), name);
    QByteArray bytes;
    QString reason;
    if (!Files::readAll(path, bytes, nullptr, &reason)) {
        MethodesGlobales::Erreur(
            QStringLiteral("The board font cannot be read : "), FileReports::withReason(path, reason), 2);
        return;
    }
    // This document is destroyed on return, together with the objects it still owns.
    Class_Document font(false);
    ByteReader stream(bytes);
    QString failure;
    if (!font.Fichier_LireComplet(stream, false, &failure)) {
        MethodesGlobales::Erreur(
            QStringLiteral("The board font is damaged : "), FileReports::withReason(path, failure), 2);
        return;
    }
    Polices::fillFrom(font.Objets);
}
