#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <span>

// Folders are paths ending with "/". Lookups of a named item take the exact
// name first, then the first entry whose name matches ignoring case.
namespace Files {

// The folder that holds the executable.
QString applicationFolder();
// "Ondes Datas" beside the executable, or the folder a test set.
QString dataFolder();
void setDataFolder(const QString& folder);

// Path of the child named name inside folder (a path ending with "/"); when
// no entry matches, the path the exact name would have.
QString childPath(const QString& folder, const QString& name);
bool exists(const QString& path);

// A file name as the system holds it may be any bytes. As text, the bytes
// that are not UTF-8 are kept as the lone surrogates U+DC80 to U+DCFF, so
// that encodeName gives the same bytes back; Qt's own file classes cannot
// name such a file, the functions here can.
QString decodeName(const QByteArray& name);
QByteArray encodeName(const QString& name);
// True when the name holds such kept bytes.
bool hasForeignBytes(const QString& name);
// The name for a title or a report: each kept byte shown as U+FFFD.
QString shownName(const QString& name);
bool isFolder(const QString& path);
// Names of the entries of folder (no "." nor ".."), sorted ignoring case.
QStringList listFolder(const QString& folder, bool skipHidden = true);

// Writes bytes to a temporary file beside path and renames it over path;
// the old file stays whole when anything fails. error gets the system's
// reason.
bool writeAtomically(const QString& path, const QByteArray& bytes, QString* error = nullptr);
// The same for bytes given in pieces, written one after the other.
bool writeAtomically(const QString& path, std::span<const QByteArrayView> pieces, QString* error = nullptr);

// Far above any real board, font or settings file.
inline constexpr qint64 MaxFileSize = qint64 { 1 } << 30;
enum class ReadFailure { None, Missing, NotRegular, TooLarge, Unreadable };
// Reads a regular file (links resolved) of at most MaxFileSize bytes. A FIFO,
// a device or a folder is refused without waiting on it or reading it.
// reason gets the system's text for a failure.
bool readAll(const QString& path, QByteArray& bytes, ReadFailure* failure = nullptr, QString* reason = nullptr);

// Renames the finished file from over path, replacing a file there in one
// step, and puts the new name on the disk. error gets the system's reason.
bool renameOver(const QString& from, const QString& path, QString* error = nullptr);

// Moves the file to the Trash; when that fails, renames it with ".bad"
// appended. The file is never deleted.
bool moveToTrash(const QString& path);

// Appends text to a file, creating it when missing.
bool appendText(const QString& path, const QString& text);

// Whether writeAtomically could write path now: its folder takes a new file
// and a file already there may be replaced. Nothing is written; error gets
// the system's reason.
bool canWriteAtomically(const QString& path, QString* error = nullptr);

} // namespace Files
