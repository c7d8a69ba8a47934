/*
 * Finds the entry for a tag in a fixed table, then among those added at run time. The first match
 * wins, so a built-in entry hides an added one of the same tag, and an unknown tag gives null.
 */
#include "document/ObjectRecords.h"

#include "objects/ZeSuperObjet.h"

#include <vector>

namespace {

template <class Kind> std::unique_ptr<ZeSuperObjet> read(ByteReader& stream, Class_Document* document, int32_t version)
{
    return ZeSuperObjet::readRecord<Kind>(stream, document, version);
}

// One line per tag: { "tag", read<Kind>, variant, written }.
const std::vector<ObjectRecords::Entry>& builtIn()
{
    static const std::vector<ObjectRecords::Entry> table = {};
    return table;
}

// Built on first call, so add works even during static initialisation.
std::vector<ObjectRecords::Entry>& added()
{
    static std::vector<ObjectRecords::Entry> entries;
    return entries;
}

} // namespace

std::vector<ObjectRecords::Entry> ObjectRecords::entries()
{
    std::vector<Entry> all = builtIn();
    all.insert(all.end(), added().begin(), added().end());
    return all;
}

const ObjectRecords::Entry* ObjectRecords::find(const QString& tag)
{
    for (const Entry& entry : builtIn()) {
        if (tag == QLatin1String(entry.tag))
            return &entry;
    }
    for (const Entry& entry : added()) {
        if (tag == QLatin1String(entry.tag))
            return &entry;
    }
    return nullptr;
}

// The vector may move its entries as it grows: pointers that find gave to added entries end here.
void ObjectRecords::add(const Entry& entry)
{
    added().push_back(entry);
}

void ObjectRecords::removeAdded()
{
    added().clear();
}
