// Feeds arbitrary bytes to the open command as a whole file: the head picks
// the format (a format-3.0 file is converted), then what was read goes
// through the whole connectivity check and the Gerber export of every layer,
// to memory.

#include "GerberToMemory.h"

#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "document/file/NativeFileOpener.h"
#include "document/nets/VerifDeFond.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    MethodesGlobales::HistoriqueErreurs.clear();
    {
        Class_Document doc;
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        if (NativeFileOpener::read(doc, bytes, true) == NativeFileOpener::Result::Read) {
            VerifDeFond(doc, true, true, true).Event_Run();
            exportGerberToMemory(doc);
        }
    }
    // The check the read queued is dropped with its document; queued events
    // would otherwise pile up without an event loop.
    QCoreApplication::sendPostedEvents();
    return 0;
}
