// Feeds arbitrary bytes to the native document reader, the test kinds in
// its tag table so that nested records are reached too.

#include "NativeFileKinds.h"

#include "core/MethodesGlobales.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static TestKindRecords kinds;
    MethodesGlobales::HistoriqueErreurs.clear();
    Class_Document doc;
    ByteReader stream(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (doc.Fichier_LireComplet(stream, true)) {
        doc.fileBytes();
        // The connectivity check the read queued runs here, as the event
        // loop would run it; queued events would otherwise pile up.
        QCoreApplication::sendPostedEvents();
    }
    return 0;
}
