#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <span>

// A file written beside its destination and put in its place whole, as
// QSaveFile does, but named by the bytes the system holds (Files::encodeName):
// Qt's file classes cannot name a file whose name is not UTF-8. The old file
// stays as it was until commit succeeds; an uncommitted file leaves nothing.
// Where the file system has no unnamed files, a process killed while
// writing leaves its hidden file beside the destination: the next file
// written into that folder removes it.
class AtomicFile {
public:
    enum class Links {
        // A link at the name is followed: its target is replaced, as the user
        // who made the link meant.
        Follow,
        // Whatever is at the name (a link included) is replaced by the file,
        // never written through.
        Replace,
    };

    // The whole file from pieces written one after the other; error gets
    // the system's reason for a failure.
    static bool write(
        const QString& path, std::span<const QByteArrayView> pieces, Links links, QString* error = nullptr);
    static bool write(const QString& path, QByteArrayView bytes, Links links, QString* error = nullptr)
    {
        return write(path, std::span(&bytes, 1), links, error);
    }

    AtomicFile(const QString& path, Links links);
    ~AtomicFile();
    AtomicFile(const AtomicFile&) = delete;
    AtomicFile& operator=(const AtomicFile&) = delete;

    bool open();
    bool write(QByteArrayView bytes);
    // The bytes on the disk, then the file under its name, then the folder's
    // entry on the disk.
    bool commit();
    // The system's reason for the step that failed.
    QString errorString() const { return reason; }

    // As where the file system has no unnamed files (vfat, some network
    // shares): each file is written under a hidden name of its own.
    static void refuseUnnamedFiles(bool refused) { unnamedFilesRefused = refused; }

private:
    static inline bool unnamedFilesRefused = false;

    bool fail(int code);
    bool findDestination();
    bool openNamed();
    bool putInPlace();
    void drop();

    QByteArray destination;
    Links links;
    // Something is at the destination's name already.
    bool occupied = false;
    // The permissions of the file replaced, which the new one takes; -1 for a new file.
    int keptMode = -1;
    int fd = -1;
    // Empty while the file has no name of its own yet.
    QByteArray temporary;
    QString reason;
};
