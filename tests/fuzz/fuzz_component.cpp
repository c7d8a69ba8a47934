// Feeds arbitrary bytes to the insert-component command as a component file
// for a new document, then places what it read as a click would: the file is
// opened (head check, format-3.0 conversion), its layers paired by name with
// the document's, its objects shifted by its page origins, moved onto the
// document's layers and coloured as those; then they are moved to the click
// in each view and added to the document in one edit. The document's nets
// are then checked, it is saved to memory and the placement undone.

#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/file/ComponentFile.h"
#include "document/nets/VerifDeFond.h"
#include "objects/ZeSuperObjet.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace {

void place(Class_Document& doc, std::vector<std::unique_ptr<ZeSuperObjet>> objects)
{
    // What the tool hands over: the objects in place, those left empty dropped.
    std::vector<std::unique_ptr<ZeSuperObjet>> placed;
    for (auto& object : objects) {
        object->Translater(25400, 12700, View::Schematic);
        object->Translater(50800, -12700, View::Board);
        if (!object->Purger())
            placed.push_back(std::move(object));
    }
    doc.edit([&] { doc.Objets_Ajouter(std::move(placed)); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MethodesGlobales::HistoriqueErreurs.clear();
    {
        Class_Document doc;
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        std::optional<std::vector<std::unique_ptr<ZeSuperObjet>>> objects
            = ComponentFile::read(bytes, QStringLiteral("/Component.OND"), doc);
        if (objects) {
            place(doc, std::move(*objects));
            VerifDeFond(doc, true, true, true).Event_Run();
            doc.fileBytes();
            doc.Annuler();
        }
    }
    // What the edits queued is dropped with its document; queued events
    // would otherwise pile up without an event loop.
    QCoreApplication::sendPostedEvents();
    return 0;
}
