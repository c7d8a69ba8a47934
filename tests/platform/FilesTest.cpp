#include "platform/Files.h"

#include "platform/AtomicFile.h"
#include "platform/FileNames.h"

#include "FileSizeLimit.h"
#include "TempDataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>
#include <dirent.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

TEST(Files, ChildLookupTakesTheExactNameFirstThenIgnoresCase)
{
    TempDataFolder data;
    data.write(QStringLiteral("English/Ondes_Lang.txt"), "x");
    EXPECT_EQ(Files::childPath(data.path(), QStringLiteral("english")), data.path() + QStringLiteral("English"));
    EXPECT_EQ(Files::childPath(data.path(), QStringLiteral("English")), data.path() + QStringLiteral("English"));
    EXPECT_EQ(Files::childPath(data.path(), QStringLiteral("Missing")), data.path() + QStringLiteral("Missing"));
}

TEST(Files, ListingIsSortedIgnoringCaseAndSkipsHiddenFiles)
{
    TempDataFolder data;
    data.write(QStringLiteral("b"), "");
    data.write(QStringLiteral("A"), "");
    data.write(QStringLiteral("c"), "");
    data.write(QStringLiteral(".hidden"), "");
    EXPECT_EQ(Files::listFolder(data.path()), (QStringList { "A", "b", "c" }));
}

TEST(Files, AtomicWriteReplacesOrKeepsTheOldFile)
{
    TempDataFolder data;
    const QString path = data.file(QStringLiteral("doc.OND"));
    ASSERT_TRUE(Files::writeAtomically(path, "first"));
    ASSERT_TRUE(Files::writeAtomically(path, "second"));
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(path, bytes));
    EXPECT_EQ(bytes, "second");

    QString error;
    EXPECT_FALSE(Files::writeAtomically(data.file(QStringLiteral("no/such/folder/f")), "x", &error));
    EXPECT_FALSE(error.isEmpty());
}

// A file written beside its place goes over the one there in one step; a
// rename that cannot be made leaves the old file and says why.
TEST(Files, RenameOverReplacesTheFileThereOrLeavesIt)
{
    TempDataFolder data;
    const QString path = data.file(QStringLiteral("board.pdf"));
    const QString aside = data.file(QStringLiteral(".board.x.pdf"));
    ASSERT_TRUE(Files::writeAtomically(path, "old"));
    ASSERT_TRUE(Files::writeAtomically(aside, "new"));
    ASSERT_TRUE(Files::renameOver(aside, path));
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(path, bytes));
    EXPECT_EQ(bytes, "new");
    EXPECT_FALSE(QFile::exists(aside));

    QString error;
    EXPECT_FALSE(Files::renameOver(aside, path, &error));
    EXPECT_FALSE(error.isEmpty());
    ASSERT_TRUE(Files::readAll(path, bytes));
    EXPECT_EQ(bytes, "new");
}

TEST(Files, AtomicWriteThatRunsOutOfSpaceKeepsTheOldFile)
{
    TempDataFolder data;
    const QString path = data.file(QStringLiteral("doc.OND"));
    ASSERT_TRUE(Files::writeAtomically(path, "old"));
    bool written = true;
    {
        const FileSizeLimit limit(4096);
        written = Files::writeAtomically(path, QByteArray(10000, 'x'));
    }
    EXPECT_FALSE(written);
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(path, bytes));
    EXPECT_EQ(bytes, "old");
    EXPECT_EQ(Files::listFolder(data.path(), false), QStringList { "doc.OND" });
}

TEST(Files, ReadTakesOnlyRegularFilesUpToTheLimit)
{
    TempDataFolder data;
    data.write(QStringLiteral("doc.OND"), "bytes");
    const QString fifo = data.file(QStringLiteral("fifo.OND"));
    ASSERT_EQ(mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    QFile::link(data.file(QStringLiteral("doc.OND")), data.file(QStringLiteral("link.OND")));
    QFile::link(fifo, data.file(QStringLiteral("linkToFifo.OND")));
    // Sparse: it takes no room on the disk.
    QFile huge(data.file(QStringLiteral("huge.OND")));
    ASSERT_TRUE(huge.open(QIODevice::WriteOnly) && huge.resize(Files::MaxFileSize + 1));
    huge.close();
    const struct {
        QString path;
        Files::ReadFailure failure;
    } cases[] = {
        { data.file(QStringLiteral("doc.OND")), Files::ReadFailure::None },
        { data.file(QStringLiteral("link.OND")), Files::ReadFailure::None },
        { data.file(QStringLiteral("missing.OND")), Files::ReadFailure::Missing },
        { fifo, Files::ReadFailure::NotRegular },
        { data.file(QStringLiteral("linkToFifo.OND")), Files::ReadFailure::NotRegular },
        { QStringLiteral("/dev/zero"), Files::ReadFailure::NotRegular },
        { data.path(), Files::ReadFailure::NotRegular },
        { huge.fileName(), Files::ReadFailure::TooLarge },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        QByteArray bytes = "before";
        Files::ReadFailure failure = Files::ReadFailure::Unreadable;
        EXPECT_EQ(Files::readAll(c.path, bytes, &failure), c.failure == Files::ReadFailure::None);
        EXPECT_EQ(failure, c.failure);
        EXPECT_EQ(bytes, c.failure == Files::ReadFailure::None ? "bytes" : "before");
    }
}

TEST(Files, TrashNeverDeletes)
{
    TempDataFolder data;
    data.write(QStringLiteral("ONDES 4 Prefs"), "bad");
    const QString path = data.file(QStringLiteral("ONDES 4 Prefs"));
    EXPECT_TRUE(Files::moveToTrash(path));
    EXPECT_FALSE(QFile::exists(path));
    QByteArray bytes;
    EXPECT_TRUE(Files::readAll(data.trashed(QStringLiteral("ONDES 4 Prefs")), bytes));
    EXPECT_EQ(bytes, "bad");
    EXPECT_FALSE(Files::moveToTrash(path));
}

TEST(Files, TrashWithoutTheDataHomeFolderStillGoesToTheTrash)
{
    // Qt puts the file into the current folder when the folder that should
    // hold the Trash is missing, as the temporary data folder's one is.
    TempDataFolder data;
    data.write(QStringLiteral("old.OND"), "x");
    EXPECT_TRUE(Files::moveToTrash(data.file(QStringLiteral("old.OND"))));
    EXPECT_TRUE(QFile::exists(data.trashed(QStringLiteral("old.OND"))));
    EXPECT_FALSE(QDir::current().exists(QStringLiteral("files/old.OND")));
}

TEST(Files, AppendTextCreatesThenAppends)
{
    TempDataFolder data;
    const QString path = data.file(QStringLiteral("Errors"));
    ASSERT_TRUE(Files::appendText(path, QStringLiteral("one\r")));
    ASSERT_TRUE(Files::appendText(path, QStringLiteral("two\r")));
    QByteArray bytes;
    Files::readAll(path, bytes);
    EXPECT_EQ(bytes, "one\rtwo\r");
}

TEST(Files, DataFolderCanBePointedElsewhere)
{
    {
        TempDataFolder data;
        EXPECT_EQ(Files::dataFolder(), data.path());
    }
    EXPECT_TRUE(Files::dataFolder().endsWith(QStringLiteral("Ondes Datas/")));
}

// A name is whatever bytes the system holds: each one comes back from its
// text form as it was, and names the same file.
TEST(Files, NamesThatAreNotUtf8ComeBackByteForByte)
{
    TempDataFolder data;
    const QByteArray folder = QFile::encodeName(data.path()) + '/';
    const struct {
        QByteArray name;
        bool text;
        QString shown;
    } cases[] = {
        { "plain.OND", true, QStringLiteral("plain.OND") },
        { "caf\xc3\xa9 \xf0\x9f\x94\x8c.OND", true, QStringLiteral("caf\u00e9 \U0001F50C.OND") },
        { "caf\xe9.OND", false, QStringLiteral("caf\uFFFD.OND") },
        { "\xc3(\x80\xbf\xff", false, QStringLiteral("\uFFFD(\uFFFD\uFFFD\uFFFD") },
        // A surrogate written in UTF-8 is no character: its bytes are kept.
        { "\xed\xb2\x80", false, QStringLiteral("\uFFFD\uFFFD\uFFFD") },
        { "\xf0\x9f\x94", false, QStringLiteral("\uFFFD\uFFFD\uFFFD") },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name.toHex().toStdString());
        const QString name = Files::decodeName(c.name);
        EXPECT_EQ(Files::encodeName(name), c.name);
        EXPECT_EQ(Files::hasForeignBytes(name), !c.text);
        EXPECT_EQ(Files::shownName(name), c.shown);
        const QByteArray path = folder + c.name;
        QFile file;
        ASSERT_TRUE(file.open(std::fopen(path.constData(), "w"), QIODevice::WriteOnly, QFile::AutoCloseHandle));
        file.write(c.name);
        file.close();
        QByteArray bytes;
        EXPECT_TRUE(Files::readAll(Files::decodeName(path), bytes));
        EXPECT_EQ(bytes, c.name);
    }
}

// A file the program makes beside a document replaces whatever is at its
// name, a planted link included, and never writes through it; a save of the
// document follows a link the user made to it. Either leaves only the file
// it wrote, and keeps the permissions of the file it replaces.
TEST(Files, ASideFileReplacesALinkAndASaveFollowsOne)
{
    TempDataFolder data;
    data.write(QStringLiteral("elsewhere/target"), "the user's file");
    const QString target = data.file(QStringLiteral("elsewhere/target"));
    const QString side = data.file(QStringLiteral(".doc.OND.preview.png"));
    const QString document = data.file(QStringLiteral("doc.OND"));
    ASSERT_TRUE(QFile::link(target, side));
    ASSERT_TRUE(QFile::link(QStringLiteral("elsewhere/target"), document));
    ASSERT_EQ(chmod(QFile::encodeName(target).constData(), 0640), 0);

    ASSERT_TRUE(AtomicFile::write(side, "picture", AtomicFile::Links::Replace));
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(target, bytes));
    EXPECT_EQ(bytes, "the user's file");
    EXPECT_FALSE(QFileInfo(side).isSymLink());
    ASSERT_TRUE(Files::readAll(side, bytes));
    EXPECT_EQ(bytes, "picture");

    ASSERT_TRUE(Files::writeAtomically(document, "new document"));
    EXPECT_TRUE(QFileInfo(document).isSymLink());
    ASSERT_TRUE(Files::readAll(target, bytes));
    EXPECT_EQ(bytes, "new document");
    struct stat status { };
    ASSERT_EQ(::stat(QFile::encodeName(target).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0640u);
    EXPECT_EQ(Files::listFolder(data.path(), false), (QStringList { ".doc.OND.preview.png", "doc.OND", "elsewhere" }));
    EXPECT_EQ(Files::listFolder(data.file(QStringLiteral("elsewhere")), false), QStringList { "target" });

    // A folder at either name stays a folder.
    QDir().mkpath(data.file(QStringLiteral("folder.png")));
    QString error;
    EXPECT_FALSE(AtomicFile::write(data.file(QStringLiteral("folder.png")), "x", AtomicFile::Links::Replace, &error));
    EXPECT_EQ(error, qt_error_string(EISDIR));
    EXPECT_FALSE(Files::writeAtomically(data.file(QStringLiteral("folder.png")), "x", &error));
}

// A name that is not UTF-8 is written, replaced and told apart from the name
// Qt would make of it, byte for byte.
TEST(Files, NamesThatAreNotUtf8AreWrittenByteForByte)
{
    TempDataFolder data;
    const QByteArray folder = QFile::encodeName(data.path()) + "\xe9t\xe9/";
    const QString path = Files::decodeName(folder + "caf\xe9.OND");
    ASSERT_TRUE(FileNames::makeFolders(Files::decodeName(folder)));
    EXPECT_TRUE(Files::isFolder(Files::decodeName(folder)));
    ASSERT_TRUE(Files::writeAtomically(path, "first"));
    ASSERT_TRUE(Files::writeAtomically(path, "second"));
    EXPECT_TRUE(Files::exists(path));
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(path, bytes));
    EXPECT_EQ(bytes, "second");
    struct stat status { };
    EXPECT_EQ(::stat((folder + "caf\xe9.OND").constData(), &status), 0);
    // Nothing else in the folder: no temporary file stays.
    DIR* entries = ::opendir(folder.constData());
    ASSERT_NE(entries, nullptr);
    int count = 0;
    while (const dirent* entry = ::readdir(entries))
        count += entry->d_name[0] != '.';
    ::closedir(entries);
    EXPECT_EQ(count, 1);
    // Qt cannot name them to remove them.
    ::unlink((folder + "caf\xe9.OND").constData());
    ::rmdir(folder.constData());

    char* argv[] = { const_cast<char*>("tool"), const_cast<char*>("caf\xe9.OND"), const_cast<char*>("--x") };
    EXPECT_EQ(FileNames::arguments(3, argv), (QStringList { Files::decodeName("caf\xe9.OND"), "--x" }));
}

// A process that has ended.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    ::waitpid(child, nullptr, 0);
    return child;
}

// A hidden file that a writer killed midway left (where the file system has
// no unnamed files) goes at the next file written into its folder. Files of
// a writer still running, a file someone holds locked, names that are not
// the program's own, and links and folders under its names stay.
TEST(Files, TheNextFileWrittenClearsOnlyWhatKilledWritersLeft)
{
    TempDataFolder data;
    const QByteArray gone = ".ondes-" + QByteArray::number(endedProcess()) + '-';
    const QByteArray running = ".ondes-" + QByteArray::number(::getppid()) + '-';
    QStringList kept { QString::fromLatin1(gone + "dir"), QString::fromLatin1(gone + "link"),
        QString::fromLatin1(gone + "locked"), QString::fromLatin1(gone + "x.png"), QStringLiteral(".ondes-3kq0z"),
        QString::fromLatin1(running + "3kq0z"), QStringLiteral("doc.OND"), QStringLiteral("target") };
    for (const QByteArray& name : { gone + "3kq0z", gone + "locked", gone + "x.png", running + "3kq0z",
             QByteArray(".ondes-3kq0z"), QByteArray("target") })
        data.write(QString::fromLatin1(name), "part of a document");
    ASSERT_TRUE(QDir().mkpath(data.file(QString::fromLatin1(gone + "dir"))));
    ASSERT_TRUE(QFile::link(QStringLiteral("target"), data.file(QString::fromLatin1(gone + "link"))));
    const int held = ::open(QFile::encodeName(data.file(QString::fromLatin1(gone + "locked"))).constData(), O_RDONLY);
    ASSERT_EQ(::flock(held, LOCK_EX), 0);

    kept.sort();
    const auto listed = [&data] {
        QStringList names = Files::listFolder(data.path(), false);
        names.sort();
        return names;
    };
    ASSERT_TRUE(Files::writeAtomically(data.file(QStringLiteral("doc.OND")), "document"));
    ::close(held);
    EXPECT_EQ(listed(), kept);
    QByteArray bytes;
    ASSERT_TRUE(Files::readAll(data.file(QStringLiteral("target")), bytes));
    EXPECT_EQ(bytes, "part of a document");

    // Once its lock is let go, the file held goes too; unnamed or not, the
    // file written leaves nothing beside it.
    kept.removeOne(QString::fromLatin1(gone + "locked"));
    AtomicFile::refuseUnnamedFiles(true);
    EXPECT_TRUE(Files::writeAtomically(data.file(QStringLiteral("doc.OND")), "document again"));
    AtomicFile::refuseUnnamedFiles(false);
    EXPECT_EQ(listed(), kept);
}
