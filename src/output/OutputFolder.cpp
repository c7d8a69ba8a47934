#include "output/OutputFolder.h"

#include "core/LANGAGE.h"
#include "document/Class_Document.h"
#include "platform/FileNames.h"
#include "platform/Files.h"

#include <QDir>

namespace {

const QString Extension = QStringLiteral(".OND");

// The folder that holds the file at path, as text: Qt's file classes would
// lose the bytes of a name that is not UTF-8.
QString folderOf(const QString& path)
{
    const QString absolute = FileNames::absolutePath(path);
    const qsizetype slash = absolute.lastIndexOf(u'/');
    return slash <= 0 ? QStringLiteral("/") : absolute.left(slash);
}

// A document's name without its ".OND", which output files do not carry on;
// any other name as it is.
QString baseName(const QString& documentName)
{
    if (documentName.size() > Extension.size() && documentName.endsWith(Extension, Qt::CaseInsensitive))
        return documentName.chopped(Extension.size());
    return documentName;
}

} // namespace

OutputFolder::OutputFolder(const Class_Document* document)
    : folder(document != nullptr && !document->CheminFichier.isEmpty() ? folderOf(document->CheminFichier)
                                                                       : QDir::homePath())
{
}

QString OutputFolder::documentName(const Class_Document& document)
{
    const QString fileName = document.CheminFichier.section(u'/', -1);
    return baseName(
        !fileName.isEmpty() && Files::shownName(fileName) == document.NomDocument ? fileName : document.NomDocument);
}

QString OutputFolder::layerFileName(const Class_Document& document, int32_t layer, const QString& extension)
{
    return documentName(document) + QStringLiteral(" (")
        + LANGAGE::Langue(QStringLiteral("layer"), QStringLiteral("WindowExport")) + QString::number(layer)
        + QStringLiteral(").") + extension;
}

QString OutputFolder::sheetFileName(const Class_Document& document, int32_t sheet, const QString& extension)
{
    // A sheet's name may hold a slash, which a file name cannot.
    QString name = sheet >= 0 && sheet < document.ListeFeuilles.size() ? document.ListeFeuilles.at(sheet) : QString();
    return documentName(document) + QStringLiteral(" (") + name.replace(u'/', u'_') + QStringLiteral(").") + extension;
}

QString OutputFolder::proposedPath(const QString& name) const
{
    return folder.endsWith(u'/') ? folder + name : folder + u'/' + name;
}

void OutputFolder::chosen(const QString& path)
{
    if (!path.isEmpty())
        folder = folderOf(path);
}
