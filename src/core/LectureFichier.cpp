/*
 * Runs the read through Files::readAll and turns two of its failure kinds into error reports.
 */
#include "core/LectureFichier.h"

#include "core/MethodesGlobales.h"

namespace LectureFichier {

bool lire(const QString& path, QByteArray& bytes, Files::ReadFailure* failure)
{
    // Kept locally so the kind can be tested even when the caller passes no failure pointer.
    Files::ReadFailure result = Files::ReadFailure::None;
    const bool read = Files::readAll(path, bytes, &result);
    if (result == Files::ReadFailure::NotRegular)
        MethodesGlobales::Erreur(QStringLiteral("This is not a regular file : "), path, 2);
    else if (result == Files::ReadFailure::TooLarge)
        MethodesGlobales::Erreur(QStringLiteral("This file is too large : "), path, 2);
    if (failure != nullptr)
        *failure = result;
    return read;
}

} // namespace LectureFichier
