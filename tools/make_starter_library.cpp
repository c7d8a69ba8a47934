// Writes the starter component library into the folder "Lib" of a language
// folder: each component in its category folder, with its preview side
// file. The board font of the language folder draws the previews' legend.
// Rebuild the shipped library with:
//   build-check/bin/make_starter_library "data/Ondes Datas/English"

#include "board/Polices.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/BoardFontFile.h"
#include "document/file/DocumentPreview.h"
#include "platform/FileNames.h"
#include "platform/Files.h"
#include "starter_library/StarterLibrary.h"

#include <QGuiApplication>

#include <cstdio>

namespace {

// Paths as text: the kept bytes of the folder's name stay.
bool writeTo(const QString& library, StarterLibrary::Component& component)
{
    if (!FileNames::makeFolders(library + component.category)) {
        std::fprintf(stderr, "%s: cannot be created\n", qPrintable(Files::shownName(library + component.category)));
        return false;
    }
    const QString path = library + component.category + u'/' + component.fileName;
    QString error;
    if (!Files::writeAtomically(path, component.document->fileBytes(), &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Files::shownName(path)), qPrintable(error));
        return false;
    }
    const QImage preview = DocumentPreview::build(*component.document, false);
    if (preview.isNull() || !DocumentPreview::store(preview, path)) {
        std::fprintf(stderr, "%s: no preview written\n", qPrintable(Files::shownName(path)));
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "Usage: make_starter_library LANGUAGE_FOLDER\n");
        return 2;
    }
    Variables::DossierData = FileNames::absolutePath(FileNames::arguments(argc, argv).constFirst()) + u'/';
    Variables::CopieCouleur = true;
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    if (Polices::glyphFor('R') == nullptr) {
        std::fprintf(
            stderr, "%s: no board font\n", qPrintable(Files::shownName(Variables::DossierData + "Font/default")));
        return 1;
    }
    const QString library = Variables::DossierData + QStringLiteral("Lib/");
    bool written = true;
    for (StarterLibrary::Component& component : StarterLibrary::build())
        written = writeTo(library, component) && written;
    return written ? 0 : 1;
}
