#include "platform/AtomicFile.h"

#include "platform/Files.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// As many links as the system follows in one path.
constexpr int MaxLinks = 40;

QByteArray folderOf(const QByteArray& path)
{
    return path.left(path.lastIndexOf('/') + 1);
}

QByteArray openable(const QByteArray& folder)
{
    return folder.isEmpty() ? QByteArrayLiteral(".") : folder;
}

constexpr char HiddenPrefix[] = ".ondes-";

// A name of the folder no one else uses, hidden from listings. It holds
// the writer's process, so that a file left by a writer that is gone can be
// told from one still being written.
QByteArray temporaryName(const QByteArray& folder)
{
    return folder + HiddenPrefix + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(QRandomGenerator::global()->generate64(), 36);
}

bool onlyOf(const QByteArray& text, bool (*accepted)(char))
{
    return !text.isEmpty() && std::all_of(text.begin(), text.end(), accepted);
}

// The process that wrote a file named as temporaryName names it; 0 for any
// other name.
pid_t writerOf(const QByteArray& name)
{
    if (!name.startsWith(HiddenPrefix))
        return 0;
    const QList<QByteArray> parts = name.mid(sizeof HiddenPrefix - 1).split('-');
    const auto digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto base36 = [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z'); };
    if (parts.size() != 2 || !onlyOf(parts[0], digit) || !onlyOf(parts[1], base36))
        return 0;
    bool valid = false;
    const int pid = parts[0].toInt(&valid);
    return valid ? pid : 0;
}

// Removes the file when its writer was killed: that process is gone (one
// of another machine sharing the folder may look gone here) and no one
// holds the file's lock, which a writer keeps until it is done.
void removeIfStale(int folder, const char* name, pid_t writer)
{
    if (writer == ::getpid() || ::kill(writer, 0) == 0 || errno != ESRCH)
        return;
    const int fd = ::openat(folder, name, O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return;
    struct stat status { };
    if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0)
        ::unlinkat(folder, name, 0);
    ::close(fd);
}

// The hidden files that writers killed before their end left in the folder.
void clearStaleFiles(const QByteArray& folder)
{
    DIR* entries = ::opendir(openable(folder).constData());
    if (entries == nullptr)
        return;
    while (const dirent* entry = ::readdir(entries)) {
        if (const pid_t writer = writerOf(QByteArray(entry->d_name)))
            removeIfStale(::dirfd(entries), entry->d_name, writer);
    }
    ::closedir(entries);
}

// Puts the folder's entries on the disk, the name of a file just renamed or
// linked in among them. A folder that cannot be flushed (some file systems
// refuse it) leaves the file saved all the same.
void syncFolder(const QByteArray& folder)
{
    const int fd = ::open(openable(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

} // namespace

bool AtomicFile::write(const QString& path, std::span<const QByteArrayView> pieces, Links links, QString* error)
{
    AtomicFile file(path, links);
    bool saved = file.open();
    for (const QByteArrayView piece : pieces)
        saved = saved && file.write(piece);
    saved = saved && file.commit();
    if (!saved && error != nullptr)
        *error = file.errorString();
    return saved;
}

AtomicFile::AtomicFile(const QString& path, Links links)
    : destination(Files::encodeName(path))
    , links(links)
{
}

AtomicFile::~AtomicFile()
{
    drop();
}

bool AtomicFile::fail(int code)
{
    reason = qt_error_string(code);
    drop();
    return false;
}

void AtomicFile::drop()
{
    if (fd >= 0)
        ::close(fd);
    fd = -1;
    if (!temporary.isEmpty())
        ::unlink(temporary.constData());
    temporary.clear();
}

// As QSaveFile: a link is followed to the end of its chain (a dangling one
// to the file it names); an existing file must be writable and no folder.
bool AtomicFile::findDestination()
{
    for (int depth = 0; links == Links::Follow; ++depth) {
        struct stat status { };
        if (::lstat(destination.constData(), &status) != 0 || !S_ISLNK(status.st_mode))
            break;
        if (depth == MaxLinks)
            return fail(ELOOP);
        QByteArray target(PATH_MAX, '\0');
        const ssize_t size = ::readlink(destination.constData(), target.data(), target.size());
        if (size < 0)
            return fail(errno);
        target.truncate(size);
        destination = target.startsWith('/') ? target : folderOf(destination) + target;
    }
    struct stat status { };
    if (::lstat(destination.constData(), &status) != 0)
        return true; // a new file; a name the system refuses fails as the file is put in place
    occupied = true;
    if (S_ISDIR(status.st_mode))
        return fail(EISDIR);
    if (S_ISLNK(status.st_mode))
        return true;
    if (::faccessat(AT_FDCWD, destination.constData(), W_OK, AT_EACCESS) != 0)
        return fail(errno);
    keptMode = status.st_mode & 07777;
    return true;
}

bool AtomicFile::open()
{
    if (!findDestination())
        return false;
    clearStaleFiles(folderOf(destination));
    // A file with no name until it is whole: a process killed while writing
    // leaves nothing behind.
    fd = unnamedFilesRefused
        ? -1
        : ::open(openable(folderOf(destination)).constData(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0 && !unnamedFilesRefused && errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL)
        return fail(errno);
    if (fd < 0 && !openNamed())
        return false;
    // Held until the file is closed: the file is being written. A file
    // system without locks leaves the writer's process alone to tell it.
    ::flock(fd, LOCK_EX | LOCK_NB);
    if (keptMode >= 0)
        ::fchmod(fd, static_cast<mode_t>(keptMode));
    return true;
}

bool AtomicFile::openNamed()
{
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = temporaryName(folderOf(destination));
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0)
            return true;
        const int code = errno;
        temporary.clear();
        if (code != EEXIST)
            return fail(code);
    }
    return fail(EEXIST);
}

bool AtomicFile::write(QByteArrayView bytes)
{
    const char* data = bytes.data();
    qsizetype left = bytes.size();
    while (fd >= 0 && left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0 && errno == EINTR)
            continue;
        if (written < 0)
            return fail(errno);
        data += written;
        left -= written;
    }
    return fd >= 0;
}

bool AtomicFile::putInPlace()
{
    if (temporary.isEmpty()) {
        const QByteArray self = "/proc/self/fd/" + QByteArray::number(fd);
        // A new file is linked in under its name: no other file can be
        // there a moment before.
        if (!occupied
            && ::linkat(AT_FDCWD, self.constData(), AT_FDCWD, destination.constData(), AT_SYMLINK_FOLLOW) == 0)
            return true;
        if (!occupied && errno != EEXIST)
            return fail(errno);
        for (int attempt = 0; temporary.isEmpty(); ++attempt) {
            const QByteArray name = temporaryName(folderOf(destination));
            if (::linkat(AT_FDCWD, self.constData(), AT_FDCWD, name.constData(), AT_SYMLINK_FOLLOW) == 0)
                temporary = name;
            else if (errno != EEXIST || attempt == 100)
                return fail(errno);
        }
    }
    // The rename replaces the name itself: a link there is replaced, not followed.
    if (::rename(temporary.constData(), destination.constData()) != 0)
        return fail(errno);
    temporary.clear();
    return true;
}

bool AtomicFile::commit()
{
    if (fd < 0)
        return false;
    // The bytes must be on the disk before the new file replaces the old
    // one, or a power cut can leave an empty file under the name.
    if (::fsync(fd) != 0)
        return fail(errno);
    if (!putInPlace())
        return false;
    ::close(fd);
    fd = -1;
    syncFolder(folderOf(destination));
    return true;
}
