#include "output/OutputFolder.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString Extension = QStringLiteral(".OND");

} // namespace

OutputFolder::OutputFolder(const Class_Document* document)
    : folder(document != nullptr && !document->CheminFichier.isEmpty()
            ? QFileInfo(document->CheminFichier).absolutePath()
            : QDir::homePath())
{
}

QString OutputFolder::baseName(const QString& documentName)
{
    if (documentName.size() > Extension.size() && documentName.endsWith(Extension, Qt::CaseInsensitive))
        return documentName.chopped(Extension.size());
    return documentName;
}

QString OutputFolder::layerFileName(const Class_Document& document, int32_t layer, const QString& extension)
{
    return baseName(document.NomDocument) + QStringLiteral(" (")
        + LANGAGE::Langue(QStringLiteral("layer"), QStringLiteral("WindowExport")) + QString::number(layer)
        + QStringLiteral(").") + extension;
}

QString OutputFolder::sheetFileName(const Class_Document& document, int32_t sheet, const QString& extension)
{
    // A sheet's name may hold a slash, which a file name cannot.
    QString name = sheet >= 0 && sheet < document.ListeFeuilles.size() ? document.ListeFeuilles.at(sheet) : QString();
    return baseName(document.NomDocument) + QStringLiteral(" (") + name.replace(u'/', u'_') + QStringLiteral(").")
        + extension;
}

QString OutputFolder::proposedPath(const QString& name) const
{
    return QDir(folder).filePath(name);
}

void OutputFolder::chosen(const QString& path)
{
    if (!path.isEmpty())
        folder = QFileInfo(path).absolutePath();
}
