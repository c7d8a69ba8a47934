#pragma once

#include <cstdint>
#include <memory>

class ByteReader;
class Class_Document;
class ZeSuperObjet;

// Reads one board object record, tag first, for a document: the part of the
// document's record reader that the board kinds need to read records nested
// in a record (the shape of a custom pad) and the objects of a pad-shape
// document. Tags: "R_Past", "R_PastEtendue", "R_Polygone", "R_Rond",
// "R_Rond2".
class BoardRecordReader {
public:
    static constexpr int ProfondeurMax = 64;

    // The object read, or nullptr with the stream marked failed: an unknown
    // tag, a record nested deeper than ProfondeurMax or a truncated record.
    // Each failed outermost read is reported once, at level 2.
    static std::unique_ptr<ZeSuperObjet> lireObjet(ByteReader& stream, Class_Document* document);
};
