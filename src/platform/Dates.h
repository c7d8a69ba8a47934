#pragma once

#include <QDateTime>
#include <QString>

// Dates in the forms of the host's settings.
namespace Dates {

QString shortDate(const QDateTime& when);
QString longDate(const QDateTime& when);
QString shortTime(const QDateTime& when);
// ISO week number (1 to 53).
int weekOfYear(const QDateTime& when);

} // namespace Dates
