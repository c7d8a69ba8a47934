/*
 * Words the reports of failed writes and sends them to Erreur at level 2.
 */
#include "core/FileReports.h"

#include "core/MethodesGlobales.h"

namespace FileReports {

QString withReason(const QString& path, const QString& reason)
{
    if (path.isEmpty())
        return reason;
    // "a.txt" with "disk full" gives "a.txt : disk full".
    return reason.isEmpty() ? path : path + QStringLiteral(" : ") + reason;
}

void writeFailed(const QString& path, const QString& reason)
{
    MethodesGlobales::Erreur(QStringLiteral("Error in writing file."), withReason(path, reason), 2);
}

} // namespace FileReports
