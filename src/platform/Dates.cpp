/*
 * Formats the date or time part of a QDateTime by the system locale, asked for at each call, and
 * gives its week number.
 */
#include "platform/Dates.h"

#include <QLocale>

namespace Dates {

QString shortDate(const QDateTime& when)
{
    return QLocale::system().toString(when.date(), QLocale::ShortFormat);
}

QString longDate(const QDateTime& when)
{
    return QLocale::system().toString(when.date(), QLocale::LongFormat);
}

QString shortTime(const QDateTime& when)
{
    return QLocale::system().toString(when.time(), QLocale::ShortFormat);
}

int weekOfYear(const QDateTime& when)
{
    // An invalid date gives 0.
    return when.date().weekNumber();
}

} // namespace Dates
