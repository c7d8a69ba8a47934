#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QString>

// Reads a file the program was given or finds in its data folder.
namespace FileReading {

// A path that is not a regular file, or a file above Files::MaxFileSize, is
// refused with a level-2 report; a missing or unreadable file is left to the
// caller, with the system's reason.
bool read(const QString& path, QByteArray& bytes, Files::ReadFailure* failure = nullptr, QString* reason = nullptr);
// A file the user asked to open: every failure is reported, with the path
// and, for a file that cannot be read, the system's reason.
bool open(const QString& path, QByteArray& bytes);

} // namespace FileReading
