/*
 * Tells the format of a document from its header text and derives file names from a document's
 * path, working on strings alone without opening a file.
 */
#include "document/file/NativeFileHeader.h"

#include "platform/TextTools.h"

#include <QFileInfo>

QString NativeFileHeader::current()
{
    return QStringLiteral("Document ONDES format 4.0 ONDS - ONDS");
}

NativeFileHeader::Version NativeFileHeader::classify(const QString& header)
{
    // The header, like every text the reader compares, ignores letter case.
    if (TextTools::equalsIgnoreCase(header, current()))
        return Version::Current;
    if (TextTools::equalsIgnoreCase(header, QStringLiteral("Document ONDES format 3.0 ONDS - ONDS")))
        return Version::Format3;
    if (TextTools::equalsIgnoreCase(header, QStringLiteral("ONDES_1.7")))
        return Version::Format2;
    return Version::Unknown;
}

bool NativeFileHeader::isDocumentName(const QString& fileName)
{
    return fileName.endsWith(QStringLiteral(".OND"), Qt::CaseInsensitive);
}

QString NativeFileHeader::withExtension(const QString& path)
{
    // Only the last part of the path counts: "a.b/board" becomes "a.b/board.OND", while "board.v2"
    // is kept as it is.
    if (QFileInfo(path).fileName().contains(u'.'))
        return path;
    return path + QStringLiteral(".OND");
}

QString NativeFileHeader::previewPath(const QString& documentPath)
{
    // As text: the kept bytes of a name stay.
    const qsizetype slash = documentPath.lastIndexOf(u'/');
    // "dir/x.OND" gives "dir/.x.OND.preview.png". Without a slash the index is -1, so the folder
    // part is empty and the whole path is the name.
    return documentPath.left(slash + 1) + u'.' + documentPath.mid(slash + 1) + QStringLiteral(".preview.png");
}
