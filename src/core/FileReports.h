#pragma once

#include <QString>

// The reports about a file the program could not write: every one names the
// file and gives the system's reason.
namespace FileReports {

// "path : reason", or the path alone when there is no reason, or the reason
// alone when there is no path.
QString withReason(const QString& path, const QString& reason);
// Reports a failed write of a document, an output file or a picture.
void writeFailed(const QString& path, const QString& reason);

} // namespace FileReports
