// ond-save [--no-unnamed-files] IN EXPECTED: opens IN as File > Open does,
// selects every object
// and moves it one step to the right, as select-all and an arrow key do,
// writes to EXPECTED the bytes a save of the document now holds, prints
// "saving", then saves the document over IN as Ctrl+S does (the file, then
// its preview picture) and prints "saved". The save-kill test kills it at
// chosen moments of the save and reads what it left. --no-unnamed-files
// saves as on a file system without unnamed files (vfat).

#include "ToolErrors.h"
#include "ToolInput.h"
#include "core/MethodesGlobales.h"
#include "core/View.h"
#include "document/Class_Document.h"
#include "platform/AtomicFile.h"
#include "platform/Files.h"

#include <QGuiApplication>
#include <cstdio>

int main(int argc, char** argv)
{
    // The preview is drawn as in the program, which runs the pending events
    // during a long save.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    const bool unnamedFilesRefused = argc == 4 && QByteArray(argv[1]) == "--no-unnamed-files";
    if (argc != 3 && !unnamedFilesRefused) {
        std::fprintf(stderr, "Usage: ond-save [--no-unnamed-files] IN EXPECTED\n");
        return 2;
    }
    AtomicFile::refuseUnnamedFiles(unnamedFilesRefused);
    const QString in = Files::decodeName(QByteArray(argv[argc - 2]));
    const QString expected = Files::decodeName(QByteArray(argv[argc - 1]));
    Class_Document document;
    if (!readDocument(in, document))
        return failure();
    constexpr int32_t Step = 1270;
    document.Selectionner_Tout(true, true);
    document.edit([&] { document.Selection_Translater(Step, 0, View::Board); },
        DocumentChange(DocumentChange::SelectedObjects | DocumentChange::Nets, View::Board));
    if (!Files::writeAtomically(expected, document.fileBytes()))
        return failure();
    std::printf("saving\n");
    std::fflush(stdout);
    if (!document.Fichier_Enregistrer())
        return failure();
    std::printf("saved\n");
    return 0;
}
