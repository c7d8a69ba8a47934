#pragma once

#include <QString>
#include <QStringList>

// Paths handled as the text Files::decodeName makes of the system's bytes, so
// that a name that is not UTF-8 keeps its bytes: Qt's file classes would
// lose them.
namespace FileNames {

// The path made absolute and clean, as text alone.
QString absolutePath(const QString& path);
// The command line after the program's name, each argument decoded: a path
// there names its file whatever its bytes.
QStringList arguments(int argc, char** argv);
// Makes the folder and those above it that are missing; true when it is
// then a folder.
bool makeFolders(const QString& path);

} // namespace FileNames
