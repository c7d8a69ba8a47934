#include "document/file/ObjectRecords.h"

#include "board/ZeRoutageCourbe.h"
#include "board/ZeRoutageNewTexte.h"
#include "board/ZeRoutagePastille.h"
#include "board/ZeRoutagePastilleEtendue.h"
#include "board/ZeRoutagePolygone.h"
#include "board/ZeRoutageRond.h"
#include "document/Class_Document.h"
#include "objects/ZeEnsemble.h"
#include "objects/ZeLien.h"
#include "objects/ZeSuperObjet.h"
#include "platform/TextTools.h"
#include "schematic/ZeLogiqueBus.h"
#include "schematic/ZeLogiqueCourbe.h"
#include "schematic/ZeLogiqueIOBus.h"
#include "schematic/ZeLogiqueNoeud.h"
#include "schematic/ZeLogiquePolygone.h"
#include "schematic/ZeLogiqueRond.h"
#include "schematic/ZeLogiqueTexte.h"

#include <vector>

namespace {

template <class Kind> std::unique_ptr<ZeSuperObjet> read(ByteReader& stream, Class_Document* document, int32_t version)
{
    return ZeSuperObjet::readRecord<Kind>(stream, document, version);
}

// One line per tag: { "tag", read<Kind>, variant, written }.
const std::vector<ObjectRecords::Entry>& builtIn()
{
    static const std::vector<ObjectRecords::Entry> table = {
        { "LR_Ensemble", read<ZeEnsemble>, 0, true },
        { "LR_Lien2", read<ZeLien>, 0, true },
        { "LR_Lien", read<ZeLien>, 1, false },
        { "L_Texte", read<ZeLogiqueTexte>, 0, true },
        { "L_Courbe2", read<ZeLogiqueCourbe>, 0, true },
        { "L_Courbe", read<ZeLogiqueCourbe>, 1, false },
        { "L_Noeud2", read<ZeLogiqueNoeud>, 0, true },
        { "L_Noeud", read<ZeLogiqueNoeud>, 1, false },
        { "L_BUS", read<ZeLogiqueBus>, 0, true },
        { "L_IOBus", read<ZeLogiqueIOBus>, 0, true },
        { "L_Polygone", read<ZeLogiquePolygone>, 0, true },
        { "L_Rond2", read<ZeLogiqueRond>, 0, true },
        { "L_Rond", read<ZeLogiqueRond>, 1, false },
        { "R_Courbe", read<ZeRoutageCourbe>, 1, true },
        { "R_Courbe2", read<ZeRoutageCourbe>, 0, false },
        { "R_Past", read<ZeRoutagePastille>, 0, true },
        { "R_PastEtendue", read<ZeRoutagePastilleEtendue>, 0, true },
        { "R_Polygone", read<ZeRoutagePolygone>, 0, true },
        { "R_Rond", read<ZeRoutageRond>, 1, true },
        { "R_Rond2", read<ZeRoutageRond>, 0, false },
        { "R_VTexte", read<ZeRoutageNewTexte>, 0, true },
        { "R_Texte", read<ZeRoutageNewTexte>, 1, false },
    };
    return table;
}

// The built-in tags with their lengths, in the table's order.
const std::vector<QByteArrayView>& builtInTags()
{
    static const std::vector<QByteArrayView> tags = [] {
        std::vector<QByteArrayView> made;
        for (const ObjectRecords::Entry& entry : builtIn())
            made.emplace_back(entry.tag);
        return made;
    }();
    return tags;
}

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
    // The writer's own spelling first, which costs no case folding: a board
    // reads tens of thousands of records. No two built-in tags differ only
    // in case, so the entry found is the one the scan below would give.
    for (const Entry& entry : builtIn()) {
        if (tag == QLatin1StringView(entry.tag))
            return &entry;
    }
    for (const Entry& entry : builtIn()) {
        if (TextTools::equalsIgnoreCase(tag, QLatin1String(entry.tag)))
            return &entry;
    }
    for (const Entry& entry : added()) {
        if (TextTools::equalsIgnoreCase(tag, QLatin1String(entry.tag)))
            return &entry;
    }
    return nullptr;
}

// A board reads hundreds of thousands of records: the writer's own spelling
// is matched on the bytes, without making a string of the tag.
const ObjectRecords::Entry* ObjectRecords::find(QByteArrayView tag)
{
    const std::vector<QByteArrayView>& tags = builtInTags();
    for (size_t i = 0; i < tags.size(); ++i) {
        if (tag == tags[i])
            return &builtIn()[i];
    }
    return find(QString::fromUtf8(tag));
}

void ObjectRecords::add(const Entry& entry)
{
    added().push_back(entry);
}

void ObjectRecords::removeAdded()
{
    added().clear();
}
