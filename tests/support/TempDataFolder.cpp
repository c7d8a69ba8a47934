/*
 * Gives a test its own data folder and points Files and XDG_DATA_HOME at it until the destructor
 * runs. Both settings are process-wide, so two such folders must not be alive at once.
 */
#include "TempDataFolder.h"

#include "platform/Files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <filesystem>

void copyTree(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    QDirIterator it(from, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString source = it.next();
        // Cutting the length of from leaves the relative part: from /a, source /a/b/c and to /t
        // give /t/b/c.
        const QString target = to + source.mid(from.size());
        if (QFileInfo(source).isDir())
            QDir().mkpath(target);
        else
            QFile::copy(source, target);
    }
}

void removeTree(const QString& path)
{
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which matters because the
    // destructor calls this.
    std::filesystem::remove_all(QFile::encodeName(path).toStdString(), ignored);
}

TempDataFolder::TempDataFolder(bool copyShipped)
{
    if (copyShipped)
        copyTree(QStringLiteral(ONDES_SOURCE_DIR "/data/Ondes Datas"), dir.path());
    Files::setDataFolder(path());
    previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", (path() + QStringLiteral(".home/share")).toUtf8());
}

TempDataFolder::~TempDataFolder()
{
    Files::setDataFolder({});
    removeTree(dir.path());
    // A variable that was unset and one that was empty both read as empty here, and both end
    // unset.
    if (previousDataHome.isEmpty())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousDataHome);
}

QString TempDataFolder::trashed(const QString& name) const
{
    return path() + QStringLiteral(".home/share/Trash/files/") + name;
}

QString TempDataFolder::path() const
{
    return dir.path() + u'/';
}

void TempDataFolder::write(const QString& relative, const QByteArray& bytes) const
{
    const QString target = file(relative);
    QDir().mkpath(QFileInfo(target).absolutePath());
    QFile out(target);
    if (out.open(QIODevice::WriteOnly))
        out.write(bytes);
}
