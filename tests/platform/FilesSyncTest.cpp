// What a save asks of the disk, seen from the calls that reach the system:
// fsync, fdatasync and rename are defined here, in the test executable, so
// that the program's calls and Qt's come through them. They record what they
// were asked and pass it on to the kernel unchanged, unless a test makes the
// flush of a file fail.

#include "platform/Files.h"

#include "TempDataFolder.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#include <vector>

namespace {

struct DiskCalls {
    bool recording = false;
    bool failFileFlush = false;
    // "flush file", "flush folder <path>" or "rename <new name>", in order.
    std::vector<std::string> calls;
};

DiskCalls& diskCalls()
{
    static DiskCalls disk;
    return disk;
}

// Records a flush of fd; false when the test makes it fail.
bool recordFlush(int fd)
{
    DiskCalls& disk = diskCalls();
    if (!disk.recording)
        return true;
    struct stat status { };
    if (::fstat(fd, &status) != 0)
        return true;
    if (S_ISDIR(status.st_mode)) {
        char path[4096] = {};
        const std::string link = "/proc/self/fd/" + std::to_string(fd);
        const ssize_t size = ::readlink(link.c_str(), path, sizeof path - 1);
        disk.calls.push_back("flush folder " + std::string(path, size > 0 ? size_t(size) : 0));
        return true;
    }
    disk.calls.push_back("flush file");
    return !disk.failFileFlush;
}

} // namespace

extern "C" int fsync(int fd)
{
    if (!recordFlush(fd)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fsync, fd));
}

extern "C" int fdatasync(int fd)
{
    if (!recordFlush(fd)) {
        errno = EIO;
        return -1;
    }
    return static_cast<int>(::syscall(SYS_fdatasync, fd));
}

extern "C" int rename(const char* from, const char* to)
{
    if (diskCalls().recording)
        diskCalls().calls.push_back("rename " + QFileInfo(QString::fromLocal8Bit(to)).fileName().toStdString());
    return static_cast<int>(::syscall(SYS_renameat, AT_FDCWD, from, AT_FDCWD, to));
}

namespace {

class FilesSync : public ::testing::Test {
protected:
    void SetUp() override { diskCalls() = DiskCalls { true, false, {} }; }
    void TearDown() override { diskCalls() = DiskCalls {}; }

    std::vector<std::string>& calls() { return diskCalls().calls; }
    qsizetype indexOf(const std::string& call)
    {
        const auto found = std::find(calls().begin(), calls().end(), call);
        return found == calls().end() ? -1 : found - calls().begin();
    }

    TempDataFolder data;
    const QString path = data.file(QStringLiteral("doc.OND"));
};

// A power cut after the save leaves the new file whole under its name: its
// bytes reach the disk before the rename, and the folder's new entry after it.
// A new file is linked in under its name, with no rename.
TEST_F(FilesSync, SaveFlushesTheFileBeforeTheRenameAndTheFolderAfterIt)
{
    const std::string flushFolder = "flush folder " + QFileInfo(path).absolutePath().toStdString();
    ASSERT_TRUE(Files::writeAtomically(path, "first"));
    EXPECT_GE(indexOf("flush file"), 0) << ::testing::PrintToString(calls());
    EXPECT_LT(indexOf("flush file"), indexOf(flushFolder)) << ::testing::PrintToString(calls());
    EXPECT_EQ(calls().back(), flushFolder);

    calls().clear();
    ASSERT_TRUE(Files::writeAtomically(path, "second"));
    const qsizetype renamed = indexOf("rename doc.OND");
    ASSERT_GE(renamed, 0) << ::testing::PrintToString(calls());
    EXPECT_GE(indexOf("flush file"), 0);
    EXPECT_LT(indexOf("flush file"), renamed) << ::testing::PrintToString(calls());
    EXPECT_GT(indexOf(flushFolder), renamed) << ::testing::PrintToString(calls());
}

// A disk that cannot keep the new bytes leaves the old file in place.
TEST_F(FilesSync, FailedFlushKeepsTheOldFile)
{
    ASSERT_TRUE(Files::writeAtomically(path, "old"));
    diskCalls().failFileFlush = true;
    QString error;
    EXPECT_FALSE(Files::writeAtomically(path, "new", &error));
    EXPECT_EQ(error.toStdString(), strerror(EIO));
    EXPECT_EQ(indexOf("rename doc.OND"), -1);
    diskCalls().failFileFlush = false;
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(path, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(Files::listFolder(data.path(), false), QStringList { "doc.OND" });
}

} // namespace
