/*
 * Reads a whole file into memory and walks it as a run of tags, each followed by the payload its
 * branch consumes. lire starts lireSections, which hands each tag it reads to lireSection, and
 * that one passes layers and board objects on to their own readers. They share one stream
 * position, so a branch must consume exactly its payload or the next tag is misread. A failure at
 * any depth comes back as false, and lire then drops the partly filled document.
 */
#include "board/PadShapeDocument.h"

#include "board/BoardRecordReader.h"
#include "document/ClassPage.h"
#include "objects/ZeSuperObjet.h"
#include "platform/ByteReader.h"
#include "platform/Files.h"

namespace {

// Three colour components, an empty name, type and mirror layer.
constexpr int64_t PlusPetiteCouche = 21;

} // namespace

std::unique_ptr<PadShapeDocument> PadShapeDocument::lire(const QString& path)
{
    QByteArray bytes;
    if (!Files::exists(path) || !Files::readAll(path, bytes) || bytes.isEmpty())
        return nullptr;
    auto shapeDocument = std::make_unique<PadShapeDocument>();
    ByteReader stream(bytes);
    if (!shapeDocument->lireSections(stream))
        return nullptr;
    return shapeDocument;
}

std::unique_ptr<ZeSuperObjet> PadShapeDocument::prendrePremierObjet()
{
    if (document.Objets.empty())
        return nullptr;
    std::unique_ptr<ZeSuperObjet> first = std::move(document.Objets.front());
    // Erasing the emptied slot lets the next call return the following object.
    document.Objets.erase(document.Objets.begin());
    return first;
}

bool PadShapeDocument::lireSections(ByteReader& stream)
{
    document.resetReadReports();
    while (!stream.atEnd()) {
        const QString tag = stream.readString();
        if (stream.failed() || !lireSection(tag, stream))
            return false;
    }
    return true;
}

bool PadShapeDocument::lireSection(const QString& tag, ByteReader& stream)
{
    if (tag == QLatin1String("TailleL") || tag == QLatin1String("TailleR")) {
        const ClassPage page(stream.readString());
        const bool schematic = tag == QLatin1String("TailleL");
        (schematic ? OrigineLX : OrigineRX) = page.OrigineX;
        (schematic ? OrigineLY : OrigineRY) = page.OrigineY;
    } else if (tag == QLatin1String("WindowConfig") || tag == QLatin1String("XYNextComp")) {
        const int count = tag == QLatin1String("WindowConfig") ? 13 : 4;
        for (int i = 0; i < count; ++i)
            stream.readInt32();
    } else if (tag == QLatin1String("Feuilles")) {
        const int32_t n = stream.readInt32();
        // The stored number is the last index, so n = 2 announces three strings. Widening before
        // the + 1 keeps the largest 32-bit value from overflowing.
        if (n < 0 || !stream.canRead(int64_t { n } + 1, 1))
            return false;
        for (int32_t i = 0; i <= n; ++i)
            stream.readString();
    } else if (tag == QLatin1String("Couches")) {
        return lireCouches(stream);
    } else if (tag == QLatin1String("NombreObjets")) {
        return lireObjets(stream);
    }
    return !stream.failed();
}

bool PadShapeDocument::lireCouches(ByteReader& stream)
{
    const int32_t n = stream.readInt32();
    if (n < 0 || !stream.canRead(int64_t { n } + 1, PlusPetiteCouche))
        return false;
    // A second layer section replaces the first, and the correspondence starts as the identity:
    // entry i holds i.
    document.Couches.clear();
    document.Correspondance_Couche.clear();
    for (int32_t i = 0; i <= n; ++i) {
        document.Couches.emplace_back(stream);
        document.Correspondance_Couche.push_back(i);
    }
    return !stream.failed();
}

bool PadShapeDocument::lireObjets(ByteReader& stream)
{
    // Here -1 is accepted and means no object, whereas the layer section must hold at least one
    // entry.
    const int32_t n = stream.readInt32();
    // A record is at least its tag's length byte.
    if (n < -1 || !stream.canRead(int64_t { n } + 1, 1))
        return false;
    for (int32_t i = 0; i <= n; ++i) {
        std::unique_ptr<ZeSuperObjet> object = BoardRecordReader::lireObjet(stream, &document);
        if (object == nullptr)
            return false;
        object->CalcMinMax();
        document.Objets.push_back(std::move(object));
    }
    return true;
}
