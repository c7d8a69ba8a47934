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
#include "platform/Files.h"
#include "starter_library/StarterLibrary.h"

#include <QDir>
#include <QGuiApplication>

#include <cstdio>

namespace {

bool writeTo(const QDir& library, StarterLibrary::Component& component)
{
    if (!library.mkpath(component.category)) {
        std::fprintf(stderr, "%s: cannot be created\n", qPrintable(library.filePath(component.category)));
        return false;
    }
    const QString path = library.filePath(component.category + u'/' + component.fileName);
    QString error;
    if (!Files::writeAtomically(path, component.document->fileBytes(), &error)) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(path), qPrintable(error));
        return false;
    }
    const QImage preview = DocumentPreview::build(*component.document, false);
    if (preview.isNull() || !DocumentPreview::store(preview, path)) {
        std::fprintf(stderr, "%s: no preview written\n", qPrintable(path));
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
    const QDir language(QString::fromLocal8Bit(argv[1]));
    Variables::DossierData = language.absolutePath() + u'/';
    Variables::CopieCouleur = true;
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    if (Polices::glyphFor('R') == nullptr) {
        std::fprintf(stderr, "%s: no board font\n", qPrintable(language.filePath(QStringLiteral("Font/default"))));
        return 1;
    }
    const QDir library(language.filePath(QStringLiteral("Lib")));
    bool written = true;
    for (StarterLibrary::Component& component : StarterLibrary::build())
        written = writeTo(library, component) && written;
    return written ? 0 : 1;
}
