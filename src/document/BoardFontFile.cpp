/*
 * Loads a board font by reading the named file of the "Font" folder as a document and passing its
 * objects to Polices. Without a data folder or a readable file, that last step is not reached.
 */
#include "document/BoardFontFile.h"

#include "board/Polices.h"
#include "core/LectureFichier.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "platform/ByteReader.h"
#include "platform/Files.h"

void BoardFontFile::OuvrirPolice(const QString& name)
{
    if (Variables::DossierData.isEmpty())
        return;
    const QString folder = Files::childPath(Variables::DossierData, QStringLiteral("Font"));
    const QString path = Files::childPath(folder + QLatin1Char('/'), name);
    QByteArray bytes;
    if (!LectureFichier::lire(path, bytes))
        return;
    Class_Document font(false);
    ByteReader stream(bytes);
    if (font.Fichier_LireComplet(stream, false))
        Polices::fillFrom(font.Objets);
}
