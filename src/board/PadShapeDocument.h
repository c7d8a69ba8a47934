#pragma once

#include "document/Class_Document.h"

#include <QString>
#include <cstdint>
#include <memory>

class ByteReader;
class ZeSuperObjet;

// A pad-shape document read from its file into a temporary document without
// window. It owns what it read until a custom pad takes the first object;
// everything else is released with it.
//
// The read is the part of the native document reader a pad shape needs: the
// header and unknown tags are ignored, "TailleL" and "TailleR" give the page
// origins (the pad's centre), "Couches" the layers, "NombreObjets" the board
// object records; "WindowConfig", "XYNextComp" and "Feuilles" are read past.
// It gives way to the document's own reader once that exists.
class PadShapeDocument {
public:
    // nullptr when the file is missing, empty, or cannot be read to its end.
    static std::unique_ptr<PadShapeDocument> lire(const QString& path);

    // The first object, taken out of the document; nullptr when it holds none.
    std::unique_ptr<ZeSuperObjet> prendrePremierObjet();

    Class_Document document;
    // Origins of the schematic (L) and board (R) pages, micrometres.
    int32_t OrigineLX = 0;
    int32_t OrigineLY = 0;
    int32_t OrigineRX = 0;
    int32_t OrigineRY = 0;

private:
    bool lireSections(ByteReader& stream);
    bool lireSection(const QString& tag, ByteReader& stream);
    bool lireCouches(ByteReader& stream);
    bool lireObjets(ByteReader& stream);
};
