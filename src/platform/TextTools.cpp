/*
 * Compares, searches, splits and rewrites Qt strings without regard to letter case, converts
 * numbers without the locale, and makes control characters and invalid bytes visible. Field
 * splitting and the first replacement go through findIgnoreCase, so they agree on what matches.
 * printableText walks raw bytes by the length utf8CharacterLength gives, while escapeControls
 * works on text already decoded.
 */
#include "platform/TextTools.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>

namespace TextTools {

bool equalsIgnoreCase(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

int compareIgnoreCase(const QString& a, const QString& b)
{
    // Folding to lower case rather than upper matters for the characters between Z and a: '_'
    // (0x5F) sorts before 'a' (0x61) and so before 'A', as in Qt's order.
    const auto folded = [](char16_t c) { return c >= u'A' && c <= u'Z' ? char16_t(c + (u'a' - u'A')) : c; };
    const qsizetype common = std::min(a.size(), b.size());
    for (qsizetype i = 0; i < common; ++i) {
        const char16_t x = a[i].unicode();
        const char16_t y = b[i].unicode();
        if (x == y)
            continue;
        // The same beginning compares equal either way: Qt orders the rest.
        if (x >= 0x80 || y >= 0x80)
            return a.compare(b, Qt::CaseInsensitive);
        if (folded(x) != folded(y))
            return folded(x) < folded(y) ? -1 : 1;
    }
    // With equal beginnings the shorter text comes first: "R1" before "r10".
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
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
    // A separator at the end opens one more, empty field: "a;b;" has 3.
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
        // Each round skips one field: for field 2 of "a;b;c" the separator at 1 moves start to 2,
        // and the next one at 3 ends the field, giving "b".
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
    // An empty what would be found at place 0 and put with in front of the text.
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
    // The point counts only with a digit behind it: "3." gives 3, ".5" gives 0.5 and " -2.5mm"
    // gives -2.5.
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
    // from_chars takes a minus sign but refuses a plus.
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
    // Below 1e15 the cast to long long is exact, and minus zero loses its sign; 1e15 itself goes
    // to to_chars and gives "1e+15".
    if (value == std::trunc(value) && std::fabs(value) < 1e15)
        return QString::number(static_cast<long long>(value));
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return QString::fromLatin1(buffer, result.ptr - buffer);
}

namespace {

bool isControl(char16_t c)
{
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

QString hexEscape(unsigned value, int digits)
{
    // Only the digits are put in upper case, the prefix stays: 0x1B gives "\x1B".
    return (digits == 2 ? QStringLiteral("\\x") : QStringLiteral("\\u"))
        + QStringLiteral("%1").arg(value, digits, 16, QChar(u'0')).toUpper();
}

bool isContinuation(const QByteArray& bytes, qsizetype at, uint8_t low = 0x80, uint8_t high = 0xBF)
{
    if (at >= bytes.size())
        return false;
    const auto b = static_cast<uint8_t>(bytes[at]);
    return b >= low && b <= high;
}

} // namespace

int utf8CharacterLength(const QByteArray& bytes, qsizetype i)
{
    const auto lead = static_cast<uint8_t>(bytes[i]);
    if (lead < 0x80)
        return 1;
    if (lead >= 0xC2 && lead <= 0xDF)
        return isContinuation(bytes, i + 1) ? 2 : 0;
    if (lead >= 0xE0 && lead <= 0xEF) {
        // The second byte's range narrows after two leads: below A0 an E0 sequence would be
        // overlong, above 9F an ED one would be a surrogate (ED A0 80 gives 0).
        const uint8_t low = lead == 0xE0 ? 0xA0 : 0x80;
        const uint8_t high = lead == 0xED ? 0x9F : 0xBF;
        return isContinuation(bytes, i + 1, low, high) && isContinuation(bytes, i + 2) ? 3 : 0;
    }
    if (lead >= 0xF0 && lead <= 0xF4) {
        // Below 90 an F0 sequence would be overlong, above 8F an F4 one would pass U+10FFFF.
        const uint8_t low = lead == 0xF0 ? 0x90 : 0x80;
        const uint8_t high = lead == 0xF4 ? 0x8F : 0xBF;
        return isContinuation(bytes, i + 1, low, high) && isContinuation(bytes, i + 2) && isContinuation(bytes, i + 3)
            ? 4
            : 0;
    }
    return 0;
}

QString escapeControls(const QString& text)
{
    QString shown;
    shown.reserve(text.size());
    for (const QChar c : text) {
        if (!isControl(c.unicode()))
            shown += c;
        else
            shown += hexEscape(c.unicode(), c.unicode() < 0x100 ? 2 : 4);
    }
    return shown;
}

QString printableText(const QByteArray& bytes)
{
    QString shown;
    for (qsizetype i = 0; i < bytes.size();) {
        const int length = utf8CharacterLength(bytes, i);
        const QString character = QString::fromUtf8(bytes.constData() + i, std::max(length, 1));
        // A character above U+FFFF comes as a surrogate pair, joined here so that isPrint judges
        // the whole character.
        const char32_t code
            = character.size() == 2 ? QChar::surrogateToUcs4(character[0], character[1]) : character[0].unicode();
        shown += length > 0 && QChar::isPrint(code) ? character : QStringLiteral("?");
        // An invalid byte has length 0 yet must move the walk by one, or it would never end.
        i += std::max(length, 1);
    }
    return shown;
}

} // namespace TextTools
