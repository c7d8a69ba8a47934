// Feeds arbitrary bytes to the pad tool as a pad-shape file. The first byte
// picks the pad size the shape is scaled to, the rest is the file: its first
// object, shifted by the page origins, becomes the pad's shape. The pad is
// then placed, turned and mirrored as a user would, its nets checked, its
// Gerber written and the document saved to memory.
// The file is written to a temporary folder, best on a memory file system
// (TMPDIR).

#include "GerberToMemory.h"

#include "board/ZeRoutagePastilleEtendue.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/nets/VerifDeFond.h"

#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <memory>
#include <vector>

namespace {

struct PadSize {
    int32_t width;
    int32_t height;
    int32_t hole;
};

// The sizes palette takes any positive size: the usual one, the smallest,
// the largest and a long thin one.
constexpr int32_t Largest = std::numeric_limits<int32_t>::max();
constexpr PadSize Sizes[] = {
    { 1600, 1800, 800 },
    { 1, 1, 0 },
    { Largest, Largest, Largest },
    { 2000000, 1, 1 },
};

QString shapeFile(const QByteArray& bytes)
{
    static const QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("Shape.OND"));
    QFile out(path);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) || out.write(bytes) != bytes.size())
        std::abort();
    return path;
}

void place(Class_Document& doc, std::unique_ptr<ZeRoutagePastilleEtendue> pad)
{
    pad->Translater(25400, -12700, View::Board);
    std::vector<std::unique_ptr<ZeSuperObjet>> objects;
    objects.push_back(std::move(pad));
    doc.edit([&] { doc.Objets_Ajouter(std::move(objects)); },
        DocumentChange::bothViews(DocumentChange::Objects | DocumentChange::Nets));
    doc.Selectionner_Tout(true, true);
    doc.Selection_Tourner(0, 0, 90, View::Board);
    doc.Selection_Miroir(0, 0, true, View::Board);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    MethodesGlobales::HistoriqueErreurs.clear();
    const PadSize& padSize = Sizes[data[0] % std::size(Sizes)];
    Variables::PastilleLargeur = padSize.width;
    Variables::PastilleHauteur = padSize.height;
    Variables::PastilleTrou = padSize.hole;
    const QString path
        = shapeFile(QByteArray(reinterpret_cast<const char*>(data) + 1, static_cast<qsizetype>(size - 1)));
    {
        Class_Document doc;
        std::unique_ptr<ZeRoutagePastilleEtendue> pad = ZeRoutagePastilleEtendue::fromFile(path, &doc);
        if (pad != nullptr) {
            place(doc, std::move(pad));
            VerifDeFond(doc, true, true, true).Event_Run();
            exportGerberToMemory(doc);
            doc.fileBytes();
        }
    }
    // What the edits queued is dropped with its document; queued events
    // would otherwise pile up without an event loop.
    QCoreApplication::sendPostedEvents();
    return 0;
}
