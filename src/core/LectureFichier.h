#pragma once

#include "platform/Files.h"

#include <QByteArray>
#include <QString>

// Reads a file the program was given or finds in its data folder. A path
// that is not a regular file, or a file above Files::MaxFileSize, is refused
// with a level-2 report; a missing or unreadable file is left to the caller.
namespace LectureFichier {

bool lire(const QString& path, QByteArray& bytes, Files::ReadFailure* failure = nullptr);

} // namespace LectureFichier
