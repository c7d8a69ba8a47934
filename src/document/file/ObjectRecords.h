#pragma once

#include <QByteArrayView>
#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class ByteReader;
class Class_Document;
class ZeSuperObjet;

// The tags of object records and the kind that reads each.
class ObjectRecords {
public:
    using Reader = std::unique_ptr<ZeSuperObjet> (*)(ByteReader& stream, Class_Document* document, int32_t version);

    struct Entry {
        const char* tag;
        Reader read;
        int32_t version; // 0 the kind's current layout, 1 its older one
        bool written; // the writer still writes this tag
    };

    // The entry of the tag, or nullptr.
    static const Entry* find(const QString& tag);
    // The same for the tag's bytes as a file holds them.
    static const Entry* find(QByteArrayView tag);
    // Every entry, the built-in ones first.
    static std::vector<Entry> entries();
    // Adds a kind that is not part of the program (test kinds).
    static void add(const Entry& entry);
    static void removeAdded();
};
