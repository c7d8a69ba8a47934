/*
 * Turns relative paths and command line arguments into decoded text and creates missing folders,
 * going through Files to keep names that are not UTF-8.
 */
#include "platform/FileNames.h"

#include "platform/Files.h"

#include <QByteArray>
#include <QDir>

#include <climits>
#include <sys/stat.h>
#include <unistd.h>

namespace FileNames {

QString absolutePath(const QString& path)
{
    if (QDir::isAbsolutePath(path))
        return QDir::cleanPath(path);
    char folder[PATH_MAX];
    const QString current
        = ::getcwd(folder, sizeof folder) != nullptr ? Files::decodeName(folder) : QDir::currentPath();
    return QDir::cleanPath(current + u'/' + path);
}

QStringList arguments(int argc, char** argv)
{
    QStringList decoded;
    for (int i = 1; i < argc; ++i)
        decoded << Files::decodeName(QByteArray(argv[i]));
    return decoded;
}

bool makeFolders(const QString& path)
{
    const QByteArray bytes = Files::encodeName(path);
    // The search starts at 1 to skip the root slash: "/a/b" makes "/a", then "/a/b". Failures,
    // such as a folder already there, are ignored; the final isFolder decides.
    for (qsizetype slash = bytes.indexOf('/', 1); slash != -1; slash = bytes.indexOf('/', slash + 1))
        ::mkdir(bytes.left(slash).constData(), 0777);
    ::mkdir(bytes.constData(), 0777);
    return Files::isFolder(path);
}

} // namespace FileNames
