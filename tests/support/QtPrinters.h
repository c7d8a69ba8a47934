/*
 * GoogleTest finds these overloads by argument-dependent lookup, so they belong in the Qt types'
 * namespace.
 */
#pragma once

#include <QString>
#include <QStringList>

#include <ostream>

// Readable texts in the failure messages of GoogleTest.
inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

// An empty list gives {}.
inline void PrintTo(const QStringList& texts, std::ostream* out)
{
    *out << '{';
    for (qsizetype i = 0; i < texts.size(); ++i) {
        *out << (i == 0 ? "" : ", ");
        PrintTo(texts[i], out);
    }
    *out << '}';
}
