#pragma once

#include "core/MethodesGlobales.h"

#include <QString>
#include <QStringList>
#include <cstdio>

// Prints the error history of the run to stderr; the exit code of a failed run.
inline int failure()
{
    for (const QString& line : MethodesGlobales::HistoriqueErreurs.split(QStringLiteral("\n\r"), Qt::SkipEmptyParts))
        std::fprintf(stderr, "%s\n", qPrintable(line));
    return 1;
}
