/*
 * Proposes where an exported file goes and what it is called. The folder starts as the document's
 * own, or the home folder when there is no document or it has no path, and then follows the user's
 * last choice. File names join the document's name, without .OND, to a layer number or sheet name
 * in brackets.
 */
#include "output/DossierDeSortie.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Extension = QStringLiteral(".OND");

} // namespace

DossierDeSortie::DossierDeSortie(const Class_Document* document)
    : dossier(document != nullptr && !document->CheminFichier.isEmpty()
            ? QFileInfo(document->CheminFichier).absolutePath()
            : QDir::homePath())
{
}

QString DossierDeSortie::nomDeBase(const QString& nomDocument)
{
    // The length test leaves a name that is nothing but the extension whole: plan.ond gives plan,
    // while .OND stays .OND.
    if (nomDocument.size() > Extension.size() && nomDocument.endsWith(Extension, Qt::CaseInsensitive))
        return nomDocument.chopped(Extension.size());
    return nomDocument;
}

QString DossierDeSortie::nomCouche(const Class_Document& document, int32_t layer, const QString& extension)
{
    return nomDeBase(document.NomDocument) + QStringLiteral(" (")
        + LANGAGE::Langue(QStringLiteral("layer"), QStringLiteral("WindowExport")) + QString::number(layer)
        + QStringLiteral(").") + extension;
}

QString DossierDeSortie::nomFeuille(const Class_Document& document, int32_t sheet, const QString& extension)
{
    // A sheet's name may hold a slash, which a file name cannot.
    QString name = sheet >= 0 && sheet < document.ListeFeuilles.size() ? document.ListeFeuilles.at(sheet) : QString();
    return nomDeBase(document.NomDocument) + QStringLiteral(" (") + name.replace(u'/', u'_') + QStringLiteral(").")
        + extension;
}

QString DossierDeSortie::proposition(const QString& name) const
{
    return QDir(dossier).filePath(name);
}

void DossierDeSortie::choisi(const QString& path)
{
    // An empty path keeps the previous folder.
    if (!path.isEmpty())
        dossier = QFileInfo(path).absolutePath();
}
