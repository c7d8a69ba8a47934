// ond-roundtrip IN OUT: reads IN as File > Open reads it into a document
// without window, then writes it to OUT with the native writer. On a refused
// or failed read it prints the error history to stderr, leaves OUT alone and
// exits 1. A read that had something to report (data after the document, an
// index put back to 0) still writes OUT, prints the reports and exits 3.

#include "ToolErrors.h"
#include "ToolInput.h"
#include "core/MethodesGlobales.h"
#include "document/Class_Document.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "Usage: ond-roundtrip IN OUT\n");
        return 2;
    }
    const QStringList paths = FileNames::arguments(argc, argv);
    const QString& in = paths[0];
    const QString& out = paths[1];
    Class_Document document;
    if (!readDocument(in, document))
        return failure();
    if (!Files::writeAtomically(out, document.fileBytes())) {
        MethodesGlobales::Erreur(QStringLiteral("Error in writing file."), out, 2);
        return failure();
    }
    if (MethodesGlobales::HistoriqueErreurs.isEmpty())
        return 0;
    failure();
    return 3;
}
