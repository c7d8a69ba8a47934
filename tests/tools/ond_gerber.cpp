// ond-gerber IN OUTDIR [--visible | --working] [--clipboard FILE]: loads the
// board font "default" of the English data folder beside it, as the program
// does at start, reads IN as ond-roundtrip does, then runs the Gerber export
// on it: every layer (or
// the visible ones, or the working one) to a file of OUTDIR under the name the
// run proposes, or the clipboard text to FILE. On a refused or failed read, or
// an error reported by the run, it prints the error history to stderr and
// exits 1.

#include "ToolErrors.h"
#include "ToolInput.h"
#include "core/MethodesGlobales.h"
#include "core/Variables.h"
#include "document/Class_Document.h"
#include "document/file/BoardFontFile.h"
#include "output/ExportGerber.h"
#include "output/ExportGerberControls.h"
#include "output/ExportGerberDestination.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QCoreApplication>
#include <QStringList>
#include <cstdio>

namespace {

class ToolControls : public ExportGerberControls {
public:
    bool CaseRoutage() const override { return true; }
    int32_t ModeCouches() const override { return mode; }
    bool BoutonDestination(int32_t index) const override { return index == bouton; }

    int32_t mode = ToutesCouches;
    int32_t bouton = Document;
};

class FolderDestination : public ExportGerberDestination {
public:
    explicit FolderDestination(const QString& folder)
        : folder(folder.endsWith(u'/') ? folder : folder + u'/')
    {
    }
    // As text: the kept bytes of the folder's name stay.
    QString ChoisirFichier(const QString& offer) override { return folder + offer; }
    void PressePapiers(const QString& text) override
    {
        clipboard = text;
        placed = true;
    }

    QString folder;
    QString clipboard;
    bool placed = false;
};

int usage()
{
    std::fprintf(stderr, "Usage: ond-gerber IN OUTDIR [--visible | --working] [--clipboard FILE]\n");
    return 2;
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QStringList arguments = FileNames::arguments(argc, argv);
    ToolControls controls;
    QString clipboardFile;
    QStringList paths;
    while (!arguments.isEmpty()) {
        const QString argument = arguments.takeFirst();
        if (argument == QLatin1String("--visible"))
            controls.mode = ExportGerberControls::CouchesVisibles;
        else if (argument == QLatin1String("--working"))
            controls.mode = ExportGerberControls::CoucheDeTravail;
        else if (argument == QLatin1String("--clipboard") && !arguments.isEmpty()) {
            clipboardFile = arguments.takeFirst();
            controls.bouton = ExportGerberControls::PressePapiers;
        } else if (argument.startsWith(QLatin1String("--")))
            return usage();
        else
            paths << argument;
    }
    if (paths.size() != 2)
        return usage();
    Variables::DossierData = Files::childPath(Files::dataFolder(), QStringLiteral("English")) + QLatin1Char('/');
    BoardFontFile::OuvrirPolice(QStringLiteral("default"));
    const QString& in = paths[0];
    Class_Document document;
    document.SetName(Files::shownName(in.section(u'/', -1)));
    if (!readDocument(in, document))
        return failure();
    FolderDestination destination(paths[1]);
    const QString history = MethodesGlobales::HistoriqueErreurs;
    ExportGerber(controls, destination).Executer(&document);
    if (MethodesGlobales::HistoriqueErreurs != history)
        return failure();
    if (destination.placed && !Files::writeAtomically(clipboardFile, destination.clipboard.toLatin1())) {
        MethodesGlobales::Erreur(QStringLiteral("Error in writing file."), clipboardFile, 2);
        return failure();
    }
    return 0;
}
