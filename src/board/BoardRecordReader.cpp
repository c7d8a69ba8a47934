/*
 * Reads a record's tag, then lets the matching class read the rest, which may come back to
 * lireObjet for nested records. Failure travels in the stream's state, and each level that finds
 * it returns nullptr. The depth and the reported flag are shared by all calls, so reads must not
 * overlap on several threads.
 */
#include "board/BoardRecordReader.h"

#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "core/MethodesGlobales.h"
#include "platform/ByteReader.h"

namespace {

int profondeur = 0;
bool signale = false;

std::unique_ptr<ZeSuperObjet> parEtiquette(const QString& tag, ByteReader& stream, Class_Document* document)
{
    if (tag == QLatin1String("R_Past"))
        return ZeSuperObjet::readRecord<ZeRoutagePastille>(stream, document, 0);
    if (tag == QLatin1String("R_PastEtendue"))
        return ZeSuperObjet::readRecord<ZeRoutagePastilleEtendue>(stream, document, 0);
    if (tag == QLatin1String("R_Polygone"))
        return ZeSuperObjet::readRecord<ZeRoutagePolygone>(stream, document, 0);
    if (tag == QLatin1String("R_Rond"))
        return ZeSuperObjet::readRecord<ZeRoutageRond>(stream, document, 1);
    if (tag == QLatin1String("R_Rond2"))
        return ZeSuperObjet::readRecord<ZeRoutageRond>(stream, document, 0);
    MethodesGlobales::Erreur(QStringLiteral("Unknown family object : "), tag, 2);
    // Tells the outermost call that this failure already has its message.
    signale = true;
    stream.fail();
    return nullptr;
}

} // namespace

std::unique_ptr<ZeSuperObjet> BoardRecordReader::lireObjet(ByteReader& stream, Class_Document* document)
{
    if (profondeur == 0)
        signale = false;
    if (stream.failed())
        return nullptr;
    // The outermost call sees depth 0, so 64 levels are read and the 65th is refused before its
    // tag.
    if (profondeur >= ProfondeurMax) {
        MethodesGlobales::Erreur(QStringLiteral("Corrupted file. Call the Police."), QString(), 2);
        signale = true;
        stream.fail();
        return nullptr;
    }
    const QString tag = stream.readString();
    std::unique_ptr<ZeSuperObjet> object;
    if (!stream.failed()) {
        ++profondeur;
        object = parEtiquette(tag, stream, document);
        --profondeur;
    }
    // On failure the partly read object is destroyed on return instead of reaching the caller.
    if (!stream.failed())
        return object;
    // Catches truncated records, which no deeper level has reported.
    if (profondeur == 0 && !signale)
        MethodesGlobales::Erreur(QStringLiteral("Corrupted file. Call the Police."), QString(), 2);
    return nullptr;
}
