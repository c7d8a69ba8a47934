/*
 * Reads, writes, lists, renames and trashes files named by QString paths. encodeName and
 * decodeName map each byte that is not UTF-8 to one lone surrogate and back; the direct system
 * calls here use the encoded bytes, while listing, trashing and appending go through Qt's classes.
 * Atomic writes are handed to AtomicFile. The one piece of shared state is the data folder
 * override, which dataFolder consults first, so it has to be set before the folder is asked for.
 */
#include "platform/Files.h"

#include "platform/AtomicFile.h"
#include "platform/TextTools.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Files {
namespace {

// A byte below 0x80 is ASCII and valid by itself, so only 0x80 to 0xFF need keeping; added to
// 0xDC00 they give this range.
constexpr char16_t FirstKeptByte = 0xDC80;
constexpr char16_t LastKeptByte = 0xDCFF;

// A low surrogate in the range counts only when no high surrogate precedes it: U+1F480 is stored
// as D83D DC80, and its second half must stay part of the character.
bool isKeptByte(QStringView name, qsizetype i)
{
    const char16_t c = name[i].unicode();
    return c >= FirstKeptByte && c <= LastKeptByte && (i == 0 || !name[i - 1].isHighSurrogate());
}

QString& dataFolderOverride()
{
    static QString folder;
    return folder;
}

QString asFolder(QString path)
{
    if (!path.endsWith(u'/'))
        path += u'/';
    return path;
}

// Only the default case uses code: the two refusals above it are decided by readOpened without a
// failed system call, so errno says nothing about them.
QString readFailureReason(ReadFailure failure, int code)
{
    switch (failure) {
    case ReadFailure::NotRegular:
        return QStringLiteral("Not a regular file");
    case ReadFailure::TooLarge:
        return qt_error_string(EFBIG);
    default:
        return qt_error_string(code);
    }
}

// Reads the handle to its end into a buffer of its own, so bytes changes only on success. The
// handle stays open; readAll closes it.
ReadFailure readOpened(int fd, QByteArray& bytes)
{
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        return ReadFailure::Unreadable;
    if (!S_ISREG(status.st_mode))
        return ReadFailure::NotRegular;
    if (status.st_size > MaxFileSize)
        return ReadFailure::TooLarge;
    QByteArray read;
    read.reserve(static_cast<qsizetype>(status.st_size));
    char buffer[65536];
    // The size from fstat serves only to refuse early and to reserve memory. The end is a read of
    // 0 bytes, so a file that grew or shrank meanwhile is still read to its end.
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            break;
        // A signal interrupted the read before any data came: try again.
        if (count < 0 && errno == EINTR)
            continue;
        if (count < 0)
            return ReadFailure::Unreadable;
        // A file that grows while it is read is held to the same limit.
        if (read.size() + count > MaxFileSize)
            return ReadFailure::TooLarge;
        read.append(buffer, count);
    }
    bytes = std::move(read);
    return ReadFailure::None;
}

} // namespace

QString applicationFolder()
{
    if (QCoreApplication::instance() == nullptr)
        return asFolder(QDir::currentPath());
    return asFolder(QCoreApplication::applicationDirPath());
}

QString dataFolder()
{
    if (!dataFolderOverride().isEmpty())
        return dataFolderOverride();
    return applicationFolder() + QStringLiteral("Ondes Datas/");
}

void setDataFolder(const QString& folder)
{
    // An empty folder lifts the override. It must not pass through asFolder, which would make it
    // the root "/".
    dataFolderOverride() = folder.isEmpty() ? QString() : asFolder(folder);
}

QString childPath(const QString& folder, const QString& name)
{
    const QString base = asFolder(folder);
    if (exists(base + name))
        return base + name;
    // Hidden entries are listed too, so that a name starting with a dot can match.
    const QStringList entries = listFolder(base, false);
    // Names equal but for case are listed in code unit order, so "A.txt" is taken before "a.txt".
    for (const QString& entry : entries) {
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return base + entry;
    }
    return base + name;
}

QString decodeName(const QByteArray& name)
{
    QString text;
    for (qsizetype i = 0; i < name.size();) {
        const int length = TextTools::utf8CharacterLength(name, i);
        if (length == 0) {
            // A byte 0xE9 that is part of no character becomes U+DCE9, and decoding resumes at the
            // very next byte.
            text += QChar(static_cast<char16_t>(0xDC00 + static_cast<uint8_t>(name[i])));
            ++i;
        } else {
            text += QString::fromUtf8(name.constData() + i, length);
            i += length;
        }
    }
    return text;
}

QByteArray encodeName(const QString& name)
{
    QByteArray bytes;
    qsizetype run = 0;
    // The text between kept bytes is converted as one run, which keeps surrogate pairs whole. "a",
    // U+DCE9, "b" gives "a", the byte 0xE9, and then "b" from the return line.
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (!isKeptByte(name, i))
            continue;
        bytes += QStringView(name).mid(run, i - run).toUtf8();
        bytes += static_cast<char>(name[i].unicode() - 0xDC00);
        run = i + 1;
    }
    return bytes + QStringView(name).mid(run).toUtf8();
}

bool hasForeignBytes(const QString& name)
{
    for (qsizetype i = 0; i < name.size(); ++i) {
        if (isKeptByte(name, i))
            return true;
    }
    return false;
}

QString shownName(const QString& name)
{
    QString shown = name;
    for (qsizetype i = 0; i < shown.size(); ++i) {
        // One character replaces one, so the same index fits both strings.
        if (isKeptByte(name, i))
            shown[i] = QChar::ReplacementCharacter;
    }
    return shown;
}

bool exists(const QString& path)
{
    struct stat status { };
    // stat follows links, so a link whose target is gone counts as missing.
    return ::stat(encodeName(path).constData(), &status) == 0;
}

bool isFolder(const QString& path)
{
    struct stat status { };
    return ::stat(encodeName(path).constData(), &status) == 0 && S_ISDIR(status.st_mode);
}

QStringList listFolder(const QString& folder, bool skipHidden)
{
    QDir::Filters filters = QDir::AllEntries | QDir::NoDotAndDotDot;
    if (!skipHidden)
        filters |= QDir::Hidden;
    QStringList names = QDir(folder).entryList(filters, QDir::Unsorted);
    std::stable_sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int byCase = a.compare(b, Qt::CaseInsensitive);
        // The second comparison settles names that differ only by case, so the result does not
        // depend on the order the folder gives them in.
        return byCase != 0 ? byCase < 0 : a < b;
    });
    return names;
}

bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error)
{
    const QByteArrayView whole(bytes);
    return writeAtomically(path, std::span(&whole, 1), error);
}

bool writeAtomically(const QString& path, std::span<const QByteArrayView> pieces, QString* error)
{
    return AtomicFile::write(path, pieces, AtomicFile::Links::Follow, error);
}

bool readAll(const QString& path, QByteArray& bytes, ReadFailure* failure, QString* reason)
{
    ReadFailure ignored;
    ReadFailure& result = failure != nullptr ? *failure : ignored;
    // Not blocking, so that opening a FIFO with no writer returns at once;
    // the handle is then checked, so the file cannot change kind between
    // the check and the read.
    const int fd = ::open(encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        const int code = errno;
        // ENOTDIR means that something above the name is not a folder, so no file can be there
        // either.
        result = code == ENOENT || code == ENOTDIR ? ReadFailure::Missing : ReadFailure::Unreadable;
        if (reason != nullptr)
            *reason = readFailureReason(result, code);
        return false;
    }
    result = readOpened(fd, bytes);
    // Saved before close, which may change errno.
    const int code = errno;
    ::close(fd);
    if (result != ReadFailure::None && reason != nullptr)
        *reason = readFailureReason(result, code);
    return result == ReadFailure::None;
}

bool renameOver(const QString& from, const QString& path, QString* error)
{
    if (::rename(encodeName(from).constData(), encodeName(path).constData()) != 0) {
        if (error != nullptr)
            *error = qt_error_string(errno);
        return false;
    }
    // The new name on the disk too; a folder that refuses a flush leaves the file renamed all the same.
    const QByteArray name = encodeName(path);
    // The slash is kept: "/a/b" gives "/a/". A bare "b" gives nothing, and the current folder is
    // flushed instead.
    const QByteArray folder = name.left(name.lastIndexOf('/') + 1);
    if (const int fd = ::open(folder.isEmpty() ? "." : folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
    return true;
}

bool moveToTrash(const QString& path)
{
    if (!QFileInfo::exists(path))
        return false;
    // Without the folder that holds the home Trash, Qt "trashes" into the
    // current folder; a Trash path that is not absolute is that failure.
    QDir().mkpath(QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation));
    QString inTrash;
    if (QFile::moveToTrash(path, &inTrash)) {
        if (QFileInfo(inTrash).isAbsolute())
            return true;
        // The file went to a relative path: bring it back under its own name, so that the rename
        // below finds it.
        QFile::rename(inTrash, path);
    }
    const QString bad = path + QStringLiteral(".bad");
    // QFile::rename refuses a name already taken, so an earlier ".bad" file has to go first.
    QFile::remove(bad);
    return QFile::rename(path, bad);
}

bool appendText(const QString& path, const QString& text)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append))
        return false;
    const QByteArray utf8 = text.toUtf8();
    return file.write(utf8) == utf8.size();
}

bool canWriteAtomically(const QString& path, QString* error)
{
    // The same checks as a save; the new file, never named, goes at once.
    AtomicFile file(path, AtomicFile::Links::Follow);
    if (file.open())
        return true;
    if (error)
        *error = file.errorString();
    return false;
}

} // namespace Files
