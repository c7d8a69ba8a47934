#pragma once

#include <QByteArray>
#include <QString>

// Text operations with the behaviour the program expects of its platform:
// every comparison ignores letter case, fields are counted from 1.
namespace TextTools {

bool equalsIgnoreCase(const QString& a, const QString& b);
// The order of QString::compare ignoring case (below 0, 0 or above 0), with
// the common case of ASCII characters read directly: a sorted list of
// thousands of names compares them a hundred thousand times.
int compareIgnoreCase(const QString& a, const QString& b);
// Position (from 0) of the first match at or after from, or -1.
qsizetype findIgnoreCase(const QString& text, const QString& what, qsizetype from = 0);

// Number of fields of text split at separator; an empty text has none.
int countFields(const QString& text, const QString& separator);
// Field n (from 1) of text split at separator; empty when out of range.
QString nthField(const QString& text, const QString& separator, int n);

QString replaceFirstIgnoreCase(const QString& text, const QString& what, const QString& with);
QString replaceAllIgnoreCase(const QString& text, const QString& what, const QString& with);

// The number at the start of a text: optional spaces and sign, digits and an
// optional fraction; 0 when there is none. Independent of the locale.
double leadingNumber(const QString& text);

// Whole values without a decimal point, others in the shortest text that
// reads back to the same value.
QString numberToText(double value);

// The text with its control characters (C0, DEL, C1 and the Unicode line
// and paragraph separators) written as "\xNN" or "\uNNNN", so that a text
// from a file shows on one line and hides nothing.
QString escapeControls(const QString& text);
// The length of the valid UTF-8 character at i (no overlong form, no
// surrogate, nothing above U+10FFFF), or 0.
int utf8CharacterLength(const QByteArray& bytes, qsizetype i);
// Bytes read as UTF-8 with a "?" for each byte that is not part of a valid
// character and for each character that does not print.
QString printableText(const QByteArray& bytes);

} // namespace TextTools
