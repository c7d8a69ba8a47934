#include "platform/TextTools.h"

#include <charconv>
#include <cmath>
#include <string>

namespace TextTools {

bool equalsIgnoreCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

qsizetype findIgnoreCase(const QString& text, const QString& what, qsizetype from)
{
    return text.indexOf(what, from, Qt::CaseInsensitive);
}

int countFields(const QString& text, const QString& separator)
{
    if (text.isEmpty())
        return 0;
    if (separator.isEmpty())
        return 1;
    return static_cast<int>(text.count(separator, Qt::CaseInsensitive)) + 1;
}

QString nthField(const QString& text, const QString& separator, int n)
{
    if (n < 1 || text.isEmpty())
        return {};
    if (separator.isEmpty())
        return n == 1 ? text : QString();
    qsizetype start = 0;
    for (int field = 1; field < n; ++field) {
        const qsizetype at = findIgnoreCase(text, separator, start);
        if (at < 0)
            return {};
        start = at + separator.size();
    }
    const qsizetype end = findIgnoreCase(text, separator, start);
    return text.mid(start, end < 0 ? -1 : end - start);
}

QString replaceFirstIgnoreCase(const QString& text, const QString& what, const QString& with)
{
    const qsizetype at = what.isEmpty() ? -1 : findIgnoreCase(text, what);
    if (at < 0)
        return text;
    QString result = text;
    return result.replace(at, what.size(), with);
}

QString replaceAllIgnoreCase(const QString& text, const QString& what, const QString& with)
{
    if (what.isEmpty())
        return text;
    QString result = text;
    return result.replace(what, with, Qt::CaseInsensitive);
}

double leadingNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && (text[i] == u' ' || text[i] == u'\t'))
        ++i;
    std::string number;
    if (i < n && (text[i] == u'+' || text[i] == u'-'))
        number += static_cast<char>(text[i++].unicode());
    bool digits = false;
    while (i < n && text[i].isDigit() && text[i].unicode() < 128) {
        number += static_cast<char>(text[i++].unicode());
        digits = true;
    }
    if (i + 1 < n && text[i] == u'.' && text[i + 1].unicode() < 128 && text[i + 1].isDigit()) {
        number += '.';
        ++i;
        while (i < n && text[i].unicode() < 128 && text[i].isDigit()) {
            number += static_cast<char>(text[i++].unicode());
            digits = true;
        }
    }
    if (!digits)
        return 0.0;
    if (number[0] == '+')
        number.erase(0, 1);
    double value = 0.0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

QString numberToText(double value)
{
    if (!std::isfinite(value))
        return QStringLiteral("0");
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

} // namespace TextTools
